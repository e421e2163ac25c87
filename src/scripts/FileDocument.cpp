#include "scripts/FileDocument.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

std::optional<QByteArray> readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

} // namespace

bool FileDocument::readFromFile(const QString& path)
{
    const QFileInfo info(path);
    QMap<QString, File> files;
    m_bundle = info.isDir();
    if (m_bundle) {
        const QDir root(path);
        QDirIterator it(
            path, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            const auto bytes = readAll(file);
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
    m_files = std::move(files);
    return true;
}

Expected<void, QString> FileDocument::writeToFile(const QString& path) const
{
    if (!m_files)
        return unexpected(QCoreApplication::translate("FileDocument", "There is nothing to save."));
    for (auto it = m_files->begin(); it != m_files->end(); ++it) {
        const QString target = m_bundle ? path + QLatin1Char('/') + it.key() : path;
        if (!QDir().mkpath(QFileInfo(target).absolutePath()))
            return unexpected(
                QCoreApplication::translate("FileDocument", "The folder of %1 cannot be made.").arg(target));
        QFile file(target);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || file.write(it->bytes) != it->bytes.size())
            return unexpected(file.errorString());
        if (it->executable)
            file.setPermissions(file.permissions() | QFile::ExeOwner | QFile::ExeUser | QFile::ExeGroup);
    }
    return {};
}
