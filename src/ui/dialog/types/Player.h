#pragma once

#include "ui/dialog/DialogType.h"

/// The kinds of the player's profile, ranks and settings. Kinds that share a number are found by either name.
namespace DialogType {

inline constexpr DialogKind MainInfoDialog{-31};
inline constexpr DialogKind MainSettingDialog{-50};
inline constexpr DialogKind SelectLanguageDialog{-51};
inline constexpr DialogKind SetTagDialog{-51};
inline constexpr DialogKind SelectServerDialog{-52};
inline constexpr DialogKind SelectServerDialogNew{-52};
inline constexpr DialogKind BindMailDialog{-53};
inline constexpr DialogKind BindChooseDialog{-57};
inline constexpr DialogKind LogoutConfirmDialog{-58};
inline constexpr DialogKind ChangeUserNameDialog{-59};
inline constexpr DialogKind RankDialog{-137};
inline constexpr DialogKind HeroRankInfoDialog{-138};
inline constexpr DialogKind UserRankInfoDialog{-139};
inline constexpr DialogKind NobilityDialog{-147};
inline constexpr DialogKind ChangUserAvatarDialog{-153};
inline constexpr DialogKind NobilityAddDialog{-161};
inline constexpr DialogKind UseNoWarDialog{-178};
inline constexpr DialogKind ChangeAfterUserNameDialog{-181};
inline constexpr DialogKind CityRankInfoDialog{-188};
inline constexpr DialogKind ServiceTermDialog{-192};
inline constexpr DialogKind PersonalizeDialog{-196};
inline constexpr DialogKind FeedbackDialog{-204};
inline constexpr DialogKind NobilityHelpDialog{-205};
inline constexpr DialogKind MainBindBenefitDialog{-216};
inline constexpr DialogKind MainBottomBarDialog{-244};
inline constexpr DialogKind UseVacationDialog{-256};
inline constexpr DialogKind ChooseNoWarItemDialog{-298};
inline constexpr DialogKind UnlockDynamicAvatarDialog{-305};

}  // namespace DialogType
