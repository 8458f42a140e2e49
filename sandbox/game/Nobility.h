/// The player's rank of nobility: the salary of each rank, what the next one asks, and the higher rank that an
/// honour medal lends while it runs.
#pragma once

#include "sandbox/game/Player.h"

namespace sandbox {

inline constexpr int kKingRank = 11;

/// One rank as the messages name it.
Json::Value describeNobility(int rank);
/// The rank that the honour medal `gid` lends.
int medalRank(int gid);
/// The rank held, or the medal's while it runs and is higher.
int realNobility(const Player& player);
/// The whole nobility screen: both ranks, the salaries, the requirements and the medal's buff while it runs.
Json::Value describeNobilityState(const Player& player);
/// Pays the day's salary; refuses when there is none or it was paid today.
void paySalary(Player& player);
/// Raises the rank by one; refuses when a requirement is short, and below the king's rank, which is not earned.
void raiseNobility(Player& player);

}  // namespace sandbox
