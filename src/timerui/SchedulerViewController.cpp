#include "timerui/SchedulerViewController.h"

#include "engine/ExecutionDate.h"
#include "engine/ProgramEndTrigger.h"
#include "engine/Scheduler.h"
#include "engine/SchedulerController.h"
#include "engine/UserNotification.h"
#include "platform/Alerts.h"
#include "platform/Clock.h"
#include "platform/DateComponentsFormatter.h"
#include "platform/DefaultsKeys.h"
#include "platform/Log.h"
#include "platform/MenuOperations.h"
#include "platform/Platform.h"
#include "platform/UserDefaults.h"
#include "timerui/DailySelectorViewController.h"
#include "timerui/DatePicker.h"
#include "timerui/FavoriteScriptsMenu.h"
#include "timerui/ProgramPicker.h"
#include "timerui/SchedulerWindowController.h"
#include "timerui/SegmentedControl.h"
#include "timerui/TimerUiIcons.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr double modeLabelInterval = 1.0;
constexpr double countdownInterval = 0.5;
constexpr double failsafeInterval = 10.0;
constexpr int failsafeGrace = 2;
constexpr int scriptManagerItemTag = 0;

// Monday first, as the days are said.
constexpr TimerDaily week[] = { TimerDaily::monday, TimerDaily::tuesday, TimerDaily::wednesday,
    TimerDaily::thursday, TimerDaily::friday, TimerDaily::saturday, TimerDaily::sunday };

} // namespace

