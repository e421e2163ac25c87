#include "timerui/ScriptActionDelegate.h"

#include "platform/Log.h"
#include "platform/Platform.h"

std::unique_ptr<ScriptManagerPopover> ScriptManagerPopover::open(
    ScriptActionDelegate* delegate, QWidget* anchor)
{
    std::unique_ptr<StoryboardController> made
        = Platform::storyboard().instantiateController(QLatin1String(storyboardIdentifier));
    auto* popover = dynamic_cast<ScriptManagerPopover*>(made.get());
    if (!popover) {
        Log::out(QStringLiteral("The script manager is not in the storyboard"));
        return nullptr;
    }
    made.release();
    std::unique_ptr<ScriptManagerPopover> opened(popover);
    opened->setDelegate(delegate);
    opened->showRelativeTo(anchor);
    return opened;
}

std::optional<ActionsList> ActionSegments::actionOfSegment(int segment)
{
    switch (segment) {
    case 0:
        return ActionsList::ShutDown();
    case 1:
        return ActionsList::Restart();
    case 2:
        return ActionsList::Sleep();
    case 3:
        return ActionsList::LogOut();
    default:
        return std::nullopt;
    }
}

int ActionSegments::segmentOfAction(const ActionsList& action)
{
    switch (action.kind()) {
    case ActionsList::Case::ShutDown:
        return 0;
    case ActionsList::Case::Restart:
        return 1;
    case ActionsList::Case::Sleep:
        return 2;
    case ActionsList::Case::LogOut:
        return 3;
    case ActionsList::Case::Script:
        break;
    }
    return -1;
}
