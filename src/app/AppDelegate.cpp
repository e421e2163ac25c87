/*
 * Drives the application's launch, reopen and quit. Before launch, it installs the recovery
 * listener, the single-instance request handler and, if set, the status item. After launch, it
 * starts crash and update reporting, then reports and deletes old Timers records. It then opens
 * the store and either tells a store failure, offers to restore leftover records, or opens the
 * first window. The failure alert and the restore offer are posted to the run loop, and their
 * flags keep shouldKeepRunning true meanwhile. Both emit launchSettled when done. Intro, restore,
 * preferences and script manager windows are made on first use and counted by anyWindowVisible.
 */
#include "app/AppDelegate.h"

#include "app/IntroWindowController.h"
#include "app/RestoreOffer.h"
#include "app/RestoreWindowController.h"
#include "app/Settings.h"
#include "app/StatusBarMenu.h"
#include "app/TimerAutomationHandler.h"
#include "engine/Scheduler.h"
#include "engine/SchedulerController.h"
#include "persistence/RecordStore.h"
#include "persistence/SchedulersModel.h"
#include "persistence/StoppedTimers.h"
#include "platform/Alerts.h"
#include "platform/ApplicationInstance.h"
#include "platform/Bundle.h"
#include "platform/CrashReporter.h"
#include "platform/DefaultsKeys.h"
#include "platform/Log.h"
#include "platform/NotificationCenter.h"
#include "platform/ObjectStore.h"
#include "platform/Platform.h"
#include "platform/PowerActions.h"
#include "platform/Recoveries.h"
#include "platform/RunLoop.h"
#include "platform/UpdateClient.h"
#include "platform/UserDefaults.h"
#include "platform/Workspace.h"
#include "preferences/PreferencesWindowController.h"
#include "scripts/Document.h"
#include "scripts/DocumentController.h"
#include "scripts/ScriptEditorWindowController.h"
#include "scripts/ScriptWindow.h"
#include "scripts/ScriptsUi.h"
#include "timerui/TimerWindows.h"

#include <QApplication>
#include <QMainWindow>
#include <QUrl>
#include <QUrlQuery>
#include <QWidget>

#include <algorithm>

namespace {

// Ownership moves into the typed pointer only when the cast succeeds. Otherwise the controller is
// destroyed on return and nullptr comes back, which callers check before showing.
template<typename T> std::unique_ptr<T> fromStoryboard(const QString& identifier)
{
    std::unique_ptr<StoryboardController> controller
        = Platform::storyboard().instantiateController(identifier);
    if (auto* typed = dynamic_cast<T*>(controller.get())) {
        controller.release();
        return std::unique_ptr<T>(typed);
    }
    return nullptr;
}

} // namespace

AppDelegate::AppDelegate(SchedulerController& registry, StatusBarMenu& statusBarMenu, TimerWindows& windows)
    : m_registry(&registry)
    , m_statusBarMenu(&statusBarMenu)
    , m_windows(windows)
    , m_documents(std::make_unique<DocumentController>())
{ }

AppDelegate::~AppDelegate()
{
    Recoveries::setListener(nullptr);
}

bool AppDelegate::anyWindowVisible() const
{
    // Generic so it takes both owned controllers and raw window controllers. A null controller or
    // window counts as not visible.
    const auto visible = [](const auto& controller) {
        return controller && controller->window() && controller->window()->isVisible();
    };
    if (m_windows.anyVisible() || visible(m_introductionWindowController)
        || visible(m_restoreWindowController) || visible(m_preferencesWindowController))
        return true;
    if (m_managerWindow && m_managerWindow->isVisible())
        return true;
    const auto& documents = m_documents->documents();
    return std::any_of(
        documents.begin(), documents.end(), [&visible](const std::unique_ptr<Document>& document) {
            return visible(document->windowController());
        });
}

IntroWindowController* AppDelegate::introductionWindowController()
{
    if (!m_introductionWindowController)
        m_introductionWindowController
            = fromStoryboard<IntroWindowController>(IntroWindowController::storyboardIdentifier);
    return m_introductionWindowController.get();
}

RestoreWindowController* AppDelegate::restoreWindowController()
{
    if (!m_restoreWindowController)
        m_restoreWindowController
            = fromStoryboard<RestoreWindowController>(RestoreWindowController::storyboardIdentifier);
    return m_restoreWindowController.get();
}

PreferencesWindowController* AppDelegate::preferencesWindowController()
{
    if (!m_preferencesWindowController) {
        PreferencesGeneralViewController::StatusItem statusItem;
        // The status bar menu is null-checked at each call, since the delegate may hold none.
        statusItem.add = [this] {
            if (m_statusBarMenu)
                m_statusBarMenu->addStatusBar();
        };
        statusItem.remove = [this] {
            if (m_statusBarMenu)
                m_statusBarMenu->removeStatusBar();
        };
        statusItem.available = [this] { return m_statusBarMenu && m_statusBarMenu->statusAreaAvailable(); };
        m_preferencesWindowController
            = std::make_unique<PreferencesWindowController>(std::move(statusItem), m_registry);
    }
    return m_preferencesWindowController.get();
}

