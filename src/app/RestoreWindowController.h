#pragma once

#include "app/BarlessWithButtons.h"

class RestoreViewController;
class TimerWindows;

// The running-timers window: a plain window without a title text, movable by its background. Made
// from the storyboard as "restoreWindowController" and kept by the application delegate.
class RestoreWindowController : public BarlessWithButtons
{
    Q_OBJECT

public:
    static const QString storyboardIdentifier;

    explicit RestoreWindowController(TimerWindows& windows);
    ~RestoreWindowController() override;

    RestoreViewController* viewController() const { return m_viewController; }

private:
    RestoreViewController* m_viewController; // owned by the window
};
