#pragma once

#include <QString>

#include <functional>

// What Quillet set aside so that it could go on: a damaged store moved aside, a write-ahead log it could
// not read, a settings file copied before a write. Each is told to the user once: kept until someone
// listens (the application, once it has launched), then handed to the listener.
namespace Recoveries {

// `text` says what happened and where the copy is, for people.
void report(const QString& text);
// Gets the reports kept so far at once, and each later one as it comes; none stops listening.
void setListener(std::function<void(const QString&)> listener);
// Drops kept reports and the listener (tests).
void reset();

} // namespace Recoveries
