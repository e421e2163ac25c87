/*
 * Builds one timer's window: a QMainWindow subclass that reports user closes, the
 * SchedulerViewController as central widget, a mode tool button with a pull-down of the modes, and
 * a main menu whose commands call into TimerWindows. The menu bar keeps a fixed-size placeholder
 * as its corner widget, and the real button, a child of the window, is kept over it by the event
 * filter. Picking a mode sets it on the view's scheduler, and opening the menu checks the
 * scheduler's current mode. New windows take positions from a cascade point shared by every
 * controller.
 */
#include "timerui/SchedulerWindowController.h"

#include "engine/Scheduler.h"
#include "platform/MenuOperations.h"
#include "timerui/SchedulerViewController.h"
#include "timerui/TimerUiIcons.h"
#include "timerui/TimerWindows.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QToolButton>

namespace {

// Shared by all controllers; a null point means no window has been placed yet, so cascadePoint
// starts over.
QPoint& lastCascadePoint()
{
    static QPoint point;
    return point;
}

// A value outside the switch gives an empty title.
QString modeTitle(TimerMode mode)
{
    switch (mode) {
    case TimerMode::Relative:
        return QCoreApplication::translate("SchedulerWindowController", "Relative", "Mode menu");
    case TimerMode::Absolute:
        return QCoreApplication::translate("SchedulerWindowController", "Absolute", "Mode menu");
    case TimerMode::Repeat:
        return QCoreApplication::translate("SchedulerWindowController", "Repeat", "Mode menu");
    case TimerMode::Daily:
        return QCoreApplication::translate("SchedulerWindowController", "Daily", "Mode menu");
    case TimerMode::ProgramEnd:
        return QCoreApplication::translate("SchedulerWindowController", "When a Program Ends", "Mode menu");
    }
    return {};
}

// The menu bar lays its corner out by the corner widget's size hint.
class Place final : public QWidget
{
public:
    using QWidget::QWidget;
    // The constructor fixes the minimum size to the button's hint, so the menu bar reserves
    // exactly the button's room.
    QSize sizeHint() const override { return minimumSize(); }
};

} // namespace

// Tells the controller when the user closes the window; the window is only hidden, its controller
// owns it.
class SchedulerWindowController::Window final : public QMainWindow
{
public:
    explicit Window(SchedulerWindowController& controller)
        : m_controller(controller)
    { }

protected:
    // The base handler runs first; the callback fires only for an accepted close and only when one
    // was set.
    void closeEvent(QCloseEvent* event) override
    {
        QMainWindow::closeEvent(event);
        if (event->isAccepted() && m_controller.m_windowDidClose)
            m_controller.m_windowDidClose();
    }

private:
    SchedulerWindowController& m_controller;
};

// Members start in declaration order, so m_window exists before the children that take it as
// parent; they are deleted with it when the unique_ptr goes.
SchedulerWindowController::SchedulerWindowController(TimerWindows& windows)
    : m_windows(windows)
    , m_window(std::make_unique<Window>(*this))
    , m_viewController(new SchedulerViewController(m_window.get()))
    , m_modeButton(new QToolButton(m_window.get()))
    , m_modeButtonPlace(new Place(m_window.get()))
    , m_modeMenu(new QMenu(m_modeButton))
{
    m_window->setWindowTitle(QStringLiteral("Quillet"));
    m_window->setWindowIcon(TimerUiIcons::neutralIcon(QStringLiteral("statusItem")));
    m_window->setCentralWidget(m_viewController);
    m_viewController->setWindowController(this);

    // Item 0 of the mode menu is the pull-down's title: here the button's own image.
    for (TimerMode mode : allTimerModes) {
        // The data holds the case name that menuWillOpen compares with the scheduler's mode; items
        // are appended in allTimerModes order, which modeItem and modeSelected rely on.
        QAction* item = m_modeMenu->addAction(TimerUiIcons::modeIcon(mode), modeTitle(mode));
        item->setData(timerModeCaseName(mode));
        item->setCheckable(true);
    }
    m_modeButton->setMenu(m_modeMenu);
    // A click opens the menu at once; the button has no separate arrow part.
    m_modeButton->setPopupMode(QToolButton::InstantPopup);
    m_modeButton->setAutoRaise(true);
    m_modeButton->setToolTip(tr("Timer mode", "Mode menu"));
    m_modeButton->setAccessibleName(tr("Timer mode", "Mode menu"));
    m_modeButton->setIcon(TimerUiIcons::modeIcon(TimerMode::Relative));
    // Refreshes the check mark before the menu appears, since the mode may have changed elsewhere.
    connect(m_modeMenu, &QMenu::aboutToShow, this, [this] { menuWillOpen(); });
    connect(m_modeMenu, &QMenu::triggered, this, [this](QAction* item) { modeSelected(item); });

    buildMainMenu();
    // A menu bar tells screen readers of its menus only, not of its corner widget: the button stays a
    // child of the window, laid over the corner that the menu bar keeps free for it.
    m_modeButtonPlace->setFixedSize(m_modeButton->sizeHint());
    m_window->menuBar()->setCornerWidget(m_modeButtonPlace, Qt::TopRightCorner);
    // Moves, resizes and shows of the placeholder reach eventFilter, which keeps the button on it.
    m_modeButtonPlace->installEventFilter(this);
    fitWindowToContent();
}

