#include "timerui/DatePicker.h"

#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/RunLoop.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include <utility>

// The caret blinks while the user works and rests after a while without input, as desktops that stop
// it do: a blinking caret repaints the large digits twice a second for as long as a window shows. The
// flash time is the application's, so one rest serves every picker; the last picker to go restores it.
class CaretRest final : public QObject
{
public:
    static std::shared_ptr<CaretRest> shared()
    {
        static std::weak_ptr<CaretRest> current;
        std::shared_ptr<CaretRest> rest = current.lock();
        if (!rest) {
            rest = std::make_shared<CaretRest>();
            current = rest;
        }
        return rest;
    }

    CaretRest()
        : m_flashTime(QApplication::cursorFlashTime())
    {
        qApp->installEventFilter(this);
        inputSeen();
    }

    ~CaretRest() override { QApplication::setCursorFlashTime(m_flashTime); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::Wheel:
        case QEvent::FocusIn:
        case QEvent::InputMethod:
            inputSeen();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void inputSeen()
    {
        if (QApplication::cursorFlashTime() != m_flashTime)
            QApplication::setCursorFlashTime(m_flashTime);
        // Input can reach a picker that outlives the services it was made with.
        if (const std::shared_ptr<RunLoop>& runLoop = Platform::services().runLoop)
            m_restTimer
                = runLoop->once(DatePicker::caretRestDelay, [] { QApplication::setCursorFlashTime(0); });
    }

    const int m_flashTime;
    std::unique_ptr<RunLoopTimer> m_restTimer;
};

DatePicker::DatePicker(QWidget* parent)
    : QDateTimeEdit(parent)
    , m_caretRest(CaretRest::shared())
{
    setDisplayFormat(QStringLiteral("HH:mm:ss"));
    setTimeSpec(Qt::LocalTime);
    // Stepping past midnight must not move the date the value carries.
    setWrapping(false);
    // Every value change that does not come from setDateValue is the user's.
    connect(this, &QDateTimeEdit::dateTimeChanged, this, [this] {
        if (!m_settingValue)
            Q_EMIT userChangedValue();
    });
    lineEdit()->installEventFilter(this);
}

DatePicker::~DatePicker() = default;

void DatePicker::stopFollowingOnEdit(const QEvent* event)
{
    if (!m_keepAtCurrentDate)
        return;
    switch (event->type()) {
    case QEvent::KeyPress:
        switch (static_cast<const QKeyEvent*>(event)->key()) {
        // Moving on, or Start by its default key, is no edit.
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_Meta:
            return;
        default:
            break;
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        break;
    default:
        return;
    }
    setKeepAtCurrentDate(false);
}

bool DatePicker::event(QEvent* event)
{
    // The arrows and the wheel reach the picker itself, keys the picker or its line edit.
    stopFollowingOnEdit(event);
    return QDateTimeEdit::event(event);
}

// A click leaves the caret inside a full two-digit field, where every typed digit is refused: the
// click selects the field instead, so typing replaces it and moves on to the next one.
bool DatePicker::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lineEdit())
        stopFollowingOnEdit(event);
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && !lineEdit()->hasSelectedText())
        setSelectedSection(currentSection());
    return QDateTimeEdit::eventFilter(watched, event);
}

QDateTime DatePicker::dateValue() const
{
    return dateTime();
}

void DatePicker::setDateValue(const QDateTime& value)
{
    const bool wasSetting = std::exchange(m_settingValue, true);
    setDateTime(value);
    m_settingValue = wasSetting;
}

void DatePicker::setKeepAtCurrentDate(bool keep)
{
    m_keepAtCurrentDate = keep;
    // Replacing the handle cancels a keep timer that still runs, so at most one follows the clock.
    m_keepTimer.reset();
    if (!keep)
        return;
    setDateValue(Platform::clock().now());
    m_keepTimer = Platform::runLoop().repeating(0.5, [this] { setDateValue(Platform::clock().now()); });
}
