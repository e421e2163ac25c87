#include "timerui/SchedulerViewController.h"

#include "engine/ExecutionDate.h"
#include "engine/Scheduler.h"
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
#include "timerui/SchedulerWindowController.h"
#include "timerui/SegmentedControl.h"
#include "timerui/TimerUiIcons.h"

#include <QAction>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr double modeLabelInterval = 1.0;
constexpr double countdownInterval = 0.5;
constexpr double failsafeInterval = 10.0;
constexpr int failsafeGrace = 2;
constexpr int scriptManagerItemTag = 0;

} // namespace

SchedulerViewController::SchedulerViewController(QWidget* parent)
    : QWidget(parent)
    , m_timePicker(new DatePicker(this))
    , m_actionMenu(new SegmentedControl(segmentCount, SegmentedControl::Tracking::SelectOne, this))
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

    m_actionMenu->setLabel(tr("Shutdown", "Action selector"), 0);
    m_actionMenu->setLabel(tr("Restart", "Action selector"), 1);
    m_actionMenu->setLabel(tr("Sleep", "Action selector"), 2);
    m_actionMenu->setImage(TimerUiIcons::icon(QStringLiteral("logOut")), 3);
    m_actionMenu->setToolTip(tr("Log Out, or a script (click again)", "Action selector"), 3);
    m_actionMenu->setAccessibleName(tr("Log Out", "Action selector"), 3);
    m_actionMenu->setAccessibleName(tr("Action", "Action selector"));
    m_actionMenu->setMenu(m_customActionMenu, 3);
    m_actionMenu->setSelectedSegment(-1);

    m_scriptManagerItem = m_customActionMenu->addAction(tr("Script Manager…", "Action selector"));
    MenuOperations::setTag(m_scriptManagerItem, scriptManagerItemTag);
    m_scriptManagerItem->setCheckable(true);
    connect(m_scriptManagerItem, &QAction::triggered, this, [this](bool checked) {
        // Its check mark tells whether the timer runs a script missing from the menu; a click changes
        // nothing of that.
        m_scriptManagerItem->setChecked(!checked);
        openScriptManager();
    });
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
    m_modeLabel->setText(QStringLiteral("In -888:88:88"));
    m_modeLabel->setFixedSize(m_modeLabel->sizeHint());
    m_modeLabel->setText(QStringLiteral("At 00:00:00"));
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
    // A new timer gets its mode before the view holds it: show that mode's state from the start.
    applyModeState(m_scheduler->mode());
    if (m_scheduler->actionType())
        timerDidChangeAction(*m_scheduler->actionType());
}

QString SchedulerViewController::label() const
{
    const TimerMode mode = m_scheduler ? m_scheduler->mode() : TimerMode::Relative;
    return isCountdownMode(mode) ? QStringLiteral("At") : QStringLiteral("In");
}

QDateTime SchedulerViewController::startOfToday() const
{
    return QDateTime(Platform::now().date(), QTime(0, 0));
}

void SchedulerViewController::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    viewWillAppear();
}

void SchedulerViewController::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Nothing to show while hidden: an idle program with closed windows wakes only for its timers. A
    // run missed meanwhile is the execution check's to report, a minute late at most.
    m_modeLabelTimer.reset();
    m_countdownTimer.reset();
    m_failsafeTimer.reset();
}

void SchedulerViewController::viewWillAppear()
{
    if (!m_scheduler)
        return;
    setStartButtonLabel();
    if (m_scheduler->actionType())
        timerDidChangeAction(*m_scheduler->actionType());
    setModeLabel();
    m_modeLabelTimer = Platform::runLoop().repeating(modeLabelInterval, [this] { setModeLabel(); });
    if (m_scheduler->isRunning()) {
        startCountdownIfNeeded();
        startFailsafeIfNeeded();
    }
}

void SchedulerViewController::startFailsafeIfNeeded()
{
    if (!m_failsafeTimer && isVisible())
        startFailsafeIfNeeded();
}

void SchedulerViewController::updateStartButtonEnabling()
{
    if (!m_scheduler) {
        m_startButton->setEnabled(false);
        return;
    }
    // A countdown of no time would act the moment Start is pressed.
    const bool noTime = !m_scheduler->isRunning() && isCountdownMode(m_scheduler->mode())
        && m_timePicker->dateValue().time() == QTime(0, 0);
    m_startButton->setEnabled(m_scheduler->canStart() && !noTime);
}

