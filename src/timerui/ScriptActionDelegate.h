#pragma once

#include "persistence/ActionsList.h"
#include "platform/Storyboard.h"

class QWidget;

// Told the script that the user picked in the script manager: always a Script(id).
class ScriptActionDelegate
{
public:
    virtual ~ScriptActionDelegate() = default;
    virtual void didSelectScript(const ActionsList& action) = 0;
};

// The script manager as a popover. The scripts room registers it in the storyboard; the timer view and
// the preset pane only know this much of it.
class ScriptManagerPopover : public StoryboardController
{
public:
    static constexpr const char* storyboardIdentifier = "scriptManagerPopOver";

    // The delegate must outlive the popover.
    virtual void setDelegate(ScriptActionDelegate* delegate) = 0;
    // Shows it next to `anchor` until a script is selected or the user clicks elsewhere.
    virtual void showRelativeTo(QWidget* anchor) = 0;
    virtual bool isShown() const = 0;
};