void SchedulerWindowController::fitWindowToContent()
{
    // Layouts keep their last size hints until the next event pass: a view that just got narrower would
    // leave the window as wide as before.
    m_viewController->updateGeometry();
    // A previous setFixedSize pins both minimum and maximum; without this reset adjustSize would
    // be clamped to the old size.
    m_window->setMinimumSize(0, 0);
    m_window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    m_window->adjustSize();
    // Fixing to the new hint keeps the user from resizing the window.
    m_window->setFixedSize(m_window->sizeHint());
}

SchedulerWindowController::~SchedulerWindowController() = default;

bool SchedulerWindowController::eventFilter(QObject* watched, QEvent* event)
{
    // The placeholder's origin is mapped into window coordinates; raise keeps the button above the
    // menu bar, its sibling. The event is never consumed.
    if (watched == m_modeButtonPlace
        && (event->type() == QEvent::Move || event->type() == QEvent::Resize
            || event->type() == QEvent::Show)) {
        m_modeButton->setGeometry(
            QRect(m_modeButtonPlace->mapTo(m_window.get(), QPoint(0, 0)), m_modeButtonPlace->size()));
        m_modeButton->raise();
    }
    return QObject::eventFilter(watched, event);
}

void SchedulerWindowController::buildMainMenu()
{
    QMenu* timers = m_window->menuBar()->addMenu(tr("&Timer", "Main menu"));
    TimerWindows& windows = m_windows;
    // The lambdas hold a reference to TimerWindows, so it must outlive these actions.
    auto command = [timers, &windows](
                       const QString& title, const QKeySequence& shortcut, std::optional<TimerMode> mode) {
        QAction* item = timers->addAction(title);
        item->setShortcut(shortcut);
        QObject::connect(item, &QAction::triggered, item, [&windows, mode] { windows.newTimer(mode); });
        windows.followNewTimerCommands(item);
    };
    // No mode: the new timer gets whatever mode newTimer chooses for nullopt.
    command(tr("New Timer", "Main menu"), QKeySequence::New, std::nullopt);
    // The key sequence text is translated, so a locale can rebind it.
    command(tr("New Repeating Timer", "Main menu"), QKeySequence(tr("Ctrl+Shift+R", "Main menu")),
        TimerMode::Repeat);
    command(tr("New Absolute Timer", "Main menu"), QKeySequence(tr("Ctrl+Shift+A", "Main menu")),
        TimerMode::Absolute);
    command(
        tr("New Daily Timer", "Main menu"), QKeySequence(tr("Ctrl+Shift+D", "Main menu")), TimerMode::Daily);
    timers->addSeparator();
    QAction* preferences = timers->addAction(tr("Preferences…", "Main menu"));
    preferences->setShortcut(QKeySequence(tr("Ctrl+,", "Main menu")));
    // Menu roles let Qt move these items into the application menu on macOS.
    preferences->setMenuRole(QAction::PreferencesRole);
    connect(preferences, &QAction::triggered, preferences, [&windows] { windows.showPreferences(); });
    QAction* scripts = timers->addAction(tr("Script Manager…", "Main menu"));
    connect(scripts, &QAction::triggered, scripts, [&windows] { windows.openScriptManager(); });
    timers->addSeparator();
    QAction* close = timers->addAction(tr("Close Window", "Main menu"));
    close->setShortcut(QKeySequence::Close);
    // Goes through QWidget::close, so Window::closeEvent and the close callback run as for a
    // title-bar close.
    connect(close, &QAction::triggered, m_window.get(), &QWidget::close);
    QAction* quit = timers->addAction(tr("Quit", "Main menu"));
    quit->setShortcut(QKeySequence::Quit);
    quit->setMenuRole(QAction::QuitRole);
    connect(quit, &QAction::triggered, quit, [&windows] { windows.quit(); });

    // Where the desktop has no status area, the only place of the presets and of the other timers.
    if (windows.hasTimerMenu())
        windows.fillTimerMenu(m_window->menuBar()->addMenu(tr("Ti&mers", "Main menu")));

    QMenu* help = m_window->menuBar()->addMenu(tr("&Help", "Main menu"));
    QAction* guide = help->addAction(tr("Quillet Help", "Main menu"));
    guide->setShortcut(QKeySequence::HelpContents);
    connect(guide, &QAction::triggered, guide, [&windows] { windows.openHelp(); });
    QAction* about = help->addAction(tr("About Quillet", "Main menu"));
    about->setMenuRole(QAction::AboutRole);
    connect(about, &QAction::triggered, about, [&windows] { windows.showAbout(); });
}

