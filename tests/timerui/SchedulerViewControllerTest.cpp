#include "Days.h"
#include "TimerWindowFixture.h"
#include "engine/UserNotification.h"
#include "persistence/ScriptsModel.h"
#include "timerui/TimerUiIcons.h"

#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QToolButton>
#include <QTranslator>

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using TimerViewTest = TimerWindowTest;

QAction* itemNamed(const QMenu* menu, const QString& text)
{
    for (QAction* item : menu->actions()) {
        if (item->text() == text)
            return item;
    }
    return nullptr;
}

TEST_F(TimerViewTest, NewCountdownWindowShowsZeroAndTheClockTimeAdvancingEachSecond)
{
    const Window window = open();
    EXPECT_TRUE(window.controller->window()->isVisible());
    EXPECT_EQ(picker(window), QStringLiteral("00:00:00"));
    EXPECT_EQ(modeLabel(window), QStringLiteral("At 12:00:00"));
    EXPECT_EQ(window.view->startButton()->text(), QStringLiteral("Start"));
    platform.advance(1);
    EXPECT_EQ(modeLabel(window), QStringLiteral("At 12:00:01"));

    type(window.view->timePicker(), QTime(0, 5, 0));
    EXPECT_EQ(picker(window), QStringLiteral("00:05:00"));
    platform.advance(1);
    EXPECT_EQ(modeLabel(window), QStringLiteral("At 12:05:02"));
}

// The mode label is a translated text like the rest of the window.
TEST_F(TimerViewTest, AGermanUserReadsTheWindowInGerman)
{
    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral(QUILLET_TRANSLATIONS "/quillet_de.qm")));
    QCoreApplication::installTranslator(&german);
    const Window window = open();
    EXPECT_EQ(modeLabel(window), QStringLiteral("Um 12:00:00"));
    EXPECT_EQ(window.view->startButton()->text(), QStringLiteral("Starten"));
    QCoreApplication::removeTranslator(&german);
}

// Stop keeps the time left in the picker, and Start runs for that time left.
TEST_F(TimerViewTest, CountdownShowsTheTimeLeftAndResumesFromItAfterStop)
{
    const Window window = open();
    type(window.view->timePicker(), QTime(0, 5, 0));
    chooseAction(window, 2);
    click(window.view->startButton());
    ASSERT_TRUE(window.timer->isRunning());
    EXPECT_EQ(window.view->startButton()->text(), QStringLiteral("Stop"));
    EXPECT_FALSE(window.controller->modeButton()->isEnabled());
    EXPECT_EQ(modeLabel(window), QStringLiteral("At 12:05:00"));

    platform.advance(60);
    EXPECT_EQ(picker(window), QStringLiteral("00:04:00"));
    click(window.view->startButton());
    EXPECT_FALSE(window.timer->isRunning());
    EXPECT_TRUE(window.controller->modeButton()->isEnabled());
    platform.advance(30);
    EXPECT_EQ(picker(window), QStringLiteral("00:04:00"));

    click(window.view->startButton());
    EXPECT_EQ(window.timer->executeAt(), platform.now().addSecs(240));
    platform.advance(240);
    EXPECT_THAT(platform.powerActions->performed, ElementsAre(PowerAction::Sleep));
    EXPECT_EQ(picker(window), QStringLiteral("00:00:00"));
    EXPECT_EQ(window.view->startButton()->text(), QStringLiteral("Start"));
}

