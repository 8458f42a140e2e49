#include "ui/widgets/lists/RecyclingListView.h"

#include <algorithm>
#include <limits>

#include <spdlog/spdlog.h>

#include "engine/layout/LayoutOptions.h"
#include "ui/widgets/lists/EmptyListViewPanel.h"

using namespace engine;

namespace {

constexpr Size kLeastRoomForEmptyPanel{200, 100};
constexpr float kLargestEmptyPanelScale = 1.05f;
constexpr int kEnd = std::numeric_limits<int>::max();

float heightOf(const Widget* widget) {
    return widget ? widget->size().height : 0;
}

/// The position that puts a widget's top left corner at (0, top), whatever its anchor.
Vec2 hangingFrom(float top, const Widget& widget) {
    const Rect bounds = widget.localBounds();
    return {-bounds.x, top - bounds.maxY()};
}

}  // namespace

void RecyclingListView::setItemModel(Widget* model) {
    if (!model) return spdlog::error("The list \"{}\" was given no item model", name());
    model_ = model;
    removeAllItems();
}

// Rows

void RecyclingListView::setItemCount(std::size_t count) {
    if (!model_ && count > 0) return spdlog::error("The list \"{}\" has no item model", name());
    dropRows(static_cast<int>(count), kEnd);
    rowEdges_.resize(std::min(rowEdges_.size(), count + 1));
    while (rowEdges_.size() <= count) rowEdges_.push_back(rowEdges_.back() + heightOf(model_));
    refillFrom(0);
    layOut();
}

void RecyclingListView::insertItemAt(int index) {
    if (!model_) return spdlog::error("The list \"{}\" has no item model", name());
    if (index < 0) return;
    index = std::min(index, getItemCount());
    const float top = rowEdges_[index];
    const auto inserted = rowEdges_.insert(rowEdges_.begin() + index, top);
    std::for_each(inserted + 1, rowEdges_.end(), [height = heightOf(model_)](float& edge) { edge += height; });
    renumberFrom(index, 1);
    layOut();
}

void RecyclingListView::removeItemAt(int index) {
    if (!hasRow(index)) return;
    const float height = rowEdges_[index + 1] - rowEdges_[index];
    const auto following = rowEdges_.erase(rowEdges_.begin() + index);
    std::for_each(following, rowEdges_.end(), [height](float& edge) { edge -= height; });
    dropRows(index, index + 1);
    renumberFrom(index + 1, -1);
    layOut();
}

void RecyclingListView::setRowHeight(int index, float height) {
    const float growth = hasRow(index) ? std::max(height, 0.f) - (rowEdges_[index + 1] - rowEdges_[index]) : 0;
    if (growth == 0) return;
    std::for_each(rowEdges_.begin() + index + 1, rowEdges_.end(), [growth](float& edge) { edge += growth; });
    layOut();
}

/// The rows are filled again, because their listeners tend to hold the index.
void RecyclingListView::renumberFrom(int index, int shift) {
    std::map<int, Widget*> renumbered;
    for (const auto& [row, widget] : widgets_) renumbered[row < index ? row : row + shift] = widget;
    widgets_ = std::move(renumbered);
    refillFrom(index + shift);
}

void RecyclingListView::refillFrom(int index) {
    // Looked up afresh each time, since filling a row may change the list.
    for (auto row = widgets_.lower_bound(index); row != widgets_.end(); row = widgets_.upper_bound(index)) {
        index = row->first;
        forceRefreshItem(index);
    }
}

void RecyclingListView::dropRows(int first, int end) {
    for (auto row = widgets_.lower_bound(first); row != widgets_.end() && row->first < end; row = widgets_.erase(row)) {
        removeChild(row->second);
    }
}

void RecyclingListView::forceRefreshItem(int index) {
    Widget* row = getCreatedWidgetAt(index);
    if (const auto fill = fill_; fill && row) fill(*row, index);
}

void RecyclingListView::scrollToItem(int index, float seconds) {
    if (hasRow(index)) scrollTo({innerOffset().x, localBounds().maxY() - (rowsTop() - rowEdges_[index])}, seconds);
}

Widget* RecyclingListView::getCreatedWidgetAt(int index) const {
    const auto row = widgets_.find(index);
    return row == widgets_.end() ? nullptr : row->second;
}

int RecyclingListView::getCreatedWidgetIndex(const Widget* widget) const {
    for (const auto& [index, row] : widgets_) {
        if (row == widget) return index;
    }
    return -1;
}

// Recycling

float RecyclingListView::rowsTop() const {
    return sticksToBottom() ? heightOf(footer_) + rowEdges_.back() : innerSize().height - heightOf(header_);
}

