#pragma once

#include "ui/dialog/DialogType.h"

/// The kinds of chat, friends, mail and reports. Kinds that share a number are found by either name.
namespace DialogType {

inline constexpr DialogKind MainMailDialog{-35};
inline constexpr DialogKind BattleReportDetailDialog{-36};
inline constexpr DialogKind ReportDetailDialog{-36};
inline constexpr DialogKind MailDetailDialog{-37};
inline constexpr DialogKind MainChatDialog{-38};
inline constexpr DialogKind WriteMailDialog{-44};
inline constexpr DialogKind SelectMailTargetsDialog{-70};
inline constexpr DialogKind FriendDialog{-141};
inline constexpr DialogKind PrivateChatSendDialog{-142};
inline constexpr DialogKind BlackListDialog{-143};
inline constexpr DialogKind MainChatShareDialog{-155};
inline constexpr DialogKind ChatSharePrivateDialog{-159};
inline constexpr DialogKind ChatRuleDialog{-191};
inline constexpr DialogKind MailIntroductionDialog{-218};
inline constexpr DialogKind ReportUserDialog{-226};
inline constexpr DialogKind GroupCreateDialog{-228};
inline constexpr DialogKind GroupChatManageDialog{-229};
inline constexpr DialogKind BattleReportMainDialog{-269};
inline constexpr DialogKind MainSharePacketDialog{-302};
inline constexpr DialogKind MainPacketDetailDialog{-303};
inline constexpr DialogKind MainSendFlowerToFriendDialog{-304};

}  // namespace DialogType
