#pragma once

#include "platform/Storyboard.h"

class QWidget;

// Placeholder until the introduction window lands.
class IntroWindowController : public StoryboardController
{
public:
    static const QString storyboardIdentifier;
    virtual QWidget* window() const = 0;
    virtual void showWindow() = 0;
};