SchedulerViewController::SchedulerViewController(QWidget* parent)
    : QWidget(parent)
    , m_timePicker(new DatePicker(this))
    , m_programPicker(new ProgramPicker(this))
    , m_actionMenu(
          new SegmentedControl(ActionSegments::segmentCount(), SegmentedControl::Tracking::SelectOne, this))
    , m_startButton(new QPushButton(this))
    , m_modeLabel(new QPushButton(this))
    , m_customActionMenu(new QMenu(this))
{
    // viewDidLoad
    m_timePicker->setLocale(QLocale(QStringLiteral("en_GB")));
    QFont pickerFont = m_timePicker->font();
    pickerFont.setPointSizeF(pickerFont.pointSizeF() * 2.2);
    m_timePicker->setFont(pickerFont);
    m_timePicker->setAlignment(Qt::AlignCenter);
    m_timePicker->setAccessibleName(tr("Time", "Time picker"));
    m_timePicker->setAccessibleDescription(tr("Hours, minutes and seconds", "Time picker"));
    m_timePicker->setDateValue(startOfToday());

    const int lastSegment = m_actionMenu->segmentCount() - 1;
    ActionSegments::setUp(*m_actionMenu);
    m_actionMenu->setAccessibleName(tr("Action", "Action selector"));
    m_actionMenu->setToolTip(lastSegmentToolTip(), lastSegment);
    m_actionMenu->setMenu(m_customActionMenu, lastSegment);
    m_actionMenu->setSelectedSegment(-1);

    // A command, never ticked: the segment itself names a script that is not in the menu.
    m_scriptManagerItem = m_customActionMenu->addAction(tr("Script Manager…", "Action selector"));
    MenuOperations::setTag(m_scriptManagerItem, scriptManagerItemTag);
    connect(m_scriptManagerItem, &QAction::triggered, this, [this] { openScriptManager(); });
    connect(m_customActionMenu, &QMenu::aboutToShow, this, [this] { menuWillOpen(); });
    connect(m_customActionMenu, &QMenu::aboutToHide, this, [this] { menuDidClose(); });

    m_modeLabel->setFlat(true);
    // Disabled only because it opens nothing outside Daily mode: it must still read as a label.
    QPalette labelPalette = m_modeLabel->palette();
    labelPalette.setColor(
        QPalette::Disabled, QPalette::ButtonText, labelPalette.color(QPalette::Active, QPalette::WindowText));
    m_modeLabel->setPalette(labelPalette);
    // Refreshed every second: at one size that fits every figure it shows (up to a week ahead in Daily
    // mode), a new text repaints the label alone instead of laying out the whole window again.
    for (const TimerMode mode : { TimerMode::Relative, TimerMode::Absolute }) {
        m_modeLabel->setText(label(mode, QStringLiteral("-888:88:88")));
        m_modeLabelSize = m_modeLabelSize.expandedTo(m_modeLabel->sizeHint());
    }
    m_modeLabel->setFixedSize(m_modeLabelSize);
    m_modeLabel->setText(label(TimerMode::Relative, QStringLiteral("00:00:00")));
    m_modeLabel->setEnabled(false);
    m_startButton->setText(tr("Start", "Start button"));
    m_modeLabel->setAccessibleDescription(tr("When the action runs", "Mode label"));
    m_startButton->setDefault(true);
    m_startButton->setEnabled(false);

    connect(m_timePicker, &DatePicker::userChangedValue, this, [this] { setCountDownTimer(); });
    connect(m_actionMenu, &SegmentedControl::activated, this,
        [this](int segment) { actionMainSelector(segment); });
    connect(m_startButton, &QPushButton::clicked, this, [this] { startButtonClicked(); });
    connect(m_modeLabel, &QPushButton::clicked, this, [this] { openDailySelector(); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 16);
    layout->setSpacing(8);
    layout->addWidget(m_timePicker);
    layout->addWidget(m_programPicker);
    m_programPicker->hide();
    connect(m_programPicker, &ProgramPicker::chosenChanged, this, [this] { render(); });
    layout->addWidget(m_modeLabel, 0, Qt::AlignHCenter);
    layout->addWidget(m_actionMenu, 0, Qt::AlignHCenter);
    layout->addWidget(m_startButton);
}

SchedulerViewController::~SchedulerViewController()
{
    if (m_scheduler && m_scheduler->delegate() == this)
        m_scheduler->setDelegate(nullptr);
}

void SchedulerViewController::setScheduler(std::shared_ptr<Scheduler> scheduler)
{
    if (m_scheduler && m_scheduler->delegate() == this)
        m_scheduler->setDelegate(nullptr);
    m_scheduler = std::move(scheduler);
    m_scheduler->setDelegate(this);
    m_shown = {};
    render();
}

QString SchedulerViewController::label(TimerMode mode, const QString& figure)
{
    return isCountdownMode(mode) ? tr("At %1", "Mode label: the clock time when the action runs").arg(figure)
                                 : tr("In %1", "Mode label: the time left until the action runs").arg(figure);
}

TimerSpec SchedulerViewController::pickedSpec() const
{
    if (m_scheduler->mode() == TimerMode::ProgramEnd) {
        TimerSpec timerSpec;
        timerSpec.mode = TimerMode::ProgramEnd;
        timerSpec.program = m_programPicker->chosen();
        return timerSpec;
    }
    return TimerSpec::picked(m_scheduler->mode(), m_timePicker->dateValue().time(), m_scheduler->days());
}

QDateTime SchedulerViewController::startOfToday() const
{
    return QDateTime(Platform::now().date(), QTime(0, 0));
}

void SchedulerViewController::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        || (event->modifiers() & ~Qt::KeypadModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (auto* focused = qobject_cast<QAbstractButton*>(focusWidget()); focused && focused != m_startButton) {
        focused->click();
        return;
    }
    if (m_startButton->isEnabled() && m_scheduler && !m_scheduler->isRunning())
        m_startButton->click();
}

void SchedulerViewController::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    render();
}

void SchedulerViewController::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Nothing to show while hidden: an idle program with closed windows wakes only for its timers. A
    // run missed meanwhile is the execution check's to report, a minute late at most.
    render();
}

void SchedulerViewController::timerDidChange()
{
    render();
}

void SchedulerViewController::render()
{
    if (!m_scheduler)
        return;
    const Scheduler& timer = *m_scheduler;
    const bool running = timer.isRunning();
    const Shown before = m_shown;
    m_shown = { true, running, timer.mode(), timer.actionType() };

    renderPicker(before);
    renderProgramPicker(before);
    m_startButton->setText(running ? tr("Stop", "Start button") : tr("Start", "Start button"));
    m_startButton->setEnabled(running || timer.canStart(pickedSpec()));
    if (m_window) {
        m_window->setModeButtonEnabled(!running);
        m_window->setModeImage(timer.mode());
    }
    renderModeLabel();
    if (!before.rendered || before.action != m_shown.action)
        renderActionSelector();
    renderRefreshTimers();
}

