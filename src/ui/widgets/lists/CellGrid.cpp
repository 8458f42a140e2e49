#include "ui/widgets/lists/CellGrid.h"

#include <algorithm>

using namespace engine;

namespace cellGrid {

int cellsFor(int items, int cellsNow, int columns, int least) {
    if (columns < 1) return cellsNow;
    int cells = std::max(cellsNow, 0);
    while (cells < items) cells += columns;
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
        cells[i]->setPosition({(index % columns) * cell.width, height - (index / columns + 1) * cell.height});
    }
}

void cull(const std::vector<Widget*>& cells, const ScrollView& scroll) {
    const float offset = scroll.innerOffset().y;
    const float view = scroll.size().height;
    for (Widget* cell : cells) {
        const float y = offset + cell->position().y;
        cell->setVisible(y <= view && y + cell->size().height >= 0);
    }
}

}  // namespace cellGrid
