#include "ui/widgets/lists/DynamicCycleListView.h"

#include <cmath>

#include <spdlog/spdlog.h>

#include "app/audio/AudioManager.h"

using namespace engine;

namespace {

/// Wider than any fling can cross. The strip goes back to the middle of it unseen.
constexpr float kContentWidth = 16384;
constexpr float kGlideSeconds = 0.3f;
constexpr float kSnapDistance = 5;
constexpr float kScaleToSelect = 0.95f;

int wrapped(int value, int period) {
    return (value % period + period) % period;
}

}  // namespace

DynamicCycleListView::DynamicCycleListView() {
    setDirection(ScrollDirection::Horizontal);
}

void DynamicCycleListView::setChoices(Widget* model, int count, CellFiller fill) {
    removeAllChildren();
    cells_.clear();
    pitch_ = model ? model->size().width : 0;
    count_ = pitch_ > 0 ? count : 0;
    fill_ = std::move(fill);
    selected_ = -1;
    setInnerSize({kContentWidth, 0});
    for (int made = 1; made <= count_ && (made - 2) * pitch_ < size().width; ++made) {
        Widget* cell = cloneOf(model);
        cell->setTapListener([this, cell] { scrollToSelectItem(cell); });
        addChild(cell);
        cells_.push_back({cell});
    }
    setChooseIndex(0);
}

void DynamicCycleListView::setChooseIndex(int choice) {
    if (choice < 0 || choice >= count_) return;
    stopAutoScroll();
    recentre(choice, 0);
}

void DynamicCycleListView::scrollToSelectItem(const Widget* cell) {
    if (cell) scrollTo({localBounds().center().x - cell->boundingBox().center().x, innerOffset().y}, kGlideSeconds);
}

void DynamicCycleListView::refreshItems() {
    for (Cell& cell : cells_) cell.choice = -1;
    placeCells();
}

float DynamicCycleListView::placeInMiddle() const {
    return homePlace_ + (offsetFor(homePlace_).x - innerOffset().x) / pitch_;
}

Vec2 DynamicCycleListView::offsetFor(float place) const {
    return {localBounds().center().x - kContentWidth / 2 - (place - homePlace_) * pitch_, innerOffset().y};
}

void DynamicCycleListView::recentre(int place, float fraction) {
    homePlace_ = place;
    setInnerOffset(offsetFor(place + fraction));
    placeCells();
}

void DynamicCycleListView::placeCells() {
    const int cellCount = static_cast<int>(cells_.size());
    if (cellCount == 0) return;
    const float middle = placeInMiddle();
    const int first = static_cast<int>(std::ceil(middle - cellCount / 2.f));
    for (int place = first; place < first + cellCount; ++place) {
        Cell& cell = cells_[wrapped(place, cellCount)];
        const float scale = std::max(1 - std::abs(place - middle) * pitch_ / size().width, 0.f);
        const Vec2 centre{kContentWidth / 2 + (place - homePlace_) * pitch_, size().height / 2};
        cell.widget->setScale(scale);
        cell.widget->setPosition(centre - cell.widget->localBounds().center() * scale);
        const int choice = wrapped(place, count_);
        if (std::exchange(cell.choice, choice) != choice && fill_) fill_(*cell.widget, choice);
    }
}

void DynamicCycleListView::fireScrollEvent(ScrollEvent event) {
    if (event == ScrollEvent::Scrolling) placeCells();
    ScrollView::fireScrollEvent(event);
}

void DynamicCycleListView::onEnter() {
    ScrollView::onEnter();
    scheduleUpdate();
}

void DynamicCycleListView::update(float) {
    if (cells_.empty()) return;
    const float middle = placeInMiddle();
    const int nearest = static_cast<int>(std::lround(middle));
    const float distance = std::abs(middle - nearest) * pitch_;
    const bool resting = !isPressed() && !isAutoScrolling();
    if (resting && distance >= kSnapDistance) {
        scrollTo(offsetFor(nearest), kGlideSeconds);
    } else if (resting || nearest != homePlace_) {
        recentre(nearest, resting ? 0 : middle - nearest);
    }
    if (1 - distance / size().width > kScaleToSelect) select(wrapped(nearest, count_));
}

void DynamicCycleListView::select(int choice) {
    if (std::exchange(selected_, choice) == choice) return;
    spdlog::debug("Select id {}", choice);
    playEffect("music/click_button.ogg");
    if (const auto listener = onSelect_) listener(choice);
}
