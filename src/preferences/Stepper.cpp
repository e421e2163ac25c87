/*
 * Two stacked arrow buttons move an integer by the increment, clamped to [min, max], and emit
 * stepped after each click.
 */
#include "preferences/Stepper.h"

#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

Stepper::Stepper(QWidget* parent)
    : QWidget(parent)
    , m_up(new QToolButton(this))
    , m_down(new QToolButton(this))
{
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    m_up->setAccessibleName(tr("Increase", "Stepper"));
    m_down->setAccessibleName(tr("Decrease", "Stepper"));
    // Holding a button repeats its clicked signal, and each repeat is one step.
    m_up->setAutoRepeat(true);
    m_down->setAutoRepeat(true);
    for (QToolButton* button : { m_up, m_down })
        button->setFixedSize(20, 12);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_up);
    layout->addWidget(m_down);
    connect(m_up, &QToolButton::clicked, this, [this] { step(1); });
    connect(m_down, &QToolButton::clicked, this, [this] { step(-1); });
}

void Stepper::setRange(int minValue, int maxValue)
{
    m_minValue = minValue;
    // A maximum below the minimum is raised to it: setRange(10, 5) gives the range 10..10.
    m_maxValue = std::max(minValue, maxValue);
    // The current value is clamped again, so it stays inside the new range.
    setIntegerValue(m_value);
}

void Stepper::setIntegerValue(int value)
{
    m_value = std::clamp(value, m_minValue, m_maxValue);
}

void Stepper::step(int direction)
{
    setIntegerValue(m_value + direction * m_increment);
    // The signal is emitted even when clamping left the value unchanged, for example a click on up
    // at the maximum.
    Q_EMIT stepped();
}
