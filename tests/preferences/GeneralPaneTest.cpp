/*
 * Checks the General preferences pane against the fake platform of TimerWindowTest: the
 * notification lead time in its stepper and text field, start at login, keeping the display awake,
 * the status item and reset. The fixture builds one pane whose status item only counts additions
 * and removals and reports availability from a field, then shows it once. Tests act through the
 * widgets or the pane's handlers, then read the fake defaults store, login items, power
 * assertions, alerts and notifications to see the effect.
 */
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
    // The status item lambdas capture this, so they touch the counters and flag of the running
    // fixture; the registry lets the pane reach the timers it holds.
    GeneralPaneTest()
        : pane(PreferencesGeneralViewController::StatusItem {
                   [this] { ++added; }, [this] { ++removed; }, [this] { return statusAreaAvailable; } },
            &registry)
    {
        pane.viewWillAppear();
    }

    static void click(QCheckBox* box) { box->click(); }
    // Sets the text directly and then ends editing; a QLineEdit does not pass setText through its
    // validator, so out-of-range or negative text reaches the pane's own range handling.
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
        // Starts a timer of 1800 seconds through the registry, so the registry counts it as
        // running; callers keep the returned scheduler to stop it later.
        Prefabs preset;
        preset.action = 2;
        preset.length = 1800;
        return registry.startPrefabTimer(preset);
    }

    int added = 0;
    int removed = 0;
    bool statusAreaAvailable = true;
    // Declared after added, removed and statusAreaAvailable: members are built in declaration
    // order, so those three hold their initial values before the pane's constructor can run a
    // lambda.
    PreferencesGeneralViewController pane;
};

TEST_F(GeneralPaneTest, ShowsTheStoredLeadTime)
{
    EXPECT_EQ(pane.notifyStepper()->integerValue(), 30);
    EXPECT_EQ(pane.notifyStepperTextField()->text(), QStringLiteral("30"));
}

TEST_F(GeneralPaneTest, TypedSecondsAreHeldToTheStepperRange)
{
    // Each case goes through type(), so the range of 0 to 3600 is applied when editing ends: 5000
    // comes back as 3600 and -20 as 0 in the store, the stepper and the text alike.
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

// Typed key by key and ended with Return, as a person does, in the language the field reads: what the
// field shows afterwards is what the next timer uses.
TEST_F(GeneralPaneTest, ATypedLeadTimeIsStoredAsTheFieldShowsItInTheUsersLanguage)
{
    const struct
    {
        const char* locale;
        const char* typed;
        const char* shown;
        int kept;
    } cases[] = {
        { "en_US", "1,000", "1,000", 1000 },
        { "de_DE", "1.000", "1.000", 1000 },
        { "en_US", "2,500", "2,500", 2500 },
        { "de_DE", "5.000", "3600", 3600 }, // held to the range
        { "en_US", "1.000", "1000", 1000 }, // the German separator is refused as it is typed
        { "de_DE", "1,000", "1000", 1000 },
        { "en_US", "10,00", "30", 30 }, // not a number yet: back to what is stored
        { "de_DE", "1.5", "30", 30 },
        { "en_US", "45", "45", 45 },
    };
    // QLocale::setDefault changes the default for the whole process, so the one in force is saved
    // here and put back after the loop for the tests that follow.
    const QLocale before;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.typed);
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        // Every case starts from 30 stored, which is what the field falls back to when the typed
        // text is not a number.
        platform.defaults->set(DefaultsKeys::secondsBeforeNotification, 30);
        PreferencesGeneralViewController localPane(PreferencesGeneralViewController::StatusItem {});
        localPane.viewWillAppear();
        QLineEdit* field = localPane.notifyStepperTextField();
        field->selectAll();
        // Real key events are checked as each key arrives, unlike the setText path of type();
        // Return then ends the edit.
        QTest::keyClicks(field, QString::fromLatin1(c.typed));
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(field->text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(stored(), c.kept);
        EXPECT_EQ(localPane.notifyStepper()->integerValue(), c.kept);
    }
    QLocale::setDefault(before);
}

