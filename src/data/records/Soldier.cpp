/*
 * Converts a wall defence into a barracks row.
 */
#include "data/records/Soldier.h"

// Replaces the whole row, so foodUse and armyBuildings, which a wall defence does not supply,
// return to their defaults. The names differ in places: did becomes sid, and areaNeed becomes
// peopleNeed.
void MemBarrackArmy::refreshByMemWallArmy(const MemWallArmy& wall) {
    *this = {.ap = wall.ap,
             .canDraft = wall.canReinforce,
             .carry = wall.carry,
             .count = wall.count,
             .description = wall.description,
             .dp = wall.dp,
             .draftTime = static_cast<float>(wall.reinforceTime),
             .foodNeed = wall.foodNeed,
             .goldNeed = wall.goldNeed,
             .hp = wall.hp,
             .ironNeed = wall.ironNeed,
             .peopleNeed = wall.areaNeed,
             .range = wall.range,
             .rockNeed = wall.rockNeed,
             .sid = wall.did,
             .sname = wall.dname,
             .speed = wall.speed,
             .woodNeed = wall.woodNeed,
             .conditions = wall.conditions};
}
