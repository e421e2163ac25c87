#pragma once

#include "platform/ProcessWatcher.h"

#include <QString>

#include <optional>

// The program a ProgramEnd timer waits for: the very process, and its name for the texts.
struct WatchedProgram
{
    ProcessIdentity identity;
    QString name;

    static WatchedProgram of(const ProcessInfo& process) { return { process.identity, process.name }; }

    // How a SchedulerCache record keeps it: "PID:START:BOOT:NAME".
    QString recordText() const;
    // Nothing for a text that is no such program.
    static std::optional<WatchedProgram> fromRecordText(const QString& text);

    friend bool operator==(const WatchedProgram&, const WatchedProgram&) = default;
};