TEST_F(GeneralPaneTest, TheStepperMovesTheTextAndTheStoreTogetherWithinItsRange)
{
    // The up button steps by 5, from 30 to 35, and stores the new value at once along with the
    // text.
    QTest::mouseClick(pane.notifyStepper()->upButton(), Qt::LeftButton);
    EXPECT_EQ(pane.notifyStepperTextField()->text(), QStringLiteral("35"));
    EXPECT_EQ(stored(), 35);
    type(QStringLiteral("3598"));
    // From 3598 one step up would be 3603; the stepper stops at the 3600 maximum instead.
    QTest::mouseClick(pane.notifyStepper()->upButton(), Qt::LeftButton);
    EXPECT_EQ(stored(), 3600);
    type(QStringLiteral("3"));
    // From 3 a step down would be -2; it stops at the 0 minimum, and the text follows.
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
    // The stored setting is still on, so showing the pane again registers the login item anew and
    // keeps the box ticked.
    pane.viewWillAppear();
    EXPECT_TRUE(loginItemEnabled());
    EXPECT_TRUE(pane.startAtLogin()->isChecked());

    click(pane.startAtLogin());
    EXPECT_FALSE(platform.defaults->get(DefaultsKeys::startAtLogin));
    EXPECT_FALSE(loginItemEnabled());
}

// A box that stays ticked while the desktop refused would promise a start at login that never comes.
TEST_F(GeneralPaneTest, AFailedStartAtLoginSwitchShowsItsReasonAndUnticksTheBox)
{
    const QString reason = QStringLiteral("The autostart entry /x could not be written: Permission denied");
    // The fake login items now refuse with this error; the pane's label is expected to show the
    // reason given as the error's last field, word for word.
    platform.loginItems->failWith = PlatformError { QStringLiteral("test"), 3, {}, reason };
    click(pane.startAtLogin());
    EXPECT_FALSE(pane.startAtLogin()->isChecked());
    EXPECT_FALSE(platform.defaults->get(DefaultsKeys::startAtLogin));
    EXPECT_FALSE(pane.startAtLoginProblemLabel()->isHidden());
    EXPECT_EQ(pane.startAtLoginProblemLabel()->text(), reason);

    platform.loginItems->failWith.reset();
    click(pane.startAtLogin());
    EXPECT_TRUE(pane.startAtLogin()->isChecked());
    EXPECT_TRUE(loginItemEnabled());
    EXPECT_TRUE(pane.startAtLoginProblemLabel()->isHidden());

    // The pane shown again while the desktop refuses: the same.
    platform.loginItems->enabled.clear();
    platform.loginItems->failWith = PlatformError { QStringLiteral("test"), 3, {}, reason };
    // The setting is still on from the last click, so showing the pane tries to register again;
    // that attempt fails, and the pane unticks the box and stores off just as a failed click does.
    pane.viewWillAppear();
    EXPECT_FALSE(pane.startAtLogin()->isChecked());
    EXPECT_FALSE(platform.defaults->get(DefaultsKeys::startAtLogin));
    EXPECT_EQ(pane.startAtLoginProblemLabel()->text(), reason);
}

TEST_F(GeneralPaneTest, DisplaySleepReachesEveryRunningTimerAndLeavesNoAssertionBehind)
{
    const auto first = runningTimer();
    const auto second = runningTimer();
    const auto idle = registry.createScheduler(); // registered, not running
    // Each running timer holds one system-sleep assertion of its own and the idle scheduler holds
    // none, so the count is 2 before the pane does anything.
    ASSERT_EQ(platform.powerAssertions->heldCount(PowerAssertionType::PreventUserIdleSystemSleep), 2);

    // Turning it on adds a display assertion to timers that were already running; the idle
    // scheduler is left untouched.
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
    // Both timers are stopped and the idle window closed first; 61 seconds then puts the clock
    // just past that minute.
    platform.advance(61);
    EXPECT_EQ(platform.powerAssertions->heldCount(), 0);
}

