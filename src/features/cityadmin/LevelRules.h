#pragma once

#include <string>
#include <vector>

/// How the table of a kind's levels is laid out.
namespace levelRules {

/// The background of each row, from the first: 0 the current level, and 1 and -1 the stripes, which go on past the
/// current level as if it were not there.
std::vector<int> rowBackgrounds(int rows, int currentLevel);
/// The tower's table shows each level's text up to its first "|".
std::string towerText(const std::string& info);
/// The picture of the look that a city takes at this row, or empty.
std::string cityLook(int row);

}  // namespace levelRules
