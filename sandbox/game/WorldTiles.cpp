/*
 * Works out what a map tile shows by hashing the world's seed with the tile's number, so the same
 * world gives the same answer each time without a stored map. The system's cities come from fixed
 * grids instead, whatever the seed. Over that go the realm's records of players' cities, held
 * fields and hunted monsters. tileInfo() tests in a fixed order and the first match decides, so
 * moving a test changes who wins a tile.
 */
#include "sandbox/game/WorldTiles.h"

#include <array>
#include <cmath>

#include "sandbox/game/Hostiles.h"
#include "sandbox/game/WorldBoss.h"
#include "sandbox/game/WorldMap.h"

namespace sandbox {
namespace {

constexpr int kProvinceSpacing = 100;
constexpr int kShireSpacing = 50;
constexpr int kCountySpacing = 25;
constexpr int kProvinceSide = 5;
/// Out of 1000 tiles of open ground, the barbarians' camps.
constexpr std::uint32_t kCampShare = 4;
/// Out of 100, the open ground that is plain land rather than a field.
constexpr std::uint32_t kPlainShare = 45;
constexpr std::uint32_t kSwampShare = 35;
constexpr int kMonstersPerBlock = 3;
constexpr int kMonsterLevels = 20;
constexpr int kFirstMonsterSid = 1000;
/// The standings of a lord with whom the viewer has declared a war, and of one with whom he is at war.
constexpr int kWarDeclared = 8;
constexpr int kAtWar = 6;
/// Standings of rivals, by their number, so that the realm holds every one.
constexpr std::array<int, 5> kRivalCodes{2, 3, 4, 6, 8};

// Mixes seed, tile and salt into 32 well-spread bits. Each question about a tile has its own salt
// (1 to 4, and 100 up for monsters), because a shared one would tie the answers together.
std::uint32_t roll(const Realm& realm, int tile, std::uint32_t salt) {
    std::uint64_t value = (std::uint64_t{realm.parts.world.seed} << 32 | static_cast<std::uint32_t>(tile)) ^
                          (std::uint64_t{salt} * 0x9E3779B97F4A7C15ULL);
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ULL;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBULL;
    return static_cast<std::uint32_t>(value ^ (value >> 31));
}

// True at the centre of each square cell of a grid. The three grids never meet: spacing 100 takes
// coordinates ending in 50, spacing 50 those in 25 or 75, spacing 25 those in 12, 37, 62 or 87.
bool onSpacing(int tile, int spacing) {
    return tile % kTileRow % spacing == spacing / 2 && tile / kTileRow % spacing == spacing / 2;
}

/// Levels rise towards the middle of the world, where the capital stands.
int levelNear(int tile, std::uint32_t dice) {
    const double reach = distance(tile, kCapitalTile) / (kMapSize / 2.0);
    // Only the ceiling rises, from 3 at the rim to 9 at the capital. Halfway out, reach is 0.5,
    // top is 9 - 3 = 6, and a dice of 14 gives level 1 + 14 % 6 = 3.
    const int top = std::clamp(9 - static_cast<int>(reach * 6), 3, 9);
    return 1 + static_cast<int>(dice % static_cast<std::uint32_t>(top));
}

TileKind kindOf(const Realm& realm, int tile) {
    switch (terrainOf(realm, tile)) {
        case Terrain::Forest: return TileKind::Forest;
        case Terrain::Hills: return TileKind::Hill;
        case Terrain::Mountains: return TileKind::IronPeak;
        case Terrain::Lake: return roll(realm, tile, 1) % 100 < kSwampShare ? TileKind::Swamp : TileKind::Lake;
        case Terrain::Open: return roll(realm, tile, 2) % 2 ? TileKind::Grass : TileKind::Ground;
    }
    return TileKind::Ground;
}

std::string nameOf(const char* kind, int tile) {
    static constexpr std::array<const char*, 12> kRoots{"Alder",  "Brack", "Corven", "Dunmar", "Elsby", "Fenwick",
                                                        "Garrow", "Holt",  "Isen",   "Jarrow", "Kelm",  "Lorne"};
    return std::string(kRoots[static_cast<std::size_t>(tile) % kRoots.size()]) + kind;
}

}  // namespace

std::optional<NpcCity> npcCityAt(int tile) {
    if (!isOnMap(tile)) return std::nullopt;
    // Tested before the grids, so the capital keeps its tile even if a grid falls there too.
    if (tile == kCapitalTile) return NpcCity{.cid = tile, .type = 4, .level = 10, .name = "Roma"};
    if (onSpacing(tile, kProvinceSpacing))
        return NpcCity{.cid = tile, .type = 3, .level = 8, .name = nameOf("shire", tile)};
    if (onSpacing(tile, kShireSpacing))
        return NpcCity{.cid = tile, .type = 2, .level = 6, .name = nameOf("ford", tile)};
    if (onSpacing(tile, kCountySpacing))
        return NpcCity{.cid = tile, .type = 1, .level = 3, .name = nameOf("ton", tile)};
    return std::nullopt;
}

std::optional<NpcCity> npcCityOver(int tile) {
    if (auto city = npcCityAt(tile)) return city;
    // A large city's main tile has the highest x and y of its four. A province at (50, 50) also
    // covers (49, 50), (50, 49) and (49, 49), and each of these finds it by one of the three
    // steps.
    for (const int main : {tile + 1, tile + kTileRow, tile + kTileRow + 1}) {
        if (auto city = npcCityAt(main); city && city->type >= 3) return city;
    }
    return std::nullopt;
}

std::optional<Monster> monsterAt(const Realm& realm, int tile) {
    const int x = tile % kTileRow;
    const int y = tile / kTileRow;
    const int block = y / 10 * 100 + x / 10;
    for (int n = 0; n < kMonstersPerBlock; ++n) {
        // One roll sets the whole monster: its last digit is x within the block of ten by ten, the
        // next is y, and the rest gives the level. With 4673 it stands at offset (3, 7), at level
        // 1 + 46 % 20 = 7, with sid 1007.
        const std::uint32_t dice = roll(realm, block, 100 + static_cast<std::uint32_t>(n));
        const int spot =
            tileAt(x / 10 * 10 + static_cast<int>(dice % 10), y / 10 * 10 + static_cast<int>(dice / 10 % 10));
        if (spot != tile || !isOnMap(spot)) continue;
        const auto hunted = realm.parts.world.hunted.find(spot);
        if (hunted != realm.parts.world.hunted.end() && hunted->second.goneAt != 0) return std::nullopt;
        const TileKind kind = kindOf(realm, spot);
        if (kind == TileKind::Lake || kind == TileKind::Swamp || npcCityOver(spot) || realm.holdsCity(spot) ||
            isInBossRegion(spot)) {
            return std::nullopt;
        }
        const int level = 1 + static_cast<int>(dice / 100 % kMonsterLevels);
        return Monster{.tile = spot, .sid = kFirstMonsterSid + level, .level = level};
    }
    return std::nullopt;
}

TileInfo tileInfo(Realm& realm, int tile) {
    // Provinces are numbered row by row from 1: x 230, y 110 gives 1 * 5 + 2 + 1 = 8.
    TileInfo info{.province =
                      tile / kTileRow / kProvinceSpacing * kProvinceSide + tile % kTileRow / kProvinceSpacing + 1};
    if (realm.holdsCity(tile)) {
        info.kind = TileKind::City;
        info.level = 1;
        info.ownercid = tile;
        return info;
    }
    // The boss stands on its tile, and its figure covers plain land behind it.
    if (isInBossRegion(tile)) {
        info.kind = tile == kBossTile ? TileKind::Boss : TileKind::Ground;
        info.ownercid = tile == kBossTile ? 0 : -1;
        return info;
    }
    if (const auto city = npcCityOver(tile)) {
        info.kind = city->cid == tile ? TileKind::City : TileKind::Ground;
        info.level = city->level;
        info.ownercid = city->cid;
        return info;
    }
    info.kind = kindOf(realm, tile);
    info.level = levelNear(tile, roll(realm, tile, 3));
    if (info.kind == TileKind::Ground || info.kind == TileKind::Grass) {
        // One roll decides both camp and plain land. On Ground, 3 makes a camp owned by its own
        // tile, 144 leaves plain land with ownercid -1 since 44 < 45, and 145 goes on as a field.
        // Grass is never plain.
        const std::uint32_t dice = roll(realm, tile, 4) % 1000;
        if (dice < kCampShare) {
            info.kind = TileKind::City;
            info.ownercid = tile;
            return info;
        }
        if (info.kind == TileKind::Ground && dice % 100 < kPlainShare) return info;
    }
    const auto held = realm.parts.world.changed.find(tile);
    info.ownercid = held != realm.parts.world.changed.end() ? held->second.cid : 0;
    return info;
}

Json::Value monsterTable() {
    static constexpr std::array<const char*, 4> kBands{"Brigands", "Raiders", "Marauders", "Renegade Knights"};
    constexpr int kLevelsPerFace = 5;
    Json::Value table = array();
    for (int level = 1; level <= kMonsterLevels; ++level) {
        // Level 7 gives face 1 + 6 / 5 = 2, the Raiders. More than 20 levels would need more names
        // in kBands, or the index runs past its end.
        const int face = 1 + (level - 1) / kLevelsPerFace;
        table.append(object({{"level", level},
                             {"face", face},
                             {"name", kBands[static_cast<std::size_t>(face - 1)]},
                             {"des", "They hold the road and rob whoever passes."}}));
    }
    return table;
}

int relationCode(const Player& viewer, const Player& owner) {
    if (viewer.user.uid == owner.user.uid) return 0;
    // Takes in every uid up to 896, so the index into kRivalCodes is never negative.
    if (owner.user.uid <= kSystemUid + 1) return 5;
    // Without the test for 0, two lords without an alliance would count as allies.
    if (viewer.user.unionId > 0 && viewer.user.unionId == owner.user.unionId) return 1;
    if (const auto war = warWith(viewer, owner.user.uid, viewer.now)) return war->state == 0 ? kWarDeclared : kAtWar;
    // The same owner always gets the same standing: uid 1001 gives index 1, code 3. Codes 6 and 8
    // turn up here too, so they do not prove a war.
    return kRivalCodes[static_cast<std::size_t>(owner.user.uid) % kRivalCodes.size()];
}

}  // namespace sandbox
