/*
 * Keeps typed records in an SQLite file in write-ahead-log mode, with one table per declared
 * record type and a metadata table holding a SHA-256 fingerprint of the schema. open() caches one
 * store per path and discard flag in a process-wide hash, then opens the file through openFile and
 * checks the tables through prepareSchema. openFile makes the file private, keeps a copy of an
 * unreadable log, sets WAL and full sync and runs a quick check, moving a damaged file aside once.
 * prepareSchema creates the tables, accepts a matching fingerprint, adds columns marked as added
 * later, or asks open() to delete and start over. Reads use prepared statements cached by SQL text
 * and reset by StatementUse; writes run inside write(), whose WriteTransaction keeps the first
 * error so that write() rolls back instead of committing.
 */
#include "platform/ObjectStore.h"

#include "platform/Bundle.h"
#include "platform/Log.h"
#include "platform/Recoveries.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Key/value table; the row with key 'schema' holds the fingerprint that prepareSchema compares.
const char* const metaTable = "quillet_meta";

// Doubles embedded double quotes and wraps the whole in them, so a"b becomes "a""b" and a name
// with spaces or quotes stays one SQL identifier.
QString quoted(const QString& identifier)
{
    QString escaped = identifier;
    escaped.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

// These names go into the canonical text that schemaFingerprint hashes, so changing one changes
// every fingerprint and makes existing stores read as another schema.
QString typeName(FieldType type)
{
    switch (type) {
    case FieldType::String:
        return QStringLiteral("String");
    case FieldType::Int:
        return QStringLiteral("Int");
    case FieldType::Double:
        return QStringLiteral("Double");
    case FieldType::Date:
        return QStringLiteral("Date");
    }
    return {};
}

// Dates share REAL with doubles because bindValue stores them as seconds since the epoch, with the
// milliseconds as a fraction.
QString columnType(FieldType type)
{
    switch (type) {
    case FieldType::String:
        return QStringLiteral("TEXT");
    case FieldType::Int:
        return QStringLiteral("INTEGER");
    case FieldType::Double:
    case FieldType::Date:
        return QStringLiteral("REAL");
    }
    return {};
}

// Masks an extended result code down to its primary code, so every extended variant of NOTADB or
// CORRUPT counts.
bool isUnreadableFile(int code)
{
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Built on first call and shared by defaultConfiguration and setDefaultConfiguration; a
// replacement affects only later callers.
ObjectStore::Configuration& defaultConfigurationStorage()
{
    static ObjectStore::Configuration configuration { Bundle::storeFile(), {}, false };
    return configuration;
}

// Holds shared ownership, so a cached store stays open until closeAll clears the hash and its last
// other holder lets go.
QHash<QString, std::shared_ptr<ObjectStore>>& openStores()
{
    static QHash<QString, std::shared_ptr<ObjectStore>> stores;
    return stores;
}

// Resets a cached statement when the read or write that used it is done.
struct StatementUse
{
    // Null when preparing failed; the destructor then does nothing.
    sqlite3_stmt* statement;
    ~StatementUse()
    {
        if (statement) {
            // The reset and cleared bindings let the next user of the same cached statement start
            // from its first row with fresh parameters.
            sqlite3_reset(statement);
            sqlite3_clear_bindings(statement);
        }
    }
};

// Made private before SQLite writes anything into it; SQLite gives the -wal and -shm files the same
// mode. Returns the system's reason when it cannot be made.
std::optional<QString> createPrivateFile(const QByteArray& nativePath)
{
    // Without O_TRUNC an existing store keeps its contents; the 0600 mode applies only to a new
    // file, which is why fchmod follows.
    const int fd = ::open(nativePath.constData(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
    if (fd < 0)
        return QString::fromLocal8Bit(strerror(errno));
    ::fchmod(fd, 0600);
    ::close(fd);
    return std::nullopt;
}

// The message names the path for the log; the bare reason is kept apart for text shown to the
// user.
StoreError openError(const QString& path, const QString& reason)
{
    return { StoreError::Code::OpenFailed,
        QStringLiteral("The store %1 cannot be opened: %2").arg(path, reason), reason };
}

StoreError writeError(const QString& path, const QString& reason)
{
    return { StoreError::Code::WriteFailed,
        QStringLiteral("The store %1 could not be written: %2").arg(path, reason), reason };
}

// The caller must make sure that at + 4 is within the array.
quint32 bigEndian32(const QByteArray& bytes, qsizetype at)
{
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData()) + at;
    return quint32(data[0]) << 24 | quint32(data[1]) << 16 | quint32(data[2]) << 8 | quint32(data[3]);
}

// The checksum of a write-ahead log: over 32-bit words in the byte order that the log's magic names.
void logChecksum(
    const QByteArray& bytes, qsizetype from, qsizetype length, bool bigEndian, quint32& s0, quint32& s1)
{
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData()) + from;
    const auto word = [&](qsizetype at) {
        const uchar* w = data + at;
        return bigEndian ? quint32(w[0]) << 24 | quint32(w[1]) << 16 | quint32(w[2]) << 8 | quint32(w[3])
                         : quint32(w[3]) << 24 | quint32(w[2]) << 16 | quint32(w[1]) << 8 | quint32(w[0]);
    };
    // Only whole 8-byte steps are summed, and s0 and s1 carry over between calls, so the header's
    // sums seed the first frame's.
    for (qsizetype i = 0; i + 8 <= length; i += 8) {
        s0 += word(i) + s1;
        s1 += word(i + 4) + s0;
    }
}

// Whether SQLite will skip what the log holds: a header, or a first frame, that fails its checksum. A log
// whose later frames were cut short by a crash is sound; those frames were never committed.
bool isUnreadableLog(const QByteArray& log)
{
    constexpr qsizetype headerSize = 32;
    constexpr qsizetype frameHeaderSize = 24;
    // A log that exists but is empty holds nothing to lose.
    if (log.isEmpty())
        return false;
    // Too short for a header, so it cannot be valid.
    if (log.size() < headerSize)
        return true;
    const quint32 magic = bigEndian32(log, 0);
    // The two accepted magics differ only in their lowest bit, which picks big-endian checksum
    // words.
    if (magic != 0x377f0682 && magic != 0x377f0683)
        return true;
    const bool bigEndian = magic & 1;
    quint32 s0 = 0;
    quint32 s1 = 0;
    // The header's own checksum covers its first 24 bytes and is stored as two words at 24 and 28.
    logChecksum(log, 0, 24, bigEndian, s0, s1);
    if (s0 != bigEndian32(log, 24) || s1 != bigEndian32(log, 28))
        return true;
    // The page size is taken from offset 8 of the header; each frame is a 24-byte frame header
    // plus one page.
    const qsizetype pageSize = bigEndian32(log, 8);
    // No complete first frame was written, so nothing was committed and the log is sound.
    if (log.size() < headerSize + frameHeaderSize + pageSize)
        return false;
    const qsizetype frame = headerSize;
    // The frame's salts, at 8 and 12 of its header, must match the log header's salts at 16 and
    // 20.
    if (bigEndian32(log, frame + 8) != bigEndian32(log, 16)
        || bigEndian32(log, frame + 12) != bigEndian32(log, 20))
        return true;
    // The frame's sum goes on from the header's sums over the frame header's first 8 bytes and
    // then its page, and is compared with the words at 16 and 20 of the frame header.
    logChecksum(log, frame, 8, bigEndian, s0, s1);
    logChecksum(log, frame + frameHeaderSize, pageSize, bigEndian, s0, s1);
    return s0 != bigEndian32(log, frame + 16) || s1 != bigEndian32(log, frame + 20);
}

// Local time to the second keeps the copies from separate launches apart.
QString asideSuffix()
{
    return QStringLiteral(".corrupt-")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
}

// SQLite leaves out a log it cannot read, and the next checkpoint deletes it: what it held would be gone
// without a word. A copy is kept, and the user told.
void keepUnreadableLog(const QString& path)
{
    const QString logPath = path + QLatin1String("-wal");
    QFile log(logPath);
    // A missing or unopenable log, or one that reads as sound, needs no copy.
    if (!log.open(QIODevice::ReadOnly) || !isUnreadableLog(log.readAll()))
        return;
    log.close();
    const QString aside = logPath + asideSuffix();
    // Copied rather than moved, so the log stays where SQLite expects it.
    if (!QFile::copy(logPath, aside)) {
        Log::system(
            QStringLiteral("The store's write-ahead log %1 cannot be read, and it cannot be copied to %2; "
                           "the changes in it are lost.")
                .arg(logPath, aside));
        Recoveries::report(QCoreApplication::translate("ObjectStore",
            "The last changes to Quillet's store could not be read (its log %1 is damaged) and are lost.",
            "Notification")
                               .arg(logPath));
        return;
    }
    Log::system(
        QStringLiteral("The store's write-ahead log %1 cannot be read; the store goes on without it, and a "
                       "copy was kept at %2.")
            .arg(logPath, aside));
    Recoveries::report(QCoreApplication::translate("ObjectStore",
        "The last changes to Quillet's store could not be read (its log was damaged) and were left out. A "
        "copy "
        "of the log was kept at %1.",
        "Notification")
                           .arg(aside));
}

} // namespace

// Linear search by name; -1 when absent, which whereClause and set treat as a caller error.
int RecordSchema::fieldIndex(const QString& field) const
{
    for (int i = 0; i < fields.size(); ++i) {
        if (fields[i].name == field)
            return i;
    }
    return -1;
}

PlatformError StoreError::toPlatformError() const
{
    return { QStringLiteral("ObjectStoreErrorDomain"), static_cast<int>(code), {}, message };
}

ObjectStore::Configuration ObjectStore::defaultConfiguration()
{
    return defaultConfigurationStorage();
}

void ObjectStore::setDefaultConfiguration(Configuration configuration)
{
    defaultConfigurationStorage() = std::move(configuration);
}

// Maps each type name to its position in the schema list so schema(type) needs no scan; with
// duplicate names QHash::insert keeps the last.
ObjectStore::ObjectStore(Configuration configuration)
    : m_configuration(std::move(configuration))
{
    for (int i = 0; i < m_configuration.schema.size(); ++i)
        m_schemaIndex.insert(m_configuration.schema[i].name, i);
}

ObjectStore::~ObjectStore()
{
    closeDatabase();
}

// Statements are finalized first because sqlite3_close_v2 defers the real close while any remain;
// clearing the cache also lets a reopened connection start with none.
void ObjectStore::closeDatabase()
{
    for (sqlite3_stmt* statement : std::as_const(m_statements))
        sqlite3_finalize(statement);
    m_statements.clear();
    if (m_db) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
}

QString ObjectStore::lastError() const
{
    return m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("no database");
}

// A full disk gets a translated phrase for the user; every other error gives SQLite's own text.
QString ObjectStore::lastReason() const
{
    if (m_db && (sqlite3_extended_errcode(m_db) & 0xff) == SQLITE_FULL)
        return QCoreApplication::translate("ObjectStore", "the disk is full");
    return lastError();
}

// Sorting by type name makes the fingerprint independent of type order, while field order within a
// type still counts; only names and types are hashed. Example: type Timer with name String and end
// Date gives the text Timer{name:String,end:Date,};.
QString ObjectStore::schemaFingerprint(const QList<RecordSchema>& schema)
{
    QList<RecordSchema> sorted = schema;
    std::sort(sorted.begin(), sorted.end(),
        [](const RecordSchema& a, const RecordSchema& b) { return a.name < b.name; });
    QString canonical;
    for (const RecordSchema& type : sorted) {
        canonical += type.name + QLatin1Char('{');
        for (const FieldSchema& field : type.fields)
            canonical += field.name + QLatin1Char(':') + typeName(field.type) + QLatin1Char(',');
        canonical += QLatin1String("};");
    }
    return QString::fromLatin1(
        QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha256).toHex());
}