// Return starts the timer, as the button drawn as the default says, from the picker too; from there it
// never stops a running timer; a focused action segment takes it as its own click.
TEST_F(TimerViewTest, ReturnStartsTheTimerButNeverStopsIt)
{
    const Window window = open(TimerMode::Relative);
    type(window.view->timePicker(), QTime(0, 10, 0));
    QAbstractButton* sleep = window.view->actionMenu()->buttonForSegment(2);
    sleep->setFocus();
    QTest::keyClick(sleep, Qt::Key_Return);
    ASSERT_TRUE(sleep->isChecked());
    EXPECT_FALSE(window.timer->isRunning());

    // As typed: the key goes to the picker's text field, which passes Return on.
    auto* field = window.view->timePicker()->findChild<QLineEdit*>();
    ASSERT_TRUE(field);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Return);
    ASSERT_TRUE(window.timer->isRunning());
    EXPECT_EQ(window.timer->executeAt(), platform.now().addSecs(600));

    QTest::keyClick(field, Qt::Key_Enter);
    EXPECT_TRUE(window.timer->isRunning());
}

TEST_F(TimerViewTest, AbsoluteTimeThatHasPassedRunsTomorrow)
{
    const Window window = open(TimerMode::Absolute);
    EXPECT_TRUE(window.view->timePicker()->keepAtCurrentDate());
    EXPECT_FALSE(window.view->modeLabel()->isEnabled());
    platform.advance(1);
    EXPECT_EQ(picker(window), QStringLiteral("12:00:01")); // follows the clock

    type(window.view->timePicker(), QTime(11, 0, 0));
    EXPECT_FALSE(window.view->timePicker()->keepAtCurrentDate());
    platform.advance(1);
    EXPECT_EQ(modeLabel(window), QStringLiteral("In 22:59:58"));

    chooseAction(window, 3);
    click(window.view->startButton());
    EXPECT_EQ(window.timer->executeAt(), at(QTime(11, 0, 0), 1));
    EXPECT_EQ(picker(window), QStringLiteral("11:00:00"));
}

struct DailyCase
{
    const char* name;
    std::vector<TimerDaily> days;
    QTime picked;
    int daysAhead;
};

void PrintTo(const DailyCase& c, std::ostream* os)
{
    *os << c.name;
}

class DailyTimerView : public TimerWindowTest, public testing::WithParamInterface<DailyCase>
{ };

TEST_P(DailyTimerView, StartsForTheNextSelectedDay)
{
    const DailyCase& c = GetParam();
    const Window window = open(TimerMode::Daily);
    EXPECT_TRUE(window.view->modeLabel()->isEnabled());
    window.timer->setDays(onlyDays(c.days));
    type(window.view->timePicker(), c.picked);
    chooseAction(window, 2);
    click(window.view->startButton());
    ASSERT_TRUE(window.timer->isRunning());
    EXPECT_EQ(window.timer->executeAt(), at(c.picked, c.daysAhead));
}

using enum TimerDaily;
INSTANTIATE_TEST_SUITE_P(Days, DailyTimerView,
    testing::Values(DailyCase { "every day, ahead",
                        { sunday, monday, tuesday, wednesday, thursday, friday, saturday }, QTime(13, 0), 0 },
        DailyCase { "every day, passed", { sunday, monday, tuesday, wednesday, thursday, friday, saturday },
            QTime(11, 0), 1 },
        DailyCase { "only today, passed", { monday }, QTime(11, 0), 7 },
        DailyCase { "friday only", { friday }, QTime(13, 0), 4 }),
    [](const testing::TestParamInfo<DailyCase>& info) { return "case" + std::to_string(info.index); });

