/*
 * Builds the application's objects as members, each on the ones declared before it: a fake
 * platform, the timer registry, its windows, the status menu over the windows, and the delegate
 * over all three. The constructor registers the app's controllers and sets the notification lead
 * before any test runs. The helpers launch through the run loop, seed timer records in the store,
 * and read back what the store holds and which windows show.
 */
#pragma once

#include "TestPlatform.h"
#include "Timers.h"
#include "app/AppDelegate.h"
#include "app/AppUi.h"
#include "app/IntroWindowController.h"
#include "app/RestoreWindowController.h"
#include "app/StatusBarMenu.h"
#include "engine/SchedulerController.h"
#include "persistence/RecordStore.h"
#include "platform/DefaultsKeys.h"
#include "timerui/SchedulerWindowController.h"
#include "timerui/TimerWindows.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

// The application's top-level objects on fakes and virtual time, with the real timer and running-timers
// windows, offscreen.
class AppTest : public testing::Test
{
protected:
    AppTest()
    {
        // The storyboard can only build controllers registered with it, so this comes before the
        // delegate or a test asks for any window.
        AppUi::registerControllers(*platform.storyboard, windows);
        platform.defaults->set(DefaultsKeys::secondsBeforeNotification, 30);
    }

    // The launch, and the restore offer that follows it from the event loop.
    void launch()
    {
        delegate.applicationWillFinishLaunching();
        delegate.applicationDidFinishLaunching();
        platform.runLoop->runDue();
    }

    // The defaults give a record with action 2 that started an hour before the fake clock's now;
    // the record is returned even when the write fails, and the EXPECT only marks the test failed.
    SchedulerCache addRecord(int mode, const QDateTime& executeAt, double length = 0,
        const QString& days = {}, int action = 2, const QString& idScript = {})
    {
        SchedulerCache record;
        record.mode = mode;
        record.executeAt = executeAt;
        record.startedAt = platform.now().addSecs(-3600);
        record.length = length;
        record.days = days;
        record.action = action;
        record.idScript = idScript;
        auto store = RecordStore::open();
        EXPECT_TRUE(store && store->write([&](RecordWrite& write) { write.add(record); }));
        return record;
    }

    // The store is opened afresh for each count, so the count reflects what was written, whoever
    // wrote it.
    int cacheRecordCount() const { return RecordStore::open()->objects<SchedulerCache>().count(); }

    bool introductionShown() { return delegate.introductionWindowController()->window()->isVisible(); }

    // Only visible QMainWindow top-levels are counted, so alerts, the introduction or a plain
    // QWidget never add to the count; each bool adds 0 or 1.
    static int visibleTimerWindows()
    {
        int visible = 0;
        for (const QWidget* window : QApplication::topLevelWidgets())
            visible += window->isVisible() && window->inherits("QMainWindow");
        return visible;
    }

    bool windowShown(const std::shared_ptr<Scheduler>& timer) const
    {
        // The lookup is null for a timer that has no window, and then the answer is false.
        SchedulerWindowController* window = windows.windowOf(timer->id());
        return window && window->isWindowVisible();
    }

    // Members are built in this order and destroyed in reverse, so the delegate goes first and
    // each object outlives whatever holds a reference to it.
    TestPlatform platform;
    SchedulerController registry;
    TimerWindows windows { registry };
    StatusBarMenu statusBarMenu { windows };
    AppDelegate delegate { registry, statusBarMenu, windows };
};
