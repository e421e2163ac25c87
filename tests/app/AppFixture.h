#pragma once

#include "TestPlatform.h"
#include "app/AppDelegate.h"
#include "app/AppUi.h"
#include "app/IntroWindowController.h"
#include "app/RestoreWindowController.h"
#include "app/StatusBarMenu.h"
#include "engine/SchedulerController.h"
#include "persistence/RecordStore.h"
#include "platform/DefaultsKeys.h"
#include "timerui/TimerUi.h"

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
        TimerUi::registerControllers(*platform.storyboard);
        AppUi::registerControllers(*platform.storyboard);
        platform.defaults->set(DefaultsKeys::secondsBeforeNotification, 30);
    }

    void launch()
    {
        delegate.applicationWillFinishLaunching();
        delegate.applicationDidFinishLaunching();
    }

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

    int cacheRecordCount() const { return RecordStore::open()->objects<SchedulerCache>().count(); }

    bool introductionShown() { return delegate.introductionWindowController()->window()->isVisible(); }

    static int visibleTimerWindows()
    {
        int visible = 0;
        for (const QWidget* window : QApplication::topLevelWidgets())
            visible += window->isVisible() && window->inherits("QMainWindow");
        return visible;
    }

    TestPlatform platform;
    SchedulerController registry;
    StatusBarMenu statusBarMenu;
    AppDelegate delegate { registry, statusBarMenu };
};
