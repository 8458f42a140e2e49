/// The cross-server map, realm-wide: 60 by 60 tiles of terrain, sea, strong points (a capital of four tiles among
/// them) and camps, grown from the realm's seed; the slots of each strong point with their holders; and the players of
/// other servers whose troops march between them. Tiles are y * 1000 + x, with both from 1 to 60.
#pragma once

#include <optional>
#include <vector>

#include "sandbox/game/Realm.h"

namespace sandbox::cross {

inline constexpr int kMapSize = 60;
inline constexpr int kBlockSide = 10;
/// Servers of the battle are numbered from here, so that a cross-server id, uid * 1000 + server % 1000, comes apart.
inline constexpr int kFirstServerId = 10001;
/// The players of other servers have ids from here, below 2,147,483 so that their cross-server ids fit.
inline constexpr int kFirstForeignUid = 7001;
inline constexpr int kSlotsPerPoint = 4;

/// The kinds of the client's cross-server map.
enum class Kind {
    Plain = 1,
    Hill = 2,
    Hillside = 3,
    Lake = 4,
    Stone = 5,
    Sea = 6,
    Forest = 7,
    County = 11,
    Shire = 12,
    Province = 13,
    Capital = 14,
    Camp = 60
};

struct Grid {
    Kind kind = Kind::Plain;
    int level = 1;
    /// The strong point's main tile, which its details name; 0 for other tiles.
    int owner = 0;
};

constexpr int tileAt(int x, int y) {
    return y * 1000 + x;
}
bool isOnMap(int tile);
bool isStrongPoint(Kind kind);
/// The capital's main tile: it also covers the three tiles above it.
int capitalTile();
/// What the seed made of a tile; a tile of the capital names its main tile as owner.
Grid gridAt(const Realm& realm, int tile);
/// The strong points' main tiles and the camps, in tile order.
std::vector<int> strongPoints(const Realm& realm);
std::vector<int> camps(const Realm& realm);

/// The grid record of a tile, as "getMapRawBlockData" lists it.
Json::Value describeGrid(const Realm& realm, int tile);
/// The details of a strong point or a camp; nothing for a tile that is neither.
std::optional<Json::Value> describeStrongPoint(Realm& realm, int tile);
std::optional<Json::Value> describeCamp(const Realm& realm, int tile);
/// The player of another server whose camp lies on the tile, as its details name him; nobody (uid 0) elsewhere.
parts::crossBattle::Slot campGuardOf(const Realm& realm, int tile);

/// A strong point's slots, seeded with players of other servers until something there changes. Refuses for a tile
/// that is not a strong point.
std::vector<parts::crossBattle::Slot>& slotsOf(Realm& realm, int tile);
/// Who holds the strong point: its first taken slot, if any.
const parts::crossBattle::Slot* holderOf(Realm& realm, int tile);
/// Puts a holder into slot `position` (0 to 3), replacing whoever was there. Refuses a position out of range.
void occupySlot(Realm& realm, int tile, int position, const parts::crossBattle::Slot& holder);

/// A player of another server, as the strong points' slots, the camps and the marches name him.
struct Foreigner {
    const char* name;
    const char* hero;
    int server;
};
/// Null for a uid that is no other server's player.
const Foreigner* foreignerOf(int uid);

/// The marches of the other servers' players that are under way at `now`.
std::vector<Json::Value> foreignMarches(Time now);
/// Those of them whose line passes within `radius` tiles of (x, y).
std::vector<Json::Value> marchesNear(Time now, int x, int y, int radius);
/// Tells the players on the map of the marches that began since it last told them. True when it told anything.
bool tellNewMarches(Realm& realm, Time now);

}  // namespace sandbox::cross
