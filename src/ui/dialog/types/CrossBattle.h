#pragma once

#include "ui/dialog/DialogType.h"

/// The kinds of the cross-server battle. Kinds that share a number are found by either name.
namespace DialogType {

inline constexpr DialogKind CrossBattleStartTroopDialog{-259};
inline constexpr DialogKind CrossBattleStartTroopChooseCityDialog{-260};
inline constexpr DialogKind CrossServerMainEnterDialog{-261};
inline constexpr DialogKind CrossServerRewardDetailDialog{-262};
inline constexpr DialogKind CrossServerMyInfoDialog{-263};
inline constexpr DialogKind CrossBattleCampInfoDialog{-267};
inline constexpr DialogKind CrossBattleStrongPointInfoDialog{-267};
inline constexpr DialogKind CrossBattleWildInfoDialog{-267};
inline constexpr DialogKind CrossServerTacticDialog{-270};
inline constexpr DialogKind CrossBattleTroopDetailDialog{-273};
inline constexpr DialogKind CrossServerStartTroopDialog{-274};
inline constexpr DialogKind CrossBattleShareDialog{-275};
inline constexpr DialogKind CrossBattleUserInfoDialog{-276};
inline constexpr DialogKind CallBackCrossServerTroopDialog{-277};

}  // namespace DialogType
