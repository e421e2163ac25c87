/*
 * Tests the status area item and its menu: when the tray icon is made, that it is made once and
 * can be removed and made again, how a click opens the menu, what its image looks like and what
 * each entry does. StatusBarMenu is built on the fixture's timer windows. Tests that need an icon
 * pass a function returning true, while the one-argument form leaves the offscreen platform to
 * answer. The menu exists from construction, apart from the icon, and entries are found by their
 * visible text.
 */
#include "app/StatusBarMenu.h"

#include "../timerui/TimerWindowFixture.h"

#include <QMenu>
#include <QSignalSpy>
#include <QSystemTrayIcon>

namespace {

using StatusBarMenuTest = TimerWindowTest;

// Returns the first action whose text matches exactly, or null when there is none.
QAction* itemTitled(const QMenu* menu, const QString& title)
{
    for (QAction* item : menu->actions()) {
        if (item->text() == title)
            return item;
    }
    return nullptr;
}

// Offscreen there is no status area: the system's own answer is no.
TEST_F(StatusBarMenuTest, WithoutAStatusAreaAddingOnlyLogs)
{
    StatusBarMenu status(windows);
    status.addStatusBar();
    // There is no item and no tray icon child, exactly one message on the out log mentions the
    // status area, and nothing goes to the system log.
    EXPECT_EQ(status.statusMenuItem(), nullptr);
    EXPECT_TRUE(status.findChildren<QSystemTrayIcon*>().isEmpty());
    ASSERT_EQ(platform.log->out.size(), 1);
    EXPECT_TRUE(platform.log->out.first().contains(QStringLiteral("status area")));
    EXPECT_TRUE(platform.log->system.isEmpty());
}

TEST_F(StatusBarMenuTest, TheItemIsShownOnceAndComesBackWithTheSameMenu)
{
    StatusBarMenu status(windows, [] { return true; });
    // Removing before any add leaves the item null and does nothing else.
    status.removeStatusBar();
    EXPECT_EQ(status.statusMenuItem(), nullptr);

    status.addStatusBar();
    QSystemTrayIcon* item = status.statusMenuItem();
    ASSERT_NE(item, nullptr);
    // A second add keeps the same icon object and makes no further child.
    status.addStatusBar();
    EXPECT_EQ(status.statusMenuItem(), item);
    EXPECT_EQ(status.findChildren<QSystemTrayIcon*>().size(), 1);
    EXPECT_EQ(item->contextMenu(), status.statusMenu());
    EXPECT_FALSE(item->icon().isNull());

    // Removing deletes the icon child; adding again makes a new icon that is tied to the same menu
    // object.
    status.removeStatusBar();
    EXPECT_EQ(status.statusMenuItem(), nullptr);
    EXPECT_TRUE(status.findChildren<QSystemTrayIcon*>().isEmpty());
    status.addStatusBar();
    ASSERT_NE(status.statusMenuItem(), nullptr);
    EXPECT_EQ(status.statusMenuItem()->contextMenu(), status.statusMenu());
    // When the status area is available, nothing is logged.
    EXPECT_TRUE(platform.log->out.isEmpty());
}

TEST_F(StatusBarMenuTest, ALeftClickOpensTheMenu)
{
    StatusBarMenu status(windows, [] { return true; });
    status.addStatusBar();
    // A Context activation leaves the menu hidden; only Trigger, a plain click, opens it.
    Q_EMIT status.statusMenuItem()->activated(QSystemTrayIcon::Context);
    EXPECT_FALSE(status.statusMenu()->isVisible());
    Q_EMIT status.statusMenuItem()->activated(QSystemTrayIcon::Trigger);
    EXPECT_TRUE(status.statusMenu()->isVisible());
    // Hidden again so that the open menu does not outlive the test.
    status.statusMenu()->hide();
}

// The glyph is light with a dark halo, so that it reads on a light panel and on a dark one.
TEST_F(StatusBarMenuTest, TheImageHasALightGlyphAndADarkOutline)
{
    // Renders the icon at 22 by 22 and counts only pixels with alpha of at least 200. More than
    // ten of them must have lightness above 220, and more than ten must have lightness below 60.
    const QImage image = StatusBarMenu::statusItemImage().pixmap(22, 22).toImage();
    int light = 0;
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() < 200)
                continue;
            light += pixel.lightness() > 220;
            dark += pixel.lightness() < 60;
        }
    }
    EXPECT_GT(light, 10);
    EXPECT_GT(dark, 10);
}

