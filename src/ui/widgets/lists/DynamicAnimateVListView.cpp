#include "ui/widgets/lists/DynamicAnimateVListView.h"

#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/layout/LayoutOptions.h"

using namespace engine;

namespace {

constexpr int kMoveTag = 1;
constexpr int kOpaque = 255;

}  // namespace

void DynamicAnimateVListView::onEnter() {
    RecyclingListView::onEnter();
    schedule("rows", config_.updateInterval, [this](float) { showNextRow(); });
    schedule("autoScroll", 0, [this](float dt) { advanceAutoScroll(dt); });
}

void DynamicAnimateVListView::showNextRow() {
    const auto index = nextRowToShow();
    if (!index) return;
    Widget& row = showRow(*index);
    row.stopActionByTag(kMoveTag);
    const bool fades = config_.fadeInTime > 0;
    row.setOpacity(fades ? 0 : kOpaque);
    if (fades) row.runAction(easeExponentialInOut(fadeIn(config_.fadeInTime)));
}

void DynamicAnimateVListView::moveRow(Widget& row, Vec2 position) {
    row.stopActionByTag(kMoveTag);
    if (config_.moveTime > 0 && row.position() != position) {
        row.runAction(engine::moveTo(config_.moveTime, position), kMoveTag);
    } else {
        row.setPosition(position);
    }
}

void DynamicAnimateVListView::advanceAutoScroll(float dt) {
    if (!autoScroll_) return;
    const bool toTop = autoScroll_->heading == Heading::Top;
    const float end = toTop ? scrollRange().minY() : scrollRange().maxY();
    const float left = end - innerOffset().y;
    const float reach = autoScroll_->speed * dt;
    const bool arrives = autoScroll_->speed <= 0 || std::abs(left) <= reach;
    // Rows that are still to be filled may yet change the content's height.
    if (arrives && !nextRowToShow() && (left == 0 || getItemCount() == 0)) autoScroll_.reset();
    scrollTo({innerOffset().x, arrives ? end : innerOffset().y + std::copysign(reach, left)}, 0);
}

void DynamicAnimateVListView::stopScroll() {
    stopAutoScroll();
    autoScroll_.reset();
}

void DynamicAnimateVListView::readOptions(LayoutOptions& options) {
    RecyclingListView::readOptions(options);
    config_ = {options.number("interval").value_or(kImmediate.updateInterval),
               options.number("fade").value_or(kImmediate.fadeInTime),
               options.number("move").value_or(kImmediate.moveTime),
               options.choice<DAVListStickType>("stick", {"top", "bottom"}).value_or(kImmediate.stickType)};
}

void DynamicAnimateVListView::copyFrom(const Node& source) {
    config_ = static_cast<const DynamicAnimateVListView&>(source).config_;
    RecyclingListView::copyFrom(source);
}