RecyclingListView::Range RecyclingListView::rowsInView() const {
    if (getItemCount() == 0 || heightOf(model_) < 1) return {};
    const auto rowAt = [this](float viewY) {
        const float depth = innerOffset().y + rowsTop() - viewY;
        const auto row = std::upper_bound(rowEdges_.begin(), rowEdges_.end(), depth) - rowEdges_.begin() - 1;
        return std::clamp(static_cast<int>(row), 0, getItemCount() - 1);
    };
    return {rowAt(localBounds().maxY()), rowAt(localBounds().minY())};
}

std::optional<int> RecyclingListView::nextRowToShow() const {
    const Range view = rowsInView();
    const bool sparesLieBelow =
        !widgets_.empty() && widgets_.begin()->first >= view.first && widgets_.rbegin()->first > view.last;
    for (int step = 0; step <= view.last - view.first; ++step) {
        const int index = sparesLieBelow ? view.last - step : view.first + step;
        if (!widgets_.contains(index)) return index;
    }
    return std::nullopt;
}

/// The spare that is farthest from the row, or else a new widget.
Widget* RecyclingListView::takeWidgetFor(int index) {
    const Range view = rowsInView();
    std::optional<int> spare;
    for (const auto& [row, widget] : widgets_) {
        if (!view.contains(row) && (!spare || std::abs(row - index) > std::abs(*spare - index))) spare = row;
    }
    if (spare) return widgets_.extract(*spare).mapped();
    Widget* widget = cloneOf(model_.get());
    addChild(widget);
    return widget;
}

Widget& RecyclingListView::showRow(int index) {
    Widget& row = *takeWidgetFor(index);
    widgets_[index] = &row;
    row.stopAllActions();
    row.setZOrder(index);
    forceRefreshItem(index);
    if (hasRow(index)) row.setPosition(hangingFrom(rowBottom(index) + heightOf(&row), row));
    return row;
}

void RecyclingListView::fireScrollEvent(ScrollEvent event) {
    if (event == ScrollEvent::Scrolling) onViewChanged();
    ScrollView::fireScrollEvent(event);
}

void RecyclingListView::layOut() {
    const Vec2 offsetBefore = innerOffset();
    setInnerSize({model_ ? model_->size().width : 0, heightOf(header_) + rowEdges_.back() + heightOf(footer_)});
    if (header_) header_->setPosition(hangingFrom(innerSize().height, *header_));
    if (footer_) footer_->setPosition(hangingFrom(heightOf(footer_), *footer_));
    for (const auto& [index, row] : widgets_) {
        // A row that glides must set out from where it was on screen.
        row->setPosition(row->position() + offsetBefore - innerOffset());
        moveRow(*row, hangingFrom(rowBottom(index) + heightOf(row), *row));
    }
    refreshEmptyPanel();
    onViewChanged();
}

// Around the rows

void RecyclingListView::replace(Ref<Widget>& slot, Widget* widget) {
    removeChild(slot);
    slot = widget;
    addChild(widget);
    layOut();
}

void RecyclingListView::setEmptyPanelEnabled(bool enabled) {
    emptyPanelEnabled_ = enabled;
    refreshEmptyPanel();
}

EmptyListViewPanel* RecyclingListView::getEmptyPanel() {
    if (!emptyPanel_) {
        emptyPanel_ = addRenderer(create<EmptyListViewPanel>(), "empty", -1);
        refreshEmptyPanel();
    }
    return emptyPanel_;
}

void RecyclingListView::refreshEmptyPanel() {
    const Size room = size();
    const bool shown = emptyPanelEnabled_ && getItemCount() == 0 && room.width >= kLeastRoomForEmptyPanel.width &&
                       room.height >= kLeastRoomForEmptyPanel.height;
    if (!shown && !emptyPanel_) return;
    Widget& panel = *getEmptyPanel();
    const Size own = panel.size();
    panel.setVisible(shown);
    panel.setScale(std::min({room.width / own.width, room.height / own.height, kLargestEmptyPanelScale}));
    panel.setPosition(localBounds().center() - panel.localBounds().center() * panel.scale());
}

void RecyclingListView::readOptions(LayoutOptions& options) {
    if (const auto enabled = options.flag("emptyPanel")) setEmptyPanelEnabled(*enabled);
}

void RecyclingListView::copyFrom(const Node& source) {
    ScrollView::copyFrom(source);
    const auto& other = static_cast<const RecyclingListView&>(source);
    if (other.emptyPanel_) getEmptyPanel();
    setEmptyPanelEnabled(other.emptyPanelEnabled_);
}
