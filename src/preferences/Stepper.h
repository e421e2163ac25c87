#pragma once

#include <QWidget>

class QToolButton;

// Two small arrow buttons that step an integer within a range; the number is shown by a text field
// beside it.
class Stepper : public QWidget
{
    Q_OBJECT

public:
    explicit Stepper(QWidget* parent = nullptr);

    int minValue() const { return m_minValue; }
    int maxValue() const { return m_maxValue; }
    int increment() const { return m_increment; }
    void setRange(int minValue, int maxValue);
    void setIncrement(int increment) { m_increment = increment; }

    int integerValue() const { return m_value; }
    // Held within the range.
    void setIntegerValue(int value);

    QToolButton* upButton() const { return m_up; }
    QToolButton* downButton() const { return m_down; }

Q_SIGNALS:
    // Only when the user clicks.
    void stepped();

private:
    void step(int direction);

    QToolButton* m_up;
    QToolButton* m_down;
    int m_minValue = 0;
    int m_maxValue = 100;
    int m_increment = 1;
    int m_value = 0;
};
