/*
 * Keeps the power assertions a timer holds against idle sleep and gives them back to the
 * platform's power assertion service. preventSleep appends each new assertion id to m_held, one
 * vector for display and one for system. allowSleep and takeAssertions detach ids from m_held
 * before they are released, so a refused release never leaves an id in m_held. Ids taken out with
 * takeAssertions can be given to the static release later, without touching assertions taken after
 * them.
 */
#include "engine/SleepManager.h"

#include "platform/DefaultsKeys.h"
#include "platform/Platform.h"

const QString SleepManager::displayAssertionName
    = QStringLiteral("Quillet prevents display sleep because of a running timer.");
const QString SleepManager::systemAssertionName
    = QStringLiteral("Quillet prevents system sleep because of a running timer.");

QString sleepManagerErrorDescription(SleepManagerError error)
{
    // A value outside the two cases falls through to the empty string at the end.
    switch (error) {
    case SleepManagerError::failedSetting:
        return QStringLiteral("The sleep assertion could not be set (SleepManagerError 401).");
    case SleepManagerError::failedReleasing:
        return QStringLiteral("The sleep assertion could not be released (SleepManagerError 402).");
    }
    return {};
}

Expected<void, SleepManagerError> SleepManager::preventSleep(bool displayOnly)
{
    PowerAssertions& assertions = Platform::powerAssertions();
    // With the setting off, no display assertion is taken, and allowSleep then finds no display
    // ids to release.
    if (Platform::defaults().get(DefaultsKeys::preventDisplaySleep)) {
        const auto id
            = assertions.create(PowerAssertionType::PreventUserIdleDisplaySleep, displayAssertionName);
        // Failing here returns before the system assertion is tried, so neither is added by this
        // call.
        if (!id)
            return unexpected(SleepManagerError::failedSetting);
        m_held.display.push_back(*id);
    }
    // A displayOnly call stops after the display step, so it can take no assertion at all when the
    // setting is off.
    if (displayOnly)
        return {};
    const auto id = assertions.create(PowerAssertionType::PreventUserIdleSystemSleep, systemAssertionName);
    if (!id)
        return unexpected(SleepManagerError::failedSetting);
    m_held.system.push_back(*id);
    return {};
}

Expected<void, SleepManagerError> SleepManager::allowSleep(bool displayOnly)
{
    Assertions released;
    // The ids leave m_held before release runs, so a refused release is not retried by a later
    // call.
    released.display = std::exchange(m_held.display, {});
    if (!displayOnly)
        released.system = std::exchange(m_held.system, {});
    return release(std::move(released));
}

SleepManager::Assertions SleepManager::takeAssertions()
{
    // Leaves m_held empty, so assertions taken afterwards are kept apart from the ones handed
    // over.
    return std::exchange(m_held, {});
}

Expected<void, SleepManagerError> SleepManager::release(Assertions assertions)
{
    // Display first; a refused release does not keep the others from being released.
    bool refused = false;
    // Display ids are released before system ids; the result is failedReleasing if any single id
    // was refused.
    for (const auto& ids : { assertions.display, assertions.system }) {
        for (PowerAssertions::Id id : ids)
            refused |= !Platform::powerAssertions().release(id);
    }
    if (refused)
        return unexpected(SleepManagerError::failedReleasing);
    return {};
}