// After each run the window shows the running timer exactly as after Start, and Stop stops it.
TEST_F(TimerViewTest, RepeatTimerReArmsForTheSameLengthAndStopStopsIt)
{
    const Window window = open(TimerMode::Repeat);
    type(window.view->timePicker(), QTime(0, 10, 0));
    chooseAction(window, 2);
    click(window.view->startButton());
    const QString firstId = window.timer->id();

    for (int run = 1; run <= 2; ++run) {
        platform.advance(600);
        EXPECT_EQ(platform.powerActions->performed.size(), size_t(run));
        EXPECT_TRUE(window.timer->isRunning());
        EXPECT_EQ(window.timer->id(), firstId);
        EXPECT_EQ(window.timer->executeAt(), platform.now().addSecs(600));
        EXPECT_EQ(window.view->startButton()->text(), QStringLiteral("Stop"));
        EXPECT_TRUE(window.view->startButton()->isEnabled());
        EXPECT_FALSE(window.controller->modeButton()->isEnabled());
        EXPECT_TRUE(window.view->refreshesCountdown());
        EXPECT_TRUE(window.view->watchesForAMissedRun());
    }
    platform.advance(60);
    EXPECT_EQ(picker(window), QStringLiteral("00:09:00"));

    click(window.view->startButton());
    EXPECT_FALSE(window.timer->isRunning());
    EXPECT_EQ(window.view->startButton()->text(), QStringLiteral("Start"));
    EXPECT_TRUE(window.controller->modeButton()->isEnabled());
    platform.advance(1800);
    EXPECT_EQ(platform.powerActions->performed.size(), 2u);
}

// A stopped window shows what Start would do, without writing it to the timer: the dates of an idle
// timer never walk forward by themselves.
TEST_F(TimerViewTest, AnIdleWindowsRefreshNeverChangesTheTimer)
{
    for (TimerMode mode : { TimerMode::Relative, TimerMode::Absolute }) {
        const Window window = open(mode);
        type(window.view->timePicker(), QTime(0, 5, 0));
        chooseAction(window, 2);
        const std::optional<QDateTime> before = window.timer->executeAt();
        const TimerSpec timerSpec = window.timer->timerSpec();
        platform.advance(10);
        EXPECT_EQ(window.timer->executeAt(), before) << timerModeCaseName(mode).toStdString();
        EXPECT_EQ(window.timer->timerSpec(), timerSpec) << timerModeCaseName(mode).toStdString();
        EXPECT_NE(modeLabel(window), QStringLiteral("At 00:00:00"));
    }
    // Nor after a run: the last run's date stays as it was.
    const Window ran = open();
    type(ran.view->timePicker(), QTime(0, 0, 40));
    chooseAction(ran, 2);
    click(ran.view->startButton());
    platform.advance(40);
    ASSERT_FALSE(ran.timer->isRunning());
    const std::optional<QDateTime> last = ran.timer->executeAt();
    platform.advance(30);
    EXPECT_EQ(ran.timer->executeAt(), last);
}

// A running timer's window closed and shown again (from a menu or the running-timers window) is a
// window of its own, and watches its run as the first one did.
TEST_F(TimerViewTest, AReopenedWindowOfARunningTimerHasItsFailsafe)
{
    const Window window = open(TimerMode::Relative);
    type(window.view->timePicker(), QTime(0, 0, 40));
    window.view->didSelectScript(ActionsList::Script(QStringLiteral("gone")));
    click(window.view->startButton());
    window.controller->window()->close();
    platform.runLoop->runDue();
    EXPECT_EQ(windowOf(window.timer), nullptr);
    ASSERT_TRUE(window.timer->isRunning());

    SchedulerWindowController* reopened = windows.show(window.timer);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(windows.show(window.timer), reopened); // one window per timer
    EXPECT_TRUE(reopened->isWindowVisible());
    EXPECT_TRUE(reopened->viewController()->watchesForAMissedRun());
    EXPECT_TRUE(reopened->viewController()->refreshesCountdown());
    EXPECT_EQ(reopened->viewController()->startButton()->text(), QStringLiteral("Stop"));
    // Its run cannot happen (the script is gone): the reopened window's failsafe says so, well before
    // the execution check's minute.
    platform.advance(55);
    ASSERT_EQ(platform.notifications->delivered.size(), 2u); // its warning, then the failsafe's
    EXPECT_EQ(platform.notifications->delivered[1].second.informativeText,
        QStringLiteral("Action Script was not executed, sorry."));
    EXPECT_FALSE(window.timer->isRunning());
}

