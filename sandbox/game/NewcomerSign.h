/// The newcomer's seven days: one reward for each server day signed, a hero on the seventh.
#pragma once

#include "sandbox/game/Player.h"

namespace sandbox {

inline constexpr int kNewcomerDays = 7;

bool isNewcomerSignedToday(const Player& player);
/// {"signCount", "todayIsSign", "maxSignCount"}, as the login's summary gives it.
Json::Value describeNewcomerState(const Player& player);
/// {"userSignInfo", "countRewardList"}.
Json::Value describeNewcomerSign(const Player& player);
/// Gives the next day's reward: {"signCount"}. Refused when today is signed or all seven are.
Json::Value signNewcomerToday(Player& player);

}  // namespace sandbox