void AppDelegate::showPreferences()
{
    preferencesWindowController()->showWindow();
}

void AppDelegate::applicationWillFinishLaunching()
{
    // What was set aside to go on (a damaged store, its log, the settings file) is told once, on screen;
    // what happened before this point was kept for it.
    Recoveries::setListener([](const QString& text) {
        Platform::notificationCenter().deliver({ QStringLiteral("Quillet"), text, {} });
    });
    RecordStore::discardOnSchemaChange();
    // An empty URL means a later plain start, which is treated as a reopen. A returned string is a
    // refusal passed back to the caller, and nullopt means the request was handled.
    Platform::applicationInstance().setRequestHandler([this](const QString& url) -> std::optional<QString> {
        if (url.isEmpty()) {
            Log::out(QStringLiteral("Reopened by a later start"));
            applicationShouldHandleReopen(anyWindowVisible());
            return std::nullopt;
        }
        // A new window is a timer too: a burst of them from outside stops where the bus's timers do.
        if (const QUrl asked(url);
            asked.scheme() == QLatin1String("quillet") && asked.path() == QLatin1String("new-timer")) {
            // Checked before handleExternalURL so that a full registry refuses the window instead
            // of opening it.
            if (auto full = TimerAutomationHandler::refusalWhenFull(*m_registry))
                return full->message;
        }
        handleExternalURL(url);
        return std::nullopt;
    });
    // Started at login, the launcher waits for this to end itself.
    if (Platform::workspace().isRunning(Bundle::launcherIdentifier()))
        Platform::workspace().postDistributedNotification(QStringLiteral("killme"), Bundle::identifier());
    if (Platform::defaults().get(DefaultsKeys::showStatusBarItem))
        m_statusBarMenu->addStatusBar();
}

void AppDelegate::applicationDidFinishLaunching()
{
    // Runs before crash reporting and the store, so the first-launch step comes first on every
    // launch.
    Settings::runFirstLaunchStep();

    CrashReporter& crashReporter = Platform::crashReporter();
    crashReporter.setDelegate(this);
    crashReporter.start();
    crashReporter.setUserIdentifier(Platform::defaults().get(DefaultsKeys::appIdentifier));
    UpdateClient& updateClient = Platform::updateClient();
    updateClient.sendUsageReport(this);
    updateClient.setUpProblemReporter(true);
    updateClient.setAutomaticUpdateChecks(true);

    // Old Timers records are reported and removed before the scheduler store is read.
    reportOldTimers();

    auto model = SchedulersModel::make();
    if (!model) {
        Log::system(model.error().localizedDescription());
        // Without its store Quillet keeps no timer: it says why and ends, from the event loop.
        m_storeFailure = model.error();
        // Posting with a zero delay lets the launch return before the modal alert runs.
        // m_storeFailure keeps the error for it.
        Platform::runLoop().after(0, [this] { tellStoreFailure(); });
        return;
    }
    if (model->getAll().count() > 0) {
        // From the event loop once the launch is done: not in a modal loop of its own inside it.
        m_offersRestore = true;
        // m_offersRestore holds the program open until offerRestore runs.
        Platform::runLoop().after(0, [this] { offerRestore(); });
        return;
    }
    openFirstWindow();
}

void AppDelegate::openFirstWindow()
{
    // With m_opensFirstWindow cleared, a launch opens no window of its own.
    if (!m_opensFirstWindow)
        return;
    // A launch after the first opens a timer window, and the first launch shows the introduction
    // if the storyboard yields it.
    if (Platform::defaults().get(DefaultsKeys::alreadyLaunched)) {
        m_windows.newTimer();
    } else if (IntroWindowController* introduction = introductionWindowController()) {
        introduction->showWindow();
    }
}

void AppDelegate::tellStoreFailure()
{
    AlertContent content;
    content.style = AlertContent::Style::Critical;
    content.messageText = tr("Quillet cannot open its store", "Alert - Window");
    content.informativeText
        = tr("Quillet keeps its timers in %1 and cannot open it: %2. Quillet quits now; start it "
             "again once the store can be opened.",
            "Alert - Window")
              .arg(RecordStore::configuration().path,
                  m_storeFailure->reason.isEmpty() ? m_storeFailure->message : m_storeFailure->reason);
    // The flag is set only while the modal alert runs, so shouldKeepRunning stays true until the
    // user dismisses it.
    m_tellsStoreFailure = true;
    Platform::alerts().make(content)->runModal();
    m_tellsStoreFailure = false;
    Q_EMIT launchSettled();
}

