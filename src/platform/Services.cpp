/*
 * Out-of-line destructors of the platform service interfaces, the two power-action name functions
 * built on ActionKinds, and the storyboard's registry of controller factories keyed by identifier.
 */
#include "platform/ActionKinds.h"
#include "platform/Alerts.h"
#include "platform/ApplicationInstance.h"
#include "platform/NotificationCenter.h"
#include "platform/PowerActions.h"
#include "platform/PowerAssertions.h"
#include "platform/SavePanel.h"
#include "platform/ScriptTasks.h"
#include "platform/Storyboard.h"
#include "platform/TimerAutomation.h"
#include "platform/TimerAutomationService.h"
#include "platform/Workspace.h"

NotificationCenter::~NotificationCenter() = default;
PowerActions::~PowerActions() = default;
PowerAssertions::~PowerAssertions() = default;
ScriptTasks::~ScriptTasks() = default;
Alert::~Alert() = default;
Alerts::~Alerts() = default;
Workspace::~Workspace() = default;
SavePanel::~SavePanel() = default;
ApplicationInstance::~ApplicationInstance() = default;
StoryboardController::~StoryboardController() = default;
TimerAutomation::~TimerAutomation() = default;
TimerAutomationService::~TimerAutomationService() = default;

QString powerActionWords(PowerAction action)
{
    // Translated at each call, for texts shown to the user.
    return ActionKinds::of(action).words.translated();
}

QString powerActionName(PowerAction action)
{
    // The fixed Latin-1 command words, the same in every language.
    return QLatin1String(ActionKinds::of(action).commandWords);
}

void Storyboard::registerController(const QString& identifier, Factory factory)
{
    // QHash::insert replaces an earlier factory of the same identifier, so the last registration
    // wins.
    m_factories.insert(identifier, std::move(factory));
}

std::unique_ptr<StoryboardController> Storyboard::instantiateController(const QString& identifier) const
{
    const auto it = m_factories.constFind(identifier);
    // An unknown identifier gives nullptr instead of failing; a known one runs its factory again
    // at every call.
    if (it == m_factories.constEnd())
        return nullptr;
    return (*it)();
}