TEST_F(TimerViewTest, DailyTimerReArmsForTheNextSelectedDay)
{
    const Window window = open(TimerMode::Daily);
    window.timer->setDays(onlyDays({ TimerDaily::monday, TimerDaily::wednesday }));
    type(window.view->timePicker(), QTime(12, 1, 0));
    chooseAction(window, 2);
    click(window.view->startButton());

    platform.advance(60);
    EXPECT_EQ(platform.powerActions->performed.size(), 1u);
    EXPECT_TRUE(window.timer->isRunning());
    EXPECT_EQ(window.timer->executeAt(), at(QTime(12, 1, 0), 2));
    EXPECT_EQ(picker(window), QStringLiteral("12:01:00"));
}

struct WarningCase
{
    int segment; // -1: a script
    bool warns;
    const char* name = nullptr; // the action as the reminder names it
};

void PrintTo(const WarningCase& c, std::ostream* os)
{
    *os << "segment " << c.segment;
}

class InterruptionWarning : public TimerWindowTest, public testing::WithParamInterface<WarningCase>
{ };

// Shutdown and Restart warn until the user ticks the box; the others never.
TEST_P(InterruptionWarning, ShownForShutdownAndRestartUntilSuppressed)
{
    const Window window = open();
    type(window.view->timePicker(), QTime(0, 10, 0));
    if (GetParam().segment >= 0)
        chooseAction(window, GetParam().segment);
    else
        window.view->didSelectScript(ActionsList::Script(QStringLiteral("some script")));

    platform.alerts->respond(AlertResponse { AlertResponse::firstButtonReturn, false });
    click(window.view->startButton());
    click(window.view->startButton());
    platform.alerts->respond(AlertResponse { AlertResponse::firstButtonReturn, true });
    click(window.view->startButton());
    click(window.view->startButton());
    click(window.view->startButton());

    if (!GetParam().warns) {
        EXPECT_THAT(platform.alerts->shown, IsEmpty());
        return;
    }
    ASSERT_EQ(platform.alerts->shown.size(), 2u);
    const AlertContent& alert = platform.alerts->shown[0];
    EXPECT_EQ(alert.messageText, QStringLiteral("Quit all applications"));
    EXPECT_EQ(alert.informativeText,
        QStringLiteral(
            "Quit all unnecessary applications and save all documents, so that nothing interrupts the "
            "action “%1”.")
            .arg(QString::fromLatin1(GetParam().name)));
    EXPECT_EQ(alert.style, AlertContent::Style::Informational);
    EXPECT_TRUE(alert.showsSuppressionButton);
    EXPECT_TRUE(platform.defaults->get(DefaultsKeys::supressInterruptionWarning));
    EXPECT_TRUE(window.timer->isRunning()); // the answer does not stop the start
}

INSTANTIATE_TEST_SUITE_P(Actions, InterruptionWarning,
    testing::Values(WarningCase { 0, true, "Shutdown" }, WarningCase { 1, true, "Restart" },
        WarningCase { 2, false }, WarningCase { 3, false }, WarningCase { -1, false }));

TEST_F(TimerViewTest, StartButtonNeedsAnActionAndATimeExceptInAbsoluteMode)
{
    const Window countdown = open();
    EXPECT_FALSE(countdown.view->startButton()->isEnabled());
    chooseAction(countdown, 2);
    EXPECT_FALSE(countdown.view->startButton()->isEnabled()); // 00:00:00 would act at once
    type(countdown.view->timePicker(), QTime(0, 0, 5));
    EXPECT_TRUE(countdown.view->startButton()->isEnabled());

    const Window daily = open(TimerMode::Daily);
    type(daily.view->timePicker(), QTime(13, 0));
    EXPECT_FALSE(daily.view->startButton()->isEnabled());
    chooseAction(daily, 0);
    EXPECT_TRUE(daily.view->startButton()->isEnabled());

    // Absolute starts without an action kind, and then fails with the timer's error, logged only.
    const Window absolute = open(TimerMode::Absolute);
    absolute.view->setCountDownTimer();
    EXPECT_TRUE(absolute.view->startButton()->isEnabled());
    click(absolute.view->startButton());
    EXPECT_FALSE(absolute.timer->isRunning());
    EXPECT_EQ(absolute.view->startButton()->text(), QStringLiteral("Start"));
    EXPECT_THAT(platform.log->system, ElementsAre(QStringLiteral("Invalid Action: nil.")));
}

