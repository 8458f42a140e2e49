#pragma once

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
/// Shows only the cells that overlap the visible area.
void cull(const std::vector<engine::Widget*>& cells, const engine::ScrollView& scroll);

}  // namespace cellGrid