void AppDelegate::offerRestore()
{
    // A timer the user stopped while its record could not be deleted is never offered: its delete is
    // tried again first, and while the store refuses it, the session remembers the stop.
    StoppedTimers::retryDeletes();
    const QStringList stopped = StoppedTimers::ids();
    bool shown = false;
    // Read again: a timer started meanwhile (over the bus) has a record of its own that is no offer.
    if (auto model = SchedulersModel::make()) {
        QList<SchedulerCache> records = model->getAll().toList();
        // Records of timers already in the registry, and ids whose stop is remembered, are
        // dropped. Only the rest are offered.
        records.removeIf([this, &stopped](const SchedulerCache& record) {
            return m_registry->scheduler(record.id) != nullptr || stopped.contains(record.id);
        });
        if (!records.isEmpty())
            shown = RestoreOffer::offer(records, *m_registry, m_windows);
    }
    m_offersRestore = false;
    // Nothing restored and nothing shown: the start opens its first window as any start does.
    if (!shown && m_registry->runningSchedulers().empty())
        openFirstWindow();
    Q_EMIT launchSettled();
}

void AppDelegate::reportOldTimers()
{
    auto store = RecordStore::open();
    if (!store)
        return;
    const Results<Timers> timers = store->objects<Timers>();
    // Each old record becomes one error report. The write then removes them all, and if it fails
    // they are read and reported again at the next launch.
    for (const Timers& record : timers) {
        Platform::crashReporter().recordError({ QStringLiteral("TimerExecutionErrorDomain"), 0,
            { { QStringLiteral("name"), record.name }, { QStringLiteral("dateStarted"), record.startedAt },
                { QStringLiteral("dateShouldExecute"), record.executeAt },
                { QStringLiteral("length"), record.lenght } },
            {} });
    }
    if (auto deleted = store->write([&](RecordWrite& write) { write.remove(timers); }); !deleted)
        Log::system(deleted.error().localizedDescription());
}

// Returns false when visible windows were brought forward, and true after showing the restore
// window when nothing was visible.
bool AppDelegate::applicationShouldHandleReopen(bool hasVisibleWindows)
{
    if (hasVisibleWindows) {
        // A start must show something: windows minimised, behind others or on another workspace come
        // forward.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            // Popups and tooltips are skipped, since only real windows are raised.
            if (!window->isVisible() || window->windowType() == Qt::Popup
                || window->windowType() == Qt::ToolTip)
                continue;
            // Clears only the minimised bit and adds active, keeping maximised or full-screen
            // states.
            window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
            window->raise();
            window->activateWindow();
        }
        return false;
    }
    if (RestoreWindowController* window = restoreWindowController())
        window->showWindow();
    return true;
}

void AppDelegate::handleExternalURL(const QString& url)
{
    const QUrl parsed(url);
    // For example, "quillet:new-timer?mode=X" has the path "new-timer" and opens a window of mode
    // X. Every other URL goes to the script opener.
    if (parsed.scheme() == QLatin1String("quillet") && parsed.path() == QLatin1String("new-timer")) {
        openNewTimerWindowOfMode(QUrlQuery(parsed).queryItemValue(QStringLiteral("mode")));
        return;
    }
    ScriptsUi::openScriptFromUrl(url);
}

bool AppDelegate::openNewTimerWindowOfMode(const QString& modeName)
{
    return m_windows.newTimerOfModeNamed(modeName) != nullptr;
}

ScriptWindow* AppDelegate::managerWindow()
{
    if (!m_managerWindow)
        m_managerWindow = std::make_unique<ScriptWindow>();
    return m_managerWindow.get();
}

void AppDelegate::showScriptManager()
{
    ScriptWindow* window = managerWindow();
    window->show();
    window->raise();
    window->activateWindow();
}

bool AppDelegate::terminate()
{
    const int running = int(m_registry->runningSchedulers().size());
    if (running > 0) {
        AlertContent content;
        content.style = AlertContent::Style::Warning;
        // A separate sentence for one timer. Any other count fills %1, for example "3 timers are
        // running".
        content.messageText = running == 1
            ? tr("1 timer is running. Quit anyway?", "Alert - Window")
            : tr("%1 timers are running. Quit anyway?", "Alert - Window").arg(running);
        content.informativeText = tr("They will be offered again at the next start.", "Alert - Window");
        content.buttons = { tr("Quit", "Alert - Window"), tr("Cancel", "Alert - Window") };
        // Only the first button, Quit, goes on to quit. Cancel or any other response keeps the
        // program running.
        if (Platform::alerts().make(content)->runModal().returnCode != AlertResponse::firstButtonReturn)
            return false;
    }
    // Asked here rather than by the windows' closing on quit: an answer then would end only the editor.
    if (m_documents && !m_documents->closeEditedDocuments())
        return false;
    QApplication::quit();
    return true;
}

// True while timers run, a status item exists, a window is visible, the launch's alert or offer is
// pending, or power or notification calls are in flight.
bool AppDelegate::shouldKeepRunning() const
{
    // A power call still in flight may wait for the user's password, and a notification on its way
    // may say that the action was refused: ending now would drop them.
    return !m_registry->runningSchedulers().empty() || (m_statusBarMenu && m_statusBarMenu->statusMenuItem())
        || anyWindowVisible() || m_offersRestore || m_tellsStoreFailure
        || Platform::powerActions().hasCallsInFlight()
        || Platform::notificationCenter().hasDeliveriesInFlight();
}
