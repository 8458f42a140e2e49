/*
 * Defines the constants for chat, friends, mail and reports, ordered by falling number. Being
 * `inline constexpr`, each is one object shared by all the sources that include it.
 */
#pragma once

#include "ui/dialog/DialogType.h"

/// The kinds of chat, friends, mail and reports..
namespace DialogType {

inline constexpr DialogKind MainMailDialog{-35, "MainMailDialog"};
inline constexpr DialogKind BattleReportDetailDialog{-36, "BattleReportDetailDialog"};
// Has the number -36 in common with `BattleReportDetailDialog`; only the name keeps them apart, so
// compare whole kinds and not their `int` values.
inline constexpr DialogKind ReportDetailDialog{-36, "ReportDetailDialog"};
inline constexpr DialogKind MailDetailDialog{-37, "MailDetailDialog"};
inline constexpr DialogKind MainChatDialog{-38, "MainChatDialog"};
inline constexpr DialogKind WriteMailDialog{-44, "WriteMailDialog"};
inline constexpr DialogKind SelectMailTargetsDialog{-70, "SelectMailTargetsDialog"};
// The numbers -141 to -143 lie between the alliance's -140 and -146, so a new kind here needs a
// check against the other features' numbers too.
inline constexpr DialogKind FriendDialog{-141, "FriendDialog"};
inline constexpr DialogKind PrivateChatSendDialog{-142, "PrivateChatSendDialog"};
inline constexpr DialogKind BlackListDialog{-143, "BlackListDialog"};
inline constexpr DialogKind MainChatShareDialog{-155, "MainChatShareDialog"};
inline constexpr DialogKind ChatSharePrivateDialog{-159, "ChatSharePrivateDialog"};
inline constexpr DialogKind ChatRuleDialog{-191, "ChatRuleDialog"};
inline constexpr DialogKind MailIntroductionDialog{-218, "MailIntroductionDialog"};
inline constexpr DialogKind ReportUserDialog{-226, "ReportUserDialog"};
inline constexpr DialogKind GroupCreateDialog{-228, "GroupCreateDialog"};
inline constexpr DialogKind GroupChatManageDialog{-229, "GroupChatManageDialog"};
inline constexpr DialogKind BattleReportMainDialog{-269, "BattleReportMainDialog"};
inline constexpr DialogKind MainSharePacketDialog{-302, "MainSharePacketDialog"};
inline constexpr DialogKind MainPacketDetailDialog{-303, "MainPacketDetailDialog"};
inline constexpr DialogKind MainSendFlowerToFriendDialog{-304, "MainSendFlowerToFriendDialog"};

}  // namespace DialogType
