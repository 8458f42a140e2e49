#pragma once

#include <json/forwards.h>

struct MemGood;

namespace shop {

/// After an honour medal was used: tells the player which rank it gives and for how long, from the reply's
/// "nobilityInfo" and the medal `goods`. With `keep` the rank also becomes the player's. A reply without a rank says
/// nothing.
void announceNobility(const Json::Value& reply, const MemGood& goods, bool keep);

}  // namespace shop
