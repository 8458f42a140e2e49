/// The national war: its schedule, each alliance's phase and army on the realm's clock, and what a player does in it.
/// Each change of phase is pushed to the alliance's players. Tests drive it with `scheduleWar` and `setPhase`.
#pragma once

#include "sandbox/game/Realm.h"

namespace sandbox::war {

using Status = parts::nationalWar::Status;

enum Phase {
    kOutside = 0,
    kBeforeConvene = 1,
    kConvene = 2,
    kWait = 3,
    kFind = 4,
    kBattling = 5,
    kAdjust = 6,
    kOccupy = 7,
    kMarch = 8,
};

/// A new realm's war begins in two hours and lasts four. Alliances without players enter it as it begins.
void seedWar(Realm& realm, Time now);
/// Schedules a war afresh: every alliance leaves it, and the players hear of it.
void scheduleWar(Realm& realm, Time start, Time end);

/// Null when the alliance has not entered the war.
Status* statusOf(Realm& realm, int unionId);
/// Enters the alliance, in the phase before convening.
Status& enter(Realm& realm, int unionId, Time now);
/// Moves the alliance to a phase that lasts `seconds` (0: until something ends it), and tells its players.
void setPhase(Realm& realm, Status& status, int phase, Time now, Time seconds = 0);

/// The soldiers waiting in the alliance's reinforcement pool.
int pooled(const Status& status);
/// A member's soldiers reach the pool, and count as his force.
void addToPool(Status& status, const Player& member, const Counts& soldiers);

/// Lets the war's clock run: convening ends, armies arrive and fight, troops reach the camp, the bots act. True when
/// anything changed.
bool runWar(Realm& realm, Time now);

/// What the login and "getLoginShowInfo" tell a player of the war.
Json::Value describeShowInfo(Realm& realm, const Player& player);
/// An alliance's part of the war, as `MemNationalWarTotalInfo`; an empty one for none.
Json::Value describeStatus(Realm& realm, const Status* status);

}  // namespace sandbox::war
