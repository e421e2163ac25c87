#include "app/Program.h"

#include "TestPlatform.h"
#include "app/IntroViewController.h"
#include "app/IntroWindowController.h"
#include "platform/PowerActions.h"

#include <QApplication>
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

} // namespace
