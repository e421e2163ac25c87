#pragma once

#include <QString>
#include <QStringList>

// The timers whose stop could not delete their record (the disk was full): remembered for the login
// session in the runtime folder, which lives in memory and not on the disk that failed, so that no
// later start of the session brings back a timer the user stopped. A timer is forgotten once its
// record is gone or written anew.
namespace StoppedTimers {

QStringList ids();
bool contains(const QString& id);
void remember(const QString& id);
void forget(const QString& id);
// Deletes the records of the remembered timers, and forgets those whose records are gone. Whether
// every remembered record is gone.
bool retryDeletes();

// Where they are remembered: Bundle::stoppedTimersFile() unless set (tests).
QString file();
void setFile(const QString& path);

} // namespace StoppedTimers
