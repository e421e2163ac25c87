#pragma once

#include "TestPlatform.h"
#include "Timers.h"
#include "engine/ExecutionDate.h"
#include "engine/Scheduler.h"
#include "engine/SchedulerController.h"
#include "engine/SchedulerStateDelegate.h"
#include "persistence/RecordStore.h"
#include "platform/DefaultsKeys.h"

#include <gtest/gtest.h>

#include <memory>

// Stands in for the timer view: records what the timer shows each time it tells of a change, as
// "running 2 Sleep" (the run's number and action) or "stopped by user Sleep".
class RecordingView final : public SchedulerStateDelegate
{
public:
    explicit RecordingView(std::shared_ptr<Scheduler> scheduler)
        : m_scheduler(std::move(scheduler))
    {
        m_scheduler->setDelegate(this);
    }
    ~RecordingView() override { m_scheduler->setDelegate(nullptr); }

    void timerDidChange() override
    {
        const QString action = m_scheduler->actionType() ? m_scheduler->actionType()->caseName() : QString();
        if (m_scheduler->isRunning())
            events << QStringLiteral("running %1 %2").arg(m_scheduler->run()).arg(action);
        else
            events << (m_scheduler->stoppedByUser() ? QStringLiteral("stopped by user ")
                                                    : QStringLiteral("stopped "))
                    + action;
    }

    QStringList events;

private:
    std::shared_ptr<Scheduler> m_scheduler;
};

class EngineTest : public testing::Test
{
protected:
    EngineTest() { platform.defaults->set(DefaultsKeys::secondsBeforeNotification, 30); }

    // A started timer, as the start button makes one: the picker's length as its `TimerSpec`, then start.
    std::shared_ptr<Scheduler> startCountdown(
        TimerMode mode, double length, ActionsList action = ActionsList::Sleep(), const QString& id = {})
    {
        auto timer = registry.createScheduler(mode, action, id);
        EXPECT_TRUE(timer->start(countdownSpec(mode, length)).hasValue());
        return timer;
    }

    QList<SchedulerCache> cacheRecords() const
    {
        auto store = RecordStore::open();
        EXPECT_TRUE(store.hasValue());
        return store->objects<SchedulerCache>().toList();
    }

    int shownNotifications() const { return int(platform.notifications->shown.size()); }

    TestPlatform platform;
    SchedulerController registry;
};
