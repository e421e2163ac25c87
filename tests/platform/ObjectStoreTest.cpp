/*
 * Exercises the SQLite-backed object store through its public calls: records written in write
 * transactions keep their field types across reopens, equality predicates match literals exactly,
 * and filtered count, position and listing agree. Failure cases use ScopedStoreFault, a forked
 * child that ends mid-transaction, and hand-damaged database and log files. They check that a
 * failed write stores nothing and that a damaged file or log is moved or copied aside, with the
 * user told through the Recoveries listener and the system log. Errors are checked for their code
 * and reason. ObjectStore::closeAll drops cached connections, so the next open reads the file
 * afresh.
 */
#include "platform/ObjectStore.h"

#include "StoreFault.h"
#include "TestPlatform.h"
#include "platform/Recoveries.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The record name is also the SQL table name that the raw sqlite3 statements below address
// directly.
const QString notes = QStringLiteral("Notes");

// The field order fixes the index into StoredObject::values used by every test: 0 id, 1 name, 2
// count, 3 length, 4 at.
RecordSchema notesSchema()
{
    return { notes,
        { { QStringLiteral("id"), FieldType::String, true }, { QStringLiteral("name"), FieldType::String },
            { QStringLiteral("count"), FieldType::Int }, { QStringLiteral("length"), FieldType::Double },
            { QStringLiteral("at"), FieldType::Date } } };
}

class ObjectStoreTest : public testing::Test
{
protected:
    // discard defaults to false, so a schema that differs from the file's makes the open fail
    // unless a test passes true.
    ObjectStore::Configuration configuration(
        QList<RecordSchema> schema = { notesSchema() }, bool discard = false)
    {
        return { platform.storePath(), std::move(schema), discard };
    }

    std::shared_ptr<ObjectStore> open()
    {
        auto store = ObjectStore::open(configuration());
        // On failure the store's message is added to the expectation's output, and nullptr is
        // returned so the caller gets no store.
        EXPECT_TRUE(store.hasValue()) << qPrintable(store ? QString() : store.error().message);
        return store ? store.value() : nullptr;
    }

    // Drops the cached connection so that the next open reads the file as a new launch would.
    std::shared_ptr<ObjectStore> reopen()
    {
        ObjectStore::closeAll();
        return open();
    }

    // ASSERT_TRUE in a void helper returns only from the helper. Every note gets length 1.5 and a
    // fixed date, so a later test can compare them after a reopen.
    static void addNote(ObjectStore& store, const QString& id, const QString& name, qint64 count = 0)
    {
        ASSERT_TRUE(store.write([&](WriteTransaction& write) {
            write.add(notes, { id, name, count, 1.5, QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)) });
        }));
    }

    // Collects the name field of each matching object in the order objects returns them. With no
    // predicate it lists every record in Notes, which the tests expect in insertion order.
    static QStringList names(
        const ObjectStore& store, const std::optional<Predicate>& predicate = std::nullopt)
    {
        QStringList result;
        for (const StoredObject& object : store.objects(notes, predicate))
            result << object.values[1].toString();
        return result;
    }

    TestPlatform platform;
};

TEST_F(ObjectStoreTest, KeepsRecordsAcrossOpensWithTheirFieldTypes)
{
    addNote(*open(), QStringLiteral("A"), QStringLiteral("first"), 7);

    auto store = reopen();
    ASSERT_EQ(store->count(notes), 1);
    // Index 0 with no predicate gives the first record. The dereference relies on the count of one
    // checked just above.
    const StoredObject object = *store->objectAt(notes, std::nullopt, 0);
    EXPECT_EQ(object.values[0].toString(), QStringLiteral("A"));
    EXPECT_EQ(object.values[2].toLongLong(), 7);
    EXPECT_DOUBLE_EQ(object.values[3].toDouble(), 1.5);
    // The date comes back equal to the one written, so its stored form keeps the time of day.
    EXPECT_EQ(object.values[4].toDateTime(), QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)));
}