// A missed run is reported and the timer stopped, not by the user: a repeating timer goes on with its
// next run on its cadence.
TEST_F(TimerViewTest, FailsafeReportsAMissedRunAndStopsTheTimer)
{
    const Window window = open(TimerMode::Repeat);
    type(window.view->timePicker(), QTime(0, 0, 20));
    window.view->didSelectScript(ActionsList::Script(QStringLiteral("gone")));
    click(window.view->startButton());
    const QString firstId = window.timer->id();

    platform.advance(29);
    EXPECT_TRUE(platform.notifications->delivered.empty());
    platform.advance(1);
    ASSERT_EQ(platform.notifications->delivered.size(), 1u);
    EXPECT_EQ(platform.notifications->delivered[0].second.informativeText,
        QStringLiteral("Action Script was not executed, sorry."));
    EXPECT_EQ(platform.notifications->delivered[0].second.actionButtonTitle, QString());
    EXPECT_TRUE(window.timer->isRunning());
    EXPECT_EQ(window.timer->id(), firstId);
    EXPECT_EQ(window.timer->executeAt(), TestPlatform::defaultStart().addSecs(40));
}

TEST_F(TimerViewTest, FavouriteScriptsAreOfferedWhileTheMenuIsOpen)
{
    Scripts backup;
    backup.name = QStringLiteral("Backup.bash");
    backup.favorited = 1;
    Scripts other;
    other.name = QStringLiteral("Other.scpt");
    auto model = ScriptsModel::make();
    ASSERT_TRUE(model->add(backup));
    ASSERT_TRUE(model->add(other));

    const Window window = open();
    QMenu* menu = window.view->customActionMenu();
    window.view->menuWillOpen();
    QAction* favourite = itemNamed(menu, QStringLiteral("Backup"));
    ASSERT_TRUE(favourite);
    EXPECT_FALSE(itemNamed(menu, QStringLiteral("Other")));
    favourite->trigger();
    EXPECT_EQ(window.timer->actionType(), ActionsList::Script(backup.id));
    window.view->menuDidClose();
    platform.runLoop->runDue();
    EXPECT_EQ(menu->actions().size(), 1);

    window.view->menuWillOpen();
    EXPECT_TRUE(itemNamed(menu, QStringLiteral("Backup"))->isChecked());
    EXPECT_FALSE(menu->actions().last()->isChecked());
    window.view->menuDidClose();
    platform.runLoop->runDue();

    // A script that is not a favourite ticks nothing: "Script Manager…" is a command. The segment names
    // the script instead.
    window.view->didSelectScript(ActionsList::Script(other.id));
    window.view->menuWillOpen();
    for (const QAction* item : menu->actions())
        EXPECT_FALSE(item->isChecked()) << item->text().toStdString();
    EXPECT_EQ(window.view->actionMenu()->selectedSegment(), 3);
    EXPECT_EQ(window.view->actionMenu()->buttonForSegment(3)->toolTip(), QStringLiteral("Other"));
}

