/*
 * Numbers and names the dialogs of the player's profile, ranks and settings. The list is sorted by
 * falling number, and neighbours may share one: the number then stands for a pair of names. Two
 * more numbers are used again in World.h and Shop.h, so being unique in this list does not make a
 * number unique among all dialogs.
 */
#pragma once

#include "ui/dialog/DialogType.h"

/// The kinds of the player's profile, ranks and settings..
namespace DialogType {

// FavoriteEditDialog in World.h has -31 as well.
inline constexpr DialogKind MainInfoDialog{-31, "MainInfoDialog"};
inline constexpr DialogKind MainSettingDialog{-50, "MainSettingDialog"};
// Choosing the language and setting the tag share -51, although the names suggest different
// dialogs; the name is what separates them.
inline constexpr DialogKind SelectLanguageDialog{-51, "SelectLanguageDialog"};
inline constexpr DialogKind SetTagDialog{-51, "SetTagDialog"};
// The older and the newer name both carry -52, so either finds the same number.
inline constexpr DialogKind SelectServerDialog{-52, "SelectServerDialog"};
inline constexpr DialogKind SelectServerDialogNew{-52, "SelectServerDialogNew"};
inline constexpr DialogKind BindMailDialog{-53, "BindMailDialog"};
inline constexpr DialogKind BindChooseDialog{-57, "BindChooseDialog"};
inline constexpr DialogKind LogoutConfirmDialog{-58, "LogoutConfirmDialog"};
inline constexpr DialogKind ChangeUserNameDialog{-59, "ChangeUserNameDialog"};
inline constexpr DialogKind RankDialog{-137, "RankDialog"};
inline constexpr DialogKind HeroRankInfoDialog{-138, "HeroRankInfoDialog"};
inline constexpr DialogKind UserRankInfoDialog{-139, "UserRankInfoDialog"};
inline constexpr DialogKind NobilityDialog{-147, "NobilityDialog"};
inline constexpr DialogKind ChangUserAvatarDialog{-153, "ChangUserAvatarDialog"};
// ChooseHonorMedalDialog in Shop.h shares -161 with this kind.
inline constexpr DialogKind NobilityAddDialog{-161, "NobilityAddDialog"};
inline constexpr DialogKind UseNoWarDialog{-178, "UseNoWarDialog"};
inline constexpr DialogKind ChangeAfterUserNameDialog{-181, "ChangeAfterUserNameDialog"};
inline constexpr DialogKind CityRankInfoDialog{-188, "CityRankInfoDialog"};
inline constexpr DialogKind ServiceTermDialog{-192, "ServiceTermDialog"};
inline constexpr DialogKind PersonalizeDialog{-196, "PersonalizeDialog"};
inline constexpr DialogKind FeedbackDialog{-204, "FeedbackDialog"};
inline constexpr DialogKind NobilityHelpDialog{-205, "NobilityHelpDialog"};
inline constexpr DialogKind MainBindBenefitDialog{-216, "MainBindBenefitDialog"};
inline constexpr DialogKind MainBottomBarDialog{-244, "MainBottomBarDialog"};
inline constexpr DialogKind UseVacationDialog{-256, "UseVacationDialog"};
inline constexpr DialogKind ChooseNoWarItemDialog{-298, "ChooseNoWarItemDialog"};
inline constexpr DialogKind UnlockDynamicAvatarDialog{-305, "UnlockDynamicAvatarDialog"};

}  // namespace DialogType
