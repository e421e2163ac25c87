#pragma once

#include "persistence/ActionsList.h"
#include "platform/Storyboard.h"

#include <functional>
#include <memory>
#include <optional>

class QMenu;
class QWidget;
class SegmentedControl;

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

// The action selectors' segments (the timer view's and the preset pane's), from the table of action
// kinds: each built-in kind at its segment, and the last segment also carries the menu of scripts.
namespace ActionSegments {

int segmentCount();
std::optional<ActionsList> actionOfSegment(int segment);
// -1 for a script, or a kind without a segment of its own.
int segmentOfAction(const ActionsList& action);
// Labels each segment with its kind's name or image, and disables the kinds the computer cannot do.
void setUp(SegmentedControl& selector);
// The image of the last segment while `action` is chosen: "more" for a script, a kind's own image for a
// kind of the last segment's menu.
QString lastSegmentImage(const std::optional<ActionsList>& action);
// What screen readers say of the last segment while `action` is chosen: a script's or a menu kind's
// name, else the name of the segment's own kind.
QString lastSegmentName(const std::optional<ActionsList>& action);
// While the last segment's menu is open: an item for each kind without a segment of its own that the
// computer can do, at the top with a separator below, tagged as generated, ticked when it is `current`.
void addMenuKinds(QMenu* menu, const std::function<void(const ActionsList&)>& chosen,
    const std::optional<ActionsList>& current);

} // namespace ActionSegments
