#pragma once

#include <QDateTimeEdit>

#include <memory>

class CaretRest;
class RunLoopTimer;

// The time picker: shows hours, minutes and seconds of a full date and time. It can follow the
// current time until it is told to stop.
class DatePicker : public QDateTimeEdit
{
    Q_OBJECT

public:
    explicit DatePicker(QWidget* parent = nullptr);
    ~DatePicker() override;

    QDateTime dateValue() const;
    // Programmatic: sends no userChangedValue.
    void setDateValue(const QDateTime& value);

    // Seconds without input after which the caret stops blinking; it blinks again at the next input.
    static constexpr double caretRestDelay = 10.0;

    // While true the picker shows the current time, refreshed every half second, until the user begins
    // to edit it: a key, a click into it, a wheel or arrow step.
    bool keepAtCurrentDate() const { return m_keepAtCurrentDate; }
    void setKeepAtCurrentDate(bool keep);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

Q_SIGNALS:
    // The user changed the value, by typing or stepping.
    void userChangedValue();

private:
    // The refresh must not overwrite a field being typed, nor catch a step: the first sign of an edit
    // ends the following.
    void stopFollowingOnEdit(const QEvent* event);

    std::shared_ptr<CaretRest> m_caretRest;
    std::unique_ptr<RunLoopTimer> m_keepTimer;
    bool m_keepAtCurrentDate = false;
    bool m_settingValue = false;
};