void SchedulerViewController::renderPicker(const Shown& before)
{
    const Scheduler& timer = *m_scheduler;
    const TimerMode mode = timer.mode();
    if (timer.isRunning()) {
        m_timePicker->setKeepAtCurrentDate(false);
        if (const std::optional<QDateTime>& executeAt = timer.executeAt()) {
            m_timePicker->setDateValue(isCountdownMode(mode)
                    ? startOfToday().addMSecs(Platform::now().msecsTo(*executeAt))
                    : *executeAt);
        }
        return;
    }
    // Stopped, the picker holds what the user sets; only a new mode or the end of a run changes it.
    if (!before.rendered || before.mode != mode) {
        m_timePicker->setDateValue(startOfToday());
        // In Absolute mode it follows the clock until the user takes over.
        m_timePicker->setKeepAtCurrentDate(mode == TimerMode::Absolute);
    } else if (before.running) {
        // A run that ended by itself leaves a countdown at no time and a clock time at its time; one
        // stopped by the user keeps the time left, which Start then runs for.
        if (!timer.stoppedByUser()) {
            if (isCountdownMode(mode))
                m_timePicker->setDateValue(startOfToday());
            else if (mode == TimerMode::Daily && timer.clockTime())
                m_timePicker->setDateValue(QDateTime(Platform::now().date(), *timer.clockTime()));
            else
                m_timePicker->setDateValue(
                    QDateTime(Platform::now().date(), m_timePicker->dateValue().time()));
        }
        m_timePicker->setKeepAtCurrentDate(mode == TimerMode::Absolute);
    }
}