QString ObjectStore::schemaFingerprint() const
{
    return schemaFingerprint(m_configuration.schema);
}

// An undeclared type ends the program through qFatal, so callers pass only declared names.
const RecordSchema& ObjectStore::schema(const QString& type) const
{
    const auto it = m_schemaIndex.constFind(type);
    if (it == m_schemaIndex.constEnd())
        qFatal("The record type %s is not declared in the store", qPrintable(type));
    return m_configuration.schema[*it];
}

Expected<std::shared_ptr<ObjectStore>, StoreError> ObjectStore::open(const Configuration& configuration)
{
    // Comparing the schema with the cached store's is much cheaper than fingerprinting it again.
    const QString key = configuration.path
        + (configuration.deleteIfSchemaDiffers ? QLatin1String("\ndiscard") : QLatin1String(""));
    // The discard suffix keeps stores opened with and without deleteIfSchemaDiffers apart; a
    // cached store with another schema is replaced once the new one opens.
    if (auto cached = openStores().value(key);
        cached && cached->configuration().schema == configuration.schema)
        return cached;

    std::shared_ptr<ObjectStore> store(new ObjectStore(configuration));
    // The second pass runs on a freshly deleted file; if even that asks for a discard, the loop
    // ends with the failure below.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (auto opened = store->openFile(); !opened)
            return unexpected(opened.error());
        bool discard = false;
        if (auto prepared = store->prepareSchema(discard); !prepared)
            return unexpected(prepared.error());
        if (!discard) {
            openStores().insert(key, store);
            return store;
        }
        // The connection is closed before its files are deleted, and the -wal and -shm files go
        // too, so no old log is applied to the new file.
        store->closeDatabase();
        const QString path = configuration.path;
        for (const QString& file : { path, path + QLatin1String("-wal"), path + QLatin1String("-shm") })
            QFile::remove(file);
        Log::system(
            QStringLiteral("The store %1 had another schema; it was deleted and made anew.").arg(path));
    }
    return unexpected(openError(configuration.path, QStringLiteral("its schema could not be created")));
}

