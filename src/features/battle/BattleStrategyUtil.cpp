/*
 * Builds the paths of the battle pictures from codes and numbers. The small and big variants share
 * one helper for targets and one for soldiers, so a change to a name pattern reaches both sizes.
 * Values out of range still give a path, by clamping, wrapping or falling back to the wall.
 */
#include "features/battle/BattleStrategyUtil.h"

#include <algorithm>
#include <string_view>

#include <fmt/format.h>

namespace BattleStrategyUtil {

namespace {

constexpr std::string_view kIcons = "KarthaneUI/battlecontrol_ui/";

/// "small" or "big": the two sizes share their names otherwise.
std::string targetIcon(int code, std::string_view size) {
    // Code 5 gives soldier icon 5, 14 gives defence icon 2 (14 - 12), and 18 or more the wall.
    if (code >= 1 && code <= kSoldierTypes) return fmt::format("{}soldier_gold_icon_{}_{}.png", kIcons, size, code);
    if (code >= kWallTarget) return fmt::format("{}defence_gold_icon_{}_wall.png", kIcons, size);
    // Codes below the soldiers do not come from the server; they show the first defence.
    return fmt::format("{}defence_gold_icon_{}_{}.png", kIcons, size,
                       std::clamp(code - kSoldierTypes, 1, kDefenceCount));
}

std::string soldierIcon(int kind, std::string_view size) {
    // Wraps any number into 1..12: 13 becomes 1, 0 becomes 12 and -1 becomes 11. The added
    // kSoldierTypes lifts the negative remainder C++ gives for negative numbers, and the wider
    // type keeps the subtraction from overflowing at the smallest int.
    const auto type = ((static_cast<long long>(kind) - 1) % kSoldierTypes + kSoldierTypes) % kSoldierTypes + 1;
    return fmt::format("{}soldier_gold_icon_{}_{}.png", kIcons, size, type);
}

}  // namespace

std::string getActionIcon(int action) {
    constexpr int kForward = 1, kBackward = 3;
    const std::string_view word = action == kForward ? "forward" : action == kBackward ? "backward" : "defense";
    return fmt::format("{}battlecontrol_ui_soldier_item_action_icon_{}.png", kIcons, word);
}

std::string getTargetIconSmall(int code) {
    return targetIcon(code, "small");
}

std::string getTargetIconBig(int code) {
    return targetIcon(code, "big");
}

std::string getDefenceCardIcon(int number) {
    if (number >= 1 && number <= kDefenceCount) return fmt::format("KarthaneUI/barrack_ui/defence_{}_big.jpg", number);
    return "KarthaneUI/barrack_ui/defence_wall_big.jpg";
}

std::string getSoldierIconSmall(int kind) {
    return soldierIcon(kind, "small");
}

std::string getSoldierIconBig(int kind) {
    return soldierIcon(kind, "big");
}

}  // namespace BattleStrategyUtil
