#pragma once

#include "platform/Storyboard.h"

#include <memory>

class QWidget;
class RestoreViewController;

// The running-timers window: a plain window without a title text, movable by its background. Made
// from the storyboard as "restoreWindowController" and kept by the application delegate.
class RestoreWindowController : public StoryboardController
{
public:
    static const QString storyboardIdentifier;

    RestoreWindowController();
    ~RestoreWindowController() override;

    QWidget* window() const { return m_window.get(); }
    RestoreViewController* viewController() const { return m_viewController; }
    void showWindow();

private:
    std::unique_ptr<QWidget> m_window;
    RestoreViewController* m_viewController;
};
