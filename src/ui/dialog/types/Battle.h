/*
 * Defines the battle's kinds as compile-time constants, whose numbers run from -64 to -68 and then
 * jump to -83.
 */
#pragma once

#include "ui/dialog/DialogType.h"

/// The kinds of the strategy battle and its replay..
namespace DialogType {

inline constexpr DialogKind BattleStrategyControlDialog{-64, "BattleStrategyControlDialog"};
inline constexpr DialogKind BattleStrategyReplayDialog{-65, "BattleStrategyReplayDialog"};
inline constexpr DialogKind BattleStrategyResultDialog{-66, "BattleStrategyResultDialog"};
inline constexpr DialogKind BattleStrategyLogDialog{-67, "BattleStrategyLogDialog"};
inline constexpr DialogKind BattleStrategyResultCaptiveHeroDialog{-68, "BattleStrategyResultCaptiveHeroDialog"};
inline constexpr DialogKind BattleStrategyGuideDialog{-83, "BattleStrategyGuideDialog"};

}  // namespace DialogType
