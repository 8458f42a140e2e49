/// Invitations: each player has a code of his own once his Town Hall reaches level 5, may enter the code of another
/// player once, and receives gold every day for each friend who entered his, by the tier that friend has reached.
#pragma once

#include <string>

#include "sandbox/game/Realm.h"

namespace sandbox {

inline constexpr int kOwnInviteCodeLevel = 5;

/// The code that stands for a player, the same on every call.
std::string inviteCodeOf(const Player& player);
/// {"rewardList", "userInvitation", "maxFriendPayGold", "maxGovernmentLevel"}, after paying the days' gold.
Json::Value describeInvitations(Realm& realm, Player& player);
/// Enters another player's code: {"userInvitation"}. Refused for one's own code, one that names nobody, and a second
/// code.
Json::Value useInviteCode(Realm& realm, Player& player, const std::string& code);

}  // namespace sandbox