// Drops only the cache's references; each store closes in its destructor when its last owner lets
// go.
void ObjectStore::closeAll()
{
    openStores().clear();
}

Expected<void, StoreError> ObjectStore::openFile()
{
    const QString path = m_configuration.path;
    const QFileInfo info(path);
    if (info.isDir())
        return unexpected(openError(path, QStringLiteral("a directory stands in its place")));
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(info.absolutePath()))
        return unexpected(openError(path, QStringLiteral("its folder cannot be created")));

    const QByteArray nativePath = QFile::encodeName(path);
    if (const auto failure = createPrivateFile(nativePath))
        return unexpected(openError(path, *failure));
    // Runs before SQLite opens the file, while the log is still as the last session left it.
    keepUnreadableLog(path);

    // The second pass runs only after a damaged file was moved aside and a new empty one created.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // READWRITE without CREATE opens the file that createPrivateFile made, so its private mode
        // stays.
        int code = sqlite3_open_v2(
            nativePath.constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        if (code == SQLITE_OK) {
            sqlite3_extended_result_codes(m_db, 1);
            // Waits up to 5 seconds for a lock held by another connection before failing with
            // SQLITE_BUSY.
            sqlite3_busy_timeout(m_db, 5000);
            // A close before the check passed must not checkpoint the log into a damaged file and
            // delete it: it goes aside with the file.
            sqlite3_db_config(m_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            code = sqlite3_exec(m_db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
        }
        if (code == SQLITE_OK)
            code = sqlite3_exec(m_db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
        bool intact = true;
        if (code == SQLITE_OK) {
            sqlite3_stmt* check = nullptr;
            // quick_check gives a single row "ok" when the file is sound; otherwise its first row
            // describes a problem, and only that row is read.
            code = sqlite3_prepare_v2(m_db, "PRAGMA quick_check", -1, &check, nullptr);
            if (code == SQLITE_OK) {
                const int step = sqlite3_step(check);
                if (step == SQLITE_ROW) {
                    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
                    intact = text && qstrcmp(text, "ok") == 0;
                } else if (step != SQLITE_DONE) {
                    code = step;
                }
            }
            sqlite3_finalize(check);
        }
        // Checkpoints on close are allowed again once the file has passed the check.
        if (code == SQLITE_OK && intact) {
            sqlite3_db_config(m_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
            return {};
        }

        // Without a connection, the code's generic text is the only reason there is.
        const QString reason = m_db ? lastReason() : QString::fromUtf8(sqlite3_errstr(code));
        closeDatabase();
        // Only a first failure caused by an unreadable file or a failed check moves the file
        // aside; busy, permission and second-pass failures are returned as they are.
        if (attempt > 0 || !(isUnreadableFile(code) || !intact))
            return unexpected(openError(path, reason));

        // Without this, a damaged file would stop every later launch at its first store access.
        const QString aside = path + asideSuffix();
        if (!QFile::rename(path, aside))
            return unexpected(openError(path, reason + QStringLiteral("; it cannot be moved aside")));
        // The log goes along under the same suffix so the copy can be opened with it; the -shm
        // file only indexes the log and is made anew.
        QFile::rename(path + QLatin1String("-wal"), aside + QLatin1String("-wal"));
        QFile::remove(path + QLatin1String("-shm"));
        Log::system(QStringLiteral("The store %1 was not a readable database (%2); it was moved to %3 and an "
                                   "empty store was started.")
                        .arg(path, reason, aside));
        Recoveries::report(QCoreApplication::translate("ObjectStore",
            "Quillet's store %1 was damaged: it was moved to %2 with its log, and Quillet started with an "
            "empty "
            "store. The running timers, presets and favourite scripts it held are in that copy.",
            "Notification")
                               .arg(path, aside));
        // A new empty private file for the second pass.
        if (const auto failure = createPrivateFile(nativePath))
            return unexpected(openError(path, *failure));
    }
    return unexpected(openError(path, QStringLiteral("unknown failure")));
}

// discard is set only when the tables belong to another schema and deleteIfSchemaDiffers is on;
// open() then deletes the files and calls again.
Expected<void, StoreError> ObjectStore::prepareSchema(bool& discard)
{
    discard = false;
    const QString fingerprint = schemaFingerprint();

    // Runs one query and copies the first column of its first row into result, leaving result
    // untouched when no row comes; false only when preparing or stepping fails.
    auto scalar = [this](const QString& sql, QString& result) -> bool {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK)
            return false;
        const int step = sqlite3_step(statement);
        if (step == SQLITE_ROW)
            result = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        sqlite3_finalize(statement);
        return step == SQLITE_ROW || step == SQLITE_DONE;
    };

    QString tableCount;
    // Zero tables means a new file, which gets the full schema below.
    if (!scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table'"), tableCount))
        return unexpected(openError(m_configuration.path, lastReason()));

    if (tableCount.toInt() > 0) {
        QString stored;
        // A store without the metadata table fails to prepare, so hasMeta is false and it counts
        // as another schema.
        const bool hasMeta = scalar(
            QStringLiteral("SELECT value FROM %1 WHERE key = 'schema'").arg(quoted(QLatin1String(metaTable))),
            stored);
        if (hasMeta && stored == fingerprint)
            return {};
        if (hasMeta) {
            // True only when missing columns were added and the remaining schema matched the
            // stored fingerprint.
            auto grown = addLaterFields(stored);
            if (!grown)
                return unexpected(grown.error());
            if (*grown)
                return {};
        }
        if (m_configuration.deleteIfSchemaDiffers) {
            discard = true;
            return {};
        }
        return unexpected(StoreError { StoreError::Code::SchemaMismatch,
            QStringLiteral("The store %1 holds records of another schema").arg(m_configuration.path),
            QStringLiteral("it holds records of another schema") });
    }

    // BEGIN IMMEDIATE takes the write lock at once, and executeAll rolls back on the first
    // failure, so a store gets all its tables or none.
    QStringList statements { QStringLiteral("BEGIN IMMEDIATE"),
        QStringLiteral("CREATE TABLE %1 (key TEXT PRIMARY KEY, value TEXT)")
            .arg(quoted(QLatin1String(metaTable))) };
    for (const RecordSchema& type : std::as_const(m_configuration.schema)) {
        QStringList columns;
        for (const FieldSchema& field : type.fields)
            columns << quoted(field.name) + QLatin1Char(' ') + columnType(field.type);
        statements << QStringLiteral("CREATE TABLE %1 (%2)")
                          .arg(quoted(type.name), columns.join(QLatin1String(", ")));
        for (const FieldSchema& field : type.fields) {
            // Index names join type and field with an underscore.
            if (field.indexed)
                statements << QStringLiteral("CREATE INDEX %1 ON %2 (%3)")
                                  .arg(quoted(type.name + QLatin1Char('_') + field.name), quoted(type.name),
                                      quoted(field.name));
        }
    }
    // The fingerprint is hex digits only, so it can sit inside a quoted literal as it is.
    statements << QStringLiteral("INSERT INTO %1 VALUES ('schema', '%2')")
                      .arg(quoted(QLatin1String(metaTable)), fingerprint)
               << QStringLiteral("COMMIT");
    return executeAll(statements);
}

// Runs a transaction's statements; the first that fails rolls the whole back.
Expected<void, StoreError> ObjectStore::executeAll(const QStringList& statements)
{
    // Failures are reported as OpenFailed because both callers run while the store is being
    // opened.
    for (const QString& sql : std::as_const(statements)) {
        if (sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK) {
            const QString reason = lastReason();
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
            return unexpected(openError(m_configuration.path, reason));
        }
    }
    return {};
}

// table_info gives one row per column with its name in column 1; an unknown table gives no rows,
// which addLaterFields reads as a missing table.
QStringList ObjectStore::columnsOf(const QString& table) const
{
    QStringList columns;
    sqlite3_stmt* info = nullptr;
    const QByteArray sql = QStringLiteral("PRAGMA table_info(%1)").arg(quoted(table)).toUtf8();
    if (sqlite3_prepare_v2(m_db, sql.constData(), -1, &info, nullptr) == SQLITE_OK) {
        while (sqlite3_step(info) == SQLITE_ROW)
            columns << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(info, 1)));
    }
    sqlite3_finalize(info);
    return columns;
}

Expected<bool, StoreError> ObjectStore::addLaterFields(const QString& stored)
{
    // The store is of an older schema when the declared one, less the later fields its tables lack, is
    // the one it was made with. Anything else is another schema.
    QList<RecordSchema> older = m_configuration.schema;
    // The ALTERs and the new fingerprint share one transaction, so a failure leaves the old schema
    // whole.
    QStringList statements { QStringLiteral("BEGIN IMMEDIATE") };
    for (RecordSchema& type : older) {
        const QStringList columns = columnsOf(type.name);
        // A declared table is missing, so this is not an older version of the schema.
        if (columns.isEmpty())
            return false;
        QList<FieldSchema> present;
        for (const FieldSchema& field : std::as_const(type.fields)) {
            if (columns.contains(field.name)) {
                present << field;
                continue;
            }
            // A missing field that is not marked as added later means another schema.
            if (!field.addedLater)
                return false;
            // NOT NULL needs a default for the rows already there: empty text for strings, 0 for
            // numbers and dates, so a date reads back as the epoch.
            const QString empty
                = field.type == FieldType::String ? QStringLiteral("''") : QStringLiteral("0");
            statements << QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3 NOT NULL DEFAULT %4")
                              .arg(quoted(type.name), quoted(field.name), columnType(field.type), empty);
        }
        type.fields = present;
    }
    // One statement means no column was missing, so the fingerprint differs for another reason.
    // Example: stored Timer{name:String,} and declared Timer with name and a later note; older
    // becomes Timer{name:String,}, its fingerprint matches, and one ALTER runs.
    if (statements.size() == 1 || schemaFingerprint(older) != stored)
        return false;
    statements << QStringLiteral("UPDATE %1 SET value = '%2' WHERE key = 'schema'")
                      .arg(quoted(QLatin1String(metaTable)), schemaFingerprint())
               << QStringLiteral("COMMIT");
    if (auto done = executeAll(statements); !done)
        return unexpected(done.error());
    Log::system(QStringLiteral("The store %1 gained the fields of this version; its records are kept.")
                    .arg(m_configuration.path));
    return true;
}

// Cached by exact SQL text for the connection's life and finalized in closeDatabase; a failed
// prepare is not cached, so the next call tries again.
sqlite3_stmt* ObjectStore::statement(const QString& sql) const
{
    if (sqlite3_stmt* cached = m_statements.value(sql))
        return cached;
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v3(m_db, sql.toUtf8().constData(), -1, SQLITE_PREPARE_PERSISTENT, &prepared, nullptr)
        != SQLITE_OK) {
        Log::system(QStringLiteral("Store statement failed: %1 (%2)").arg(lastError(), sql));
        return nullptr;
    }
    m_statements.insert(sql, prepared);
    return prepared;
}

