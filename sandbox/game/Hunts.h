/// Hunting the monsters of the world map: the band that each one is, its lives, the fight when a march reaches it, and
/// the stamina that a hunt costs.
#pragma once

#include "sandbox/game/Realm.h"
#include "sandbox/game/WorldTiles.h"

namespace sandbox {

/// The field before a band's camp, in field units: short, so that the slowest foot reach the band's archers, who stand
/// at the back, within the battle's rounds.
inline constexpr int kCampField = 800;

/// What starting a hunt costs, and how often a point comes back.
inline constexpr int kHuntStamina = 10;
inline constexpr int kFullStamina = 100;
inline constexpr Time kStaminaPointSeconds = 360;

/// Brings the stamina up to now: a point for each pace that has passed since the next point was due.
void recoverStamina(parts::world::OfPlayer& world, Time now);
/// Takes the stamina of a hunt; refused when too little is left.
void spendHuntStamina(Player& player, Time now);

/// What the march's soldiers can carry besides their load.
double roomLeft(const March& march);

/// A third of those who fell, who are wounded rather than dead.
Counts woundedOf(const Counts& before, const Counts& left);
/// The march brings its wounded home to the school; when none of it is left to bring them, they are there at once.
void carryWounded(Player& lord, March& march, const Counts& wounded);
/// The wounded of a lord who fought at home are in his school at once.
void nurseWounded(Player& lord, const Counts& wounded);

/// The soldiers of a monster's band, and how many times it must be beaten before it leaves the map.
Counts monsterBand(const Monster& monster);
int monsterLives(const Monster& monster);
/// The band's name, by its face.
const char* monsterName(const Monster& monster);

/// A band that has left the map comes back, whole, this long after; one that lost some of its lives heals one each
/// such while that it goes unbeaten.
inline constexpr Time kMonsterReturns = 30 * kMinute;
/// Brings back the bands whose time has come, and tells the lords at a client that the map has its monsters again;
/// heals those that stand wounded. Returns whether any came back or healed.
bool bringBackMonsters(Realm& realm, Time now);

/// A march that reaches a monster fights its band. A win takes a life of the monster, the last one taking it off
/// the map, and brings its loot home; either way the survivors set off home and the wounded go to the school, and the
/// lord has the report with the fight's replay. A monster that has gone leaves nothing to fight.
void huntMonster(Realm& realm, Player& lord, March& march, Time at, Time now);

}  // namespace sandbox