void SchedulerViewController::renderModeLabel()
{
    const Scheduler& timer = *m_scheduler;
    // Stopped, the figure is what Start would give; the timer keeps its own dates until then.
    const std::optional<QDateTime> executeAt
        = timer.isRunning() ? timer.executeAt() : ExecutionDate::next(pickedSpec(), Platform::now());
    QString figure = QStringLiteral("00:00:00");
    if (executeAt) {
        if (isCountdownMode(timer.mode()))
            figure = QLocale().toString(*executeAt, QStringLiteral("HH:mm:ss"));
        else
            figure = DateComponentsFormatter::durationText(Platform::now().msecsTo(*executeAt) / 1000.0);
    }
    m_modeLabel->setText(label(timer.mode(), figure));
    if (timer.mode() == TimerMode::ProgramEnd && !executeAt)
        m_modeLabel->setText(programModeLabel());
    const bool daily = timer.mode() == TimerMode::Daily;
    m_modeLabel->setEnabled(daily);
    // In Daily mode it opens the days: it reads as a link, and says the days it runs on.
    if (m_modeLabel->font().underline() != daily) {
        QFont font = m_modeLabel->font();
        font.setUnderline(daily);
        m_modeLabel->setFont(font);
        m_modeLabel->setCursor(daily ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    // "every day" takes no "on".
    const QString daysToolTip = isEveryDay(timer.days())
        ? tr("Runs every day", "Mode label")
        : tr("Runs on %1", "Mode label").arg(daysText(timer.days()));
    m_modeLabel->setToolTip(daily ? daysToolTip : QString());
}

QString SchedulerViewController::lastSegmentToolTip()
{
    return tr("Log Out, or click again for more actions and scripts", "Action selector");
}

QString SchedulerViewController::daysText(const TimerDays& days)
{
    auto on = [&days](TimerDaily day) { return isSelected(days, day); };
    auto name = [](TimerDaily day) {
        // Qt counts Monday as 1 and Sunday as 7.
        return QLocale().dayName(day == TimerDaily::sunday ? 7 : timerDailyIndex(day), QLocale::ShortFormat);
    };
    if (isEveryDay(days))
        return tr("every day", "Mode label");
    QStringList parts;
    for (int first = 0; first < 7;) {
        if (!on(week[first])) {
            ++first;
            continue;
        }
        int last = first;
        while (last + 1 < 7 && on(week[last + 1]))
            ++last;
        // Three days or more in a row read as a range.
        if (last - first >= 2)
            parts << name(week[first]) + QChar(0x2013) + name(week[last]);
        else
            for (int day = first; day <= last; ++day)
                parts << name(week[day]);
        first = last + 1;
    }
    return parts.join(QStringLiteral(", "));
}

void SchedulerViewController::renderProgramPicker(const Shown& before)
{
    const Scheduler& timer = *m_scheduler;
    const bool programMode = timer.mode() == TimerMode::ProgramEnd;
    m_programPicker->showWatched(timer.isRunning() ? timer.timerSpec().program : std::nullopt);
    if (before.rendered && (before.mode == TimerMode::ProgramEnd) == programMode)
        return;
    m_timePicker->setVisible(!programMode);
    m_programPicker->setVisible(programMode);
    // Its texts name a program: as wide as the list.
    if (programMode)
        m_modeLabel->setFixedSize(m_programPicker->sizeHint().width(), m_modeLabelSize.height());
    else
        m_modeLabel->setFixedSize(m_modeLabelSize);
    if (m_window)
        m_window->fitWindowToContent();
}

QString SchedulerViewController::programModeLabel() const
{
    const std::optional<WatchedProgram> program
        = m_scheduler->isRunning() ? m_scheduler->timerSpec().program : m_programPicker->chosen();
    if (program)
        return ProgramEndTrigger::labelText(*program);
    if (const std::optional<WatchedProgram>& ended = m_programPicker->endedChoice())
        return tr("%1 has ended", "Mode label").arg(ProgramEndTrigger::programText(*ended));
    return tr("Choose the program to wait for", "Mode label");
}

void SchedulerViewController::renderActionSelector()
{
    const std::optional<ActionsList>& action = m_scheduler->actionType();
    const int lastSegment = m_actionMenu->segmentCount() - 1;
    const QString name = ActionSegments::lastSegmentName(action);
    const QString shownBefore = m_actionMenu->labelForSegment(lastSegment);
    if (action && action->isScript()) {
        // The script's name in place of the image, elided to the widest built-in segment's text: the
        // window grows by little, and no more for a long name.
        const QFontMetrics metrics = m_actionMenu->buttonForSegment(lastSegment)->fontMetrics();
        int room = 0;
        for (int segment = 0; segment < lastSegment; ++segment)
            room = std::max(room, metrics.horizontalAdvance(m_actionMenu->labelForSegment(segment)));
        m_actionMenu->setImage(QIcon(), lastSegment);
        m_actionMenu->setLabel(metrics.elidedText(name, Qt::ElideRight, room), lastSegment);
        m_actionMenu->setToolTip(name, lastSegment);
    } else {
        m_actionMenu->setLabel(QString(), lastSegment);
        m_actionMenu->setImage(TimerUiIcons::icon(ActionSegments::lastSegmentImage(action)), lastSegment);
        m_actionMenu->setToolTip(lastSegmentToolTip(), lastSegment);
    }
    // The window keeps a fixed size: without a refit a name would squeeze the other segments.
    if (m_window && m_actionMenu->labelForSegment(lastSegment) != shownBefore) {
        m_actionMenu->updateGeometry();
        m_window->fitWindowToContent();
    }
    m_actionMenu->setAccessibleName(name, lastSegment);
    if (!action) {
        m_actionMenu->setSelectedSegment(-1);
        return;
    }
    const int own = ActionSegments::segmentOfAction(*action);
    const int segment = own < 0 ? lastSegment : own;
    m_actionMenu->setSelectedSegment(segment);
    if (own >= 0)
        MenuOperations::allItemsStateTo(m_customActionMenu, 0);
    // The selector shows the timer's action as chosen: a click on the script segment then opens its menu
    // instead of choosing Log Out over the script.
    m_actionMenu->cell().takeAction(segment, m_actionMenu->menuForSegment(segment) != nullptr);
}

void SchedulerViewController::renderRefreshTimers()
{
    const bool visible = isVisible();
    const bool running = m_scheduler->isRunning();
    // A running countdown renders twice a second, the label with it; otherwise the label once a second.
    const bool countsDown = visible && running && isCountdownMode(m_scheduler->mode());
    if (!countsDown)
        m_countdownTimer.reset();
    else if (!m_countdownTimer)
        m_countdownTimer = Platform::runLoop().repeating(countdownInterval, [this] { render(); });
    if (!visible || countsDown)
        m_modeLabelTimer.reset();
    else if (!m_modeLabelTimer)
        m_modeLabelTimer = Platform::runLoop().repeating(modeLabelInterval, [this] { render(); });
    if (!visible || !running)
        m_failsafeTimer.reset();
    else if (!m_failsafeTimer)
        m_failsafeTimer = Platform::runLoop().repeating(failsafeInterval, [this] { failsafeTick(); });
}

void SchedulerViewController::actionMainSelector(int segment)
{
    m_scheduler->setActionType(ActionSegments::actionOfSegment(segment));
}

void SchedulerViewController::actionCustomSelector(const QString& scriptId)
{
    m_scheduler->setActionType(ActionsList::Script(scriptId));
}

void SchedulerViewController::didSelectScript(const ActionsList& action)
{
    m_scheduler->setActionType(action);
}

void SchedulerViewController::openScriptManager()
{
    m_scriptManagerPopover
        = ScriptManagerPopover::open(this, m_actionMenu->buttonForSegment(m_actionMenu->segmentCount() - 1));
}

void SchedulerViewController::openDailySelector()
{
    if (!m_scheduler || m_scheduler->mode() != TimerMode::Daily)
        return;
    if (m_dailySelector)
        m_dailySelector->deleteLater();
    m_dailySelector = new DailySelectorViewController(m_scheduler, this);
    m_dailySelector->setAttribute(Qt::WA_DeleteOnClose);
    m_dailySelector->showBelow(m_modeLabel, m_startButton);
}

void SchedulerViewController::setCountDownTimer()
{
    m_timePicker->setKeepAtCurrentDate(false);
    render();
}

void SchedulerViewController::startButtonClicked()
{
    Scheduler& timer = *m_scheduler;
    if (timer.isRunning()) {
        timer.stopWithUser(true);
        return;
    }
    const std::optional<ActionsList>& action = timer.actionType();
    const bool remind = action && action->builtIn() && action->builtIn()->remindsToSaveWork;
    if (remind && !Platform::defaults().get(DefaultsKeys::supressInterruptionWarning)) {
        AlertContent content;
        content.style = AlertContent::Style::Informational;
        content.messageText = QCoreApplication::translate(
            "SchedulerViewController", "Quit all applications", "Alert - Window");
        content.informativeText = QCoreApplication::translate("SchedulerViewController",
            "Quit all unnecessary applications and save all documents, so that nothing interrupts the action "
            "“%1”.",
            "Alert - Window")
                                      .arg(action->displayName());
        content.showsSuppressionButton = true;
        const AlertResponse response = Platform::alerts().make(content)->runModal();
        if (response.suppressionChecked)
            Platform::defaults().set(DefaultsKeys::supressInterruptionWarning, true);
    }
    if (auto started = timer.start(pickedSpec()); !started)
        Log::system(started.error().localizedDescription());
}

void SchedulerViewController::failsafeTick()
{
    const std::optional<QDateTime>& executeAt = m_scheduler->executeAt();
    // A running timer has its armed action. The execution check may run a due timer up to a second
    // late when the event loop stalls: only a run clearly past is missed.
    if (!executeAt || *executeAt >= Platform::now().addSecs(-failsafeGrace) || !m_scheduler->action())
        return;
    // A run whose warning the stalled process never posted is warned and moved, as the check does.
    if (*executeAt >= Platform::now().addSecs(-qint64(SchedulerController::missedRunAfter))
        && m_scheduler->holdForWarning())
        return;
    const QString name = m_scheduler->action()->action.displayName();
    m_failsafeNotification
        = UserNotification::make(QStringLiteral("Quillet"), SchedulerController::missedRunText(name));
    m_failsafeNotification->scheduleInternallyAt(Platform::now());
    m_scheduler->finishRun(false);
}

void SchedulerViewController::menuWillOpen()
{
    const std::optional<ActionsList>& current = m_scheduler->actionType();
    std::optional<QString> currentScript;
    if (current && current->isScript())
        currentScript = current->scriptId();
    FavoriteScriptsMenu::fill(
        m_customActionMenu, [this](const QString& id) { actionCustomSelector(id); }, currentScript);
    ActionSegments::addMenuKinds(
        m_customActionMenu, [this](const ActionsList& action) { m_scheduler->setActionType(action); },
        current);
}

void SchedulerViewController::menuDidClose()
{
    FavoriteScriptsMenu::clearLater(m_customActionMenu);
}