// rowid comes first and the fields follow in schema order; readRow depends on this column layout.
QString ObjectStore::selectSql(const QString& type) const
{
    QStringList columns { QStringLiteral("rowid") };
    for (const FieldSchema& field : schema(type).fields)
        columns << quoted(field.name);
    return QStringLiteral("SELECT %1 FROM %2").arg(columns.join(QLatin1String(", ")), quoted(type));
}

// The value is parameter ?1, which lets objectAt bind its offset as ?2; an unknown field ends the
// program.
QString ObjectStore::whereClause(const QString& type, const std::optional<Predicate>& predicate) const
{
    if (!predicate)
        return {};
    if (schema(type).fieldIndex(predicate->field) < 0)
        qFatal("The record type %s has no field %s", qPrintable(type), qPrintable(predicate->field));
    return QStringLiteral(" WHERE %1 = ?1").arg(quoted(predicate->field));
}

// QVariant converts the value to the field's type; an invalid date is stored as 0.
// SQLITE_TRANSIENT makes SQLite copy the text, since the local array is gone on return.
bool ObjectStore::bindValue(sqlite3_stmt* statement, int index, FieldType type, const QVariant& value) const
{
    switch (type) {
    case FieldType::String: {
        const QByteArray text = value.toString().toUtf8();
        return sqlite3_bind_text(statement, index, text.constData(), int(text.size()), SQLITE_TRANSIENT)
            == SQLITE_OK;
    }
    case FieldType::Int:
        return sqlite3_bind_int64(statement, index, value.toLongLong()) == SQLITE_OK;
    case FieldType::Double:
        return sqlite3_bind_double(statement, index, value.toDouble()) == SQLITE_OK;
    case FieldType::Date: {
        const QDateTime date = value.toDateTime();
        const double seconds = date.isValid() ? double(date.toMSecsSinceEpoch()) / 1000.0 : 0.0;
        return sqlite3_bind_double(statement, index, seconds) == SQLITE_OK;
    }
    }
    return false;
}

