/*
 * Builds a row of checkable tool buttons joined by stylesheets and keeps the selection in two
 * places: each button's checked state and m_selectedSegment, which setSelectedSegment, setSelected
 * and clicks update together. Every public accessor goes through segmentAt, so an out-of-range
 * index is ignored or yields an empty value. A click first settles the selection, then asks the
 * cell whether to emit activated or to pop up the segment's menu under the button.
 */
#include "timerui/SegmentedControl.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QToolButton>

SegmentedControl::SegmentedControl(int segmentCount, Tracking tracking, QWidget* parent)
    : QWidget(parent)
    , m_tracking(tracking)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // A negative count leaves no segments; the loop below then runs zero times.
    m_segments.resize(std::max(0, segmentCount));
    for (int i = 0; i < segmentCount; ++i) {
        auto* button = new QToolButton(this);
        button->setCheckable(true);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        // Each button's lambda keeps its own index, which is how segmentClicked learns which
        // segment was hit.
        connect(button, &QToolButton::clicked, this, [this, i] { segmentClicked(i); });
        // Stretch 1 on every button shares the row's width evenly.
        layout->addWidget(button, 1);
        m_segments[size_t(i)].button = button;
    }
    // The selection must read at a glance on light and dark themes alike, so the selected segments take
    // the palette's highlight; the segments join into one control.
    for (int i = 0; i < segmentCount; ++i) {
        const QString left = i == 0 ? QStringLiteral("4px") : QStringLiteral("0px");
        const QString right = i == segmentCount - 1 ? QStringLiteral("4px") : QStringLiteral("0px");
        // Only the outer ends get rounded corners, and every segment after the first drops its
        // left border so neighbours share one line; with three segments, 0 gets a 4px left radius,
        // 2 a 4px right radius and 1 none.
        m_segments[size_t(i)].button->setStyleSheet(
            QStringLiteral(
                "QToolButton { border: 1px solid palette(mid); %1 padding: 3px 9px;"
                " background: palette(button); color: palette(button-text);"
                " border-top-left-radius: %2; border-bottom-left-radius: %2;"
                " border-top-right-radius: %3; border-bottom-right-radius: %3; }"
                "QToolButton:checked { background: palette(highlight); color: palette(highlighted-text);"
                " border-color: palette(highlight); }"
                "QToolButton:pressed { background: palette(dark); }"
                "QToolButton:disabled { color: palette(mid); }"
                "QToolButton::menu-indicator { image: none; }")
                .arg(i == 0 ? QString() : QStringLiteral("border-left: none;"), left, right));
    }
}

SegmentedControl::~SegmentedControl() = default;

const SegmentedControl::Segment* SegmentedControl::segmentAt(int segment) const
{
    if (segment < 0 || segment >= segmentCount())
        return nullptr;
    return &m_segments[size_t(segment)];
}

SegmentedControl::Segment* SegmentedControl::segmentAt(int segment)
{
    // The non-const overload reuses the const bounds check rather than repeating it.
    return const_cast<Segment*>(std::as_const(*this).segmentAt(segment));
}

void SegmentedControl::setSelectedSegment(int segment)
{
    // An out-of-range index other than -1 changes nothing, not even m_selectedSegment.
    if (segment != -1 && !segmentAt(segment))
        return;
    // In SelectAny mode the other buttons keep their state unless the call is -1, which clears
    // them all.
    for (int i = 0; i < segmentCount(); ++i) {
        if (i == segment)
            m_segments[size_t(i)].button->setChecked(true);
        else if (segment == -1 || m_tracking == Tracking::SelectOne)
            m_segments[size_t(i)].button->setChecked(false);
    }
    m_selectedSegment = segment;
}

bool SegmentedControl::isSelectedForSegment(int segment) const
{
    const Segment* found = segmentAt(segment);
    return found && found->button->isChecked();
}

void SegmentedControl::setSelected(bool selected, int segment)
{
    if (!segmentAt(segment))
        return;
    // SelectOne routes through setSelectedSegment so the other buttons are unchecked; deselecting
    // a segment that is not the selected one does nothing. SelectAny flips just this button and
    // leaves m_selectedSegment alone.
    if (m_tracking == Tracking::SelectOne) {
        if (selected)
            setSelectedSegment(segment);
        else if (segment == m_selectedSegment)
            setSelectedSegment(-1);
        return;
    }
    m_segments[size_t(segment)].button->setChecked(selected);
}

void SegmentedControl::setImage(const QIcon& image, int segment)
{
    if (Segment* found = segmentAt(segment)) {
        found->button->setIcon(image);
        // The button style is recomputed after every icon or label change so it shows whichever of
        // the two is present.
        updateButtonStyle(segment);
    }
}

QIcon SegmentedControl::imageForSegment(int segment) const
{
    const Segment* found = segmentAt(segment);
    return found ? found->button->icon() : QIcon();
}

void SegmentedControl::setLabel(const QString& label, int segment)
{
    if (Segment* found = segmentAt(segment)) {
        found->button->setText(label);
        updateButtonStyle(segment);
    }
}

QString SegmentedControl::labelForSegment(int segment) const
{
    const Segment* found = segmentAt(segment);
    return found ? found->button->text() : QString();
}

void SegmentedControl::setToolTip(const QString& toolTip, int segment)
{
    if (Segment* found = segmentAt(segment))
        found->button->setToolTip(toolTip);
}

void SegmentedControl::setAccessibleName(const QString& name, int segment)
{
    if (Segment* found = segmentAt(segment))
        found->button->setAccessibleName(name);
}

void SegmentedControl::setTag(int tag, int segment)
{
    if (Segment* found = segmentAt(segment))
        found->tag = tag;
}

int SegmentedControl::tagForSegment(int segment) const
{
    const Segment* found = segmentAt(segment);
    return found ? found->tag : 0;
}

void SegmentedControl::setMenu(QMenu* menu, int segment)
{
    if (Segment* found = segmentAt(segment))
        found->menu = menu;
}

QMenu* SegmentedControl::menuForSegment(int segment) const
{
    const Segment* found = segmentAt(segment);
    // The QPointer turns null once the menu is destroyed elsewhere, so this then reports no menu.
    return found ? found->menu.data() : nullptr;
}

QAbstractButton* SegmentedControl::buttonForSegment(int segment) const
{
    const Segment* found = segmentAt(segment);
    return found ? found->button : nullptr;
}

void SegmentedControl::segmentClicked(int segment)
{
    // The button has toggled itself, which is the whole selection in SelectAny mode; SelectOne keeps
    // the clicked segment selected, also when it already was.
    if (m_tracking == Tracking::SelectOne)
        setSelectedSegment(segment);
    else
        m_selectedSegment = segment;

    const Segment& clicked = m_segments[size_t(segment)];
    // The cell is told the segment and whether it carries a menu; a true answer sends activated,
    // otherwise the menu pops up at the button's bottom-left corner in screen coordinates.
    if (m_cell.takeAction(segment, clicked.menu != nullptr)) {
        Q_EMIT activated(segment);
        return;
    }
    clicked.menu->popup(clicked.button->mapToGlobal(QPoint(0, clicked.button->height())));
}

void SegmentedControl::updateButtonStyle(int segment)
{
    QToolButton* button = m_segments[size_t(segment)].button;
    const bool hasImage = !button->icon().isNull();
    const bool hasLabel = !button->text().isEmpty();
    // Both an icon and text put the text beside the icon; neither falls back to text only.
    if (hasImage && hasLabel)
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    else if (hasImage)
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    else
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
}
