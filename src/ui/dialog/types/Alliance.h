#pragma once

#include "ui/dialog/DialogType.h"

/// The kinds of the alliance. Kinds that share a number are found by either name.
namespace DialogType {

inline constexpr DialogKind UnionDialog{-126};
inline constexpr DialogKind UnionInfoDialog{-128};
inline constexpr DialogKind ManageUnionApplyDialog{-130};
inline constexpr DialogKind UnionInviteDialog{-131};
inline constexpr DialogKind ChooseFlagDialog{-136};
inline constexpr DialogKind UnionMemberInfoDialog{-139};
inline constexpr DialogKind UnionRankInfoDialog{-140};
inline constexpr DialogKind ChangeLeaderDialog{-146};
inline constexpr DialogKind UnionJionDialog{-163};
inline constexpr DialogKind ModifyUnionAnnounceDialog{-165};
inline constexpr DialogKind ModifyUnionIntroDialog{-166};
inline constexpr DialogKind ShareUnionDialog{-166};
inline constexpr DialogKind PositionDemissionDialog{-168};
inline constexpr DialogKind LeaveUnionDialog{-169};
inline constexpr DialogKind ChangeUnionRelationDialog{-172};
inline constexpr DialogKind UnionBenefitDialog{-176};
inline constexpr DialogKind StockMultiGoodsDialog{-182};
inline constexpr DialogKind UnionRightDetailDialog{-194};
inline constexpr DialogKind UnionRelationDetailDialog{-195};
inline constexpr DialogKind EventComponentKillUnionRankDetailDialog{-200};
inline constexpr DialogKind UnionHelpDialog{-220};
inline constexpr DialogKind UnionEventDialog{-222};
inline constexpr DialogKind UnionShopLogDialog{-224};
inline constexpr DialogKind UnionGiftDialog{-225};

}  // namespace DialogType
