#pragma once

#include "persistence/ActionsList.h"
#include "platform/Storyboard.h"

#include <memory>
#include <optional>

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

    // Made from the storyboard and shown next to `anchor`, reporting to `delegate`; nothing (and a log
    // line) when no room registered it.
    static std::unique_ptr<ScriptManagerPopover> open(ScriptActionDelegate* delegate, QWidget* anchor);
};

// The action selector's four segments: 0 ShutDown, 1 Restart, 2 Sleep, 3 LogOut (which also carries
// the custom menu of scripts).
namespace ActionSegments {

std::optional<ActionsList> actionOfSegment(int segment);
// -1 for a script.
int segmentOfAction(const ActionsList& action);

} // namespace ActionSegments
