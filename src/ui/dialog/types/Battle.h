#pragma once

#include "ui/dialog/DialogType.h"

/// The kinds of the strategy battle and its replay. Kinds that share a number are found by either name.
namespace DialogType {

inline constexpr DialogKind BattleStrategyControlDialog{-64};
inline constexpr DialogKind BattleStrategyReplayDialog{-65};
inline constexpr DialogKind BattleStrategyResultDialog{-66};
inline constexpr DialogKind BattleStrategyLogDialog{-67};
inline constexpr DialogKind BattleStrategyResultCaptiveHeroDialog{-68};
inline constexpr DialogKind BattleStrategyGuideDialog{-83};

}  // namespace DialogType
