#pragma once

#include <string>

#include "data/Kinds.h"
#include "engine/base/Geometry.h"

struct MemGood;
struct MemStuff;

/// What the player is told about goods, a thing or a lottery prize.
struct GoodsIntroduction {
    static constexpr int kGoods = 0;
    static constexpr int kThing = -1;

    std::string name;
    std::string description;
    std::string extra;
    int ownedCount = 0;
    int iconId = 0;
    /// One of the two above, or the id of a lottery prize.
    int kind = kGoods;
};

/// The ways into the screens about goods.
namespace routes {

/// The dialog grows from the world point `origin`.
void showGoodsIntroduction(const GoodsIntroduction& goods, engine::Vec2 origin);
/// The same for goods known only by their id, whose text the server gives.
void showGoodsIntroductionOf(int gid, engine::Vec2 origin);
/// The same for an equipment material.
void showStuffIntroduction(const MemStuff& stuff, engine::Vec2 origin);
/// Turns a resource field into another kind of field.
void showChangeResourceBuilding(int buildingId, BuildingKind kind, int level);

/// The player's goods.
void showGoods();
/// Moves the city to the tile (x, y) of the world map with either relocation goods.
void showMoveCityToTile(int x, int y);
/// Uses or buys an honour medal.
void showHonorMedals();
/// Uses a chosen number of one good, `count` at first. Opened from the city's resource panel, it tells of each use
/// with `MultiGoodsUsed`.
void showUseMultiGoods(const MemGood& good, int count, bool fromResourcePanel);

}  // namespace routes
