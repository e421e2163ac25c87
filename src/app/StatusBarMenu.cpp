/*
 * Builds the status menu once at construction and shows or hides a tray icon for it on request.
 * buildMenu fills the menu through fillTimerMenu, whose new-timer commands are registered with
 * TimerWindows and whose timer list goes to a TimerMenu. It then adds window commands that only
 * emit signals for the application to act on. m_statusMenuItem is null exactly while no icon is
 * shown, which makes addStatusBar and removeStatusBar safe to repeat.
 */
#include "app/StatusBarMenu.h"

#include "app/TimerMenu.h"
#include "platform/Log.h"
#include "timerui/TimerUiIcons.h"
#include "timerui/TimerWindows.h"

#include <QCursor>
#include <QIcon>
#include <QMenu>
#include <QMetaMethod>
#include <QPainter>
#include <QSystemTrayIcon>

namespace {

// The glyph in white over a dark halo: the halo carries it on a light panel, the white on a dark one.
QPixmap outlinedGlyph(const QIcon& glyph, int side)
{
    // The halo is a sixteenth of the side, at least one pixel: 1 for sides 16 to 31, 2 for 32, 4
    // for 64. The glyph fills the inner square, e.g. 28 pixels for side 32.
    const int halo = std::max(1, side / 16);
    const int inner = side - 2 * halo;
    QImage shape
        = glyph.pixmap(QSize(inner, inner)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);

    auto tinted = [&shape](const QColor& colour) {
        QImage image = shape;
        QPainter painter(&image);
        // SourceIn keeps the glyph's alpha and replaces its colour, so each copy is a solid
        // silhouette in one colour.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), colour);
        return image;
    };
    const QImage dark = tinted(QColor(20, 20, 20, 220));
    const QImage light = tinted(Qt::white);

    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // The dark copy is stamped at each offset within the halo, (2·halo+1)² times (9 for halo 1),
    // which spreads it one halo wide around the outline. The white copy on top covers its centre.
    for (int dx = -halo; dx <= halo; ++dx) {
        for (int dy = -halo; dy <= halo; ++dy)
            painter.drawImage(halo + dx, halo + dy, dark);
    }
    painter.drawImage(halo, halo, light);
    painter.end();
    return QPixmap::fromImage(image);
}

} // namespace

StatusBarMenu::StatusBarMenu(TimerWindows& windows, TrayAvailable trayAvailable)
    : m_windows(windows)
    , m_trayAvailable(trayAvailable ? std::move(trayAvailable) : &QSystemTrayIcon::isSystemTrayAvailable)
    , m_statusMenu(std::make_unique<QMenu>())
{
    buildMenu();
}

StatusBarMenu::~StatusBarMenu()
{
    removeStatusBar();
}

QIcon StatusBarMenu::statusItemImage()
{
    const QIcon glyph = TimerUiIcons::neutralIcon(QStringLiteral("statusItem"));
    QIcon image;
    // One pixmap per common tray size, so QIcon can give the tray one close to the size it asks
    // for.
    for (int side : { 16, 22, 24, 32, 48, 64 })
        image.addPixmap(outlinedGlyph(glyph, side));
    return image;
}

void StatusBarMenu::buildMenu()
{
    QMenu* menu = m_statusMenu.get();
    menu->setTitle(tr("Quillet", "Status menu"));
    m_timerMenu = fillTimerMenu(menu);

    connect(menu->addAction(tr("Running Timers…", "Status menu")), &QAction::triggered, this,
        &StatusBarMenu::runningTimersRequested);
    connect(menu->addAction(tr("Script Manager…", "Status menu")), &QAction::triggered, this,
        &StatusBarMenu::scriptManagerRequested);
    QAction* preferences = menu->addAction(tr("Preferences…", "Status menu"));
    connect(preferences, &QAction::triggered, this, &StatusBarMenu::preferencesRequested);
    QAction* quit = menu->addAction(tr("Quit Quillet", "Status menu"));
    quit->setShortcut(QKeySequence::Quit);
    connect(quit, &QAction::triggered, this, [this] {
        // Quit goes to the application when something listens for quitRequested; with no receiver,
        // the windows' own quit runs instead.
        if (isSignalConnected(QMetaMethod::fromSignal(&StatusBarMenu::quitRequested)))
            Q_EMIT quitRequested();
        else
            m_windows.quit();
    });
}

TimerMenu* StatusBarMenu::fillTimerMenu(QMenu* menu)
{
    // "New Timer" comes before the "Timers" heading: the timer items go right after the heading, and the
    // presets are looked for under the first item titled "New Timer", which a timer never started is too.
    QMenu* newTimer = menu->addMenu(TimerMenu::newTimerTitle());
    m_windows.followNewTimerCommands(newTimer->menuAction());
    TimerWindows& windows = m_windows;
    auto command = [newTimer, &windows](const QString& title, std::optional<TimerMode> mode) {
        QAction* item = newTimer->addAction(title);
        // The item is the connection's context, so the slot goes away with the item; `windows` is
        // captured by reference and must outlive it.
        connect(item, &QAction::triggered, item, [&windows, mode] { windows.newTimer(mode); });
        windows.followNewTimerCommands(item);
    };
    command(tr("New Timer", "Status menu"), std::nullopt);
    command(tr("New Repeating Timer", "Status menu"), TimerMode::Repeat);
    command(tr("New Absolute Timer", "Status menu"), TimerMode::Absolute);
    command(tr("New Daily Timer", "Status menu"), TimerMode::Daily);
    newTimer->addSeparator();
    // The preset submenu is created empty here; its menu action is registered with TimerWindows
    // like the commands.
    m_windows.followNewTimerCommands(newTimer->addMenu(TimerMenu::prefabTitle())->menuAction());

    menu->addSeparator();
    // The heading cannot be chosen; TimerMenu is given the whole menu after the closing separator.
    menu->addAction(TimerMenu::timersTitle())->setEnabled(false);
    menu->addSeparator();
    return new TimerMenu(menu, m_windows);
}

void StatusBarMenu::addStatusBar()
{
    if (m_statusMenuItem)
        return;
    // This is checked on every call, so a later call can show the icon once a status area appears.
    if (!m_trayAvailable()) {
        Log::out(
            QStringLiteral("The desktop has no status area (system tray): the status item is not shown."));
        return;
    }
    // Parented to this object; removeStatusBar deletes it before that would.
    m_statusMenuItem = new QSystemTrayIcon(statusItemImage(), this);
    m_statusMenuItem->setToolTip(tr("Quillet", "Status menu"));
    m_statusMenuItem->setContextMenu(m_statusMenu.get());
    // A left click opens the same menu as a right click.
    connect(m_statusMenuItem, &QSystemTrayIcon::activated, this,
        [this](QSystemTrayIcon::ActivationReason reason) {
            // Trigger is the primary click. The context menu already answers the right click, so
            // only this case opens the menu, at the pointer.
            if (reason == QSystemTrayIcon::Trigger)
                m_statusMenu->popup(QCursor::pos());
        });
    m_statusMenuItem->show();
}

void StatusBarMenu::removeStatusBar()
{
    if (!m_statusMenuItem)
        return;
    // Hidden, deleted and the pointer cleared, which lets addStatusBar create it again.
    m_statusMenuItem->hide();
    delete m_statusMenuItem;
    m_statusMenuItem = nullptr;
}
