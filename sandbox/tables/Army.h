/// The kinds of soldier and wall defence, and the technologies.
#pragma once

#include <span>

#include "sandbox/tables/Amounts.h"
#include "sandbox/tables/Buildings.h"

namespace sandbox {

/// A soldier or a defence. Costs and times are for one.
struct UnitKind {
    int id;
    const char* name;
    Amounts cost;
    int seconds;
    /// The people in a soldier, or the room that a defence takes on the wall.
    int size;
    /// The level of the barracks or wall that unlocks it.
    int level;
    int hp, ap, dp, range, speed, carry, foodUse;
    const char* description;
    SANDBOX_FIELDS(hp, ap, dp, range, speed, carry, foodUse, description);
};

std::span<const UnitKind> soldierKinds();
std::span<const UnitKind> defenceKinds();
const UnitKind& soldierKind(int sid);
const UnitKind& defenceKind(int did);

struct TechnicKind {
    int tid;
    const char* name;
    const char* description;
    /// The technology that must reach the level being studied first, or 0.
    int after;
    /// What the first level costs and takes; level n costs and takes n times as much.
    Amounts cost;
    int seconds;
    SANDBOX_FIELDS(tid, name, description);

    Amounts costOf(int level) const { return cost * level; }
    int secondsOf(int level) const { return seconds * level; }
};

/// A technology goes no higher, and the college's level bounds it below that.
inline constexpr int kTopTechnicLevel = 10;

std::span<const TechnicKind> technicKinds();
const TechnicKind& technicKind(int tid);

}  // namespace sandbox
