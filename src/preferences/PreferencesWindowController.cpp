/*
 * Builds the preferences window: a toolbar of checkable pane buttons above a
 * PreferencesTabViewController holding the General, Presets and Updates panes. The buttons share
 * an exclusive action group, and each one switches the stack to its pane. Spacers on both sides
 * centre the buttons. The window is owned here through unique_ptr, and the toolbar and the stack
 * are its children. showWindow refreshes the current pane before showing.
 */
#include "preferences/PreferencesWindowController.h"

#include "platform/Bundle.h"
#include "preferences/PreferencesPrefabsViewController.h"
#include "preferences/PreferencesTabViewController.h"
#include "preferences/PreferencesUpdateViewController.h"

#include <QAction>
#include <QActionGroup>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWidget>

PreferencesWindowController::PreferencesWindowController(
    PreferencesGeneralViewController::StatusItem statusItem, SchedulerController* registry)
    : m_window(std::make_unique<QWidget>())
    , m_toolbar(new QToolBar(m_window.get()))
    , m_tabs(new PreferencesTabViewController(
          new PreferencesGeneralViewController(std::move(statusItem), registry),
          new PreferencesPrefabsViewController, new PreferencesUpdateViewController(Bundle::version()),
          m_window.get()))
{
    m_window->setWindowTitle(tr("Preferences", "Preferences window"));
    auto* group = new QActionGroup(m_toolbar);
    const std::pair<QString, PreferencesTabViewController::Pane> panes[] = {
        { tr("General", "Preferences window"), PreferencesTabViewController::General },
        { tr("Presets", "Preferences window"), PreferencesTabViewController::Presets },
        { tr("Updates", "Preferences window"), PreferencesTabViewController::Updates },
    };
    for (const auto& [title, pane] : panes) {
        QAction* item = m_toolbar->addAction(title);
        item->setCheckable(true);
        // General is checked first because it is the stack's first widget, index 0, which the
        // stack shows at the start.
        item->setChecked(pane == PreferencesTabViewController::General);
        group->addAction(item);
        // With m_tabs as the context, the connection is dropped when the stack is destroyed.
        connect(item, &QAction::triggered, m_tabs, [this, pane] { m_tabs->showPane(pane); });
    }
    m_toolbar->setMovable(false);
    // This must run after the actions are added. Otherwise actions().value(0) is null,
    // insertWidget then appends, and both spacers would end up on the right.
    windowDidLoad();

    auto* layout = new QVBoxLayout(m_window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_toolbar);
    layout->addWidget(m_tabs);
    m_window->resize(560, 380);
}

// The destructor is defined here rather than in the header, where QWidget is only
// forward-declared, because unique_ptr<QWidget> needs the complete type to delete.
PreferencesWindowController::~PreferencesWindowController() = default;

void PreferencesWindowController::windowDidLoad()
{
    m_toolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto flexibleSpace = [this] {
        auto* space = new QWidget(m_toolbar);
        // An expanding spacer on each side splits the free width equally, which centres the
        // buttons.
        space->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        return space;
    };
    m_toolbar->insertWidget(m_toolbar->actions().value(0), flexibleSpace());
    m_toolbar->addWidget(flexibleSpace());
}

void PreferencesWindowController::showWindow()
{
    // The pane is refreshed before show, so it already holds current state when it appears.
    m_tabs->refreshCurrentPane();
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}
