/*
 * Builds the message for each TimerError case. Only the ProgramEnded texts go through the
 * translation look-up, and the date and action cases print "nil" when their optional field is
 * absent.
 */
#include "engine/TimerError.h"

#include "engine/Action.h"

#include <QCoreApplication>

QString TimerError::localizedDescription() const
{
    switch (kind) {
    case Case::InvalidDate:
        // The date is printed in ISO form with milliseconds.
        return QStringLiteral("Invalid Date: %1.")
            .arg(date ? date->toString(Qt::ISODateWithMs) : QStringLiteral("nil"));
    case Case::InvalidAction:
        return QStringLiteral("Invalid Action: %1.")
            .arg(action ? action->description() : QStringLiteral("nil"));
    case Case::NonexistentAction:
        return QStringLiteral("Nonexistent Action selected.");
    case Case::UndefinedTimer:
        return QStringLiteral("Timer is not set.");
    case Case::ProgramEnded:
        // An empty program name means none was chosen, and that gets a message of its own.
        if (program.isEmpty())
            return QCoreApplication::translate("TimerError", "No program to wait for was chosen.", "Error");
        return QCoreApplication::translate(
            "TimerError", "%1 is no longer running: a timer can wait only for a running program.", "Error")
            .arg(program);
    }
    // Reached only for a kind outside the enum's cases.
    return {};
}
