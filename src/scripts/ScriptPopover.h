#pragma once

#include "timerui/ScriptActionDelegate.h"

#include <QObject>

#include <memory>

class QWidget;
class ScriptViewController;

// The script manager in a popup next to the control that opened it; it closes when a script is
// selected or the user clicks elsewhere, and lists the folder once, when it is made.
class ScriptPopover : public QObject, public ScriptManagerPopover
{
    Q_OBJECT

public:
    ScriptPopover();
    ~ScriptPopover() override;

    QWidget* window() const { return m_window.get(); }
    ScriptViewController* viewController() const { return m_viewController; }

    void setDelegate(ScriptActionDelegate* delegate) override;
    void showRelativeTo(QWidget* anchor) override;
    bool isShown() const override;

private:
    std::unique_ptr<QWidget> m_window;
    ScriptViewController* m_viewController;
};
