/*
 * Numbers and names the dialogs of troops, marches and stratagems. Some names end in Option, Panel
 * or Page, so the ending is no sign of whether something is a dialog kind. Two numbers in this
 * list stand for two names each, and one more is used again by Heroes.h. Code that reacts to one
 * particular kind therefore has to look at more than the number in those cases.
 */
#pragma once

#include "ui/dialog/DialogType.h"

/// The kinds of troops and marches: drafting, tactics, starting a march, enemies and stratagems. Kinds that share a
/// number are found by either name.
namespace DialogType {

inline constexpr DialogKind TroopDetailDialog{-42, "TroopDetailDialog"};
inline constexpr DialogKind MainEnemyInfoDialog{-48, "MainEnemyInfoDialog"};
inline constexpr DialogKind TroopInfoDialog{-60, "TroopInfoDialog"};
inline constexpr DialogKind TroopTrickDetailDialog{-73, "TroopTrickDetailDialog"};
inline constexpr DialogKind TroopDetailGatherGoodsDialog{-84, "TroopDetailGatherGoodsDialog"};
inline constexpr DialogKind RequestReinforceDialog{-85, "RequestReinforceDialog"};
// StartTroopDialog and StartTroopsOption are two names for -100; a comparison by number accepts
// both.
inline constexpr DialogKind StartTroopDialog{-100, "StartTroopDialog"};
inline constexpr DialogKind StartTroopsOption{-100, "StartTroopsOption"};
inline constexpr DialogKind ChooseTroopHeroDialog{-102, "ChooseTroopHeroDialog"};
// The battle kind and the plain kind share -110, so the number does not tell whether the tactic is
// shown for a battle.
inline constexpr DialogKind BattleSoldierTacticDialog{-110, "BattleSoldierTacticDialog"};
inline constexpr DialogKind SoldierTacticDialog{-110, "SoldierTacticDialog"};
inline constexpr DialogKind TacticDialog{-111, "TacticDialog"};
inline constexpr DialogKind DraftArmyDialog{-115, "DraftArmyDialog"};
inline constexpr DialogKind ArmyDetailDialog{-116, "ArmyDetailDialog"};
inline constexpr DialogKind DissolveArmyDialog{-117, "DissolveArmyDialog"};
inline constexpr DialogKind TrickDialog{-149, "TrickDialog"};
inline constexpr DialogKind TrickChooseHeroDialog{-151, "TrickChooseHeroDialog"};
inline constexpr DialogKind CityTrickDetailDialog{-189, "CityTrickDetailDialog"};
inline constexpr DialogKind EnemyInfoWarsIntroductionDialog{-190, "EnemyInfoWarsIntroductionDialog"};
inline constexpr DialogKind EnemyInfoTroopsPanelDetailPage{-193, "EnemyInfoTroopsPanelDetailPage"};
inline constexpr DialogKind StartTroopAddBufferPanel{-214, "StartTroopAddBufferPanel"};
inline constexpr DialogKind TroopInfoIntroductionDialog{-217, "TroopInfoIntroductionDialog"};
inline constexpr DialogKind StartTroopsTipsDialog{-223, "StartTroopsTipsDialog"};
// WorkShopAddGoodDialog in Heroes.h has -234 as well, so a lookup that goes by number alone is
// ambiguous between the two.
inline constexpr DialogKind AddDraftPopulationDialog{-234, "AddDraftPopulationDialog"};
inline constexpr DialogKind EscapeSoldierLogDialog{-247, "EscapeSoldierLogDialog"};
inline constexpr DialogKind EnemyInfoWarsPassInfoDialog{-255, "EnemyInfoWarsPassInfoDialog"};
inline constexpr DialogKind StartTroopAddFoodDialog{-258, "StartTroopAddFoodDialog"};
inline constexpr DialogKind VipDraftInfoDialog{-309, "VipDraftInfoDialog"};

}  // namespace DialogType
