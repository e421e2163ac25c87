/*
 * Waits for a chosen process to end, using the platform's process watcher. `refusal` is checked
 * before `startWaiting`, which sets up a single watch held in `m_watch`. When the process ends,
 * the watch calls `programEnded`, which reports a moment `leadSeconds` from now through
 * `momentArrived`.
 */
#include "engine/ProgramEndTrigger.h"

#include "platform/DefaultsKeys.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/ProcessWatcher.h"
#include "platform/UserDefaults.h"

#include <QCoreApplication>

ProgramEndTrigger::ProgramEndTrigger(TimerSpec timerSpec)
    : m_timerSpec(std::move(timerSpec))
{ }

ProgramEndTrigger::~ProgramEndTrigger() = default;

std::optional<TimerError> ProgramEndTrigger::refusal() const
{
    // With no program, ProgramEnded carries empty text.
    if (!m_timerSpec.program)
        return TimerError::ProgramEnded({});
    // A PID whose process is another one now is no process of the user's choosing.
    if (!Platform::processWatcher().isRunning(m_timerSpec.program->identity))
        return TimerError::ProgramEnded(programText(*m_timerSpec.program));
    return std::nullopt;
}

void ProgramEndTrigger::startWaiting()
{
    // Called again while a watch exists, it does nothing, so there is never a second watch.
    if (!m_timerSpec.program || m_watch)
        return;
    m_watch = Platform::processWatcher().watch(m_timerSpec.program->identity, [this] { programEnded(); });
}

void ProgramEndTrigger::programEnded()
{
    Log::system(QStringLiteral("%1 ended").arg(programText(*m_timerSpec.program)));
    momentArrived(Platform::now().addSecs(leadSeconds()));
}

int ProgramEndTrigger::leadSeconds()
{
    // A setting of 5 gives 10; a setting of 30 gives 30.
    return std::max(shortestLead, Platform::defaults().get(DefaultsKeys::secondsBeforeNotification));
}

QString ProgramEndTrigger::description(const std::optional<QDateTime>& moment, const QDateTime& now) const
{
    // Once the moment is known, or with no program, the base class's text is used.
    if (moment || !m_timerSpec.program)
        return Trigger::description(moment, now);
    return QCoreApplication::translate("ProgramEndTrigger", "when %1 ends", "Timer menu")
        .arg(m_timerSpec.program->name);
}

QString ProgramEndTrigger::programText(const WatchedProgram& program)
{
    return QStringLiteral("%1 (%2)").arg(program.name).arg(program.identity.pid);
}

QString ProgramEndTrigger::labelText(const WatchedProgram& program)
{
    return QCoreApplication::translate("ProgramEndTrigger", "When %1 ends", "Mode label")
        .arg(programText(program));
}