TEST_F(StatusBarMenuTest, TheNewTimerCommandsMakeTimersOfTheirModeAndFollowTheSwitch)
{
    StatusBarMenu status(windows, [] { return false; });
    // New Timer is a submenu with one command per mode.
    QAction* newTimer = itemTitled(status.statusMenu(), QStringLiteral("New Timer"));
    ASSERT_NE(newTimer, nullptr);
    ASSERT_NE(newTimer->menu(), nullptr);
    const std::pair<const char*, TimerMode> commands[] = {
        { "New Timer", TimerMode::Relative },
        { "New Repeating Timer", TimerMode::Repeat },
        { "New Absolute Timer", TimerMode::Absolute },
        { "New Daily Timer", TimerMode::Daily },
    };
    for (const auto& [title, mode] : commands) {
        QAction* command = itemTitled(newTimer->menu(), QString::fromUtf8(title));
        ASSERT_NE(command, nullptr) << title;
        // Each trigger must add exactly one scheduler; the new one is found by comparing ids
        // against this snapshot, and it must have the command's mode and a shown window.
        const auto before = registry.schedulers();
        command->trigger();
        ASSERT_EQ(registry.schedulers().size(), before.size() + 1) << title;
        for (const auto& [id, timer] : registry.schedulers()) {
            if (!before.count(id)) {
                EXPECT_EQ(timer->mode(), mode) << title;
                EXPECT_TRUE(windowShown(timer)) << title;
            }
        }
    }

    // Turning the new-timer commands off on the windows disables the submenu and every
    // non-separator command in it, but Running Timers… stays enabled.
    windows.setNewTimerCommandsEnabled(false);
    EXPECT_FALSE(newTimer->isEnabled());
    for (QAction* item : newTimer->menu()->actions()) {
        EXPECT_TRUE(item->isSeparator() || !item->isEnabled()) << item->text().toStdString();
    }
    EXPECT_TRUE(itemTitled(status.statusMenu(), QStringLiteral("Running Timers…"))->isEnabled());
}

TEST_F(StatusBarMenuTest, TheOtherItemsAskTheirOwner)
{
    StatusBarMenu status(windows, [] { return false; });
    // The spies count the signals that the menu emits instead of acting itself.
    QSignalSpy runningTimers(&status, &StatusBarMenu::runningTimersRequested);
    QSignalSpy preferencesRequests(&status, &StatusBarMenu::preferencesRequested);
    QAction* preferences = itemTitled(status.statusMenu(), QStringLiteral("Preferences…"));
    ASSERT_NE(preferences, nullptr);
    preferences->trigger();
    EXPECT_EQ(preferencesRequests.size(), 1);
    itemTitled(status.statusMenu(), QStringLiteral("Running Timers…"))->trigger();
    EXPECT_EQ(runningTimers.size(), 1);

    // Unconnected, Quit quits as every Quit of Quillet does; connected, its owner decides.
    int quits = 0;
    // The first of the three handlers is the one Quit reaches while nothing is connected to
    // quitRequested.
    windows.setHandlers({ [&quits] { ++quits; }, {}, {} });
    QAction* quit = itemTitled(status.statusMenu(), QStringLiteral("Quit Quillet"));
    ASSERT_NE(quit, nullptr);
    EXPECT_EQ(quit->shortcut(), QKeySequence(QKeySequence::Quit));
    quit->trigger();
    EXPECT_EQ(quits, 1);
    // Once a spy connects to quitRequested, Quit emits the signal and no longer calls the handler,
    // so quits stays at 1.
    QSignalSpy quitRequested(&status, &StatusBarMenu::quitRequested);
    quit->trigger();
    EXPECT_EQ(quitRequested.size(), 1);
    EXPECT_EQ(quits, 1);
}

} // namespace
