#pragma once

#include "platform/Expected.h"

#include <QString>

// What a quillet: URL asks for: a new script with this text, offered under this name. The URL's first
// query item is not used, the second is the name (it may have no value), the third the text.
struct ScriptUrl
{
    // Longer texts are refused: up to this size a script opens, is built and coloured, and shows within
    // a fifth of a second, in one line or in many (bench/ScriptsBenchmark.cpp).
    static constexpr qsizetype maximumTextBytes = 64 * 1024;

    // Why a link is refused, for people: fewer than three items, a text item without a value, a broken
    // percent-encoding or UTF-8, a name that could reach another folder or holds control characters,
    // or a text too long.
    static Expected<ScriptUrl, QString> decode(const QString& url);

    QString name; // empty when the link gives none
    QString text;
};
