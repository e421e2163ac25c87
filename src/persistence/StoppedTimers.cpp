/*
 * Keeps the ids of remembered timers in a file with one id per line, with a process-wide cache in
 * front of it. ids() reads the file at most once, until setFile drops the cache. remember and
 * forget change the list and rewrite the whole file through write(). retryDeletes removes the
 * matching SchedulerCache records in one store write and empties the list only when that write
 * succeeds.
 */
#include "persistence/StoppedTimers.h"

#include "persistence/RecordStore.h"
#include "platform/Bundle.h"
#include "platform/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <optional>

namespace {

// Empty until setFile; file() then falls back to the bundle's path.
QString& configuredFile()
{
    static QString path;
    return path;
}

// Read once a process: every record written asks whether its timer is remembered.
std::optional<QStringList>& cached()
{
    static std::optional<QStringList> ids;
    return ids;
}

void write(const QStringList& ids)
{
    // The cache takes the new list before the disk does, so after a failed write this process
    // still answers with it.
    cached() = ids;
    const QString path = StoppedTimers::file();
    // An empty list removes the file instead of leaving an empty one.
    if (ids.isEmpty()) {
        QFile::remove(path);
        return;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    // QSaveFile writes aside and replaces the file on commit, so a failed write keeps the previous
    // list on disk.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(ids.join(QLatin1Char('\n')).toUtf8() + '\n');
        if (file.commit())
            return;
    }
    Log::system(QStringLiteral("The stopped timers %1 cannot be remembered in %2: %3")
                    .arg(ids.join(QStringLiteral(", ")), path, file.errorString()));
}

} // namespace

QString StoppedTimers::file()
{
    return configuredFile().isEmpty() ? Bundle::stoppedTimersFile() : configuredFile();
}

void StoppedTimers::setFile(const QString& path)
{
    configuredFile() = path;
    cached().reset();
}

QStringList StoppedTimers::ids()
{
    if (cached())
        return *cached();
    QStringList ids;
    QFile file(StoppedTimers::file());
    if (file.open(QIODevice::ReadOnly)) {
        // Blank lines are skipped and each id is trimmed; a file that cannot be opened gives, and
        // caches, an empty list.
        for (const QByteArray& line : file.readAll().split('\n')) {
            if (!line.trimmed().isEmpty())
                ids << QString::fromUtf8(line.trimmed());
        }
    }
    cached() = ids;
    return ids;
}

bool StoppedTimers::contains(const QString& id)
{
    return ids().contains(id);
}

void StoppedTimers::remember(const QString& id)
{
    QStringList known = ids();
    if (known.contains(id))
        return;
    known << id;
    write(known);
}

void StoppedTimers::forget(const QString& id)
{
    QStringList known = ids();
    if (known.removeAll(id) > 0)
        write(known);
}

bool StoppedTimers::retryDeletes()
{
    const QStringList known = ids();
    // Nothing remembered counts as success without opening the store.
    if (known.isEmpty())
        return true;
    auto store = RecordStore::open();
    if (!store)
        return false;
    auto deleted = store->write([&](RecordWrite& write) {
        for (const QString& id : known)
            write.remove(store->objects<SchedulerCache>(Predicate::equals(QStringLiteral("id"), id)));
    });
    if (!deleted)
        return false;
    write({});
    return true;
}
