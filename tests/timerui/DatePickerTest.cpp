#include "timerui/DatePicker.h"

#include "TestPlatform.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>

namespace {

class DatePickerTest : public testing::Test
{
protected:
    TestPlatform platform;
    DatePicker picker;
    QSignalSpy userChanges { &picker, &DatePicker::userChangedValue };
};

TEST_F(DatePickerTest, KeepAtCurrentDateFollowsTheClockUntilSwitchedOffEvenWhenSetTwice)
{
    picker.setDateValue(platform.now().addDays(-3));
    picker.setKeepAtCurrentDate(true);
    EXPECT_EQ(picker.dateValue(), platform.now());
    platform.advance(1.0);
    EXPECT_EQ(picker.dateValue(), platform.now());

    picker.setKeepAtCurrentDate(true);
    platform.advance(10.0);
    EXPECT_EQ(picker.dateValue(), platform.now());

    picker.setKeepAtCurrentDate(false);
    const QDateTime stoppedAt = picker.dateValue();
    platform.advance(60.0);
    EXPECT_FALSE(picker.keepAtCurrentDate());
    EXPECT_EQ(picker.dateValue(), stoppedAt);
    EXPECT_EQ(platform.runLoop->pendingCount(), 0);
    EXPECT_EQ(userChanges.count(), 0);
}

TEST_F(DatePickerTest, OnlyTheUsersChangesAreReported)
{
    const QDateTime tomorrowAtTen(platform.now().date().addDays(1), QTime(10, 0, 0));
    picker.setLocale(QLocale(QStringLiteral("en_GB")));
    picker.setDateValue(tomorrowAtTen);
    picker.setKeepAtCurrentDate(true);
    platform.advance(2.0);
    picker.setKeepAtCurrentDate(false);
    picker.setDateValue(tomorrowAtTen);
    EXPECT_EQ(userChanges.count(), 0);
    EXPECT_EQ(picker.text(), QStringLiteral("10:00:00"));

    // Stepping changes the shown time and keeps the date the value carries.
    QTest::keyClick(&picker, Qt::Key_Up);
    EXPECT_EQ(userChanges.count(), 1);
    EXPECT_EQ(picker.dateValue(), tomorrowAtTen.addSecs(3600));

    picker.setSelectedSection(QDateTimeEdit::MinuteSection);
    QTest::keyClicks(&picker, QStringLiteral("45"));
    EXPECT_GE(userChanges.count(), 2);
    EXPECT_EQ(picker.dateValue(), QDateTime(tomorrowAtTen.date(), QTime(11, 45, 0)));
}

// A countdown set to 00:00:00 must not jump to 23 hours, nor a clock time move to another day.
TEST_F(DatePickerTest, SteppingStopsAtTheEndsOfTheDay)
{
    const struct
    {
        QTime time;
        Qt::Key key;
    } cases[] = { { QTime(0, 0, 0), Qt::Key_Down }, { QTime(23, 30, 0), Qt::Key_Up } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time.toString().toStdString());
        const QDateTime value(platform.now().date(), c.time);
        picker.setDateValue(value);
        QTest::keyClick(&picker, c.key);
        EXPECT_EQ(picker.dateValue(), value);
    }
    EXPECT_EQ(userChanges.count(), 0);
}

// Typing after a single click replaces the field under it and goes on to the next field, as the README
// says; before, the caret sat inside the field and every digit was refused.
TEST_F(DatePickerTest, AClickSelectsTheFieldUnderItSoTypingReplacesIt)
{
    picker.setLocale(QLocale(QStringLiteral("en_GB")));
    QFont large = picker.font();
    large.setPointSize(28);
    picker.setFont(large);
    picker.resize(picker.sizeHint().width() + 40, picker.sizeHint().height());
    picker.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));
    auto* edit = picker.findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    const QDate today = platform.now().date();

    // Points inside each field: the middle of its two digits in the line edit.
    auto pointIn = [&](QDateTimeEdit::Section section) {
        picker.setSelectedSection(section);
        const int first = edit->selectionStart();
        edit->setCursorPosition(first);
        const int left = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
        edit->setCursorPosition(first + 2);
        const int right = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
        edit->deselect();
        return QPoint((left + right) / 2 + 1, edit->height() / 2);
    };
    const QPoint hour = pointIn(QDateTimeEdit::HourSection);
    const QPoint minute = pointIn(QDateTimeEdit::MinuteSection);
    const QPoint second = pointIn(QDateTimeEdit::SecondSection);

    const struct
    {
        QPoint at;
        QString typed;
        QTime expected;
    } cases[] = {
        { hour, QStringLiteral("07"), QTime(7, 0, 0) },
        { minute, QStringLiteral("45"), QTime(0, 45, 0) },
        { second, QStringLiteral("30"), QTime(0, 0, 30) },
        { hour, QStringLiteral("1230"), QTime(12, 30, 0) },
        { minute, QStringLiteral("0515"), QTime(0, 5, 15) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        picker.setDateValue(QDateTime(today, QTime(0, 0, 0)));
        picker.clearFocus();
        QTest::mouseClick(edit, Qt::LeftButton, {}, c.at);
        QTest::keyClicks(&picker, c.typed);
        EXPECT_EQ(picker.dateValue(), QDateTime(today, c.expected)) << picker.text().toStdString();
    }
    EXPECT_GE(userChanges.count(), 5);
}

