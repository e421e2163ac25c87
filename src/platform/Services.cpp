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

#include <QCoreApplication>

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
    switch (action) {
    case PowerAction::ShutDown:
        return QCoreApplication::translate("PowerActions", "shut down");
    case PowerAction::Restart:
        return QCoreApplication::translate("PowerActions", "restart");
    case PowerAction::Sleep:
        return QCoreApplication::translate("PowerActions", "sleep");
    case PowerAction::LogOut:
        return QCoreApplication::translate("PowerActions", "log out");
    }
    return powerActionName(action);
}

QString powerActionName(PowerAction action)
{
    switch (action) {
    case PowerAction::ShutDown:
        return QStringLiteral("shut down");
    case PowerAction::Restart:
        return QStringLiteral("restart");
    case PowerAction::Sleep:
        return QStringLiteral("sleep");
    case PowerAction::LogOut:
        return QStringLiteral("log out");
    }
    return {};
}

void Storyboard::registerController(const QString& identifier, Factory factory)
{
    m_factories.insert(identifier, std::move(factory));
}

std::unique_ptr<StoryboardController> Storyboard::instantiateController(const QString& identifier) const
{
    const auto it = m_factories.constFind(identifier);
    if (it == m_factories.constEnd())
        return nullptr;
    return (*it)();
}
