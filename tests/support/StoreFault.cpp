/*
 * Makes the store fail for a test's scope. For Open it points the default store configuration at a
 * temporary folder, and the destructor restores the previous configuration; all stores are closed
 * both times. For the other kinds it opens a separate SQLite connection to the store file and adds
 * BEFORE triggers that abort the chosen statement kinds on every table. The destructor drops every
 * trigger whose name has the shared prefix.
 */
#include "StoreFault.h"

#include "persistence/RecordStore.h"

#include <QStringList>

#include <sqlite3.h>
#include <vector>

namespace {

// The destructor finds the triggers it must drop by this prefix.
constexpr const char* triggerPrefix = "quillet_test_fault_";

// Runs the statements on a connection of its own; the store's connection sees the change at its next
// statement.
void execute(const QString& path, const std::function<QStringList(sqlite3*)>& statements)
{
    sqlite3* db = nullptr;
    // If the open fails, no statement runs; the close still follows, since SQLite expects a handle
    // from a failed open to be closed.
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

} // namespace

ScopedStoreFault::ScopedStoreFault(Kind kind, const QString& path)
    : m_kind(kind)
    , m_path(path)
    , m_previous(ObjectStore::defaultConfiguration())
{
    if (m_kind == Kind::Open) {
        // Stores already open keep their connection, so they are closed first; only then does the
        // next open take the folder as its path.
        ObjectStore::closeAll();
        ObjectStore::Configuration unopenable = m_previous;
        unopenable.path = m_folder.path();
        ObjectStore::setDefaultConfiguration(unopenable);
        return;
    }
    if (m_path.isEmpty()) {
        (void)RecordStore::open(); // the tables must exist to carry the triggers
        // The path is taken after the open, so the triggers land on the file that now holds the
        // tables.
        m_path = m_previous.path;
    }
    // Write blocks all three kinds; e.g. Add on tables a and b creates the triggers
    // quillet_test_fault_a_INSERT and quillet_test_fault_b_INSERT.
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
    if (m_kind == Kind::Open) {
        // Closing first drops connections to the unopenable path before the real configuration
        // returns.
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
