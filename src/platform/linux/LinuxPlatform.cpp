/*
 * Builds the Linux set of platform services, each a shared pointer to its backend, all created in
 * one call. Only the power actions depend on the environment. The application instance is created
 * before the timer automation service, which is built on it, and the same object also fills
 * applicationInstance.
 */
#include "platform/linux/LinuxPlatform.h"

#include "platform/Bundle.h"
#include "platform/CrashReporter.h"
#include "platform/QtRunLoop.h"
#include "platform/SettingsUserDefaults.h"
#include "platform/Storyboard.h"
#include "platform/SystemClock.h"
#include "platform/UpdateClient.h"
#include "platform/linux/DBusApplicationInstance.h"
#include "platform/linux/DBusNotificationCenter.h"
#include "platform/linux/DBusPowerAssertions.h"
#include "platform/linux/DBusTimerAutomationService.h"
#include "platform/linux/DBusWorkspace.h"
#include "platform/linux/DryRunPowerActions.h"
#include "platform/linux/FileDialogSavePanel.h"
#include "platform/linux/LogindPowerActions.h"
#include "platform/linux/MessageBoxAlerts.h"
#include "platform/linux/PidfdProcessWatcher.h"
#include "platform/linux/ProcessScriptTasks.h"
#include "platform/linux/SystemLog.h"
#include "platform/linux/XdgLoginItems.h"

PlatformServices LinuxPlatform::services()
{
    PlatformServices services;
    services.clock = std::make_shared<SystemClock>();
    services.runLoop = std::make_shared<QtRunLoop>();
    services.log = std::make_shared<SystemLog>();
    // The settings and the error log use the files that Bundle names.
    services.defaults = std::make_shared<SettingsUserDefaults>(Bundle::settingsFile());
    services.crashReporter = std::make_shared<JsonLinesCrashReporter>(Bundle::errorLogFile());
    services.updateClient = std::make_shared<AbsentUpdateClient>();
    services.notificationCenter = std::make_shared<DBusNotificationCenter>();
    // Only the exact value "1" chooses the dry run; any other value, or none, uses logind.
    if (qEnvironmentVariable("QUILLET_DRY_RUN") == QLatin1String("1"))
        services.powerActions = std::make_shared<DryRunPowerActions>();
    else
        services.powerActions = std::make_shared<LogindPowerActions>();
    services.powerAssertions = std::make_shared<DBusPowerAssertions>();
    services.scriptTasks = std::make_shared<ProcessScriptTasks>();
    services.alerts = std::make_shared<MessageBoxAlerts>();
    services.storyboard = std::make_shared<Storyboard>();
    services.workspace = std::make_shared<DBusWorkspace>();
    // Kept in its own variable because the timer automation service is constructed from this same
    // object.
    auto instance = std::make_shared<DBusApplicationInstance>(Bundle::identifier());
    services.applicationInstance = instance;
    services.timerAutomation = std::make_shared<DBusTimerAutomationService>(*instance);
    services.loginItems = std::make_shared<XdgLoginItems>();
    services.savePanel = std::make_shared<FileDialogSavePanel>();
    services.processWatcher = std::make_shared<PidfdProcessWatcher>();
    return services;
}
