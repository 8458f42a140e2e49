/*
 * Numbers and names the dialogs about heroes and what they wear, read and ride. Kinds named after
 * the hotel, the workshop, the blacksmith and the stable are here when they deal with one step of
 * that work, while the windows of those buildings are in City.h. Numbers are unique within this
 * list, but two of them are used again by sibling headers, so a kind is best referred to by its
 * constant.
 */
#pragma once

#include "ui/dialog/DialogType.h"

/// The kinds of heroes and their equipment, skill books and horses..
namespace DialogType {

inline constexpr DialogKind AppointHeroDialog{-22, "AppointHeroDialog"};
inline constexpr DialogKind RecruitHeroDetailDialog{-23, "RecruitHeroDetailDialog"};
inline constexpr DialogKind RewardHeroDialog{-24, "RewardHeroDialog"};
inline constexpr DialogKind TrySummonHeroDialog{-27, "TrySummonHeroDialog"};
inline constexpr DialogKind HeroAddExpDialog{-72, "HeroAddExpDialog"};
inline constexpr DialogKind ResetHeroAttributeDialog{-80, "ResetHeroAttributeDialog"};
inline constexpr DialogKind StarHeroDialog{-148, "StarHeroDialog"};
// The window of the building itself is HotelDialog, -11, in City.h.
inline constexpr DialogKind HotelUseRefreshGoodDialog{-160, "HotelUseRefreshGoodDialog"};
// CitySummaryInfoDialog in CityAdmin.h has -201 too; a comparison by number would take one for the
// other.
inline constexpr DialogKind HeroDetailDialog{-201, "HeroDetailDialog"};
inline constexpr DialogKind HeroAttrHelpDialog{-206, "HeroAttrHelpDialog"};
inline constexpr DialogKind RecallHeroIntroductionDialog{-212, "RecallHeroIntroductionDialog"};
inline constexpr DialogKind TryRecallHeroDialog{-213, "TryRecallHeroDialog"};
// This number is shared with AddDraftPopulationDialog in Troops.h, so -234 alone does not say
// which of the two is meant.
inline constexpr DialogKind WorkShopAddGoodDialog{-234, "WorkShopAddGoodDialog"};
inline constexpr DialogKind HeroPutOnSkillDialog{-248, "HeroPutOnSkillDialog"};
inline constexpr DialogKind HeroBookInfoDialog{-249, "HeroBookInfoDialog"};
inline constexpr DialogKind HeroSkillInfoDialog{-250, "HeroSkillInfoDialog"};
inline constexpr DialogKind WorkShopHeroBookUpgradeDialog{-251, "WorkShopHeroBookUpgradeDialog"};
inline constexpr DialogKind RecruitHeroBufInfoDialog{-252, "RecruitHeroBufInfoDialog"};
inline constexpr DialogKind HeroSkillLevelInfoDialog{-253, "HeroSkillLevelInfoDialog"};
inline constexpr DialogKind NotCapturedHeroIntroductionDialog{-278, "NotCapturedHeroIntroductionDialog"};
inline constexpr DialogKind BlackSmithStuffDetailDialog{-279, "BlackSmithStuffDetailDialog"};
inline constexpr DialogKind BlackSmithSynthStuffDialog{-280, "BlackSmithSynthStuffDialog"};
inline constexpr DialogKind EquipmentSuitListDialog{-281, "EquipmentSuitListDialog"};
inline constexpr DialogKind EquipmentSynthListDialog{-282, "EquipmentSynthListDialog"};
// The name ends in Panel, not Dialog, so a search for names by their ending misses this kind.
inline constexpr DialogKind ManageHeroDetailPanel{-283, "ManageHeroDetailPanel"};
inline constexpr DialogKind RecruithallArmorDialog{-284, "RecruithallArmorDialog"};
inline constexpr DialogKind EquipmentDetailDialog{-285, "EquipmentDetailDialog"};
// The step from -285 to -287 is no free slot: -286 is UseMultiGoodsDialog in Shop.h.
inline constexpr DialogKind EquipmentSuitDetailDialog{-287, "EquipmentSuitDetailDialog"};
inline constexpr DialogKind ChooseCraftStuffDialog{-288, "ChooseCraftStuffDialog"};
inline constexpr DialogKind BuyArmorStuffDialog{-289, "BuyArmorStuffDialog"};
inline constexpr DialogKind StableHorseDetailDialog{-290, "StableHorseDetailDialog"};
inline constexpr DialogKind EquipmentCraftLoadingDialog{-291, "EquipmentCraftLoadingDialog"};
inline constexpr DialogKind BlackSmithTipsDialog{-293, "BlackSmithTipsDialog"};
inline constexpr DialogKind BlackSmithSuitInfoDialog{-295, "BlackSmithSuitInfoDialog"};
inline constexpr DialogKind ChangeHeroNameDialog{-299, "ChangeHeroNameDialog"};
inline constexpr DialogKind StableEvolveHorseDialog{-351, "StableEvolveHorseDialog"};
inline constexpr DialogKind StableSelectHorseDialog{-352, "StableSelectHorseDialog"};
inline constexpr DialogKind StableSelectHorseInfoDialog{-353, "StableSelectHorseInfoDialog"};

}  // namespace DialogType