QAction* SchedulerWindowController::modeItem(TimerMode mode) const
{
    // value() yields nullptr when the position is out of range, which callers check.
    return m_modeMenu->actions().value(timerModePosition(mode));
}

void SchedulerWindowController::menuWillOpen()
{
    const auto& scheduler = m_viewController->scheduler();
    // Without a timer the check marks stay as they were.
    if (!scheduler)
        return;
    const QString current = timerModeCaseName(scheduler->mode());
    // Only the matching item is set checked; the others are left as they are here.
    for (QAction* item : m_modeMenu->actions()) {
        if (item->data().toString() == current)
            item->setChecked(true);
    }
}

void SchedulerWindowController::modeSelected(QAction* item)
{
    // The icon is set before the null check, so a null item clears it.
    m_modeButton->setIcon(item ? item->icon() : QIcon());
    MenuOperations::allItemsStateTo(m_modeMenu, 0);
    if (!item)
        return;
    item->setChecked(true);
    // The mode comes from the item's index in the menu; Q_ASSERT checks only in debug builds, and
    // the condition below guards release builds.
    const std::optional<TimerMode> mode = timerModeFromPosition(int(m_modeMenu->actions().indexOf(item)));
    Q_ASSERT(mode);
    // Without a scheduler only the button and the checks change.
    if (mode && m_viewController->scheduler())
        m_viewController->scheduler()->setMode(*mode);
}

void SchedulerWindowController::setModeImage(TimerMode mode)
{
    const QAction* item = modeItem(mode);
    const QIcon image = item ? item->icon() : QIcon();
    // Set only when it changes: a new icon lays the menu bar out again.
    if (m_modeButton->icon().cacheKey() != image.cacheKey())
        m_modeButton->setIcon(image);
}

void SchedulerWindowController::setModeButtonEnabled(bool enabled)
{
    m_modeButton->setEnabled(enabled);
}

void SchedulerWindowController::setScheduler(const std::shared_ptr<Scheduler>& scheduler)
{
    m_viewController->setScheduler(scheduler);
}

void SchedulerWindowController::showWindow()
{
    // Only the first show places the window; later shows leave it where the user moved it.
    if (!m_placed) {
        m_placed = true;
        m_window->move(cascadePoint());
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

bool SchedulerWindowController::isWindowVisible() const
{
    return m_window->isVisible();
}

void SchedulerWindowController::setWindowDidClose(std::function<void()> handler)
{
    m_windowDidClose = std::move(handler);
}

QPoint SchedulerWindowController::cascadePoint()
{
    QPoint& last = lastCascadePoint();
    // A fixed rectangle stands in when there is no primary screen.
    const QRect screen = QGuiApplication::primaryScreen()
        ? QGuiApplication::primaryScreen()->availableGeometry()
        : QRect(0, 0, 1280, 800);
    // For a 1920×1080 screen the first point is (640, 216); each window then steps by (24, 24)
    // until the next point would leave the area shrunk by 300×250 (x under 1620, y under 830).
    // From (640, 216) the point at y 816 is the last, as 840 falls outside and the next call
    // starts over at (640, 216).
    if (last.isNull() || !screen.adjusted(0, 0, -300, -250).contains(last + QPoint(24, 24)))
        last = screen.topLeft() + QPoint(screen.width() / 3, screen.height() / 5);
    else
        last += QPoint(24, 24);
    return last;
}
