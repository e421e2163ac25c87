#pragma once

#include "preferences/PreferencesGeneralViewController.h"

#include <QObject>

#include <memory>

class PreferencesTabViewController;
class QToolBar;
class QWidget;

// The one preferences window: a row of pane buttons, labels only and centred, over the shown pane.
class PreferencesWindowController : public QObject
{
    Q_OBJECT

public:
    explicit PreferencesWindowController(
        PreferencesGeneralViewController::StatusItem statusItem, SchedulerController* registry = nullptr);
    ~PreferencesWindowController() override;

    // Shows the window, or brings it forward when it shows already; the shown pane is refreshed.
    void showWindow();

    QWidget* window() const { return m_window.get(); }
    QToolBar* toolbar() const { return m_toolbar; }
    PreferencesTabViewController* tabViewController() const { return m_tabs; }

private:
    void windowDidLoad();

    std::unique_ptr<QWidget> m_window;
    QToolBar* m_toolbar;
    PreferencesTabViewController* m_tabs;
};
