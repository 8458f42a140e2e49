#pragma once

#include <string>

/// The pictures of the battle screens: targets, actions, soldier kinds and the defence cards. The soldier kinds of
/// ids are in `field/SoldierKinds.h`, the result codes in `BattleRules.h`.
namespace BattleStrategyUtil {

/// Target codes: soldier types 1..12, the defences 13..17 (their number + 12), the wall 18 and above.
inline constexpr int kSoldierTypes = 12;
inline constexpr int kWallTarget = 18;
inline constexpr int kDefenceCount = 5;

/// An action's mark: forward, backward, and defend for any other value.
std::string getActionIcon(int action);
/// A target's mark in the lists and the edit bar.
std::string getTargetIconSmall(int code);
/// The same, large, on the edit bar's tiles.
std::string getTargetIconBig(int code);
/// A defence's card (1..5) in the defence list; any other number is the wall.
std::string getDefenceCardIcon(int number);
/// A soldier type's mark, the type counted round the twelve.
std::string getSoldierIconSmall(int kind);
std::string getSoldierIconBig(int kind);

}  // namespace BattleStrategyUtil
