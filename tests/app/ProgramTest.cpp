#include "app/Program.h"

#include "TestPlatform.h"
#include "app/IntroViewController.h"
#include "app/IntroWindowController.h"
#include "persistence/TimerMode.h"
#include "platform/Bundle.h"
#include "platform/PowerActions.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A power call that waits for its answer until the test gives it.
class AwaitedPowerActions final : public PowerActions
{
public:
    void perform(PowerAction) override { }
    bool hasCallsInFlight() const override { return inFlight; }
    void answer()
    {
        inFlight = false;
        callsSettled();
    }

    bool inFlight = true;
};

// With no window and no timer left, Quillet still waits for the answer of a power call (the user may
// be typing a password for it), and ends once it has come.
TEST(Program, EndsOnlyOnceNoPowerCallIsInFlight)
{
    TestPlatform platform;
    PlatformServices services = platform.services();
    auto actions = std::make_shared<AwaitedPowerActions>();
    services.powerActions = actions;
    ScopedPlatform awaiting(services);
    Program program;

    bool aliveAfterTheLastWindow = false;
    bool answered = false;
    QTimer::singleShot(0, [&] {
        for (QWidget* window : QApplication::topLevelWidgets())
            window->close();
        platform.runLoop->runDue();
        // Runs only if the program did not end above.
        QTimer::singleShot(0, [&] {
            aliveAfterTheLastWindow = true;
            answered = true;
            actions->answer();
            platform.runLoop->runDue();
        });
    });
    QTimer::singleShot(10000, [] { QApplication::exit(1); });

    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(aliveAfterTheLastWindow);
    EXPECT_TRUE(answered);
}

// Begin closes the introduction, the last window, before it opens the first timer window: Quillet must
// not end in between.
TEST(Program, GoesOnFromTheIntroductionToTheFirstTimerWindow)
{
    TestPlatform platform;
    Program program;
    bool alive = false;
    QTimer::singleShot(0, [&] {
        program.delegate().introductionWindowController()->viewController()->begin();
        platform.runLoop->runDue();
        QTimer::singleShot(0, [&] {
            alive = true;
            QApplication::exit(2);
        });
    });
    QTimer::singleShot(10000, [] { QApplication::exit(1); });

    EXPECT_EQ(QApplication::exec(), 2);
    EXPECT_TRUE(alive);
    EXPECT_EQ(program.registry().schedulers().size(), 1u);
}

// A later start hands over what it was asked for, with the desktop's leave for the running Quillet's
// windows to take the focus.
TEST(Program, ALaterStartHandsItsRequestAndActivationOver)
{
    TestPlatform platform;
    platform.applicationInstance->claimed = ApplicationInstance::Claim::Secondary;
    const DesktopActivation clicked { QStringLiteral("launcher-42_TIME1234"), QStringLiteral("token-7") };
    const auto handOver = [&](QStringList arguments) {
        arguments.prepend(QStringLiteral("quillet"));
        return Program::handOverToRunningInstance(arguments, clicked);
    };
    EXPECT_EQ(handOver({}), 0);
    EXPECT_EQ(handOver({ QStringLiteral("--new-timer"), QStringLiteral("daily") }), 0);
    EXPECT_EQ(handOver({ QStringLiteral("quillet:script?name=Tidy.sh") }), 0);
    EXPECT_EQ(handOver({ QStringLiteral("--background") }), 0); // the command line's start: nothing to show
    EXPECT_EQ(platform.applicationInstance->handedOver,
        QStringList({ QString(), QStringLiteral("quillet:new-timer?mode=daily"),
            QStringLiteral("quillet:script?name=Tidy.sh") }));
    EXPECT_EQ(platform.applicationInstance->activations, QList<DesktopActivation>(3, clicked));

    platform.applicationInstance->claimed = ApplicationInstance::Claim::Primary;
    EXPECT_EQ(handOver({}), std::nullopt);
}

// The refusal of a mode names every mode that --new-timer takes.
TEST(Program, NewTimerTakesEveryModeItsUsageNames)
{
    const std::optional<QString> refusal = Program::usageError(
        { QStringLiteral("quillet"), QStringLiteral("--new-timer"), QStringLiteral("bogus") });
    ASSERT_TRUE(refusal);
    for (TimerMode mode : allTimerModes) {
        const QString name = timerModeCaseName(mode).toLower();
        EXPECT_EQ(Program::usageError({ QStringLiteral("quillet"), QStringLiteral("--new-timer"), name }),
            std::nullopt);
        EXPECT_TRUE(refusal->contains(name)) << qPrintable(*refusal);
    }
}

// The desktop matches a window to its menu entry, icon and metadata by one name: the entry's file name,
// which must be the windows' app id, the metadata's id and launchable, and the icon's name.
TEST(Program, TheApplicationIdIsOneEverywhereTheDesktopSeesIt)
{
    const QString id = Bundle::applicationId();
    Program::describeApplication();
    EXPECT_EQ(QGuiApplication::desktopFileName(), id);

    const QString folder = QStringLiteral(QUILLET_DESKTOP_DIR "/");
    const auto read = [&](const QString& name) {
        QFile file(folder + name);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(file.fileName());
        return QString::fromUtf8(file.readAll());
    };
    const QString entry = read(id + QStringLiteral(".desktop"));
    EXPECT_TRUE(entry.contains(QStringLiteral("\nIcon=") + id + QLatin1Char('\n')));
    const QString metadata = read(id + QStringLiteral(".metainfo.xml"));
    const auto element
        = [&](const QString& pattern) { return QRegularExpression(pattern).match(metadata).captured(1); };
    EXPECT_EQ(element(QStringLiteral("<id>([^<]*)</id>")), id);
    EXPECT_EQ(element(QStringLiteral("<launchable type=\"desktop-id\">([^<]*)</launchable>")),
        id + QStringLiteral(".desktop"));
    for (const QString& icon : { id + QStringLiteral(".svg"), id + QStringLiteral("-symbolic.svg") })
        EXPECT_TRUE(QFile::exists(folder + icon)) << qPrintable(icon);
}

} // namespace
