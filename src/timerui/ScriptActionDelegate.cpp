#include "timerui/ScriptActionDelegate.h"

#include "platform/Log.h"
#include "platform/Platform.h"
#include "timerui/SegmentedControl.h"
#include "timerui/TimerUiIcons.h"

#include <QAbstractButton>

#include <algorithm>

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

int ActionSegments::segmentCount()
{
    int count = 0;
    for (const ActionKind& kind : ActionKinds::all())
        count = std::max(count, kind.segment + 1);
    return count;
}

std::optional<ActionsList> ActionSegments::actionOfSegment(int segment)
{
    if (const ActionKind* kind = ActionKinds::atSegment(segment))
        return ActionsList::BuiltIn(kind->action);
    return std::nullopt;
}

int ActionSegments::segmentOfAction(const ActionsList& action)
{
    const ActionKind* kind = action.builtIn();
    return kind ? kind->segment : -1;
}

void ActionSegments::setUp(SegmentedControl& selector)
{
    for (const ActionKind& kind : ActionKinds::all()) {
        if (kind.segment < 0 || kind.segment >= selector.segmentCount())
            continue;
        if (kind.image)
            selector.setImage(TimerUiIcons::icon(QLatin1String(kind.image)), kind.segment);
        else
            selector.setLabel(kind.name.translated(), kind.segment);
        selector.buttonForSegment(kind.segment)->setAccessibleName(kind.name.translated());
        selector.buttonForSegment(kind.segment)->setEnabled(ActionKinds::available(kind.action));
    }
}

QString ActionSegments::lastSegmentImage(const std::optional<ActionsList>& action)
{
    if (action && action->isScript())
        return QStringLiteral("more");
    const ActionKind* last = ActionKinds::atSegment(segmentCount() - 1);
    return last && last->image ? QLatin1String(last->image) : QString();
}
