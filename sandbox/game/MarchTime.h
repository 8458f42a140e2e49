/// How long a march takes: the one rule for every march that leaves a city, reckoned as the march dialog reckons the
/// time that it shows, so that a march arrives when the player was told.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>

#include "sandbox/game/Player.h"

namespace sandbox::marchTime {

/// The kinds of march as the dialog orders them; only these change the speed.
enum class Kind { Friendly, Scout, Attack, Monster, Boss };

/// A bonus of the hero's, in parts of one, for the soldier kinds that it names.
struct Bonus {
    float value = 0;
    std::set<int> soldiers{};
    float of(int sid) const { return soldiers.contains(sid) ? value : 0; }
};

struct Terms {
    Kind kind = Kind::Attack;
    /// The levels of the technologies of foot soldiers' and of scouts' pace.
    int footTechnic = 0;
    int scoutTechnic = 0;
    /// The level of the city's inn, which hastens transports and dispatches.
    int postLevel = 0;
    /// The VIP privilege of march speed, in percent.
    int vipPercent = 0;
    /// The leading hero's talent and gear.
    Bonus skill{};
    Bonus equipment{};
};

/// The configured speed of a soldier kind.
using SpeedOf = std::function<int(int sid)>;

/// The pace of the slowest kind among those chosen with a count above 0; 0 when none is.
int troopSpeed(const std::map<int, int>& soldiers, const SpeedOf& speedOf, const Terms& terms);
/// The straight distance between two tiles, in tiles.
float distance(int fromTile, int toTile);
/// Seconds for `distance` tiles at `speed`, rounded up; 0 for a troop that does not move.
int seconds(float distance, int speed);
/// The whole rule.
int marchSeconds(const std::map<int, int>& soldiers, const SpeedOf& speedOf, const Terms& terms, int fromTile,
                 int toTile);

/// The national war's armies keep a pace of their own: the slowest kind among the keys, whatever their counts, plus a
/// base, raised by the foot soldiers' technology; the seconds are cut to whole ones.
int warMarchSeconds(const std::map<int, int>& soldiers, const SpeedOf& speedOf, int footTechnic, int fromTile,
                    int toTile);

/// What a stratagem that hastens a march by `percent` leaves of its `secondsLeft`: the rest of the way at that much
/// more speed.
long long hastenedSecondsLeft(long long secondsLeft, int percent);

}  // namespace sandbox::marchTime

namespace sandbox {

/// A march of the player's current city to `toTile`, led by the hero `hid` (or by none, 0): what its dialog showed.
/// The technologies, the inn and the hero's talents and gear are read from what the dialog is sent of them.
int marchSeconds(const Player& player, March::Task task, const Counts& soldiers, std::int64_t hid, int toTile);
/// A national war's army or its reinforcement, as the war's dialogs reckon it.
int warMarchSeconds(const Player& player, const Counts& soldiers, int fromTile, int toTile);

}  // namespace sandbox
