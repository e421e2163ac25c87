#include "../timerui/TimerWindowFixture.h"
#include "persistence/Records.h"
#include "platform/Bundle.h"
#include "preferences/PreferencesGeneralViewController.h"
#include "preferences/Stepper.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

// The General pane on the fakes, with a status item that only counts.
class GeneralPaneTest : public TimerWindowTest
{
protected:
    GeneralPaneTest()
        : pane(PreferencesGeneralViewController::StatusItem {
                   [this] { ++added; }, [this] { ++removed; }, [this] { return statusAreaAvailable; } },
            &registry)
    {
        pane.viewWillAppear();
    }

    static void click(QCheckBox* box) { box->click(); }
    void type(const QString& text)
    {
        pane.notifyStepperTextField()->setText(text);
        Q_EMIT pane.notifyStepperTextField()->editingFinished();
    }
    int stored() const { return platform.defaults->get(DefaultsKeys::secondsBeforeNotification); }
    bool loginItemEnabled() const
    {
        return platform.loginItems->enabled.contains(Bundle::launcherIdentifier());
    }
    std::shared_ptr<Scheduler> runningTimer()
    {
        Prefabs preset;
        preset.action = 2;
        preset.length = 1800;
        return registry.startPrefabTimer(preset);
    }

    int added = 0;
    int removed = 0;
    bool statusAreaAvailable = true;
    PreferencesGeneralViewController pane;
};

TEST_F(GeneralPaneTest, ShowsTheStoredLeadTime)
{
    EXPECT_EQ(pane.notifyStepper()->integerValue(), 30);
    EXPECT_EQ(pane.notifyStepperTextField()->text(), QStringLiteral("30"));
}

TEST_F(GeneralPaneTest, TypedSecondsAreHeldToTheStepperRange)
{
    const struct
    {
        const char* typed;
        int kept;
        const char* shown;
    } cases[] = {
        { "45", 45, "45" }, { "3600", 3600, "3600" }, { "0", 0, "0" }, { "5000", 3600, "3600" },
        { "-20", 0, "0" }, { "7", 7, "7" }, // between steps: kept as typed
    };
    for (const auto& c : cases) {
        type(QString::fromLatin1(c.typed));
        EXPECT_EQ(stored(), c.kept) << c.typed;
        EXPECT_EQ(pane.notifyStepper()->integerValue(), c.kept) << c.typed;
        EXPECT_EQ(pane.notifyStepperTextField()->text(), QString::fromLatin1(c.shown)) << c.typed;
    }
}

TEST_F(GeneralPaneTest, TheStepperMovesTheTextAndTheStoreTogetherWithinItsRange)
{
    QTest::mouseClick(pane.notifyStepper()->upButton(), Qt::LeftButton);
    EXPECT_EQ(pane.notifyStepperTextField()->text(), QStringLiteral("35"));
    EXPECT_EQ(stored(), 35);
    type(QStringLiteral("3598"));
    QTest::mouseClick(pane.notifyStepper()->upButton(), Qt::LeftButton);
    EXPECT_EQ(stored(), 3600);
    type(QStringLiteral("3"));
    QTest::mouseClick(pane.notifyStepper()->downButton(), Qt::LeftButton);
    EXPECT_EQ(pane.notifyStepperTextField()->text(), QStringLiteral("0"));
    EXPECT_EQ(stored(), 0);
}

TEST_F(GeneralPaneTest, StartAtLoginSwitchesTheLoginItemAndShowingThePaneRestoresIt)
{
    EXPECT_FALSE(loginItemEnabled());
    click(pane.startAtLogin());
    EXPECT_TRUE(platform.defaults->get(DefaultsKeys::startAtLogin));
    EXPECT_TRUE(loginItemEnabled());

    platform.loginItems->enabled.clear(); // removed outside Quillet
    pane.viewWillAppear();
    EXPECT_TRUE(loginItemEnabled());
    EXPECT_TRUE(pane.startAtLogin()->isChecked());

    click(pane.startAtLogin());
    EXPECT_FALSE(platform.defaults->get(DefaultsKeys::startAtLogin));
    EXPECT_FALSE(loginItemEnabled());
}

