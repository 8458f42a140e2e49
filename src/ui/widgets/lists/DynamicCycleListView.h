#pragma once

#include <functional>
#include <vector>

#include "engine/widgets/ScrollView.h"

/// A strip of choices that scrolls sideways without end. Cells shrink with their distance from the middle, the nearest
/// one comes to rest there, and a tap brings a cell there too.
class DynamicCycleListView : public engine::ScrollView {
public:
    using CellFiller = std::function<void(engine::Widget& cell, int choice)>;

    DynamicCycleListView();

    /// The cells are clones of `model`, as far apart as it is wide. The first choice starts in the middle.
    void setChoices(engine::Widget* model, int count, CellFiller fill);
    /// Hears of each choice that comes to the middle.
    void addSelectEventListener(std::function<void(int choice)> listener) { onSelect_ = std::move(listener); }
    /// Puts a choice in the middle. One that does not exist is ignored.
    void setChooseIndex(int choice);
    /// -1 until the first choice has been reported.
    int selectedIndex() const { return selected_; }

    void scrollToSelectItem(const engine::Widget* cell);
    std::vector<engine::Widget*> getAllItems() const { return widgetChildren(); }
    /// Fills every cell again.
    void refreshItems();

    void onEnter() override;
    void update(float dt) override;

protected:
    void fireScrollEvent(engine::ScrollEvent event) override;

private:
    struct Cell {
        engine::Widget* widget = nullptr;
        int choice = -1;
    };

    // The strip is an endless row of places, numbered from one that holds choice 0.
    float placeInMiddle() const;
    engine::Vec2 offsetFor(float place) const;
    void recentre(int place, float fraction);
    void placeCells();
    void select(int choice);

    std::vector<Cell> cells_;
    CellFiller fill_;
    std::function<void(int)> onSelect_;
    float pitch_ = 0;
    int count_ = 0;
    /// The place that lies in the middle of the content.
    int homePlace_ = 0;
    int selected_ = -1;
};
