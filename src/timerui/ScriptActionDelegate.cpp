/*
 * Opens the script manager popover from the storyboard and lays the table of action kinds onto an
 * action selector. A kind's segment number places it, kinds below zero go into the last segment's
 * menu, and scripts also show through the last segment. setUp labels a control once, while the
 * lastSegment functions and addMenuKinds follow the chosen action.
 */
#include "timerui/ScriptActionDelegate.h"

#include "platform/Log.h"
#include "platform/MenuOperations.h"
#include "platform/Platform.h"
#include "timerui/SegmentedControl.h"
#include "timerui/TimerUiIcons.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>

#include <algorithm>

std::unique_ptr<ScriptManagerPopover> ScriptManagerPopover::open(
    ScriptActionDelegate* delegate, QWidget* anchor)
{
    // The storyboard hands back a generic controller; when the registered one is not a
    // ScriptManagerPopover, `made` still owns it and deletes it on the early return.
    std::unique_ptr<StoryboardController> made
        = Platform::storyboard().instantiateController(QLatin1String(storyboardIdentifier));
    auto* popover = dynamic_cast<ScriptManagerPopover*>(made.get());
    if (!popover) {
        Log::out(QStringLiteral("The script manager is not in the storyboard"));
        return nullptr;
    }
    // Ownership passes from `made` to `opened` here; without the release both would delete the
    // popover.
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
        // Skips kinds without a segment or beyond this control's buttons, so buttonForSegment
        // below always has a button to enable.
        if (kind.segment < 0 || kind.segment >= selector.segmentCount())
            continue;
        if (kind.image)
            selector.setImage(TimerUiIcons::icon(QLatin1String(kind.image)), kind.segment);
        else
            selector.setLabel(kind.name.translated(), kind.segment);
        selector.setAccessibleName(kind.name.translated(), kind.segment);
        selector.buttonForSegment(kind.segment)->setEnabled(ActionKinds::available(kind.action));
    }
}

QString ActionSegments::lastSegmentImage(const std::optional<ActionsList>& action)
{
    // A script, or a kind with no segment of its own, shows its own image, or "more" when it has
    // no kind or no image; anything else, including no action, shows the image of the last
    // segment's own kind.
    if (action && (action->isScript() || segmentOfAction(*action) < 0)) {
        const ActionKind* kind = action->builtIn();
        return kind && kind->image ? QLatin1String(kind->image) : QStringLiteral("more");
    }
    const ActionKind* last = ActionKinds::atSegment(segmentCount() - 1);
    return last && last->image ? QLatin1String(last->image) : QString();
}

QString ActionSegments::lastSegmentName(const std::optional<ActionsList>& action)
{
    if (action && segmentOfAction(*action) < 0)
        return action->displayName();
    const ActionKind* last = ActionKinds::atSegment(segmentCount() - 1);
    return last ? last->name.translated() : QString();
}

void ActionSegments::addMenuKinds(QMenu* menu, const std::function<void(const ActionsList&)>& chosen,
    const std::optional<ActionsList>& current)
{
    const std::vector<ActionKind>& kinds = ActionKinds::all();
    bool separated = false;
    // Inserted at the top in reverse: they keep the table's order above the favourites.
    for (auto kind = kinds.rbegin(); kind != kinds.rend(); ++kind) {
        if (kind->segment >= 0 || !ActionKinds::available(kind->action))
            continue;
        // The separator goes in once, at the top before the first generated item; each later item
        // is inserted above it, so it ends up between the generated items and what the menu
        // already held.
        if (!separated) {
            auto* separator = new QAction(menu);
            separator->setSeparator(true);
            MenuOperations::setTag(separator, MenuOperations::generatedItemTag);
            const QList<QAction*> items = menu->actions();
            menu->insertAction(items.isEmpty() ? nullptr : items.first(), separator);
            separated = true;
        }
        const ActionsList action = ActionsList::BuiltIn(kind->action);
        auto* item = new QAction(kind->name.translated(), menu);
        if (kind->image)
            item->setIcon(TimerUiIcons::icon(QLatin1String(kind->image)));
        MenuOperations::setTag(item, MenuOperations::generatedItemTag);
        item->setCheckable(true);
        item->setChecked(current == action);
        QObject::connect(item, &QAction::triggered, menu, [chosen, action] { chosen(action); });
        const QList<QAction*> items = menu->actions();
        // Kinds A then B in the table are visited as B then A, each put first, giving A, B, the
        // separator, then the earlier items.
        menu->insertAction(items.isEmpty() ? nullptr : items.first(), item);
    }
}
