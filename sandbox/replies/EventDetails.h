// What the details of the events show: rankings, reward bands and steps, heroes to capture, achievements and the
// festival's lists.
#pragma once

#include "sandbox/replies/Call.h"

namespace sandbox {

Replies repliesOfEventDetails();
/// The road of an event's type, and the steps of the nobility and top-up events.
Json::Value eventRoad(Call& call);
/// Every alliance by its damage to the world bosses.
Json::Value allBossUnionRank(Call& call);

}  // namespace sandbox