// The predicate's value takes the parameter number firstIndex, which is 1 for every caller here.
bool ObjectStore::bindPredicate(sqlite3_stmt* statement, const QString& type,
    const std::optional<Predicate>& predicate, int firstIndex) const
{
    if (!predicate)
        return true;
    const RecordSchema& record = schema(type);
    return bindValue(
        statement, firstIndex, record.fields[record.fieldIndex(predicate->field)].type, predicate->value);
}

// A NULL text column gives a null pointer and 0 bytes, so it reads back as an empty string.
StoredObject ObjectStore::readRow(sqlite3_stmt* statement, const RecordSchema& schema) const
{
    StoredObject object;
    object.rowId = sqlite3_column_int64(statement, 0);
    object.values.reserve(schema.fields.size());
    for (int i = 0; i < schema.fields.size(); ++i) {
        const int column = i + 1;
        switch (schema.fields[i].type) {
        case FieldType::String: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            object.values << QString::fromUtf8(text, sqlite3_column_bytes(statement, column));
            break;
        }
        case FieldType::Int:
            object.values << QVariant::fromValue<qint64>(sqlite3_column_int64(statement, column));
            break;
        case FieldType::Double:
            object.values << sqlite3_column_double(statement, column);
            break;
        case FieldType::Date:
            // Rounding restores whole milliseconds lost to floating point: 1.5 seconds becomes
            // 1500 ms.
            object.values << QDateTime::fromMSecsSinceEpoch(
                std::llround(sqlite3_column_double(statement, column) * 1000.0));
            break;
        }
    }
    return object;
}

