/*
 * Numbers and names the dialogs of the cross-server battle, from -259 down to -277. The prefixes
 * CrossBattle and CrossServer alternate within that range, so neither prefix marks a block of
 * numbers of its own. One number is deliberately looser than the rest and stands for three names.
 */
#pragma once

#include "ui/dialog/DialogType.h"

/// The kinds of the cross-server battle..
namespace DialogType {

inline constexpr DialogKind CrossBattleStartTroopDialog{-259, "CrossBattleStartTroopDialog"};
inline constexpr DialogKind CrossBattleStartTroopChooseCityDialog{-260, "CrossBattleStartTroopChooseCityDialog"};
inline constexpr DialogKind CrossServerMainEnterDialog{-261, "CrossServerMainEnterDialog"};
inline constexpr DialogKind CrossServerRewardDetailDialog{-262, "CrossServerRewardDetailDialog"};
inline constexpr DialogKind CrossServerMyInfoDialog{-263, "CrossServerMyInfoDialog"};
// The camp, strong point and wild kinds all carry -267. A comparison by number matches the three
// together; telling them apart takes the name.
inline constexpr DialogKind CrossBattleCampInfoDialog{-267, "CrossBattleCampInfoDialog"};
inline constexpr DialogKind CrossBattleStrongPointInfoDialog{-267, "CrossBattleStrongPointInfoDialog"};
inline constexpr DialogKind CrossBattleWildInfoDialog{-267, "CrossBattleWildInfoDialog"};
inline constexpr DialogKind CrossServerTacticDialog{-270, "CrossServerTacticDialog"};
inline constexpr DialogKind CrossBattleTroopDetailDialog{-273, "CrossBattleTroopDetailDialog"};
inline constexpr DialogKind CrossServerStartTroopDialog{-274, "CrossServerStartTroopDialog"};
inline constexpr DialogKind CrossBattleShareDialog{-275, "CrossBattleShareDialog"};
inline constexpr DialogKind CrossBattleUserInfoDialog{-276, "CrossBattleUserInfoDialog"};
inline constexpr DialogKind CallBackCrossServerTroopDialog{-277, "CallBackCrossServerTroopDialog"};

}  // namespace DialogType
