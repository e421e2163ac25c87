#pragma once

#include "app/BarlessWithButtons.h"

class IntroViewController;
class TimerWindows;

// The introduction window of a first launch; the storyboard makes it as "introWindowController".
class IntroWindowController : public BarlessWithButtons
{
    Q_OBJECT

public:
    static const QString storyboardIdentifier;

    explicit IntroWindowController(TimerWindows& windows);
    ~IntroWindowController() override;

    IntroViewController* viewController() const { return m_viewController; }

private:
    IntroViewController* m_viewController; // owned by the window
};