// Returns 0 both when nothing matches and when the read fails; failures are only logged.
int ObjectStore::count(const QString& type, const std::optional<Predicate>& predicate) const
{
    sqlite3_stmt* query = statement(
        QStringLiteral("SELECT count(*) FROM %1%2").arg(quoted(type), whereClause(type, predicate)));
    StatementUse use { query };
    if (!query || !bindPredicate(query, type, predicate, 1))
        return 0;
    if (sqlite3_step(query) != SQLITE_ROW) {
        Log::system(QStringLiteral("Store read failed: %1").arg(lastError()));
        return 0;
    }
    return sqlite3_column_int(query, 0);
}

// index counts matching rows in rowid order from 0, so the result is the row with the index-th
// lowest rowid.
std::optional<StoredObject> ObjectStore::objectAt(
    const QString& type, const std::optional<Predicate>& predicate, int index) const
{
    if (index < 0)
        return std::nullopt;
    sqlite3_stmt* query = statement(
        selectSql(type) + whereClause(type, predicate) + QStringLiteral(" ORDER BY rowid LIMIT 1 OFFSET ?2"));
    StatementUse use { query };
    if (!query || !bindPredicate(query, type, predicate, 1) || sqlite3_bind_int(query, 2, index) != SQLITE_OK)
        return std::nullopt;
    if (sqlite3_step(query) != SQLITE_ROW)
        return std::nullopt;
    return readRow(query, schema(type));
}

