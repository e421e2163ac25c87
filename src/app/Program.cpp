/*
 * Starts the Quillet process and decides when it ends. Static helpers run before a Program exists:
 * naming the application, loading catalogues, checking the start's arguments and handing a request
 * to an instance already running. The constructor wires the registry, windows, status-bar menu and
 * delegate together, then runs the launch sequence. Each event that may leave the program idle
 * schedules quitWhenIdle for a later run-loop turn, which exits with exitStatus once the delegate
 * no longer needs to keep running.
 */
#include "app/Program.h"

#include "app/AppUi.h"
#include "persistence/TimerMode.h"
#include "platform/ApplicationInstance.h"
#include "platform/Bundle.h"
#include "platform/Log.h"
#include "platform/NotificationCenter.h"
#include "platform/Platform.h"
#include "platform/PowerActions.h"
#include "platform/RunLoop.h"
#include "platform/Storyboard.h"
#include "platform/TimerAutomationService.h"
#include "scripts/DocumentController.h"
#include "scripts/GlobalActions.h"
#include "scripts/ScriptsUi.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <algorithm>
#include <cstdio>

namespace {

// Long enough for the command line that started the program to find it and call.
constexpr double backgroundGrace = 30.0;

} // namespace

void Program::describeApplication()
{
    QApplication::setApplicationName(Bundle::name());
    QApplication::setApplicationVersion(Bundle::version());
    QApplication::setOrganizationName(QStringLiteral("Vendane"));
    QApplication::setDesktopFileName(Bundle::applicationId());
    // Quillet decides itself when it ends (quitWhenIdle).
    QApplication::setQuitOnLastWindowClosed(false);
    loadTranslations();
}

void Program::loadTranslations()
{
    // Ours from the bundle, Qt's for the standard buttons; a language without a catalogue stays English.
    static QTranslator quillet;
    // Static, so both outlive their installation: installTranslator keeps a pointer and does not
    // take ownership.
    static QTranslator qt;
    // Qt tries the locale's UI languages in turn, e.g. quillet_de_DE and then quillet_de for a
    // German user.
    if (quillet.load(QLocale(), QStringLiteral("quillet"), QStringLiteral("_"),
            Bundle::executableDirectory() + QStringLiteral("/../Resources/translations")))
        QCoreApplication::installTranslator(&quillet);
    if (qt.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt);
}

QString Program::newTimerMode(const QStringList& arguments)
{
    // at > 0 skips the program name; a trailing option gives an empty mode, e.g. ["quillet",
    // "--new-timer"] gives "" and ["quillet", "--new-timer", "daily"] gives "daily".
    const qsizetype at = arguments.indexOf(QStringLiteral("--new-timer"));
    return at > 0 ? arguments.value(at + 1) : QString();
}

std::optional<QString> Program::usageError(const QStringList& arguments)
{
    // Starts at 1 to skip the program name and stops at the first argument that is wrong.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--background") || argument.startsWith(QLatin1String("quillet:")))
            continue;
        if (argument == QLatin1String("--new-timer")) {
            // The increment consumes the mode so the loop does not read it as an argument; past
            // the end it is empty and matches no mode.
            const QString mode = arguments.value(++i);
            // Compared exactly with the lowered case name, so "Daily" is refused.
            const bool known = std::any_of(std::begin(allTimerModes), std::end(allTimerModes),
                [&mode](TimerMode each) { return timerModeCaseName(each).toLower() == mode; });
            if (!known)
                return QCoreApplication::translate("Program",
                    "--new-timer takes a mode (relative, repeat, absolute, daily or programend), not \"%1\"")
                    .arg(mode.left(200));
            continue;
        }
        if (argument.startsWith(QLatin1Char('-')))
            return QCoreApplication::translate("Program", "unknown option %1").arg(argument.left(200));
        return QCoreApplication::translate("Program", "unexpected argument %1").arg(argument.left(200));
    }
    return std::nullopt;
}

QString Program::linkArgument(const QStringList& arguments)
{
    QString url;
    // Later links overwrite earlier ones, so the last one wins.
    for (const QString& argument : arguments.mid(1)) {
        if (argument.startsWith(QLatin1String("quillet:")))
            url = argument;
    }
    return url;
}

