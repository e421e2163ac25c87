/*
 * Builds the introduction panel and fades its parts in, one step after another. The constructor
 * lays out the picture, heading, subtitle and two buttons, gives each a zero-opacity effect and
 * groups those effects into four steps. A show not made by the system turns the new-timer commands
 * off, resets every effect to zero and starts step 0. One repeating run-loop timer, made once and
 * shared by all steps, raises the current step's opacity with elapsed time and moves on when it
 * reaches 1. Hiding, other than by the system, stops the fade and turns the commands back on.
 */
#include "app/IntroViewController.h"

#include "platform/DefaultsKeys.h"
#include "platform/Platform.h"
#include "platform/RunLoop.h"
#include "platform/UserDefaults.h"
#include "scripts/GlobalActions.h"
#include "timerui/TimerUiIcons.h"
#include "timerui/TimerWindows.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Often enough for a smooth fade, few enough for a quiet machine.
constexpr double fadeTick = 1.0 / 25.0;

// The widget becomes the effect's parent; the returned effect is what the fade steps drive.
QGraphicsOpacityEffect* transparent(QWidget* part)
{
    auto* effect = new QGraphicsOpacityEffect(part);
    effect->setOpacity(0.0);
    part->setGraphicsEffect(effect);
    return effect;
}

} // namespace

IntroViewController::IntroViewController(TimerWindows& windows)
    : m_windows(windows)
    , m_image(new QLabel(this))
    , m_title(new QLabel(tr("Welcome to Quillet", "Introduction"), this))
    , m_subtitle(new QLabel(tr("Shut down, restart, sleep or log out after a countdown, at a clock time, "
                               "again and again, or on chosen days; or run one of your scripts.",
                                "Introduction"),
          this))
    , m_documentationButton(new QPushButton(tr("User Guide", "Introduction"), this))
    , m_beginButton(new QPushButton(tr("Begin", "Introduction"), this))
{
    constexpr int pictureSide = 128;
    m_image->setPixmap(TimerUiIcons::neutralIcon(QStringLiteral("introduction"))
                           .pixmap(QSize(pictureSide, pictureSide), devicePixelRatioF()));
    m_image->setAlignment(Qt::AlignCenter);
    m_image->setAccessibleName(tr("Quillet", "Introduction"));
    m_image->setAccessibleDescription(
        tr("An hourglass with a power button: Quillet's picture", "Introduction"));
    QFont heading = m_title->font();
    heading.setPointSizeF(heading.pointSizeF() * 1.6);
    heading.setBold(true);
    m_title->setFont(heading);
    m_title->setAlignment(Qt::AlignCenter);
    m_subtitle->setAlignment(Qt::AlignCenter);
    m_subtitle->setWordWrap(true);
    m_beginButton->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_documentationButton);
    buttons->addWidget(m_beginButton);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(32, 32, 32, 24);
    layout->setSpacing(12);
    layout->addWidget(m_image);
    layout->addWidget(m_title);
    layout->addWidget(m_subtitle);
    layout->addSpacing(12);
    layout->addLayout(buttons);
    setFixedWidth(440);

    // Show order: picture, then heading and subtitle together, then the guide button, then Begin;
    // at stepSeconds of 1 the fade lasts about four seconds.
    m_steps = {
        Step { { transparent(m_image) } },
        Step { { transparent(m_title), transparent(m_subtitle) } },
        Step { { transparent(m_documentationButton) } },
        Step { { transparent(m_beginButton) } },
    };

    connect(m_beginButton, &QPushButton::clicked, this, &IntroViewController::begin);
    connect(m_documentationButton, &QPushButton::clicked, this, &IntroViewController::openDocumentation);
}

IntroViewController::~IntroViewController() = default;

double IntroViewController::opacity(const QWidget* part) const
{
    // A widget without an opacity effect counts as fully shown.
    const auto* effect = qobject_cast<const QGraphicsOpacityEffect*>(part->graphicsEffect());
    return effect ? effect->opacity() : 1.0;
}

void IntroViewController::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A window coming back from the task bar is shown again by the system: no new fade then.
    if (!event->spontaneous())
        viewWillAppear();
}

void IntroViewController::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QWidget::keyPressEvent(event);
        return;
    }
    // A focused, visible push button takes the press; no focus, or focus on anything else, falls
    // back to Begin.
    auto* focused = qobject_cast<QPushButton*>(focusWidget());
    (focused && focused->isVisible() ? focused : m_beginButton)->click();
}

void IntroViewController::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (event->spontaneous())
        return;
    stopFading();
    // Closed by Begin or by the window's own button: the commands come back either way.
    m_windows.setNewTimerCommandsEnabled(true);
}

void IntroViewController::viewWillAppear()
{
    // Turned off before the fade begins; hideEvent turns them on again.
    m_windows.setNewTimerCommandsEnabled(false);
    // Every part goes back to 0, so a second showing fades from the start rather than from where
    // the last one stopped.
    for (const Step& step : m_steps) {
        for (QGraphicsOpacityEffect* part : step.parts)
            part->setOpacity(0.0);
    }
    m_beginButton->setFocus();
    startStep(0);
}

void IntroViewController::startStep(size_t step)
{
    m_step = step;
    // Past the last step, index 4, the timer is released and every part stays at opacity 1.
    if (m_step >= m_steps.size()) {
        stopFading();
        return;
    }
    m_stepStart = Platform::now().toMSecsSinceEpoch();
    // Made only once: later steps only move m_step and m_stepStart, which the callback reads on
    // each tick.
    if (!m_fadeTimer) {
        m_fadeTimer = Platform::runLoop().repeating(fadeTick, [this] {
            // Example: 500 ms into a step gives 0.5 s, so progress 0.5; a late tick past one
            // second is clamped to 1.
            const double elapsed = double(Platform::now().toMSecsSinceEpoch() - m_stepStart) / 1000.0;
            const double progress = std::clamp(elapsed / stepSeconds, 0.0, 1.0);
            for (QGraphicsOpacityEffect* part : m_steps[m_step].parts)
                part->setOpacity(progress);
            if (progress >= 1.0)
                startStep(m_step + 1);
        });
    }
}

void IntroViewController::stopFading()
{
    m_fadeTimer.reset();
}

void IntroViewController::begin()
{
    stopFading();
    // Closing hides this view, whose hideEvent turns the new-timer commands back on before the
    // first timer window is asked for.
    window()->close();
    m_windows.newTimer();
    // The flag is set here; a close by the window's own button does not pass through this method.
    Platform::defaults().set(DefaultsKeys::alreadyLaunched, true);
}

QUrl IntroViewController::guideUrl()
{
    return GlobalActions::guideUrl();
}

void IntroViewController::openDocumentation()
{
    // As the Help menu: an alert with the path when no program takes it.
    GlobalActions::openGuide();
}
