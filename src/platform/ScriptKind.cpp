/*
 * Maps each script kind to its extension, whether it is a folder bundle and which shell runs it,
 * all from one constant table whose row order is the order that all() returns. Lookups by
 * extension compare exactly, so letter case counts. ofFile adds a check of the file's shape on
 * disk to the name check.
 */
#include "platform/ScriptKind.h"

#include <QFileInfo>

#include <algorithm>

namespace {

struct KindInfo
{
    ScriptKind kind;
    const char* extension;
    bool bundle;
    const char* shell;
};

// Every enumerator needs a row here: info dereferences the find_if result without a check for the
// end. An empty shell means no shell runs that kind.
constexpr KindInfo kinds[] = {
    { ScriptKind::AppleScript, "scpt", false, "" },
    { ScriptKind::Workflow, "workflow", true, "" },
    { ScriptKind::Bash, "bash", false, "/bin/bash" },
    { ScriptKind::Shell, "sh", false, "/bin/sh" },
};

const KindInfo& info(ScriptKind kind)
{
    return *std::find_if(
        std::begin(kinds), std::end(kinds), [kind](const KindInfo& i) { return i.kind == kind; });
}

} // namespace

const std::vector<ScriptKind>& ScriptKinds::all()
{
    // Built once, on the first call, from the table's rows.
    static const std::vector<ScriptKind> list = [] {
        std::vector<ScriptKind> all;
        for (const KindInfo& i : kinds)
            all.push_back(i.kind);
        return all;
    }();
    return list;
}

QStringList ScriptKinds::extensions()
{
    QStringList list;
    for (const KindInfo& i : kinds)
        list << QLatin1String(i.extension);
    return list;
}

QString ScriptKinds::extension(ScriptKind kind)
{
    return QLatin1String(info(kind).extension);
}

std::optional<ScriptKind> ScriptKinds::forExtension(const QString& extension)
{
    for (const KindInfo& i : kinds) {
        if (extension == QLatin1String(i.extension))
            return i.kind;
    }
    return std::nullopt;
}

std::optional<ScriptKind> ScriptKinds::ofName(const QString& fileName)
{
    // Only the text after the last dot counts: "a.tar.sh" gives Shell, and the hidden name ".sh"
    // gives Shell too, because its dot is at 0. "run" has no dot, and "run." has an empty
    // extension, so both give nothing.
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? std::nullopt : forExtension(fileName.mid(dot + 1));
}

std::optional<ScriptKind> ScriptKinds::ofFile(const QFileInfo& file)
{
    const std::optional<ScriptKind> kind = ofName(file.fileName());
    // A .workflow must be a directory and the others regular files; a folder named "x.sh", or a
    // path that does not exist, gives nothing.
    if (!kind || (isBundle(*kind) ? !file.isDir() : !file.isFile()))
        return std::nullopt;
    return kind;
}

bool ScriptKinds::isBundle(ScriptKind kind)
{
    return info(kind).bundle;
}

QString ScriptKinds::shell(ScriptKind kind)
{
    return QLatin1String(info(kind).shell);
}
