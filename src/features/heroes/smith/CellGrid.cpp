/*
 * Lays equal cells out as a scrolling grid and keeps only those in view visible. cellsFor settles
 * how many cells there should be, place sets the scroll size and positions, and cullAt relies on
 * that top-down order to find the visible run by binary search.
 */
#include "features/heroes/smith/CellGrid.h"

#include <algorithm>

using namespace engine;

namespace cellGrid {

int cellsFor(int items, int cellsNow, int columns, int least) {
    if (columns < 1) return cellsNow;
    int cells = std::max(cellsNow, 0);
    while (cells < items) cells += columns;
    // Rows needed, rounded up. With 7 items, 20 cells, 5 columns and a least of 10, that is 2
    // rows, and the cells shrink to 15 and then 10.
    const int rows = (std::max(items, 0) + columns - 1) / columns;
    while (cells - columns >= least && cells > rows * columns) cells -= columns;
    return std::max(cells, least);
}

void place(const std::vector<Widget*>& cells, ScrollView& scroll, int columns, float minHeight) {
    if (cells.empty() || columns < 1) return;
    const Size cell = cells.front()->size();
    const int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
    const float height = std::max({scroll.size().height, minHeight, rows * cell.height});
    scroll.setInnerSize({std::max(scroll.size().width, columns * cell.width), height});
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const int index = static_cast<int>(i);
        cells[i]->setAnchorPoint({0, 0});
        // y grows upwards, so rows count down from the top: at height 400, 4 columns and cells 100
        // high, index 5 gets y 200.
        cells[i]->setPosition({(index % columns) * cell.width, height - (index / columns + 1) * cell.height});
    }
}

void cullAt(std::size_t count, const std::function<Widget*(std::size_t)>& cellAt, const ScrollView& scroll,
            InView& inView) {
    const float offset = scroll.innerOffset().y;
    const float view = scroll.size().height;
    // Cells go down the grid as their index grows, so those in view are one run of indexes.
    const auto firstWhere = [&](auto&& pred) {
        std::size_t low = 0;
        std::size_t high = count;
        while (low < high) {
            const std::size_t middle = low + (high - low) / 2;
            if (pred(*cellAt(middle))) {
                high = middle;
            } else {
                low = middle + 1;
            }
        }
        return low;
    };
    const std::size_t first = firstWhere([&](const Widget& cell) { return offset + cell.position().y <= view; });
    // Cells touching an edge still count as in view. Without cells both bounds are 0.
    const std::size_t last = std::max(
        first, firstWhere([&](const Widget& cell) { return offset + cell.position().y + cell.size().height < 0; }));
    // Only the previous run is hidden, so inView must be carried from call to call; the limit
    // covers a grid that has shrunk.
    for (std::size_t i = inView.first; i < std::min(inView.last, count); ++i) {
        if (i < first || i >= last) cellAt(i)->setVisible(false);
    }
    for (std::size_t i = first; i < last; ++i) cellAt(i)->setVisible(true);
    inView = {first, last};
}

}  // namespace cellGrid
