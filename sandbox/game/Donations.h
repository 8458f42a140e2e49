/// The donations: a list dealt by kind and level, a count for each server day, a refresh time, and payment taken.
#pragma once

#include "sandbox/game/Player.h"

namespace sandbox {

/// The goods that deal a new list at once.
inline constexpr int kDonationRefreshGid = 50;

/// The list as it stands now, dealt anew when its time has come.
Json::Value describeDonations(Player& player);
/// The reply to a list asked for: the tasks, the count made, the prices and the day's total.
Json::Value donationList(Player& player);
/// Deals a new list at once, and says when the next one comes: {"refreshTime", "donationList"}.
Json::Value dealDonationsNow(Player& player);
/// How much of what a donation asks for the player owns in `city`.
int donationOwned(const Player& player, const City& city, int kind, int subject);
/// Hands a donation in from `city` and gives its reward: {"donationId", "leftDonationCount", "rewardList"}.
Json::Value donate(Player& player, City& city, int donationId);
/// The gold that a refresh for gold costs.
int advancedDonationRefreshPrice();

}  // namespace sandbox
