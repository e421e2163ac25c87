/*
 * Holds the one process-wide set of platform services and hands out each service by reference.
 * install swaps a whole new set into the static PlatformServices and returns the old set, which
 * ScopedPlatform keeps so that it can put it back. Every accessor goes through required, so a
 * service that is null at the moment of the call ends the process with qFatal instead of returning
 * a reference to nothing. Services must therefore be installed before the first accessor call.
 */
#include "platform/Platform.h"

#include "platform/Alerts.h"
#include "platform/ApplicationInstance.h"
#include "platform/Clock.h"
#include "platform/CrashReporter.h"
#include "platform/Log.h"
#include "platform/LoginItems.h"
#include "platform/NotificationCenter.h"
#include "platform/PowerActions.h"
#include "platform/PowerAssertions.h"
#include "platform/ProcessWatcher.h"
#include "platform/RunLoop.h"
#include "platform/SavePanel.h"
#include "platform/ScriptTasks.h"
#include "platform/Storyboard.h"
#include "platform/TimerAutomationService.h"
#include "platform/UpdateClient.h"
#include "platform/UserDefaults.h"
#include "platform/Workspace.h"

#include <QtGlobal>

namespace {

PlatformServices& current()
{
    // A function-local static, so the set is built on first use whatever the order of static
    // initialisation, and it starts with every pointer null.
    static PlatformServices services;
    return services;
}

// The shared_ptr is dereferenced only after the null check; `name` is used only in the fatal
// message.
template<typename T> T& required(const std::shared_ptr<T>& service, const char* name)
{
    if (!service)
        qFatal("The platform service %s is not installed", name);
    return *service;
}

} // namespace

LoginItems::~LoginItems() = default;

PlatformServices Platform::install(PlatformServices services)
{
    // Swapping leaves the previous set in the parameter, so returning it hands the old services to
    // the caller. Example: install(fakes) returns the real set, and a later install of that set
    // returns the fakes.
    std::swap(current(), services);
    return services;
}

const PlatformServices& Platform::services()
{
    return current();
}

Clock& Platform::clock()
{
    return required(current().clock, "Clock");
}
RunLoop& Platform::runLoop()
{
    return required(current().runLoop, "RunLoop");
}
LogSink& Platform::log()
{
    return required(current().log, "Log");
}
UserDefaults& Platform::defaults()
{
    return required(current().defaults, "UserDefaults");
}
CrashReporter& Platform::crashReporter()
{
    return required(current().crashReporter, "CrashReporter");
}
UpdateClient& Platform::updateClient()
{
    return required(current().updateClient, "UpdateClient");
}
NotificationCenter& Platform::notificationCenter()
{
    return required(current().notificationCenter, "NotificationCenter");
}
PowerActions& Platform::powerActions()
{
    return required(current().powerActions, "PowerActions");
}
PowerAssertions& Platform::powerAssertions()
{
    return required(current().powerAssertions, "PowerAssertions");
}
ScriptTasks& Platform::scriptTasks()
{
    return required(current().scriptTasks, "ScriptTasks");
}
Alerts& Platform::alerts()
{
    return required(current().alerts, "Alerts");
}
Storyboard& Platform::storyboard()
{
    return required(current().storyboard, "Storyboard");
}

Workspace& Platform::workspace()
{
    return required(current().workspace, "Workspace");
}
ApplicationInstance& Platform::applicationInstance()
{
    return required(current().applicationInstance, "ApplicationInstance");
}
TimerAutomationService& Platform::timerAutomation()
{
    return required(current().timerAutomation, "TimerAutomationService");
}
LoginItems& Platform::loginItems()
{
    return required(current().loginItems, "LoginItems");
}

SavePanel& Platform::savePanel()
{
    return required(current().savePanel, "SavePanel");
}

ProcessWatcher& Platform::processWatcher()
{
    return required(current().processWatcher, "ProcessWatcher");
}

// Goes through clock(), so it is fatal too when no clock is installed.
QDateTime Platform::now()
{
    return clock().now();
}