TEST_F(GeneralPaneTest, DisplaySleepReachesEveryRunningTimerAndLeavesNoAssertionBehind)
{
    const auto first = runningTimer();
    const auto second = runningTimer();
    const auto idle = registry.createScheduler(); // registered, not running
    ASSERT_EQ(platform.powerAssertions->heldCount(PowerAssertionType::PreventUserIdleSystemSleep), 2);

    click(pane.preventDisplaySleep());
    EXPECT_TRUE(platform.defaults->get(DefaultsKeys::preventDisplaySleep));
    for (const auto& timer : { first, second }) {
        EXPECT_EQ(timer->sleepManager().held().display.size(), 1u);
        EXPECT_EQ(timer->sleepManager().held().system.size(), 1u);
    }
    EXPECT_TRUE(idle->sleepManager().held().empty());

    click(pane.preventDisplaySleep());
    EXPECT_FALSE(platform.defaults->get(DefaultsKeys::preventDisplaySleep));
    EXPECT_EQ(platform.powerAssertions->heldCount(PowerAssertionType::PreventUserIdleDisplaySleep), 0);
    EXPECT_EQ(platform.powerAssertions->heldCount(PowerAssertionType::PreventUserIdleSystemSleep), 2);

    // On again, then every timer ends: a minute later nothing is held.
    click(pane.preventDisplaySleep());
    first->stopWithUser(true);
    second->stopWithUser(true);
    registry.windowWillClose(idle);
    platform.advance(61);
    EXPECT_EQ(platform.powerAssertions->heldCount(), 0);
}

TEST_F(GeneralPaneTest, StatusItemBoxAddsAndRemovesTheItem)
{
    EXPECT_TRUE(pane.noStatusAreaLabel()->isHidden());
    click(pane.showStatusBarItem());
    EXPECT_TRUE(platform.defaults->get(DefaultsKeys::showStatusBarItem));
    EXPECT_EQ(added, 1);
    click(pane.showStatusBarItem());
    EXPECT_FALSE(platform.defaults->get(DefaultsKeys::showStatusBarItem));
    EXPECT_EQ(removed, 1);
}

TEST_F(GeneralPaneTest, WithoutAStatusAreaTheBoxSaysSoAndStillStoresTheSetting)
{
    statusAreaAvailable = false;
    pane.viewWillAppear();
    EXPECT_FALSE(pane.noStatusAreaLabel()->isHidden());
    EXPECT_TRUE(pane.showStatusBarItem()->isEnabled());
    click(pane.showStatusBarItem());
    EXPECT_TRUE(platform.defaults->get(DefaultsKeys::showStatusBarItem));
}

TEST_F(GeneralPaneTest, ResetRemovesEverySettingAndSwitchesTheLoginItemOff)
{
    click(pane.startAtLogin());
    click(pane.preventDisplaySleep());
    click(pane.showStatusBarItem());
    platform.defaults->set(DefaultsKeys::alreadyLaunched, true);

    QTest::mouseClick(pane.resetButton(), Qt::LeftButton);
    EXPECT_TRUE(platform.defaults->allKeys().isEmpty());
    for (QCheckBox* box : { pane.preventDisplaySleep(), pane.startAtLogin(), pane.showStatusBarItem() })
        EXPECT_FALSE(box->isChecked()) << box->text().toStdString();
    EXPECT_FALSE(loginItemEnabled());
    EXPECT_EQ(pane.notifyStepper()->integerValue(), 0);
    EXPECT_EQ(pane.notifyStepperTextField()->text(), QStringLiteral("0"));
    // The status item stays until the box is used.
    EXPECT_EQ(removed, 0);
}

} // namespace
