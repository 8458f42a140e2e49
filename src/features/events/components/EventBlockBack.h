#pragma once

#include <cstddef>
#include <vector>

#include "engine/widgets/Widget.h"

/// What the blocks of an event detail share in their layout: the dark back that each stands on, behind its content and
/// as large as the block, and rows stacked in a holder.
namespace eventblocks {

void addBack(engine::Widget& block);
/// Gives the back a new size, from the block's lower left corner or `bottom` points further down.
void resizeBack(engine::Widget& block, engine::Size size, float bottom = 0);
/// Puts the rows into the holder from its top down, in order, and makes it as high as they are; returns the height.
float stackDown(engine::Widget& holder, const std::vector<engine::Widget*>& rows);
/// Places rows of one height from the holder's bottom up, the last lowest, so that the first stands on top.
template <class Row>
void placeFromTop(const std::vector<Row*>& rows, float rowHeight) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i]->setPositionY(rowHeight * static_cast<float>(rows.size() - 1 - i));
    }
}

}  // namespace eventblocks
