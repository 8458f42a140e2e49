// What the details of the events show: rankings, reward bands and steps, heroes to capture, achievements and the
// festival's lists.
#pragma once

#include <string>

#include "sandbox/replies/Call.h"

namespace sandbox {

Replies repliesOfEventDetails();
/// The road of an event's type, and the steps of the nobility and top-up events.
Json::Value eventRoad(Call& call);
/// More than six bands of ranking rewards, of every kind of reward.
Json::Value rankRewardBands();
/// A lord of the made-up rankings: names repeat with the place after the first fifteen.
std::string rankedLordName(int place);
/// Every alliance by its damage to the world bosses.
Json::Value allBossUnionRank(Call& call);
/// What the page of an event of the type says of how it scores and rewards; empty for a type that the realm lacks.
std::string eventRules(int type);

}  // namespace sandbox