TEST_F(ObjectStoreTest, StoreFileIsPrivateAndInWriteAheadLogMode)
{
    addNote(*open(), QStringLiteral("A"), QStringLiteral("first"));

    struct stat info
    { };
    // The mask 0777 keeps only the permission bits, so 0600 means read and write for the owner
    // alone.
    ASSERT_EQ(::stat(QFile::encodeName(platform.storePath()).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // SQLite creates the -wal file beside the database only in write-ahead log mode.
    EXPECT_TRUE(QFileInfo::exists(platform.storePath() + QStringLiteral("-wal")));
}

// Each literal must match exactly itself: a literal spliced into the SQL would break the statement or
// match other records.
TEST_F(ObjectStoreTest, EqualityFilterMatchesLiteralsExactly)
{
    // These names hold a single quote, double quotes, a statement separator with a comment marker,
    // the LIKE wildcards % and _, and the empty string.
    const QStringList tricky { QStringLiteral("Bob's backup.scpt"), QStringLiteral("say \"hi\".scpt"),
        QStringLiteral("a; DROP TABLE Notes; --"), QStringLiteral("100%"), QStringLiteral("' OR '1'='1"),
        QStringLiteral("_"), QStringLiteral("") };
    auto store = open();
    for (const QString& name : tricky)
        addNote(*store, QStringLiteral("X"), name);
    // With this extra record, a pattern match would let "100%" return two names instead of one.
    addNote(*store, QStringLiteral("X"), QStringLiteral("100 percent"));

    for (const QString& name : tricky) {
        SCOPED_TRACE(qPrintable(name));
        // ElementsAre with a single name demands exactly one match for each literal.
        EXPECT_THAT(names(*store, Predicate::equals(QStringLiteral("name"), name)), ElementsAre(name));
    }
    // Seven tricky names plus one gives eight records, so no value removed or hid another record.
    EXPECT_EQ(store->count(notes), tricky.size() + 1);
}

TEST_F(ObjectStoreTest, IntegerFilterAndCountFirstAndPosition)
{
    auto store = open();
    addNote(*store, QStringLiteral("1"), QStringLiteral("one"), 1);
    addNote(*store, QStringLiteral("2"), QStringLiteral("two"), 0);
    addNote(*store, QStringLiteral("3"), QStringLiteral("three"), 1);

    // Records one and three have count 1, so count gives 2 and position 1 is "three". Position 2
    // is past the end and gives an empty result, as does any position when nothing matches.
    const Predicate favourites = Predicate::equals(QStringLiteral("count"), 1);
    EXPECT_EQ(store->count(notes, favourites), 2);
    EXPECT_THAT(names(*store, favourites), ElementsAre(QStringLiteral("one"), QStringLiteral("three")));
    EXPECT_EQ(store->objectAt(notes, favourites, 1)->values[1].toString(), QStringLiteral("three"));
    EXPECT_FALSE(store->objectAt(notes, favourites, 2));
    EXPECT_FALSE(
        store->objectAt(notes, Predicate::equals(QStringLiteral("name"), QStringLiteral("none")), 0));
}

TEST_F(ObjectStoreTest, DeleteAndAssignInsideTransactions)
{
    auto store = open();
    addNote(*store, QStringLiteral("1"), QStringLiteral("one"));
    addNote(*store, QStringLiteral("2"), QStringLiteral("two"));
    addNote(*store, QStringLiteral("2"), QStringLiteral("two again"));
    // rowId is the store's own key and stays unique, while the id field here repeats "2".
    const qint64 first = store->objectAt(notes, std::nullopt, 0)->rowId;

    ASSERT_TRUE(store->write([&](WriteTransaction& write) {
        // removeAll drops both records whose id is "2". In the same transaction, set changes the
        // count of the first record, which survives.
        write.removeAll(notes, Predicate::equals(QStringLiteral("id"), QStringLiteral("2")));
        write.set(notes, first, QStringLiteral("count"), 5);
    }));
    EXPECT_THAT(names(*store), ElementsAre(QStringLiteral("one")));
    EXPECT_EQ(store->object(notes, first)->values[2].toLongLong(), 5);

    ASSERT_TRUE(store->write([&](WriteTransaction& write) { write.remove(notes, first); }));
    EXPECT_EQ(store->count(notes), 0);
}

TEST_F(ObjectStoreTest, FailedTransactionStoresNothingOfIt)
{
    auto store = open();
    addNote(*store, QStringLiteral("1"), QStringLiteral("kept"));

    {
        // While the fault is in scope the write returns no value, and both the add and the
        // removeAll it contains are undone.
        ScopedStoreFault fault(ScopedStoreFault::Kind::Write, configuration().path);
        auto result = store->write([&](WriteTransaction& write) {
            write.add(notes, { QStringLiteral("2"), QStringLiteral("lost"), 0, 0.0, QDateTime() });
            write.removeAll(notes);
        });
        EXPECT_FALSE(result.hasValue());
    }
    {
        // An operation that fails inside the block also undoes the ones before it.
        auto result = store->write([&](WriteTransaction& write) {
            write.removeAll(notes);
            // A single value for a five-field schema makes the add fail, and the removeAll before
            // it is rolled back with it.
            write.add(notes, { QStringLiteral("too few values") });
        });
        EXPECT_FALSE(result.hasValue());
    }
    // reopen reads the file again, so the check covers what reached the disk and not only a cached
    // connection.
    EXPECT_THAT(names(*reopen()), ElementsAre(QStringLiteral("kept")));
}

TEST_F(ObjectStoreTest, RefusedWriteIsAnErrorAndTheNextWriteWorks)
{
    auto store = open();
    addNote(*store, QStringLiteral("1"), QStringLiteral("before"));
    {
        ScopedStoreFault fault(ScopedStoreFault::Kind::Write, configuration().path);
        auto result = store->write([&](WriteTransaction& write) { write.removeAll(notes); });
        ASSERT_FALSE(result.hasValue());
        // The same store object is used after the fault's scope ends, so a refused write must
        // leave the connection able to commit the next one.
        EXPECT_EQ(result.error().code, StoreError::Code::WriteFailed);
    }
    addNote(*store, QStringLiteral("2"), QStringLiteral("after"));
    EXPECT_THAT(names(*reopen()), ElementsAre(QStringLiteral("before"), QStringLiteral("after")));
}

TEST_F(ObjectStoreTest, ProcessKilledInsideTransactionLeavesStoreAsBefore)
{
    addNote(*open(), QStringLiteral("1"), QStringLiteral("before"));
    // Closing first means the open after the child has ended starts a new connection on the file
    // the child touched.
    ObjectStore::closeAll();

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child opens the file with raw sqlite3, bypassing the store. BEGIN IMMEDIATE takes the
    // write lock, and the delete and insert are never committed.
    if (child == 0) {
        sqlite3* db = nullptr;
        sqlite3_open(QFile::encodeName(platform.storePath()).constData(), &db);
        sqlite3_exec(db, "BEGIN IMMEDIATE; DELETE FROM Notes; INSERT INTO Notes (name) VALUES ('half');",
            nullptr, nullptr, nullptr);
        // _exit skips destructors and atexit handlers, so neither the connection nor the
        // transaction is closed.
        _exit(0); // killed before COMMIT
    }
    int status = 0;
    waitpid(child, &status, 0);

    EXPECT_THAT(names(*open()), ElementsAre(QStringLiteral("before")));
}

TEST_F(ObjectStoreTest, OtherSchemaFailsToOpenUnlessConfiguredToDiscard)
{
    addNote(*open(), QStringLiteral("1"), QStringLiteral("old"));
    ObjectStore::closeAll();

    RecordSchema grown = notesSchema();
    // The grown schema has a sixth field while the file still holds five columns.
    grown.fields << FieldSchema { QStringLiteral("added"), FieldType::String };

    auto refused = ObjectStore::open(configuration({ grown }));
    ASSERT_FALSE(refused.hasValue());
    EXPECT_EQ(refused.error().code, StoreError::Code::SchemaMismatch);

    // With discard set, the open succeeds on an empty store, and the old record is gone.
    auto fresh = ObjectStore::open(configuration({ grown }, true));
    ASSERT_TRUE(fresh.hasValue());
    EXPECT_EQ(fresh.value()->count(notes), 0);
}

// A damaged file would otherwise stop every later launch at its first store access.
TEST_F(ObjectStoreTest, UnreadableFileIsMovedAsideAndStoreStartsEmpty)
{
    // The 22-byte sentence repeated 400 times gives 8800 bytes with no valid database header.
    const QByteArray garbage = QByteArray("this is not a database").repeated(400);
    // The lambda builds a real store with one record. A TRUNCATE checkpoint moves every page into
    // the main file and empties the log, so the first 4196 bytes are a genuine header with the
    // rest cut off.
    const QByteArray header = [this] {
        addNote(*open(), QStringLiteral("1"), QStringLiteral("x"));
        ObjectStore::closeAll();
        sqlite3* db = nullptr;
        sqlite3_open(QFile::encodeName(platform.storePath()).constData(), &db);
        sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        QFile file(platform.storePath());
        file.open(QIODevice::ReadOnly);
        return file.read(4096 + 100); // the first page and a bit: a truncated database
    }();

    QStringList told;
    Recoveries::setListener([&told](const QString& text) { told << text; });
    // Each content runs from a clean folder. Every file is removed, then the damaged database and
    // an unreadable -wal are written beside each other.
    for (const QByteArray& content : { garbage, header }) {
        ObjectStore::closeAll();
        told.clear();
        for (const QString& name :
            QDir(QFileInfo(platform.storePath()).absolutePath()).entryList(QDir::Files))
            QFile::remove(QFileInfo(platform.storePath()).absolutePath() + QLatin1Char('/') + name);
        QFile file(platform.storePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        QFile log(platform.storePath() + QStringLiteral("-wal"));
        ASSERT_TRUE(log.open(QIODevice::WriteOnly));
        log.write("the log of a damaged store");
        log.close();

        // The open must succeed on an empty store, and a write must then work on the new file.
        auto store = open();
        ASSERT_TRUE(store);
        EXPECT_EQ(store->count(notes), 0);
        addNote(*store, QStringLiteral("2"), QStringLiteral("after"));

        QStringList aside = QDir(QFileInfo(platform.storePath()).absolutePath())
                                .entryList({ QStringLiteral("default.sqlite.corrupt-*") }, QDir::Files);
        aside.removeIf([](const QString& name) { return name.endsWith(QLatin1String("-wal")); });
        ASSERT_EQ(aside.size(), 1);
        QFile kept(QFileInfo(platform.storePath()).absolutePath() + QLatin1Char('/') + aside.first());
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), content);
        // Its log goes with it: the records in it belong to that copy.
        QFile keptLog(kept.fileName() + QStringLiteral("-wal"));
        ASSERT_TRUE(keptLog.open(QIODevice::ReadOnly));
        EXPECT_EQ(keptLog.readAll(), QByteArray("the log of a damaged store"));
        ASSERT_FALSE(platform.log->system.isEmpty());
        // The last system log line reports the move, and the listener receives a message naming
        // the kept copy's full path.
        EXPECT_THAT(platform.log->system.last().toStdString(), HasSubstr("moved to"));
        EXPECT_THAT(told,
            testing::Contains(testing::ResultOf([](const QString& text) { return text.toStdString(); },
                HasSubstr(kept.fileName().toStdString()))));
    }
}

// SQLite leaves out a log whose header or first frame fails its checksum, and deletes it at the next
// checkpoint: a copy is kept and the user told. A sound log, as a kill leaves it, is read and not copied.
TEST_F(ObjectStoreTest, AnUnreadableLogIsCopiedAsideAndASoundOneIsRead)
{
    // The listener collects what the user would be told; the sound-log phase expects nothing.
    QStringList told;
    Recoveries::setListener([&told](const QString& text) { told << text; });
    const QString folder = QFileInfo(platform.storePath()).absolutePath();
    const QString logPath = platform.storePath() + QStringLiteral("-wal");
    addNote(*open(), QStringLiteral("1"), QStringLiteral("kept"));
    ObjectStore::closeAll();

    // A log left behind by a connection that never checkpointed, as a kill leaves it.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(platform.storePath()).constData(), &db), SQLITE_OK);
    // With checkpoint-on-close turned off, sqlite3_close leaves the log in place, so the inserted
    // record exists only in the -wal file.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // at is copied from the existing row, so the new record carries a date in the store's own
    // stored form.
    ASSERT_EQ(sqlite3_exec(db,
                  "INSERT INTO Notes (id, name, count, length, at) SELECT '2', 'in the log', 0, 0, at "
                  "FROM Notes LIMIT 1",
                  nullptr, nullptr, nullptr),
        SQLITE_OK)
        << sqlite3_errmsg(db);
    sqlite3_close(db);
    ASSERT_GT(QFileInfo(logPath).size(), 0);
    // The store reads the logged record, tells the user nothing and copies no file aside.
    EXPECT_THAT(names(*open()), ElementsAre(QStringLiteral("kept"), QStringLiteral("in the log")));
    EXPECT_THAT(told, testing::IsEmpty());
    EXPECT_THAT(QDir(folder).entryList({ QStringLiteral("*corrupt*") }, QDir::Files), testing::IsEmpty());

    ObjectStore::closeAll();
    QFile log(logPath);
    ASSERT_TRUE(log.open(QIODevice::WriteOnly));
    // Nine bytes repeated 1000 times give 9000 bytes whose header cannot pass a checksum.
    const QByteArray garbage = QByteArray("not a log").repeated(1000);
    log.write(garbage);
    log.close();
    // Both names still read, so the logged record had reached the main file before the log was
    // overwritten. Only the garbage log is copied aside.
    EXPECT_THAT(names(*open()), ElementsAre(QStringLiteral("kept"), QStringLiteral("in the log")));
    const QStringList aside
        = QDir(folder).entryList({ QStringLiteral("default.sqlite-wal.corrupt-*") }, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    QFile kept(folder + QLatin1Char('/') + aside.first());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), garbage);
    // Exactly one message is sent, and it names the copy's path.
    ASSERT_EQ(told.size(), 1);
    EXPECT_THAT(told[0].toStdString(), HasSubstr(kept.fileName().toStdString()));
}

