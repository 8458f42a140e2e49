#pragma once

#include "ui/dialog/DialogType.h"

/// The kinds of heroes and their equipment, skill books and horses. Kinds that share a number are found by either name.
namespace DialogType {

inline constexpr DialogKind AppointHeroDialog{-22};
inline constexpr DialogKind RecruitHeroDetailDialog{-23};
inline constexpr DialogKind RewardHeroDialog{-24};
inline constexpr DialogKind TrySummonHeroDialog{-27};
inline constexpr DialogKind HeroAddExpDialog{-72};
inline constexpr DialogKind ResetHeroAttributeDialog{-80};
inline constexpr DialogKind StarHeroDialog{-148};
inline constexpr DialogKind HotelUseRefreshGoodDialog{-160};
inline constexpr DialogKind HeroDetailDialog{-201};
inline constexpr DialogKind HeroAttrHelpDialog{-206};
inline constexpr DialogKind CommandIntroductionDialog{-209};
inline constexpr DialogKind RecallHeroIntroductionDialog{-212};
inline constexpr DialogKind TryRecallHeroDialog{-213};
inline constexpr DialogKind WorkShopAddGoodDialog{-234};
inline constexpr DialogKind HeroPutOnSkillDialog{-248};
inline constexpr DialogKind HeroBookInfoDialog{-249};
inline constexpr DialogKind HeroSkillInfoDialog{-250};
inline constexpr DialogKind WorkShopHeroBookUpgradeDialog{-251};
inline constexpr DialogKind RecruitHeroBufInfoDialog{-252};
inline constexpr DialogKind HeroSkillLevelInfoDialog{-253};
inline constexpr DialogKind NotCapturedHeroIntroductionDialog{-278};
inline constexpr DialogKind BlackSmithStuffDetailDialog{-279};
inline constexpr DialogKind BlackSmithSynthStuffDialog{-280};
inline constexpr DialogKind EquipmentSuitListDialog{-281};
inline constexpr DialogKind EquipmentSynthListDialog{-282};
inline constexpr DialogKind ManageHeroDetailPanel{-283};
inline constexpr DialogKind RecruithallArmorDialog{-284};
inline constexpr DialogKind EquipmentDetailDialog{-285};
inline constexpr DialogKind EquipmentSuitDetailDialog{-287};
inline constexpr DialogKind ChooseCraftStuffDialog{-288};
inline constexpr DialogKind BuyArmorStuffDialog{-289};
inline constexpr DialogKind StableHorseDetailDialog{-290};
inline constexpr DialogKind EquipmentCraftLoadingDialog{-291};
inline constexpr DialogKind BlackSmithTipsDialog{-293};
inline constexpr DialogKind BlackSmithSuitInfoDialog{-295};
inline constexpr DialogKind ChangeHeroNameDialog{-299};
inline constexpr DialogKind StableEvolveHorseDialog{-351};
inline constexpr DialogKind StableSelectHorseDialog{-352};
inline constexpr DialogKind StableSelectHorseInfoDialog{-353};

}  // namespace DialogType
