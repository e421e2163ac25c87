#pragma once

#include <QString>

#include <optional>

// What a quillet: URL asks for: a new script with this text, offered under this name. The URL's first
// query item is not used, the second is the name, the third the text.
struct ScriptUrl
{
    // Longer texts are refused rather than put into an editor.
    static constexpr qsizetype maximumTextBytes = 1024 * 1024;

    // Nothing for anything but three well-formed items: a missing query, an item without a value,
    // a broken percent-encoding or UTF-8, a name that could reach another folder or holds control
    // characters, or a text too long.
    static std::optional<ScriptUrl> decode(const QString& url);

    QString name;
    QString text;
};