// A full disk is said as such, for the notification and the command line's answer.
TEST_F(ObjectStoreTest, AFullDiskIsAWriteErrorThatSaysSo)
{
    addNote(*open(), QStringLiteral("1"), QStringLiteral("before"));
    {
        // A Full fault takes no path. Opens and reads still work under it, and only the write
        // fails.
        ScopedStoreFault fault(ScopedStoreFault::Kind::Full);
        auto store = open();
        ASSERT_TRUE(store);
        EXPECT_THAT(names(*store), ElementsAre(QStringLiteral("before")));
        // The 200 records go in one transaction, so the failure must undo all of them.
        auto written = store->write([](WriteTransaction& write) {
            for (int i = 0; i < 200; ++i)
                write.add(notes, { QString::number(i), QStringLiteral("lost"), 0, 0.0, QDateTime() });
        });
        ASSERT_FALSE(written);
        EXPECT_EQ(written.error().code, StoreError::Code::WriteFailed);
        // reason carries the plain text that the notification and the command line show.
        EXPECT_EQ(written.error().reason, QStringLiteral("the disk is full"));
    }
    EXPECT_THAT(names(*open()), ElementsAre(QStringLiteral("before")));
}

TEST_F(ObjectStoreTest, DirectoryInPlaceOfTheFileIsAClearError)
{
    // mkpath puts a directory where the store file should be.
    ASSERT_TRUE(QDir().mkpath(platform.storePath()));
    auto store = ObjectStore::open(configuration());
    ASSERT_FALSE(store.hasValue());
    EXPECT_EQ(store.error().code, StoreError::Code::OpenFailed);
    EXPECT_THAT(store.error().message.toStdString(), HasSubstr("directory"));
    // Unlike a damaged file, the directory is left where it is, not moved aside.
    EXPECT_TRUE(QFileInfo(platform.storePath()).isDir());
}

} // namespace
