/// What the world map shows of each tile: its kind, level and owner, the cities of the system, and the monsters.
#pragma once

#include <optional>
#include <string>

#include "sandbox/game/Realm.h"

namespace sandbox {

/// The kinds of the client's map.
enum class TileKind {
    City = 0,
    Ground = 1,
    Hill = 2,
    Forest = 3,
    Grass = 4,
    IronPeak = 5,
    Lake = 6,
    Swamp = 7,
    Boss = 99
};
/// Owners that are not players: the barbarians and the realm's own towns.
inline constexpr int kBarbarianUid = 894;
inline constexpr int kSystemUid = 895;

struct TileInfo {
    TileKind kind = TileKind::Ground;
    int level = 1;
    /// -1 plain land, 0 a field without owner, else the city that stands on it, covers it or holds the field.
    int ownercid = -1;
    int province = 0;
};

/// A city of the system: a county, shire, province, the capital, or a barbarians' camp.
struct NpcCity {
    int cid = 0;
    int uid = kSystemUid;
    int type = 0;
    int level = 1;
    std::string name;
};

struct Monster {
    int tile = 0;
    int sid = 0;
    int level = 0;
};

TileInfo tileInfo(Realm& realm, int tile);
/// The system's city whose main tile this is.
std::optional<NpcCity> npcCityAt(int tile);
/// The system's city that stands on the tile or covers it: provinces and the capital cover four.
std::optional<NpcCity> npcCityOver(int tile);
std::optional<Monster> monsterAt(const Realm& realm, int tile);
/// The monsters of each level as the login's tables name them: four faces, five levels each.
Json::Value monsterTable();
/// How the city's owner stands to `viewer`: 0 his own, 1 an ally, 5 the system's, else a rival's standing.
int relationCode(const Player& viewer, const Player& owner);

}  // namespace sandbox