// A failure partway returns the rows read so far and logs the error.
QList<StoredObject> ObjectStore::objects(const QString& type, const std::optional<Predicate>& predicate) const
{
    QList<StoredObject> result;
    sqlite3_stmt* query
        = statement(selectSql(type) + whereClause(type, predicate) + QStringLiteral(" ORDER BY rowid"));
    StatementUse use { query };
    if (!query || !bindPredicate(query, type, predicate, 1))
        return result;
    const RecordSchema& record = schema(type);
    int step;
    while ((step = sqlite3_step(query)) == SQLITE_ROW)
        result << readRow(query, record);
    if (step != SQLITE_DONE)
        Log::system(QStringLiteral("Store read failed: %1").arg(lastError()));
    return result;
}

// Empty when no row has this rowid or the read fails; an undeclared type ends the program in
// selectSql.
std::optional<StoredObject> ObjectStore::object(const QString& type, qint64 rowId) const
{
    sqlite3_stmt* query = statement(selectSql(type) + QStringLiteral(" WHERE rowid = ?1"));
    StatementUse use { query };
    if (!query || sqlite3_bind_int64(query, 1, rowId) != SQLITE_OK || sqlite3_step(query) != SQLITE_ROW)
        return std::nullopt;
    return readRow(query, schema(type));
}

