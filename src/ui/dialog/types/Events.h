#pragma once

#include "ui/dialog/DialogType.h"

/// The kinds of events, tasks and rewards. Kinds that share a number are found by either name.
namespace DialogType {

inline constexpr DialogKind LotterySpinDialog{-49};
inline constexpr DialogKind MainExchangeDialog{-86};
inline constexpr DialogKind TaskDialog{-123};
inline constexpr DialogKind TaskDetailDialog{-124};
inline constexpr DialogKind TaskRewardWorningDialog{-125};
inline constexpr DialogKind TaskRewardCompleteDialog{-144};
inline constexpr DialogKind OnlineRewardDialog{-173};
inline constexpr DialogKind SignDialog{-174};
inline constexpr DialogKind EventDialog{-177};
inline constexpr DialogKind EventBaseDetailDialog{-198};
inline constexpr DialogKind EventComponentRankRewardDetailDialog{-199};
inline constexpr DialogKind BuySpinDialog{-208};
inline constexpr DialogKind TargetDialog{-221};
inline constexpr DialogKind DonationHighRefreshDialog{-230};
inline constexpr DialogKind DonationLowRefreshDialog{-231};
inline constexpr DialogKind DonationNoJeweDialog{-232};
inline constexpr DialogKind DonationConfirmDialog{-233};
inline constexpr DialogKind InviteFriendDialog{-245};
inline constexpr DialogKind InviteIntroductionDialog{-246};
inline constexpr DialogKind EventLogDialog{-254};
inline constexpr DialogKind SaleSuperHeroDialog{-266};
inline constexpr DialogKind ExchangeGiftCodeDialog{-292};
inline constexpr DialogKind OneYearSaleHeroDialog{-310};
inline constexpr DialogKind OneYearHeroDetailDialog{-311};
inline constexpr DialogKind OneYearEventDialog{-312};
inline constexpr DialogKind EventComponentTreasureExchangeDialog{-313};
inline constexpr DialogKind BossEventDialog{-345};
inline constexpr DialogKind BossFinalBlowRankDialog{-346};
inline constexpr DialogKind BossDetailRankDialog{-347};
inline constexpr DialogKind BossProgressDetailDialog{-348};
inline constexpr DialogKind BossKillDetailDialog{-349};
inline constexpr DialogKind BossInfoDialog{-350};
inline constexpr DialogKind NewCommerSignDialog{-354};
inline constexpr DialogKind ArtifactEventDialog{-355};
inline constexpr DialogKind ArtifactDetailDialog{-356};

}  // namespace DialogType
