#pragma once

#include "engine/widgets/Widget.h"

/// The dark back that every block of an event detail stands on, behind its content and as large as the block.
namespace eventblocks {

void addBack(engine::Widget& block);
/// Gives the back a new size, from the block's lower left corner or `bottom` points further down.
void resizeBack(engine::Widget& block, engine::Size size, float bottom = 0);

}  // namespace eventblocks