// Autocommit is off while a transaction runs, so a nested write() on this connection is refused.
Expected<void, StoreError> ObjectStore::write(const std::function<void(WriteTransaction&)>& block)
{
    if (sqlite3_get_autocommit(m_db) == 0)
        return unexpected(
            writeError(m_configuration.path, QStringLiteral("a write transaction is already running")));
    // IMMEDIATE takes the write lock before the block runs, waiting on the busy timeout set in
    // openFile.
    if (sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        return unexpected(writeError(m_configuration.path, lastReason()));

    WriteTransaction transaction(*this);
    // Calls in the block record only the first error, and later calls return at once.
    block(transaction);
    std::optional<StoreError> error = transaction.m_error;
    if (!error && sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        error = writeError(m_configuration.path, lastReason());
    if (error) {
        // A failed COMMIT may have ended the transaction already, so ROLLBACK runs only when one
        // is still open.
        if (sqlite3_get_autocommit(m_db) == 0)
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        return unexpected(*error);
    }
    return {};
}

bool WriteTransaction::run(sqlite3_stmt* statement)
{
    // Any result other than SQLITE_DONE fails the transaction, SQLITE_ROW included.
    const int step = sqlite3_step(statement);
    if (step != SQLITE_DONE) {
        fail(m_store.lastReason());
        return false;
    }
    return true;
}

void WriteTransaction::fail(const QString& message)
{
    // Only the first error is kept; it is what write() returns.
    if (!m_error)
        m_error = writeError(m_store.m_configuration.path, message);
}

// Returns the new row's rowid, or 0 on any failure, after which the transaction does nothing more.
qint64 WriteTransaction::add(const QString& type, const QList<QVariant>& values)
{
    if (m_error)
        return 0;
    const RecordSchema& record = m_store.schema(type);
    if (values.size() != record.fields.size()) {
        fail(QStringLiteral("%1 values for the %2 fields of %3")
                 .arg(values.size())
                 .arg(record.fields.size())
                 .arg(type));
        return 0;
    }
    QStringList columns;
    QStringList parameters;
    for (int i = 0; i < record.fields.size(); ++i) {
        columns << quoted(record.fields[i].name);
        // The SQL text depends only on the type, so each type's insert is prepared once and
        // cached.
        parameters << QStringLiteral("?%1").arg(i + 1);
    }
    sqlite3_stmt* insert = m_store.statement(
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(quoted(type), columns.join(QLatin1String(", ")), parameters.join(QLatin1String(", "))));
    StatementUse use { insert };
    if (!insert) {
        fail(m_store.lastReason());
        return 0;
    }
    for (int i = 0; i < record.fields.size(); ++i) {
        if (!m_store.bindValue(insert, i + 1, record.fields[i].type, values[i])) {
            fail(m_store.lastReason());
            return 0;
        }
    }
    if (!run(insert))
        return 0;
    // The connection's last inserted rowid, which is the row this insert just made.
    return sqlite3_last_insert_rowid(m_store.m_db);
}

void WriteTransaction::remove(const QString& type, qint64 rowId)
{
    if (m_error)
        return;
    sqlite3_stmt* statement
        = m_store.statement(QStringLiteral("DELETE FROM %1 WHERE rowid = ?1").arg(quoted(type)));
    StatementUse use { statement };
    if (!statement || sqlite3_bind_int64(statement, 1, rowId) != SQLITE_OK) {
        fail(m_store.lastReason());
        return;
    }
    // A rowid that matches no row deletes nothing and still succeeds.
    run(statement);
}

void WriteTransaction::removeAll(const QString& type, const std::optional<Predicate>& predicate)
{
    if (m_error)
        return;
    sqlite3_stmt* statement = m_store.statement(
        QStringLiteral("DELETE FROM %1%2").arg(quoted(type), m_store.whereClause(type, predicate)));
    StatementUse use { statement };
    if (!statement || !m_store.bindPredicate(statement, type, predicate, 1)) {
        fail(m_store.lastReason());
        return;
    }
    run(statement);
}

void WriteTransaction::set(const QString& type, qint64 rowId, const QString& field, const QVariant& value)
{
    if (m_error)
        return;
    const RecordSchema& record = m_store.schema(type);
    const int index = record.fieldIndex(field);
    // An unknown field fails the transaction here, while whereClause ends the program for one.
    if (index < 0) {
        fail(QStringLiteral("%1 has no field %2").arg(type, field));
        return;
    }
    sqlite3_stmt* statement = m_store.statement(
        QStringLiteral("UPDATE %1 SET %2 = ?1 WHERE rowid = ?2").arg(quoted(type), quoted(field)));
    StatementUse use { statement };
    if (!statement || !m_store.bindValue(statement, 1, record.fields[index].type, value)
        || sqlite3_bind_int64(statement, 2, rowId) != SQLITE_OK) {
        fail(m_store.lastReason());
        return;
    }
    run(statement);
}
