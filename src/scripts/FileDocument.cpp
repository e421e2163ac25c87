/*
 * Reads a script file or a whole bundle folder into a map from relative path to bytes and
 * executable flag, and writes that map back unchanged. readFromFile fills the map and records
 * whether it came from a folder. It takes the shown text and the notice from the "run" entry, or
 * from the single entry of a plain file, then signals textReplaced. writeToFile writes straight to
 * the target when nothing is there; otherwise it writes a hidden sibling, moves the old item
 * aside, moves the new one in and removes the old. writeFiles is the step that lays the map out on
 * disk.
 */
#include "scripts/FileDocument.h"

#include "platform/Uuid.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace {

// An empty file gives an empty array; nullopt comes only when the file cannot be opened.
std::optional<QByteArray> readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// Stateless decoding treats the bytes as complete, so any invalid or cut-off sequence sets the
// error flag and yields nullopt instead of replacement characters.
std::optional<QString> utf8(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

// A real folder goes with its contents; a link, even one to a folder, is removed as a link,
// leaving its target alone. A dangling link does not exist but is still a link, so it is removed
// too; a path with nothing there counts as removed.
bool removePath(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir() && !info.isSymLink())
        return QDir(path).removeRecursively();
    return !info.exists() && !info.isSymLink() ? true : QFile::remove(path);
}

// A name beside `path` that nothing uses.
QString besidePath(const QString& path, const char* what)
{
    // The leading dot hides the name; it carries the original file name, what it is for and the
    // first eight characters of a fresh Uuid string.
    const QFileInfo info(path);
    return info.absolutePath()
        + QStringLiteral("/.%1.%2-%3").arg(info.fileName(), QLatin1String(what), Uuid::string().left(8));
}

} // namespace

bool FileDocument::readFromFile(const QString& path)
{
    const QFileInfo info(path);
    QMap<QString, File> files;
    // A folder is a bundle whose files are keyed by their path relative to it; a plain file has
    // one entry under the empty key.
    m_bundle = info.isDir();
    if (m_bundle) {
        const QDir root(path);
        // Hidden files and files in subfolders are included; folders are not entries of their own
        // and are recreated from the paths of the files inside them.
        QDirIterator it(
            path, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            const auto bytes = readAll(file);
            // One unreadable file fails the whole read before m_files and m_text are replaced.
            if (!bytes)
                return false;
            files.insert(root.relativeFilePath(file), { *bytes, QFileInfo(file).isExecutable() });
        }
    } else {
        const auto bytes = readAll(path);
        if (!bytes)
            return false;
        files.insert(QString(), { *bytes, info.isExecutable() });
    }
    // When a bundle has no top-level "run", or its bytes are not valid UTF-8, the text is empty
    // and the second notice is chosen.
    const auto run = files.constFind(m_bundle ? QStringLiteral("run") : QString());
    const std::optional<QString> runText = run == files.cend() ? std::nullopt : utf8(run->bytes);
    m_files = std::move(files);
    m_text = runText.value_or(QString());
    setNotice(runText
            ? QCoreApplication::translate("FileDocument",
                "A workflow runs its “run” file as it is. It is shown here and cannot be edited.",
                "Script editor")
            : QCoreApplication::translate("FileDocument",
                "A workflow runs its “run” file as it is. Its contents are not text and cannot be shown.",
                "Script editor"));
    // Emitted after the map and text are set, so listeners calling text() see the new contents.
    Q_EMIT textReplaced();
    return true;
}

Expected<void, QString> FileDocument::writeToFile(const QString& path) const
{
    // m_files stays empty until a read succeeds.
    if (!m_files)
        return unexpected(QCoreApplication::translate("FileDocument", "There is nothing to save."));
    // A dangling link counts as something at the path, so it goes through the swap below.
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        return writeFiles(path);

    // The new copy is made beside the target first, so the existing item is untouched if any write
    // fails; the partial copy is removed.
    const QString fresh = besidePath(path, "new");
    if (auto written = writeFiles(fresh); !written) {
        removePath(fresh);
        return written;
    }
    const QString old = besidePath(path, "old");
    // The old item is moved aside, not deleted, so it can be put back if the new one cannot take
    // its place.
    if (!QDir().rename(path, old)) {
        removePath(fresh);
        return unexpected(QCoreApplication::translate("FileDocument", "%1 cannot be replaced.")
                              .arg(QFileInfo(path).fileName()));
    }
    if (!QDir().rename(fresh, path)) {
        QDir().rename(old, path);
        removePath(fresh);
        return unexpected(QCoreApplication::translate("FileDocument", "%1 cannot be replaced.")
                              .arg(QFileInfo(path).fileName()));
    }
    // The old item is removed only once the new one is in place.
    removePath(old);
    return {};
}

Expected<void, QString> FileDocument::writeFiles(const QString& path) const
{
    for (auto it = m_files->begin(); it != m_files->end(); ++it) {
        // In a bundle, key "lib/a.sh" under "/x/W" gives "/x/W/lib/a.sh"; a plain file's one entry
        // goes to the path itself.
        const QString target = m_bundle ? path + QLatin1Char('/') + it.key() : path;
        // Creates the parent folders of nested keys; for a plain file, the folder that holds it.
        if (!QDir().mkpath(QFileInfo(target).absolutePath()))
            return unexpected(
                QCoreApplication::translate("FileDocument", "The folder for %1 cannot be created.")
                    .arg(target));
        QFile file(target);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || file.write(it->bytes) != it->bytes.size())
            return unexpected(file.errorString());
        // The execute bit is added for owner, user and group; unmarked files keep the permissions
        // they were created with.
        if (it->executable)
            file.setPermissions(file.permissions() | QFile::ExeOwner | QFile::ExeUser | QFile::ExeGroup);
    }
    // An empty bundle is still a folder.
    if (m_bundle && !QDir().mkpath(path))
        return unexpected(
            QCoreApplication::translate("FileDocument", "The folder for %1 cannot be created.").arg(path));
    return {};
}
