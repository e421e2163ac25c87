#include "app/Program.h"

#include "app/Settings.h"
#include "persistence/RecordStore.h"
#include "platform/Bundle.h"
#include "platform/Log.h"
#include "platform/NotificationCenter.h"
#include "platform/PowerActions.h"
#include "platform/RunLoop.h"
#include "timerui/TimerUi.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>

namespace {

bool anyWindowVisible()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(),
        [](const QWidget* window) { return window->isVisible() && window->isWindow(); });
}

} // namespace

void Program::describeApplication()
{
    QApplication::setApplicationName(Bundle::name());
    QApplication::setApplicationVersion(Bundle::version());
    QApplication::setOrganizationName(QStringLiteral("Vendane"));
    QApplication::setDesktopFileName(Bundle::identifier());
    // Timers go on with every window closed; Quillet ends once no window and no running timer is left.
    QApplication::setQuitOnLastWindowClosed(false);
}

Program::Program(PlatformServices services)
    : m_platform(std::move(services))
{
    TimerUi::registerControllers(Platform::storyboard());

    RecordStore::discardOnSchemaChange();
    Settings::runFirstLaunchStep();
    Log::out(
        QStringLiteral("Quillet %1: settings %2, store %3, error log %4")
            .arg(Bundle::version(), Bundle::settingsFile(), Bundle::storeFile(), Bundle::errorLogFile()));
    if (auto store = RecordStore::open(); !store)
        Log::system(store.error().localizedDescription());

    m_registry.emplace();
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed, qApp, [this] { quitWhenIdle(); });
    m_registry->registryChanged = [this] { Platform::runLoop().after(0, [this] { quitWhenIdle(); }); };
    Platform::powerActions().setCallsSettledHandler(
        [this] { Platform::runLoop().after(0, [this] { quitWhenIdle(); }); });
    Platform::notificationCenter().setDeliveriesSettledHandler(
        [this] { Platform::runLoop().after(0, [this] { quitWhenIdle(); }); });

    m_registry->createScheduler(
        std::nullopt, std::nullopt, std::nullopt, std::nullopt, true, false, std::nullopt);
}

void Program::quitWhenIdle()
{
    // A power call still in flight may wait for the user's password, and a notification on its way
    // may say that the action was refused: ending now would drop them.
    if (m_registry->runningSchedulers().empty() && !anyWindowVisible()
        && !Platform::powerActions().hasCallsInFlight()
        && !Platform::notificationCenter().hasDeliveriesInFlight())
        QApplication::quit();
}