// The script segment said "···" whatever the script: it shows the script's name, elided to no wider than
// the widest built-in segment so that the window hardly grows; tooltip and accessible name give the whole
// name; a built-in action puts the segment's image and tooltip back.
TEST_F(TimerViewTest, TheScriptSegmentNamesTheChosenScript)
{
    Scripts longName;
    longName.name = QStringLiteral("Back up the photos of the whole family to the server.bash");
    Scripts shortName;
    shortName.name = QStringLiteral("Tidy.sh");
    auto model = ScriptsModel::make();
    ASSERT_TRUE(model->add(longName));
    ASSERT_TRUE(model->add(shortName));
    const Window window = open();
    SegmentedControl* selector = window.view->actionMenu();
    QAbstractButton* segment = selector->buttonForSegment(3);
    const QString defaultTip = segment->toolTip();
    const int widthBefore = window.controller->window()->width();

    window.view->didSelectScript(ActionsList::Script(longName.id));
    // The window grows to hold the name instead of squeezing the other segments.
    for (int builtIn = 0; builtIn < 3; ++builtIn)
        EXPECT_GE(selector->buttonForSegment(builtIn)->width(),
            selector->buttonForSegment(builtIn)->sizeHint().width());
    EXPECT_LE(window.controller->window()->width(),
        widthBefore + selector->buttonForSegment(0)->sizeHint().width());
    const QString whole = QStringLiteral("Back up the photos of the whole family to the server");
    const QString shown = segment->text();
    EXPECT_TRUE(shown.size() > 4 && shown.endsWith(QChar(0x2026)) && whole.startsWith(shown.chopped(1)))
        << shown.toStdString();
    EXPECT_LE(segment->sizeHint().width(), selector->buttonForSegment(0)->sizeHint().width());
    EXPECT_EQ(segment->toolTip(), whole);
    EXPECT_EQ(segment->accessibleName(), whole);

    window.view->didSelectScript(ActionsList::Script(shortName.id));
    EXPECT_EQ(segment->text(), QStringLiteral("Tidy"));
    EXPECT_EQ(segment->accessibleName(), QStringLiteral("Tidy"));

    chooseAction(window, 2);
    EXPECT_TRUE(segment->text().isEmpty());
    EXPECT_FALSE(segment->icon().isNull());
    EXPECT_EQ(window.controller->window()->width(), widthBefore);
    EXPECT_EQ(segment->toolTip(), defaultTip);
}

