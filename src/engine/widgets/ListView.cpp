/*
 * Stacks the widget children along the scroll direction and makes the content as long as the
 * stack. The changes made here end in refreshView, which measures, sizes the content and then
 * places the items. Each visit compares the stack's length with the one last placed, so an item
 * that has grown is followed before it is drawn.
 */
#include "engine/widgets/ListView.h"

#include <algorithm>

namespace engine {

void ListView::setDirection(ScrollDirection direction) {
    ScrollView::setDirection(direction);
    refreshView();
}

void ListView::setGravity(Gravity gravity) {
    stacking_.gravity = gravity;
    refreshView();
}

void ListView::setItemsMargin(float gap) {
    stacking_.gap = gap;
    refreshView();
}

Widget* ListView::pushBackDefaultItem() {
    Widget* item = stacking_.model ? cloneOf(stacking_.model.get()) : nullptr;
    pushBackItem(item);
    return item;
}

void ListView::insertItem(Widget* item, int index) {
    if (!item) return;
    // The order of the items is their z order.
    std::vector<Widget*> ordered = items();
    // Taken out first in case it is in the list already: it must not stand there twice, and the
    // index counts the others only.
    std::erase(ordered, item);
    ordered.insert(ordered.begin() + std::clamp(index, 0, static_cast<int>(ordered.size())), item);
    addChild(item);
    int z = 0;
    for (Widget* each : ordered) each->setZOrder(z++);
    refreshView();
}

void ListView::removeItem(int index) {
    removeChild(itemAt(index));
    refreshView();
}

void ListView::removeAllItems() {
    removeAllChildren();
    refreshView();
}

Widget* ListView::itemAt(int index) const {
    const std::vector<Widget*> all = items();
    return index >= 0 && index < std::ssize(all) ? all[static_cast<size_t>(index)] : nullptr;
}

int ListView::indexOf(const Widget* item) const {
    const std::vector<Widget*> all = items();
    const auto found = std::find(all.begin(), all.end(), item);
    return found == all.end() ? -1 : static_cast<int>(found - all.begin());
}

// Runs at every visit, so it walks the children without building a list of items.
float ListView::stackLength() const {
    float length = 0;
    for (const Node* child : innerContainer()->children()) {
        if (!dynamic_cast<const Widget*>(child)) continue;
        const Rect box = child->boundingBox();
        length += (isHorizontal() ? box.width : box.height) + stacking_.gap;
    }
    // The last item has no gap after it: three items of 50 with a gap of 10 add up to 180 and give
    // 170. An empty list would come out negative.
    return std::max(length - stacking_.gap, 0.f);
}

void ListView::refreshView() {
    placedLength_ = stackLength();
    // The 0 across the list is raised to the view's own size by the scroll view.
    setInnerSize(isHorizontal() ? Size(placedLength_, 0) : Size(0, placedLength_));
    const Size inner = innerSize();
    // Start, Center and End become 0, 0.5 and 1.
    const float across = static_cast<float>(stacking_.gravity) / 2;
    float along = 0;
    for (Widget* item : items()) {
        const Rect box = item->boundingBox();
        // y points upwards, so Start in a row puts all the spare height below the item.
        const Vec2 corner = isHorizontal()
                                ? Vec2(along, (inner.height - box.height) * (1 - across))
                                : Vec2((inner.width - box.width) * across, inner.height - along - box.height);
        // Moves the box's corner to its place and keeps the item's own distance between corner and
        // position.
        item->setPosition(corner + (item->position() - box.origin()));
        along += (isHorizontal() ? box.width : box.height) + stacking_.gap;
    }
}

void ListView::visit(Renderer& renderer, const Transform& parentToWorld) {
    constexpr float kRoundingError = 0.05f;
    if (std::abs(stackLength() - placedLength_) > kRoundingError) refreshView();
    ScrollView::visit(renderer, parentToWorld);
}

void ListView::layoutRenderers() {
    ScrollView::layoutRenderers();
    refreshView();
}

void ListView::copyFrom(const Node& source) {
    stacking_ = static_cast<const ListView&>(source).stacking_;
    ScrollView::copyFrom(source);
}

}  // namespace engine