// The half-second refresh of a picker that follows the clock overwrote the field being typed: Start then
// booked the current time, which means tomorrow. The first sign of an edit ends the following.
TEST_F(DatePickerTest, AnEditStopsFollowingTheClockBeforeTheRefreshCanOverwriteIt)
{
    picker.setLocale(QLocale(QStringLiteral("en_GB")));
    picker.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));
    auto* edit = picker.findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);

    // Typed at a person's pace, with the refresh between the keys.
    picker.setKeepAtCurrentDate(true);
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(4, edit->height() / 2));
    for (QChar digit : QStringLiteral("202230")) {
        QTest::keyClick(&picker, digit.toLatin1());
        platform.advance(0.12);
    }
    platform.advance(2.0);
    EXPECT_EQ(picker.text(), QStringLiteral("20:22:30"));
    EXPECT_FALSE(picker.keepAtCurrentDate());

    const struct
    {
        const char* what;
        std::function<void()> input;
        bool stops;
    } cases[] = {
        { "a digit", [&] { QTest::keyClick(edit, Qt::Key_5); }, true },
        { "an arrow key", [&] { QTest::keyClick(&picker, Qt::Key_Up); }, true },
        { "a click into a field", [&] { QTest::mousePress(edit, Qt::LeftButton, {}, QPoint(4, 4)); }, true },
        { "a wheel step",
            [&] {
                QWheelEvent wheel(QPointF(4, 4), picker.mapToGlobal(QPointF(4, 4)), QPoint(), QPoint(0, 120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(&picker, &wheel);
            },
            true },
        { "Tab", [&] { QTest::keyClick(edit, Qt::Key_Tab); }, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        picker.setKeepAtCurrentDate(true);
        c.input();
        QTest::mouseRelease(edit, Qt::LeftButton, {}, QPoint(4, 4));
        EXPECT_EQ(picker.keepAtCurrentDate(), !c.stops);
    }
}

// A blinking caret repaints the large digits twice a second for as long as a window shows.
TEST(CaretRestTest, TheCaretStopsBlinkingAfterTenSecondsWithoutInputAndBlinksAgainAtTheNext)
{
    TestPlatform platform;
    const int flashTime = QApplication::cursorFlashTime();
    ASSERT_GT(flashTime, 0);
    auto picker = std::make_unique<DatePicker>();
    QPushButton elsewhere;

    platform.advance(DatePicker::caretRestDelay - 1.0);
    QTest::keyClick(picker.get(), Qt::Key_Up);
    platform.advance(DatePicker::caretRestDelay - 1.0);
    EXPECT_EQ(QApplication::cursorFlashTime(), flashTime);
    platform.advance(2.0);
    EXPECT_EQ(QApplication::cursorFlashTime(), 0);

    // Any input of the application counts, not only the picker's.
    QTest::mouseClick(&elsewhere, Qt::LeftButton);
    EXPECT_EQ(QApplication::cursorFlashTime(), flashTime);
    platform.advance(DatePicker::caretRestDelay + 1.0);
    EXPECT_EQ(QApplication::cursorFlashTime(), 0);

    // The flash time is the application's: the last picker to go gives it back.
    picker.reset();
    EXPECT_EQ(QApplication::cursorFlashTime(), flashTime);
}

} // namespace
