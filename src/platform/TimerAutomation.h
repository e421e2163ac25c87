#pragma once

#include "platform/Expected.h"

#include <QString>
#include <QStringList>

#include <vector>

// A registered timer as scripts see it. Dates are Unix seconds, 0 when unset.
struct AutomationTimer
{
    QString id;
    QString mode; // "Relative", "Absolute", "Repeat", "Daily", "ProgramEnd"
    QString action; // a built-in case name, or "Script:<id>"
    QString scriptName; // the script's file name for "Script:<id>" while its record is there; else empty
    QString state; // "idle" or "running"
    qint64 startedAt = 0;
    qint64 executeAt = 0;
    double length = 0;
    // The selected days of a Daily timer: "sunday" … "saturday"; a ProgramEnd timer's program: its name
    // and its PID.
    QStringList days;
};

struct AutomationPreset
{
    QString id;
    QString name;
    double length = 0;
};

// Why a call was refused; `message` says what was wrong, for people.
struct AutomationError
{
    enum class Kind {
        InvalidDate,
        InvalidAction,
        NoSuchTimer,
        NoSuchPreset,
        InvalidArgument,
        TooManyTimers, // as many timers as Quillet keeps at once
        Unreachable, // no Quillet answered
    };

    Kind kind = Kind::InvalidArgument;
    QString message;
};

// The timer operations of the windows, for scripts: the running Quillet implements them, and a
// command-line client calls them in it.
class TimerAutomation
{
public:
    virtual ~TimerAutomation();

    virtual Expected<std::vector<AutomationTimer>, AutomationError> list() = 0;
    // `when` is a length for Relative and Repeat, a clock time for Absolute and Daily, the PID of the
    // program to wait for for ProgramEnd; `days` only for Daily (none: every day). Gives the new timer's
    // id.
    virtual Expected<QString, AutomationError> start(
        const QString& mode, const QString& action, const QString& when, const QStringList& days)
        = 0;
    virtual Expected<void, AutomationError> stop(const QString& id) = 0;
    virtual Expected<void, AutomationError> stopAll() = 0;
    // Gives the timer's id, which it keeps for its whole life.
    virtual Expected<QString, AutomationError> postpone(const QString& id, double seconds) = 0;
    virtual Expected<QString, AutomationError> startPreset(const QString& presetId) = 0;
    virtual Expected<std::vector<AutomationPreset>, AutomationError> presets() = 0;
};