TEST_F(GeneralPaneTest, StatusItemBoxAddsAndRemovesTheItem)
{
    EXPECT_TRUE(pane.noStatusAreaLabel()->isHidden());
    click(pane.showStatusBarItem());
    EXPECT_TRUE(platform.defaults->get(DefaultsKeys::showStatusBarItem));
    // Each change of the box calls the status item once: one add on ticking, one remove on
    // unticking.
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

TEST_F(GeneralPaneTest, ResetAsksFirstAndCancelKeepsEverySetting)
{
    click(pane.startAtLogin());
    type(QStringLiteral("120"));
    // firstButtonReturn + 1 answers with the second button, which is Cancel in the list checked
    // below.
    platform.alerts->respond(AlertResponse { AlertResponse::firstButtonReturn + 1 });
    QTest::mouseClick(pane.resetButton(), Qt::LeftButton);
    ASSERT_EQ(platform.alerts->shown.size(), 1u);
    EXPECT_EQ(
        platform.alerts->shown[0].messageText, QStringLiteral("Reset all preferences to their defaults?"));
    EXPECT_EQ(platform.alerts->shown[0].buttons,
        (QStringList { QStringLiteral("Reset"), QStringLiteral("Cancel") }));
    EXPECT_EQ(stored(), 120);
    EXPECT_TRUE(pane.startAtLogin()->isChecked());
    EXPECT_TRUE(loginItemEnabled());
}

// The defaults hold from the moment of the reset: the next timer warns 30 s ahead, nothing keeps the
// display awake, the status item goes and start at login is off.
TEST_F(GeneralPaneTest, ResetPutsTheDefaultsInForceAtOnce)
{
    const auto timer = runningTimer();
    click(pane.startAtLogin());
    click(pane.preventDisplaySleep());
    click(pane.showStatusBarItem());
    type(QStringLiteral("600"));
    // A key the pane has no control for, so the empty store below shows that reset clears every
    // key, not only the pane's own.
    platform.defaults->set(DefaultsKeys::alreadyLaunched, true);
    ASSERT_EQ(platform.powerAssertions->heldCount(PowerAssertionType::PreventUserIdleDisplaySleep), 1);

    // A default response is taken as the confirming answer, as the cleared store below shows.
    platform.alerts->respond(AlertResponse {});
    QTest::mouseClick(pane.resetButton(), Qt::LeftButton);
    EXPECT_TRUE(platform.defaults->allKeys().isEmpty());
    for (QCheckBox* box : { pane.preventDisplaySleep(), pane.startAtLogin(), pane.showStatusBarItem() })
        EXPECT_FALSE(box->isChecked()) << box->text().toStdString();
    EXPECT_FALSE(loginItemEnabled());
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(platform.powerAssertions->heldCount(PowerAssertionType::PreventUserIdleDisplaySleep), 0);
    EXPECT_EQ(platform.powerAssertions->heldCount(PowerAssertionType::PreventUserIdleSystemSleep), 1);
    EXPECT_EQ(pane.notifyStepper()->integerValue(), 30);
    EXPECT_EQ(pane.notifyStepperTextField()->text(), QStringLiteral("30"));

    timer->stopWithUser(true);
    const auto next = runningTimer(); // 1800 s
    platform.notifications->delivered.clear();
    // With the 30 s default back, the warning for an 1800 s timer is due at 1770 s: after 1769 s
    // nothing has come, and the next second brings exactly one.
    platform.advance(1800 - 31);
    EXPECT_TRUE(platform.notifications->delivered.empty());
    platform.advance(1);
    EXPECT_EQ(platform.notifications->delivered.size(), 1u);
}

} // namespace
