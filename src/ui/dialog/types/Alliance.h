/*
 * Defines constants that pair a number with a name, both of which count when kinds are compared.
 * The numbers have gaps and interleave with those of chat, so a range of numbers does not tell the
 * feature.
 */
#pragma once

#include "ui/dialog/DialogType.h"

/// The kinds of the alliance..
namespace DialogType {

inline constexpr DialogKind UnionDialog{-126, "UnionDialog"};
inline constexpr DialogKind UnionInfoDialog{-128, "UnionInfoDialog"};
inline constexpr DialogKind ManageUnionApplyDialog{-130, "ManageUnionApplyDialog"};
inline constexpr DialogKind UnionInviteDialog{-131, "UnionInviteDialog"};
inline constexpr DialogKind ChooseFlagDialog{-136, "ChooseFlagDialog"};
inline constexpr DialogKind UnionMemberInfoDialog{-139, "UnionMemberInfoDialog"};
inline constexpr DialogKind UnionRankInfoDialog{-140, "UnionRankInfoDialog"};
inline constexpr DialogKind ChangeLeaderDialog{-146, "ChangeLeaderDialog"};
// The string is compared as spelled here, so a kind built by hand must repeat it letter for
// letter.
inline constexpr DialogKind UnionJionDialog{-163, "UnionJionDialog"};
inline constexpr DialogKind ModifyUnionAnnounceDialog{-165, "ModifyUnionAnnounceDialog"};
inline constexpr DialogKind ModifyUnionIntroDialog{-166, "ModifyUnionIntroDialog"};
// Shares -166 with `ModifyUnionIntroDialog`. The two are unequal by name, but converting both to
// `int` gives the same value, so a lookup by number alone cannot tell them apart.
inline constexpr DialogKind ShareUnionDialog{-166, "ShareUnionDialog"};
inline constexpr DialogKind PositionDemissionDialog{-168, "PositionDemissionDialog"};
inline constexpr DialogKind LeaveUnionDialog{-169, "LeaveUnionDialog"};
inline constexpr DialogKind ChangeUnionRelationDialog{-172, "ChangeUnionRelationDialog"};
inline constexpr DialogKind UnionBenefitDialog{-176, "UnionBenefitDialog"};
inline constexpr DialogKind UnionRightDetailDialog{-194, "UnionRightDetailDialog"};
inline constexpr DialogKind UnionRelationDetailDialog{-195, "UnionRelationDetailDialog"};
inline constexpr DialogKind EventComponentKillUnionRankDetailDialog{-200, "EventComponentKillUnionRankDetailDialog"};
inline constexpr DialogKind UnionHelpDialog{-220, "UnionHelpDialog"};
inline constexpr DialogKind UnionEventDialog{-222, "UnionEventDialog"};
inline constexpr DialogKind UnionShopLogDialog{-224, "UnionShopLogDialog"};
inline constexpr DialogKind UnionGiftDialog{-225, "UnionGiftDialog"};

}  // namespace DialogType