void SchedulerViewController::actionMainSelector(int segment)
{
    m_scheduler->setActionType(ActionSegments::actionOfSegment(segment));
    updateStartButtonEnabling();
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
    m_dailySelector->showBelow(m_modeLabel);
}

void SchedulerViewController::setCountDownTimer()
{
    m_timePicker->setKeepAtCurrentDate(false);
    setTime();
    updateStartButtonEnabling();
}

void SchedulerViewController::setTime()
{
    Scheduler& timer = *m_scheduler;
    const QDateTime picked = m_timePicker->dateValue();
    switch (timer.mode()) {
    case TimerMode::Absolute:
        // The picker's time of day, from today on: a window left open for days must not give a date
        // that has passed.
        timer.setExecuteAt(
            ExecutionDate::absolute(QDateTime(Platform::now().date(), picked.time()), Platform::now()));
        break;
    case TimerMode::Daily:
        timer.setClockTime(picked.time());
        // With no day selected there is no next day; the start button then stays disabled.
        timer.setExecuteAt(ExecutionDate::daily(timer.days(), picked.time(), Platform::now()));
        break;
    case TimerMode::Relative:
    case TimerMode::Repeat:
        if (!timer.isReseting())
            timer.setLength(ExecutionDate::lengthOfPickedTime(picked.time()));
        timer.setExecuteAt(ExecutionDate::countdown(*timer.length(), Platform::now()));
        break;
    }
}

void SchedulerViewController::setModeLabel()
{
    if (!m_scheduler)
        return;
    if (!m_scheduler->isRunning())
        setTime();
    const std::optional<QDateTime>& executeAt = m_scheduler->executeAt();
    QString figure = QStringLiteral("00:00:00");
    if (executeAt) {
        if (isCountdownMode(m_scheduler->mode()))
            figure = QLocale().toString(*executeAt, QStringLiteral("HH:mm:ss"));
        else
            figure = DateComponentsFormatter::durationText(Platform::now().msecsTo(*executeAt) / 1000.0);
    }
    m_modeLabel->setText(label() + QLatin1Char(' ') + figure);
}

void SchedulerViewController::setStartButtonLabel()
{
    const bool running = m_scheduler && m_scheduler->isRunning();
    m_startButton->setText(running ? tr("Stop", "Start button") : tr("Start", "Start button"));
}

void SchedulerViewController::startButtonClicked()
{
    Scheduler& timer = *m_scheduler;
    if (timer.isRunning()) {
        timer.stopWithUser(true);
        return;
    }
    const std::optional<ActionsList>& action = timer.actionType();
    const bool interrupts = action
        && (action->kind() == ActionsList::Case::ShutDown || action->kind() == ActionsList::Case::Restart);
    if (interrupts && !Platform::defaults().get(DefaultsKeys::supressInterruptionWarning)) {
        AlertContent content;
        content.style = AlertContent::Style::Informational;
        content.messageText = QCoreApplication::translate(
            "SchedulerViewController", "Quit all applications", "Alert - Window");
        content.informativeText = QCoreApplication::translate("SchedulerViewController",
            "Quit all unnecesary applications, and save all documents to prevent interruption of %1.",
            "Alert - Window")
                                      .arg(action->caseName());
        content.showsSuppressionButton = true;
        const AlertResponse response = Platform::alerts().make(content)->runModal();
        if (response.suppressionChecked)
            Platform::defaults().set(DefaultsKeys::supressInterruptionWarning, true);
    }
    setTime();
    if (auto scheduled = timer.schedule(); !scheduled)
        Log::system(scheduled.error().localizedDescription());
}

void SchedulerViewController::setModeButtonEnabled(bool enabled)
{
    if (m_window)
        m_window->setModeButtonEnabled(enabled);
}

void SchedulerViewController::timerDidStart()
{
    setStartButtonLabel();
    setModeButtonEnabled(false);
    if (isCountdownMode(m_scheduler->mode())) {
        startCountdownIfNeeded();
    } else {
        m_timePicker->setKeepAtCurrentDate(false);
        m_timePicker->setDateValue(*m_scheduler->executeAt());
    }
    m_failsafeTimer = Platform::runLoop().repeating(failsafeInterval, [this] { failsafeTick(); });
    // Running, the label only reads the timer; shown now rather than at the next refresh.
    setModeLabel();
}

