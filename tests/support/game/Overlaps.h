#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "support/game/Screen.h"

/// Texts that a player cannot read whole: drawn over another text or a button of the same dialog, or cut by an edge
/// of the window. Only the frontmost dialog (or the scene, when none is open) is looked at, since what lies under it
/// is hidden anyway, and a text is measured by what it draws, not by its box.
std::vector<std::string> overlapFaults(const Screen& screen);

/// What a text draws, in design points, cut by the clipping of its ancestors but not by the window; empty for none.
engine::Rect inkOf(const engine::Node& node);
