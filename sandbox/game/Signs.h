/// The daily sign-in: a day signed once for each server day, 25 to a cycle, and goods at stages of days signed.
#pragma once

#include "sandbox/game/Player.h"

namespace sandbox {

bool isSignedToday(const Player& player);
/// The cycle's state, its stages' goods and the stages collected.
Json::Value describeSignInfo(const Player& player);
/// Signs the day; refused when it is signed already or the cycle is full.
void signToday(Player& player);
/// Gives a stage's goods: {"userReward", "goodsList"}. Collecting the last stage of a full cycle begins the next.
Json::Value collectSignStage(Player& player, int stage);

/// The online boxes: each opens a while after the last was collected, a new series each server day, and the step
/// after the last is -1. Brings the series up to date.
int onlineStep(Player& player);
/// When the box of the step opens, or -1 once all are collected.
std::int64_t nextOnlineReward(Player& player);
/// {"step", "nextOnlineRewardTime", "onlineRewardInfoList"}.
Json::Value describeOnlineRewards(Player& player);
/// Gives the box that is open: {"step", "nextOnlineRewardTime"}.
Json::Value collectOnlineReward(Player& player, City& city);

}  // namespace sandbox
