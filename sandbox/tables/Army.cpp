/*
 * Holds the constant tables of soldiers, wall defences and technologies, and hands them out whole
 * as spans or one row at a time by number. Rows are filled by position, so two neighbouring ints
 * in the wrong order still compile; check a new row against the field order of its struct. A
 * technology's row gives the price and time of its first level, and costOf and secondsOf multiply
 * them up from there. The `after` numbers link technologies into chains that must end at 0.
 */
#include "sandbox/tables/Army.h"

#include "sandbox/base/Refusal.h"

namespace sandbox {
namespace {

// id, name, {gold, food, wood, rock, iron}, seconds, size, level, hp, ap, dp, range, speed, carry, foodUse
// clang-format off
constexpr UnitKind kSoldiers[] = {
    {1, "Worker", {0, 40, 60, 0, 10}, 1, 1, 1, 100, 5, 10, 10, 180, 200, 1, "Carries much and fights badly."},
    {2, "Militia", {0, 60, 50, 0, 30}, 1, 1, 1, 200, 50, 50, 20, 200, 20, 1, "Townsfolk with simple arms."},
    {3, "Scout", {0, 100, 80, 0, 60}, 2, 1, 2, 100, 20, 20, 20, 3000, 5, 2, "Rides ahead to spy on the enemy."},
    {4, "Spearman", {0, 120, 200, 0, 60}, 2, 1, 2, 300, 150, 150, 50, 300, 40, 2, "Stands firm against cavalry."},
    {5, "Mauler", {0, 150, 80, 0, 200}, 3, 1, 3, 350, 100, 250, 30, 275, 30, 3, "Heavy foot that shrugs off arrows."},
    {6, "Archer", {0, 200, 250, 0, 120}, 3, 1, 4, 250, 120, 50, 1200, 250, 25, 3, "Strikes from afar."},
    {7, "Hussar", {0, 500, 300, 0, 250}, 4, 2, 5, 500, 250, 180, 100, 1000, 100, 6, "Swift horse that hunts archers."},
    {8, "Iron Cavalry", {0, 900, 250, 0, 1000}, 6, 3, 7, 1000, 350, 350, 80, 750, 80, 12, "Armoured horse that breaks lines."},
    {9, "Baggage Cart", {0, 300, 700, 0, 150}, 5, 2, 6, 700, 10, 60, 10, 150, 5000, 4, "Hauls supplies and plunder."},
    {10, "Ballista", {0, 1000, 1400, 0, 800}, 8, 3, 8, 320, 450, 160, 1400, 100, 35, 16, "Hurls bolts that pierce engines."},
    {11, "Battering Ram", {0, 1800, 2800, 0, 700}, 10, 5, 9, 5000, 250, 160, 600, 120, 45, 30, "Beats down walls and gates."},
    {12, "Catapult", {0, 2200, 2400, 3500, 600}, 12, 4, 10, 480, 600, 200, 1500, 80, 75, 60, "Smashes defences from far away."},
};

// The columns are those of kSoldiers, but `size` is room on the wall and `level` is the wall's: an
// arrow tower takes 3 and needs a wall of level 3. Ids start again at 1, so 1 is the trap here and
// the worker above, and a bare id means nothing until it is known which table it belongs to.
constexpr UnitKind kDefences[] = {
    {1, "Trap", {0, 20, 100, 40, 20}, 2, 1, 1, 0, 200, 0, 5000, 0, 0, 0, "A hidden pit that swallows infantry."},
    {2, "Barricade", {0, 40, 300, 0, 60}, 3, 2, 2, 400, 100, 100, 5000, 0, 0, 0, "Sharpened stakes that stop cavalry."},
    {3, "Arrow Tower", {0, 80, 500, 400, 150}, 5, 3, 3, 2000, 300, 360, 1300, 0, 0, 0, "Shoots at all who come near."},
    {4, "Rolling Log", {0, 100, 1200, 0, 0}, 6, 4, 5, 0, 500, 0, 1300, 0, 0, 0, "Crushes those at the wall's foot."},
    {5, "Falling Stone", {0, 200, 0, 1600, 0}, 8, 5, 7, 0, 800, 0, 5000, 0, 0, 0, "Shatters siege engines."},
};
// clang-format on

// tid, name, description, after, {gold, food, wood, rock, iron} of the first level, its seconds
// clang-format off
constexpr TechnicKind kTechnics[] = {
    {1, "Crop Rotation", "Each level raises food production by 10%.", 0, {0, 0, 800, 400, 200}, 300},
    {2, "Forestry", "Each level raises wood production by 10%.", 0, {0, 800, 0, 400, 200}, 300},
    {3, "Stonecutting", "Each level raises stone production by 10%.", 0, {0, 800, 600, 0, 200}, 360},
    {4, "Smelting", "Each level raises iron production by 10%.", 0, {0, 800, 600, 400, 0}, 360},
    {5, "Engineering", "Each level builds siege engines 10% faster.", 17, {0, 1500, 2000, 1200, 800}, 900},
    {6, "Leadership", "Each level lets heroes lead 10% more soldiers.", 8, {200, 2000, 1500, 800, 600}, 1200},
    {7, "Scouting", "Each level makes reports on the enemy more exact.", 0, {0, 600, 900, 300, 300}, 600},
    {8, "Drill", "Each level trains soldiers 10% faster.", 0, {0, 1200, 1000, 600, 500}, 900},
    {9, "Weaponry", "Each level raises attack by 5%.", 4, {0, 1200, 800, 600, 1500}, 1200},
    {10, "Armoury", "Each level raises defence by 5%.", 4, {0, 1200, 800, 1200, 1200}, 1200},
    {11, "Logistics", "Each level lets soldiers carry 10% more.", 7, {0, 1500, 1500, 500, 500}, 900},
    {12, "Marching", "Each level moves infantry 10% faster.", 11, {0, 2000, 1200, 600, 600}, 1500},
    {13, "Horsemanship", "Each level moves cavalry and engines 5% faster.", 12, {0, 2500, 1500, 800, 1200}, 1800},
    {14, "Archery", "Each level raises range by 5%.", 9, {0, 1800, 2500, 600, 900}, 1800},
    {15, "Storage", "Each level lets warehouses hide 10% more.", 0, {0, 1000, 1200, 1200, 0}, 600},
    {16, "Medicine", "Each level raises soldiers' health by 5%.", 10, {300, 2500, 1000, 1000, 1000}, 2400},
    {17, "Architecture", "Each level builds 10% faster.", 3, {0, 1500, 2000, 2000, 500}, 1500},
    {18, "Fortification", "Each level makes defences 10% tougher.", 17, {0, 2000, 2500, 3000, 1000}, 2400},
    {19, "Repair", "Each level restores 5% of defences after a battle.", 18, {0, 1500, 2000, 2500, 800}, 2400},
    {20, "Pillage", "Each level takes 3% more from hidden stores.", 11, {500, 2000, 1500, 1000, 1500}, 3000},
};
// clang-format on

}  // namespace

// The span views a static array, so callers may keep it as long as the program runs. Ids start at
// 1: the row at index 0 has id 1.
std::span<const UnitKind> soldierKinds() {
    return kSoldiers;
}

std::span<const UnitKind> defenceKinds() {
    return kDefences;
}

// Matches on the id field and not on the position, so rows may be reordered but an id must stay
// unique within its table.
const UnitKind& soldierKind(int sid) {
    return getBy(kSoldiers, &UnitKind::id, sid, "kind of soldier");
}

// Takes ids of defences only. A soldier's id from 1 to 5 would match here too and quietly give the
// wrong row: 4 is the rolling log, not the spearman.
const UnitKind& defenceKind(int did) {
    return getBy(kDefences, &UnitKind::id, did, "kind of defence");
}

std::span<const TechnicKind> technicKinds() {
    return kTechnics;
}

// No row has tid 0, so a caller that follows `after` must stop at 0 before looking it up.
// Engineering (5) leads to 17, Architecture, then to 3, Stonecutting, where the chain ends. For
// the row found, level 3 of Crop Rotation costs 2400 wood, 1200 stone and 600 iron and takes 900
// seconds.
const TechnicKind& technicKind(int tid) {
    return getBy(kTechnics, &TechnicKind::tid, tid, "technology");
}

}  // namespace sandbox
