#include "StoreFault.h"

#include "persistence/RecordStore.h"

#include <QStringList>

#include <sqlite3.h>
#include <vector>

namespace {

constexpr const char* triggerPrefix = "quillet_test_fault_";

// Runs the statements on a connection of its own; the store's connection sees the change at its next
// statement.
void execute(const QString& path, const std::function<QStringList(sqlite3*)>& statements)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        for (const QString& statement : statements(db))
            sqlite3_exec(db, statement.toUtf8().constData(), nullptr, nullptr, nullptr);
    }
    sqlite3_close(db);
}

QStringList column(sqlite3* db, const char* query)
{
    QStringList values;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, query, -1, &statement, nullptr) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW)
            values << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    }
    sqlite3_finalize(statement);
    return values;
}

// The disk underneath SQLite as a full one: files open and read, writes find no room.
namespace FullDisk {

sqlite3_vfs vfs;
sqlite3_vfs* underneath = nullptr;
sqlite3_io_methods methods;

struct File
{
    sqlite3_file base;
    sqlite3_file* real; // right after this struct, in the memory SQLite gives
};

sqlite3_file* real(sqlite3_file* file)
{
    return reinterpret_cast<File*>(file)->real;
}

int close(sqlite3_file* file)
{
    return real(file)->pMethods->xClose(real(file));
}
int read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset)
{
    return real(file)->pMethods->xRead(real(file), buffer, amount, offset);
}
int write(sqlite3_file*, const void*, int, sqlite3_int64)
{
    return SQLITE_FULL;
}
int truncate(sqlite3_file* file, sqlite3_int64 size)
{
    return real(file)->pMethods->xTruncate(real(file), size);
}
int sync(sqlite3_file* file, int flags)
{
    return real(file)->pMethods->xSync(real(file), flags);
}
int fileSize(sqlite3_file* file, sqlite3_int64* size)
{
    return real(file)->pMethods->xFileSize(real(file), size);
}
int lock(sqlite3_file* file, int level)
{
    return real(file)->pMethods->xLock(real(file), level);
}
int unlock(sqlite3_file* file, int level)
{
    return real(file)->pMethods->xUnlock(real(file), level);
}
int checkReservedLock(sqlite3_file* file, int* out)
{
    return real(file)->pMethods->xCheckReservedLock(real(file), out);
}
int fileControl(sqlite3_file* file, int op, void* argument)
{
    return real(file)->pMethods->xFileControl(real(file), op, argument);
}
int sectorSize(sqlite3_file* file)
{
    return real(file)->pMethods->xSectorSize(real(file));
}
int deviceCharacteristics(sqlite3_file* file)
{
    return real(file)->pMethods->xDeviceCharacteristics(real(file));
}
int shmMap(sqlite3_file* file, int region, int size, int extend, void volatile** out)
{
    return real(file)->pMethods->xShmMap(real(file), region, size, extend, out);
}
int shmLock(sqlite3_file* file, int offset, int n, int flags)
{
    return real(file)->pMethods->xShmLock(real(file), offset, n, flags);
}
void shmBarrier(sqlite3_file* file)
{
    real(file)->pMethods->xShmBarrier(real(file));
}
int shmUnmap(sqlite3_file* file, int deleteFlag)
{
    return real(file)->pMethods->xShmUnmap(real(file), deleteFlag);
}
int fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** out)
{
    return real(file)->pMethods->xFetch(real(file), offset, amount, out);
}
int unfetch(sqlite3_file* file, sqlite3_int64 offset, void* pointer)
{
    return real(file)->pMethods->xUnfetch(real(file), offset, pointer);
}

int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
{
    auto* full = reinterpret_cast<File*>(file);
    full->real = reinterpret_cast<sqlite3_file*>(full + 1);
    full->base.pMethods = nullptr;
    const int opened = underneath->xOpen(underneath, name, full->real, flags, outFlags);
    if (full->real->pMethods)
        full->base.pMethods = &methods;
    return opened;
}

void install()
{
    underneath = sqlite3_vfs_find(nullptr);
    vfs = *underneath;
    vfs.zName = "quillet-test-full-disk";
    vfs.szOsFile = int(sizeof(File)) + underneath->szOsFile;
    vfs.xOpen = open;
    vfs.pNext = nullptr;
    methods = { 3, close, read, write, truncate, sync, fileSize, lock, unlock, checkReservedLock, fileControl,
        sectorSize, deviceCharacteristics, shmMap, shmLock, shmBarrier, shmUnmap, fetch, unfetch };
    sqlite3_vfs_register(&vfs, 1);
}

void remove()
{
    sqlite3_vfs_unregister(&vfs);
    sqlite3_vfs_register(underneath, 1);
}

} // namespace FullDisk

} // namespace

ScopedStoreFault::ScopedStoreFault(Kind kind, const QString& path)
    : m_kind(kind)
    , m_path(path)
    , m_previous(ObjectStore::defaultConfiguration())
{
    if (m_kind == Kind::Full) {
        // Open connections keep the disk they were opened on.
        ObjectStore::closeAll();
        FullDisk::install();
        return;
    }
    if (m_kind == Kind::Open) {
        ObjectStore::closeAll();
        ObjectStore::Configuration unopenable = m_previous;
        unopenable.path = m_folder.path();
        ObjectStore::setDefaultConfiguration(unopenable);
        return;
    }
    if (m_path.isEmpty()) {
        (void)RecordStore::open(); // the tables must exist to carry the triggers
        m_path = m_previous.path;
    }
    std::vector<const char*> changes { "INSERT", "UPDATE", "DELETE" };
    if (m_kind == Kind::Add)
        changes = { "INSERT" };
    else if (m_kind == Kind::Delete)
        changes = { "DELETE" };
    execute(m_path, [&changes](sqlite3* db) {
        QStringList statements;
        for (const QString& table : column(db, "SELECT name FROM sqlite_master WHERE type = 'table'")) {
            for (const char* change : changes) {
                statements << QStringLiteral("CREATE TRIGGER \"%1%2_%3\" BEFORE %3 ON \"%2\" "
                                             "BEGIN SELECT RAISE(ABORT, 'failure injected'); END")
                                  .arg(QLatin1String(triggerPrefix), table, QLatin1String(change));
            }
        }
        return statements;
    });
}

ScopedStoreFault::~ScopedStoreFault()
{
    if (m_kind == Kind::Full) {
        ObjectStore::closeAll();
        FullDisk::remove();
        return;
    }
    if (m_kind == Kind::Open) {
        ObjectStore::closeAll();
        ObjectStore::setDefaultConfiguration(m_previous);
        return;
    }
    execute(m_path, [](sqlite3* db) {
        QStringList statements;
        const QByteArray query
            = QByteArray("SELECT name FROM sqlite_master WHERE type = 'trigger' AND name LIKE '")
            + triggerPrefix + "%'";
        for (const QString& trigger : column(db, query.constData()))
            statements << QStringLiteral("DROP TRIGGER \"%1\"").arg(trigger);
        return statements;
    });
}
