#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <vector>

#include "engine/widgets/ScrollView.h"

/// A grid of cells in a scroll view, laid out in whole rows from the top, which keeps at least a screenful of cells and
/// draws only the cells in view. Cells are reused: the owner fills and empties them.
namespace cellGrid {

/// The cells for `items`, from `cellsNow`: whole rows are added until every item has a cell, then rows beyond the
/// items are dropped down to `least` cells.
int cellsFor(int items, int cellsNow, int columns, int least);
/// Places cell i at column i mod `columns`, row i / `columns` from the top; the inner area is at least the view's
/// height, or `minHeight`.
void place(const std::vector<engine::Widget*>& cells, engine::ScrollView& scroll, int columns, float minHeight = 0);
/// The cells [first, last) that the last cull showed. The default stands for every cell, so that the first cull after
/// the cells were placed goes over them all.
struct InView {
    std::size_t first = 0;
    std::size_t last = std::numeric_limits<std::size_t>::max();
};

/// Shows only the cells, placed as `place` places them, that overlap the visible area. Only the cells in view now and
/// those in view at the last cull are touched, so a frame's cost does not grow with the grid.
void cullAt(std::size_t count, const std::function<engine::Widget*(std::size_t)>& cellAt,
            const engine::ScrollView& scroll, InView& inView);

template <typename Cell>
void cull(const std::vector<Cell*>& cells, const engine::ScrollView& scroll, InView& inView) {
    cullAt(
        cells.size(), [&cells](std::size_t i) -> engine::Widget* { return cells[i]; }, scroll, inView);
}

}  // namespace cellGrid
