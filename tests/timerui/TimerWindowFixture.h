/*
 * Builds real timer windows, offscreen, through a TimerWindows set over a SchedulerController
 * registry, with TestPlatform supplying virtual time and defaults. open asks the windows set for a
 * new timer, then finds that timer's window by id and returns the timer with its window and view
 * controllers. windowOf and windowShown look windows up the same way. type, click and chooseAction
 * drive the widgets with QTest input, as a user would.
 */
#pragma once

#include "TestPlatform.h"
#include "Timers.h"
#include "engine/Scheduler.h"
#include "engine/SchedulerController.h"
#include "platform/DefaultsKeys.h"
#include "timerui/DatePicker.h"
#include "timerui/SchedulerViewController.h"
#include "timerui/SchedulerWindowController.h"
#include "timerui/SegmentedControl.h"
#include "timerui/TimerWindows.h"

#include <QAbstractButton>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

// Real timer windows, offscreen, on virtual time.
class TimerWindowTest : public testing::Test
{
protected:
    // A warning lead of 30 seconds makes a 60-second countdown warn after 30 virtual seconds.
    TimerWindowTest() { platform.defaults->set(DefaultsKeys::secondsBeforeNotification, 30); }

    struct Window
    {
        std::shared_ptr<Scheduler> timer;
        SchedulerWindowController* controller;
        SchedulerViewController* view;
    };

    // With std::nullopt, newTimer picks the mode.
    Window open(std::optional<TimerMode> mode = std::nullopt)
    {
        auto timer = windows.newTimer(mode);
        SchedulerWindowController* controller = windows.windowOf(timer->id());
        return { timer, controller, controller->viewController() };
    }

    // The window of a timer that has one, or nothing.
    SchedulerWindowController* windowOf(const std::shared_ptr<Scheduler>& timer) const
    {
        return windows.windowOf(timer->id());
    }
    bool windowShown(const std::shared_ptr<Scheduler>& timer) const
    {
        SchedulerWindowController* window = windowOf(timer);
        // No window counts as not shown, so a timer started without one reads false.
        return window && window->isWindowVisible();
    }

    // Types the time into the picker as the user would, section by section.
    static void type(DatePicker* picker, const QTime& time)
    {
        // Hour, minute, then second, each typed as two zero-padded digits: 0:10:00 becomes "00",
        // "10", "00".
        const std::pair<QDateTimeEdit::Section, int> sections[]
            = { { QDateTimeEdit::HourSection, time.hour() }, { QDateTimeEdit::MinuteSection, time.minute() },
                  { QDateTimeEdit::SecondSection, time.second() } };
        for (const auto& [section, value] : sections) {
            picker->setSelectedSection(section);
            QTest::keyClicks(picker, QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')));
        }
    }

    static void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    static void chooseAction(const Window& window, int segment)
    {
        click(window.view->actionMenu()->buttonForSegment(segment));
    }

    static QString modeLabel(const Window& window) { return window.view->modeLabel()->text(); }
    static QString picker(const Window& window) { return window.view->timePicker()->text(); }

    // at(QTime(7, 45), 1) is the day after the platform's default start, at 07:45.
    QDateTime at(const QTime& time, int daysAhead = 0) const
    {
        return QDateTime(TestPlatform::defaultStart().date().addDays(daysAhead), time);
    }

    TestPlatform platform;
    SchedulerController registry;
    // Built from registry, so registry must stay declared above it.
    TimerWindows windows { registry };
};
