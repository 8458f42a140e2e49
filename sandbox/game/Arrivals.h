/// What a march finds at a goal beyond its lord's own cities. A march that gets there stops, with no work running,
/// and waits for `settleArrivals`, which reaches the rest of the realm: the monster on the tile, the lord of the city,
/// the holder of the field. Each task has its outcome, in one table.
#pragma once

#include "sandbox/game/Realm.h"

namespace sandbox {

/// What a march does at its goal, which it reached at `at`: it stays there, fights, sets off home, or ends.
using Outcome = void (*)(Realm& realm, Player& lord, March& march, Time at, Time now);

/// Settles every march that waits at its goal, after bringing the bots whose marches are out up to `now`; returns
/// whether any was settled.
bool settleArrivals(Realm& realm, Time now);

/// Whether the march has reached a goal and waits for the realm to settle it.
bool hasArrived(const March& march);

/// The march sets off home from `at` with what it carries, taking as long as it took to come.
void turnRound(March& march, Time at);

/// The report kinds of marches that came home without striking: scouts, plunderers and invaders.
inline constexpr int kScoutsBackReport = 6;
inline constexpr int kPlunderersBackReport = 8;
inline constexpr int kInvadersBackReport = 10;

/// Whether the two lords are of one alliance. Nobody scouts, plunders or occupies what his ally holds: a march that
/// reaches an ally turns back, and so does one that reaches a city under a peace shield, each with a report that
/// says why.
bool areAllies(const Player& one, const Player& other);
/// Every march under way against a lord who has become its lord's ally turns back from where it stands, with its
/// report, and the ally's alarm for it goes.
void turnBackFromAllies(Realm& realm, Time now);

}  // namespace sandbox
