#pragma once

#include "ui/dialog/DialogType.h"

/// The kinds of troops and marches: drafting, tactics, starting a march, enemies and stratagems. Kinds that share a
/// number are found by either name.
namespace DialogType {

inline constexpr DialogKind TroopDetailDialog{-42};
inline constexpr DialogKind MainEnemyInfoDialog{-48};
inline constexpr DialogKind TroopInfoDialog{-60};
inline constexpr DialogKind TroopTrickDetailDialog{-73};
inline constexpr DialogKind TroopDetailGatherGoodsDialog{-84};
inline constexpr DialogKind RequestReinforceDialog{-85};
inline constexpr DialogKind StartTroopDialog{-100};
inline constexpr DialogKind StartTroopsOption{-100};
inline constexpr DialogKind ChooseTroopHeroDialog{-102};
inline constexpr DialogKind BattleSoldierTacticDialog{-110};
inline constexpr DialogKind SoldierTacticDialog{-110};
inline constexpr DialogKind TacticDialog{-111};
inline constexpr DialogKind DraftArmyDialog{-115};
inline constexpr DialogKind ArmyDetailDialog{-116};
inline constexpr DialogKind DissolveArmyDialog{-117};
inline constexpr DialogKind TrickDialog{-149};
inline constexpr DialogKind TrickChooseHeroDialog{-151};
inline constexpr DialogKind CityTrickDetailDialog{-189};
inline constexpr DialogKind EnemyInfoWarsIntroductionDialog{-190};
inline constexpr DialogKind EnemyInfoTroopsPanelDetailPage{-193};
inline constexpr DialogKind StartTroopAddBufferPanel{-214};
inline constexpr DialogKind TroopInfoIntroductionDialog{-217};
inline constexpr DialogKind StartTroopsTipsDialog{-223};
inline constexpr DialogKind AddDraftPopulationDialog{-234};
inline constexpr DialogKind EscapeSoldierLogDialog{-247};
inline constexpr DialogKind EnemyInfoWarsPassInfoDialog{-255};
inline constexpr DialogKind StartTroopAddFoodDialog{-258};
inline constexpr DialogKind VipDraftInfoDialog{-309};

}  // namespace DialogType
