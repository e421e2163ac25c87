#pragma once

#include "platform/ObjectStore.h"

#include <QString>
#include <QTemporaryDir>

// Makes the store fail for real while it lives (tests run as root, where file permissions fail
// nothing), so that production code needs no switch for it:
// - Open: every open of the default store fails, its path being a folder;
// - Write: every write transaction of the store at `path` fails and rolls back, a trigger on each of
//   its tables aborting every change. Without a path, the default store with the record types.
// - Add, Delete: only adding, or only deleting, a record fails, and with it the transaction it is in:
//   what a kill between the two halves of a replacement would leave, when they are two transactions.
class ScopedStoreFault
{
public:
    enum class Kind {
        Open,
        Write,
        Add,
        Delete,
    };

    explicit ScopedStoreFault(Kind kind, const QString& path = {});
    ~ScopedStoreFault();
    ScopedStoreFault(const ScopedStoreFault&) = delete;
    ScopedStoreFault& operator=(const ScopedStoreFault&) = delete;

private:
    Kind m_kind;
    QString m_path;
    ObjectStore::Configuration m_previous;
    QTemporaryDir m_folder;
};