std::optional<int> Program::handOverToRunningInstance(
    const QStringList& arguments, const DesktopActivation& activation)
{
    ApplicationInstance& instance = Platform::applicationInstance();
    // Any claim other than Secondary means this process is the instance, and the launch goes on.
    if (instance.claim() != ApplicationInstance::Claim::Secondary)
        return std::nullopt;
    // The command line found the instance there already: nothing to show.
    if (arguments.contains(QStringLiteral("--background")))
        return 0;
    QString url = linkArgument(arguments);
    // A mode replaces any link: mode "daily" sends "quillet:new-timer?mode=daily".
    if (const QString mode = newTimerMode(arguments); !mode.isEmpty())
        url = QStringLiteral("quillet:new-timer?mode=") + mode;
    // An empty refusal gives the generic message, any other is prefixed with "quillet: "; either
    // way the status is 1.
    if (auto handed = instance.handOver(url, activation); !handed) {
        const QString refusal = handed.error();
        std::fprintf(stderr, "%s\n",
            qPrintable(refusal.isEmpty()
                    ? QCoreApplication::translate("Program", "Quillet is running but does not answer.")
                    : QStringLiteral("quillet: ") + refusal));
        return 1;
    }
    Log::out(QStringLiteral("Quillet is running already: handed over to it"));
    return 0;
}

// Members are built in declaration order, so each initializer here uses only members declared
// before it.
Program::Program(bool background)
    : m_automation(m_registry, Platform::timerAutomation())
    , m_statusBarMenu(m_windows)
    , m_delegate(m_registry, m_statusBarMenu, m_windows)
{
    AppUi::registerControllers(Platform::storyboard(), m_windows);
    ScriptsUi::registerControllers(Platform::storyboard());
    // These handlers capture this; the destructor clears them.
    m_windows.setHandlers({ [this] { m_delegate.terminate(); }, [this] { m_delegate.showPreferences(); },
        [this] { m_delegate.showScriptManager(); }, [] { GlobalActions::openGuide(); },
        [] { GlobalActions::showAbout(); }, [this](QMenu* menu) { m_statusBarMenu.fillTimerMenu(menu); } });

    // Later: the window that closed may make the next one (the introduction's Begin does).
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed, &m_delegate, [this] { quitWhenIdleLater(); });
    QObject::connect(&m_delegate, &AppDelegate::launchSettled, &m_delegate, [this] { quitWhenIdleLater(); });
    m_registry.addObserver(this);
    // Platform-wide handlers that capture this: reset to null in the destructor.
    Platform::powerActions().setCallsSettledHandler([this] { quitWhenIdleLater(); });
    Platform::notificationCenter().setDeliveriesSettledHandler([this] { quitWhenIdleLater(); });
    QObject::connect(
        &m_statusBarMenu, &StatusBarMenu::quitRequested, &m_delegate, [this] { m_delegate.terminate(); });
    QObject::connect(m_delegate.documentController(), &DocumentController::quitRequested, &m_delegate,
        [this] { m_delegate.terminate(); });
    QObject::connect(&m_statusBarMenu, &StatusBarMenu::runningTimersRequested, &m_delegate,
        [this] { m_delegate.applicationShouldHandleReopen(false); });
    QObject::connect(&m_statusBarMenu, &StatusBarMenu::preferencesRequested, &m_delegate,
        [this] { m_delegate.showPreferences(); });
    QObject::connect(&m_statusBarMenu, &StatusBarMenu::scriptManagerRequested, &m_delegate,
        [this] { m_delegate.showScriptManager(); });

    // A background start also puts the first idle check off by backgroundGrace, 30 seconds,
    // instead of running it on the next turn.
    m_delegate.setOpensFirstWindow(!background);
    // Will-finish runs before did-finish, as the delegate's launch sequence expects.
    m_delegate.applicationWillFinishLaunching();
    m_delegate.applicationDidFinishLaunching();
    Log::out(
        QStringLiteral("Quillet %1: settings %2, store %3, error log %4")
            .arg(Bundle::version(), Bundle::settingsFile(), Bundle::storeFile(), Bundle::errorLogFile()));
    // A launch may end with nothing to show (no timer restored, no store).
    Platform::runLoop().after(background ? backgroundGrace : 0, [this] { quitWhenIdle(); });
}

Program::~Program()
{
    // Everything that can call back into this object is detached before its members are destroyed.
    m_registry.removeObserver(this);
    m_windows.setHandlers({});
    Platform::powerActions().setCallsSettledHandler(nullptr);
    Platform::notificationCenter().setDeliveriesSettledHandler(nullptr);
}

int Program::exitStatus() const
{
    // 1 only when the delegate reports a store failure.
    return m_delegate.storeFailure() ? 1 : 0;
}

void Program::quitWhenIdleLater()
{
    // A zero delay lets the change that called it finish first, such as a closing window opening
    // the next one.
    Platform::runLoop().after(0, [this] { quitWhenIdle(); });
}

void Program::quitWhenIdle()
{
    // With m_quitsWhenIdle off, as the start-up probe sets it, the program never ends here.
    if (m_quitsWhenIdle && !m_delegate.shouldKeepRunning())
        QApplication::exit(exitStatus());
}
