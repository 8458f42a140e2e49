/*
 * Numbers and names the dialogs of events, tasks and rewards as compile-time constants. No two
 * entries of this list share a number, so within it a number leads back to a single name. Related
 * kinds mostly sit in short runs, and several of those runs are closed in on both sides by numbers
 * of sibling headers, which leaves no room to extend them in place.
 */
#pragma once

#include "ui/dialog/DialogType.h"

/// The kinds of events, tasks and rewards..
namespace DialogType {

inline constexpr DialogKind LotterySpinDialog{-49, "LotterySpinDialog"};
inline constexpr DialogKind MainExchangeDialog{-86, "MainExchangeDialog"};
inline constexpr DialogKind TaskDialog{-123, "TaskDialog"};
inline constexpr DialogKind TaskDetailDialog{-124, "TaskDetailDialog"};
// The spelling "Worning" is part of the name in both the constant and the string, so a change has
// to reach both and whatever looks the kind up by name.
inline constexpr DialogKind TaskRewardWorningDialog{-125, "TaskRewardWorningDialog"};
inline constexpr DialogKind TaskRewardCompleteDialog{-144, "TaskRewardCompleteDialog"};
inline constexpr DialogKind OnlineRewardDialog{-173, "OnlineRewardDialog"};
inline constexpr DialogKind SignDialog{-174, "SignDialog"};
inline constexpr DialogKind EventDialog{-177, "EventDialog"};
inline constexpr DialogKind EventBaseDetailDialog{-198, "EventBaseDetailDialog"};
inline constexpr DialogKind EventComponentRankRewardDetailDialog{-199, "EventComponentRankRewardDetailDialog"};
inline constexpr DialogKind BuySpinDialog{-208, "BuySpinDialog"};
inline constexpr DialogKind TargetDialog{-221, "TargetDialog"};
inline constexpr DialogKind DonationHighRefreshDialog{-230, "DonationHighRefreshDialog"};
inline constexpr DialogKind DonationLowRefreshDialog{-231, "DonationLowRefreshDialog"};
inline constexpr DialogKind DonationNoJeweDialog{-232, "DonationNoJeweDialog"};
inline constexpr DialogKind DonationConfirmDialog{-233, "DonationConfirmDialog"};
inline constexpr DialogKind InviteFriendDialog{-245, "InviteFriendDialog"};
inline constexpr DialogKind InviteIntroductionDialog{-246, "InviteIntroductionDialog"};
inline constexpr DialogKind EventLogDialog{-254, "EventLogDialog"};
inline constexpr DialogKind SaleSuperHeroDialog{-266, "SaleSuperHeroDialog"};
inline constexpr DialogKind ExchangeGiftCodeDialog{-292, "ExchangeGiftCodeDialog"};
// The run from -310 to -313 is full: -309 belongs to Troops.h and -314 to NationalWar.h.
inline constexpr DialogKind OneYearSaleHeroDialog{-310, "OneYearSaleHeroDialog"};
inline constexpr DialogKind OneYearHeroDetailDialog{-311, "OneYearHeroDetailDialog"};
inline constexpr DialogKind OneYearEventDialog{-312, "OneYearEventDialog"};
inline constexpr DialogKind EventComponentTreasureExchangeDialog{-313, "EventComponentTreasureExchangeDialog"};
// The boss kinds fill -345 to -350, between PaymentChooseDialog at -344 in Shop.h and
// StableEvolveHorseDialog at -351 in Heroes.h.
inline constexpr DialogKind BossEventDialog{-345, "BossEventDialog"};
inline constexpr DialogKind BossFinalBlowRankDialog{-346, "BossFinalBlowRankDialog"};
inline constexpr DialogKind BossDetailRankDialog{-347, "BossDetailRankDialog"};
inline constexpr DialogKind BossProgressDetailDialog{-348, "BossProgressDetailDialog"};
inline constexpr DialogKind BossKillDetailDialog{-349, "BossKillDetailDialog"};
inline constexpr DialogKind BossInfoDialog{-350, "BossInfoDialog"};
inline constexpr DialogKind NewCommerSignDialog{-354, "NewCommerSignDialog"};
inline constexpr DialogKind ArtifactEventDialog{-355, "ArtifactEventDialog"};
inline constexpr DialogKind ArtifactDetailDialog{-356, "ArtifactDetailDialog"};

}  // namespace DialogType