void SchedulerViewController::startCountdownIfNeeded()
{
    if (m_countdownTimer || !isCountdownMode(m_scheduler->mode()) || !isVisible())
        return;
    refreshCountdown();
    m_countdownTimer = Platform::runLoop().repeating(countdownInterval, [this] { refreshCountdown(); });
}

void SchedulerViewController::refreshCountdown()
{
    if (m_scheduler->executeAt())
        m_timePicker->setDateValue(
            startOfToday().addMSecs(Platform::now().msecsTo(*m_scheduler->executeAt())));
}

void SchedulerViewController::failsafeTick()
{
    const std::optional<QDateTime>& executeAt = m_scheduler->executeAt();
    // A running timer has its armed action. The execution check may run a due timer up to a second
    // late when the event loop stalls: only a run clearly past is missed.
    if (!executeAt || *executeAt >= Platform::now().addSecs(-failsafeGrace) || !m_scheduler->action())
        return;
    const QString name = m_scheduler->action()->action.displayName();
    m_failsafeNotification = UserNotification::make(QStringLiteral("Quillet"),
        QCoreApplication::translate(
            "SchedulerViewController", "Action %1 did not executed, sorry", "Notifiation")
            .arg(name));
    m_failsafeNotification->scheduleInternallyAt(Platform::now());
    m_scheduler->finishRun();
}

void SchedulerViewController::timerDidStopWithUser(bool user)
{
    setStartButtonLabel();
    setModeButtonEnabled(true);
    m_countdownTimer.reset();
    m_failsafeTimer.reset();

    const TimerMode mode = m_scheduler->mode();
    if (!user) {
        if (isCountdownMode(mode))
            m_timePicker->setDateValue(startOfToday());
        else if (mode == TimerMode::Daily && m_scheduler->clockTime())
            m_timePicker->setDateValue(QDateTime(Platform::now().date(), *m_scheduler->clockTime()));
        else
            m_timePicker->setDateValue(QDateTime(Platform::now().date(), m_timePicker->dateValue().time()));
    }
    m_timePicker->setKeepAtCurrentDate(mode == TimerMode::Absolute && !m_scheduler->isRunning());
    updateStartButtonEnabling();
}

void SchedulerViewController::applyModeState(TimerMode mode)
{
    m_modeLabel->setText((isCountdownMode(m_scheduler->mode()) ? QStringLiteral("At") : QStringLiteral("In"))
        + QStringLiteral(" 00:00:00"));
    if (mode == TimerMode::Absolute && !m_scheduler->isRunning()) {
        m_timePicker->setKeepAtCurrentDate(true);
        m_modeLabel->setEnabled(false);
    } else {
        m_timePicker->setKeepAtCurrentDate(false);
        m_modeLabel->setEnabled(mode == TimerMode::Daily);
    }
    m_timePicker->setDateValue(startOfToday());
}

void SchedulerViewController::timerDidChangeMode(TimerMode mode)
{
    applyModeState(mode);
    if (m_window)
        m_window->setModeImage(m_scheduler->mode());
}

void SchedulerViewController::timerDidChangeAction(const ActionsList& action)
{
    const int segment
        = action.isScript() ? m_actionMenu->segmentCount() - 1 : ActionSegments::segmentOfAction(action);
    m_actionMenu->setImage(
        TimerUiIcons::icon(action.isScript() ? QStringLiteral("more") : QStringLiteral("logOut")), 3);
    m_actionMenu->setAccessibleName(
        action.isScript() ? action.displayName() : tr("Log Out", "Action selector"), 3);
    m_actionMenu->setSelectedSegment(segment);
    if (!action.isScript())
        MenuOperations::allItemsStateTo(m_customActionMenu, 0);
    // The selector shows the timer's action as chosen: a click on the script segment then opens its menu
    // instead of choosing Log Out over the script.
    m_actionMenu->cell().takeAction(segment, m_actionMenu->menuForSegment(segment) != nullptr);
    updateStartButtonEnabling();
}

void SchedulerViewController::menuWillOpen()
{
    const std::optional<ActionsList>& current = m_scheduler->actionType();
    std::optional<QString> currentScript;
    if (current && current->isScript())
        currentScript = current->scriptId();
    FavoriteScriptsMenu::fill(
        m_customActionMenu, [this](const QString& id) { actionCustomSelector(id); }, currentScript,
        m_scriptManagerItem);
}

void SchedulerViewController::menuDidClose()
{
    FavoriteScriptsMenu::clearLater(m_customActionMenu);
}
