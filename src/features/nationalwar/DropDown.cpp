/*
 * Runs a drop-down list inside a screen that owns the widgets. setUp() stores the parts and wires
 * the arrow, and setRows() then brings the rows to the wanted number, fills them, stacks them and
 * hangs the panel under the chooser. Whether the list is open is kept in the panel's enabled flag
 * and nowhere else, so setOpen() and isOpen() cannot disagree.
 */
#include "features/nationalwar/DropDown.h"

#include <algorithm>

using namespace engine;

void DropDown::setUp(Parts parts, Look look) {
    parts_ = parts;
    look_ = std::move(look);
    if (parts_.toggle) parts_.toggle->setTapListener([this] { toggle(); });
    setOpen(false);
}

Widget& DropDown::holder() const {
    if (parts_.scroll) return *parts_.scroll;
    return *parts_.panel;
}

// A negative count is treated as 0 and removes the rows there are.
void DropDown::setRows(int count, const Fill& fill) {
    if (!parts_.panel) return;
    const auto wanted = static_cast<std::size_t>(std::max(count, 0));
    while (rows_.size() > wanted) {
        rows_.back()->removeFromParent();
        rows_.pop_back();
    }
    while (rows_.size() < wanted) {
        auto* row = create<GameWidget>(look_.layout);
        // Without this break a row that cannot be built would keep the loop running forever; the
        // rows made so far are still filled and stacked.
        if (!row) break;
        // Rows are added and removed at the end only, so the index caught by the listener stays
        // the row's position for as long as the row lives.
        const int index = static_cast<int>(rows_.size());
        row->setScale(look_.rowScale);
        row->setTouchEnabled(true);
        row->setTapListener([this, index] { choose(index); });
        holder().addChild(row);
        rows_.push_back(row);
    }
    for (std::size_t i = 0; i < rows_.size(); ++i) fill(*rows_[i], static_cast<int>(i));
    // Stacking sets the panel's height, which hangPanel() reads, so it has to come first.
    stackRows();
    hangPanel();
    setOpen(false);
}

GameWidget* DropDown::row(int index) const {
    if (index < 0 || index >= rowCount()) return nullptr;
    return rows_[static_cast<std::size_t>(index)];
}

float DropDown::rowsHeight() const {
    float total = 0;
    for (const GameWidget* row : rows_) total += row->size().height * look_.rowScale;
    return total;
}

void DropDown::setOpen(bool open) {
    if (parts_.panel) parts_.panel->setEnabled(open);
    if (parts_.toggle) parts_.toggle->loadTextureNormal(open ? kOpenArrow : kClosedArrow);
}

void DropDown::choose(int index) {
    setOpen(false);
    if (onChoose_) onChoose_(index);
}

void DropDown::stackRows() {
    const float total = rowsHeight();
    const float shown = look_.maxHeight > 0 ? std::min(total, look_.maxHeight) : total;
    parts_.panel->setHeight(shown);
    if (parts_.scroll) {
        parts_.scroll->setHeight(shown);
        parts_.scroll->setInnerSize({parts_.scroll->size().width, total});
        parts_.scroll->jumpToTop();
    }
    // Children are placed from their parent's anchor point; the rows stack down from its upper left corner.
    for (float top = total; GameWidget * row : rows_) {
        const Rect bounds = row->parent()->localBounds();
        const float height = row->size().height * look_.rowScale;
        const Vec2 anchor = row->anchorPoint();
        // In a scroll view the rows hang from the top of the inner area, in a bare panel from the
        // shown height. With a total of 60 and 50 shown, the first row's upper edge is at 60 or at
        // 50.
        const float upper = bounds.minY() + (parts_.scroll ? top : top - total + shown);
        row->setPosition(
            {bounds.minX() + row->size().width * look_.rowScale * anchor.x, upper - height * (1 - anchor.y)});
        top -= height;
    }
}

void DropDown::hangPanel() {
    Widget& panel = *parts_.panel;
    Node* parent = panel.parent();
    if (!parts_.chooser || !parent) return;
    // The chooser's lower edge, in the panel's parent, is where the panel's upper edge goes.
    const Vec2 edge =
        parent->convertToNodeSpace(parts_.chooser->convertToWorldSpace(parts_.chooser->localBounds().origin()));
    const float height = panel.size().height;
    // With the edge at 300, a height of 120 and an anchor of 0.5, the position is 240 and the
    // panel's upper edge meets 300.
    panel.setPositionY(edge.y - height + panel.anchorPoint().y * height);
}