// In Daily mode the label opens the days: it reads as a link and says the days in its tooltip.
TEST_F(TimerViewTest, TheDailyModeLabelReadsAsALinkAndSaysItsDays)
{
    const Window countdown = open();
    EXPECT_FALSE(countdown.view->modeLabel()->font().underline());
    EXPECT_TRUE(countdown.view->modeLabel()->toolTip().isEmpty());

    const Window daily = open(TimerMode::Daily);
    EXPECT_TRUE(daily.view->modeLabel()->font().underline());
    daily.timer->setDays(onlyDays({ TimerDaily::monday, TimerDaily::tuesday, TimerDaily::wednesday,
        TimerDaily::thursday, TimerDaily::friday }));
    EXPECT_EQ(daily.view->modeLabel()->toolTip(), QStringLiteral("Runs on Mon\u2013Fri"));
    daily.timer->setDays(onlyDays({ TimerDaily::monday, TimerDaily::tuesday, TimerDaily::wednesday,
        TimerDaily::thursday, TimerDaily::friday, TimerDaily::saturday, TimerDaily::sunday }));
    EXPECT_EQ(daily.view->modeLabel()->toolTip(), QStringLiteral("Runs every day"));

    const struct
    {
        std::vector<TimerDaily> days;
        const char16_t* text;
    } cases[] = {
        { { TimerDaily::sunday, TimerDaily::monday, TimerDaily::tuesday, TimerDaily::wednesday,
              TimerDaily::thursday, TimerDaily::friday, TimerDaily::saturday },
            u"every day" },
        { { TimerDaily::monday, TimerDaily::wednesday, TimerDaily::friday }, u"Mon, Wed, Fri" },
        { { TimerDaily::saturday, TimerDaily::sunday }, u"Sat, Sun" },
        { { TimerDaily::monday, TimerDaily::tuesday, TimerDaily::wednesday, TimerDaily::saturday },
            u"Mon\u2013Wed, Sat" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(SchedulerViewController::daysText(onlyDays(c.days)), QString::fromUtf16(c.text));
}

// The popup hung about 180 px past the window's right edge, over the action buttons. It opens under
// the label within its window and the screen, clear of Start, also for a window at the screen's edge.
TEST_F(TimerViewTest, TheWeekdayPopupOpensUnderTheLabelOnScreenAndClearOfStart)
{
    const Window daily = open(TimerMode::Daily);
    QWidget* window = daily.controller->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const QRect screen = window->screen()->availableGeometry();
    const auto global
        = [](const QWidget* widget) { return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()); };

    const struct
    {
        const char* where;
        QPoint at;
    } cases[] = {
        { "mid screen", screen.center() - QPoint(window->width() / 2, window->height() / 2) },
        { "at the right edge", QPoint(screen.right() + 1 - window->width(), screen.center().y()) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        window->move(c.at);
        QCoreApplication::processEvents();
        click(daily.view->modeLabel());
        DailySelectorViewController* popup = daily.view->dailySelector();
        ASSERT_NE(popup, nullptr);
        const QRect placed(popup->pos(), popup->size());
        const QRect frame = window->geometry();
        // The offscreen platform puts a window a frame's width from where it was moved to.
        const int slack = 4;
        EXPECT_TRUE(screen.adjusted(0, 0, slack, slack).contains(placed));
        EXPECT_FALSE(placed.intersects(global(daily.view->startButton())));
        EXPECT_NEAR(placed.top(), global(daily.view->modeLabel()).bottom() + 1, slack);
        if (placed.width() <= frame.width()) {
            EXPECT_GE(placed.left(), frame.left());
            EXPECT_LE(placed.right(), frame.right() + slack);
        }
        popup->close();
    }
}

// The kinds without a segment of their own come first in the last segment's menu, those the computer
// cannot do left out; the one chosen shows in the segment, by name and image, as a script does, and
// starts without the reminder to save one's work.
TEST_F(TimerViewTest, TheLastSegmentsMenuOffersTheOtherActionsAboveTheScripts)
{
    platform.powerActions->answers = { { PowerAction::Hibernate, PowerActionAvailability::NotSupported },
        { PowerAction::HybridSleep, PowerActionAvailability::NeedsAuthorisation } };
    Scripts backup;
    backup.name = QStringLiteral("Backup.bash");
    backup.favorited = 1;
    ASSERT_TRUE(ScriptsModel::make()->add(backup));
    const Window window = open();
    QMenu* menu = window.view->customActionMenu();
    QAbstractButton* lastSegment = window.view->actionMenu()->buttonForSegment(3);

    window.view->menuWillOpen();
    QStringList items;
    for (const QAction* item : menu->actions())
        items << (item->isSeparator() ? QStringLiteral("---") : item->text());
    EXPECT_THAT(items,
        ElementsAre(QStringLiteral("Hybrid Sleep"), QStringLiteral("Lock Screen"), QStringLiteral("---"),
            QStringLiteral("Backup"), QStringLiteral("Script Manager…")));
    itemNamed(menu, QStringLiteral("Lock Screen"))->trigger();
    window.view->menuDidClose();
    platform.runLoop->runDue();

    EXPECT_EQ(window.timer->actionType(), ActionsList::BuiltIn(PowerAction::LockScreen));
    EXPECT_EQ(window.view->actionMenu()->selectedSegment(), 3);
    EXPECT_EQ(lastSegment->accessibleName(), QStringLiteral("Lock Screen"));
    EXPECT_EQ(window.view->actionMenu()->imageForSegment(3).pixmap(24).toImage(),
        TimerUiIcons::icon(QStringLiteral("lockScreen")).pixmap(24).toImage());
    window.view->menuWillOpen();
    EXPECT_TRUE(itemNamed(menu, QStringLiteral("Lock Screen"))->isChecked());
    EXPECT_FALSE(itemNamed(menu, QStringLiteral("Hybrid Sleep"))->isChecked());
    EXPECT_FALSE(itemNamed(menu, QStringLiteral("Backup"))->isChecked());
    window.view->menuDidClose();
    platform.runLoop->runDue();

    type(window.view->timePicker(), QTime(0, 30, 0));
    click(window.view->startButton());
    EXPECT_TRUE(window.timer->isRunning());
    click(window.view->startButton());
    window.view->menuWillOpen();
    itemNamed(menu, QStringLiteral("Hybrid Sleep"))->trigger();
    window.view->menuDidClose();
    click(window.view->startButton());
    EXPECT_TRUE(window.timer->isRunning());
    EXPECT_THAT(platform.alerts->shown, IsEmpty());

    // A kind of its own segment gives the last segment back its own name.
    click(window.view->startButton());
    chooseAction(window, 0);
    EXPECT_EQ(lastSegment->accessibleName(), QStringLiteral("Log Out"));
}

TEST_F(TimerViewTest, WeekdaySelectorOpensFromTheModeLabelOfADailyTimer)
{
    const Window countdown = open();
    click(countdown.view->modeLabel());
    EXPECT_EQ(countdown.view->dailySelector(), nullptr);

    const Window daily = open(TimerMode::Daily);
    click(daily.view->modeLabel());
    ASSERT_NE(daily.view->dailySelector(), nullptr);
    EXPECT_TRUE(daily.view->dailySelector()->isVisible());
    click(daily.view->dailySelector()->daysSegment()->buttonForSegment(0)); // Monday off
    EXPECT_FALSE(daily.timer->days().at(TimerDaily::monday));
    EXPECT_EQ(daily.timer->days().size(), 7u);
}

// "+10 min" moves one run: the next day's run is at the time the user set, and the picker shows it.
TEST_F(TimerViewTest, PostponedDailyRunMovesThatRunOnly)
{
    const Window window = open(TimerMode::Daily);
    type(window.view->timePicker(), QTime(12, 10));
    chooseAction(window, 2);
    click(window.view->startButton());
    ASSERT_EQ(window.timer->executeAt(), at(QTime(12, 10)));

    platform.advance(580);
    ASSERT_EQ(platform.notifications->shown.size(), 1u);
    platform.notifications->activate(platform.notifications->shown.begin()->first);
    EXPECT_EQ(window.timer->executeAt(), at(QTime(12, 20)));

    platform.advance(1200);
    EXPECT_EQ(platform.powerActions->performed.size(), 1u);
    EXPECT_EQ(window.timer->executeAt(), at(QTime(12, 10), 1));
    platform.advance(86400);
    EXPECT_EQ(platform.powerActions->performed.size(), 2u);
    EXPECT_EQ(window.timer->executeAt(), at(QTime(12, 10), 2));
}

// A clock time means the next such time from now, however long the window stayed open.
TEST_F(TimerViewTest, ClockTimeTypedLongAgoMeansTheNextSuchTime)
{
    const Window window = open(TimerMode::Absolute);
    type(window.view->timePicker(), QTime(7, 0));
    chooseAction(window, 2);
    platform.advance(3 * 86400);
    click(window.view->startButton());
    EXPECT_TRUE(window.timer->isRunning());
    EXPECT_EQ(window.timer->executeAt(), at(QTime(7, 0), 4));
}

// The event loop stalled across the run's time: the failsafe must not stop a timer that the check is
// about to run.
TEST_F(TimerViewTest, FailsafeLeavesARunThatIsOnlyJustLate)
{
    const Window window = open();
    type(window.view->timePicker(), QTime(0, 0, 20));
    chooseAction(window, 2);
    click(window.view->startButton());
    platform.advance(19.9);
    platform.runLoop->stall(1.5);
    platform.runLoop->runDue();
    EXPECT_THAT(platform.powerActions->performed, ElementsAre(PowerAction::Sleep));
    EXPECT_TRUE(platform.notifications->delivered.empty());
}

} // namespace
