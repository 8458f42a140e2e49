#pragma once

#include <string>

#include "data/records/User.h"
#include "engine/base/Geometry.h"

namespace invite {

/// The government level from which a player has a code of his own to hand out.
inline constexpr int kOwnCodeLevel = 5;
/// The highest rank of nobility that has a name.
inline constexpr int kHighestRank = 11;

/// How a reward tier is reached: through the government's level or a rank of nobility.
enum class RewardKind { Senate = 1, Nobility = 2 };

bool hasOwnCode(int maxGovernmentLevel);
/// The condition of a reward tier, or nothing for a kind that has none.
std::string conditionOf(const MemInviteReward& reward);
/// Where tier `n` (from 0) stands in the reward panel: from the top down.
engine::Vec2 rewardPosition(int n);

}  // namespace invite
