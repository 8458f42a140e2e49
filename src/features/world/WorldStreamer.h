#pragma once

#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "data/records/World.h"
#include "engine/base/Geometry.h"

/// What the world map knows of the ground, without a node: the blocks it holds and asks for, the records that wait to
/// be built into tiles, the tiles built, the cities whose details are still to ask, and the monsters on them. The map
/// tells it where the view rests and what came back; it answers what to ask for, what to build and what to drop.
class WorldStreamer {
public:
    static constexpr int kMaxTilesPerFrame = 33;
    static constexpr int kCityIdBatch = 25;
    static constexpr float kCityIdWait = 0.25f;

    /// What a view that has come to rest asks of the map.
    struct Move {
        /// The blocks to ask for, one a request, in the order of the view's blocks.
        std::vector<int> ask;
        /// Built tiles whose block has left the view.
        std::vector<int> dropped;
        /// The blocks that left the view.
        std::set<int> goneBlocks;
        /// Tiles whose monster's block is neither held nor being asked for again.
        std::vector<int> monstersGone;
    };
    /// The view has come to rest on `visible` blocks: those not held are asked for, those held out of it are let go.
    Move moveTo(const std::vector<int>& visible);
    /// The block is asked for again at the next rest, and its monsters stay until its reply.
    void forceBlock(int blockId);
    void forgetAllBlocks() { loadedBlocks_.clear(); }

    /// A block's reply: its records wait to be built and its monsters to be placed. Answers the tiles whose monster
    /// the block no longer lists.
    std::vector<int> blockArrived(const std::vector<MemWorldGridInfo>& grids,
                                  const std::vector<MemWorldGridMonsters>& monsters);
    /// Up to `kMaxTilesPerFrame` waiting records, nearest the view first, measured in views from `centre`, a point
    /// of the map's layer; they wait no more.
    std::vector<MemWorldGridInfo> takeNearest(engine::Vec2 centre, engine::Size view);
    /// A record became a tile: a city's tile, or a tile under a city's picture, asks for the city's details.
    void tileBuilt(const MemWorldGridInfo& grid);
    /// The cities whose details to ask for now, in order of id, once `kCityIdBatch` wait or none came for
    /// `kCityIdWait` seconds in which nothing was built; empty while they wait. `built` is the tiles of this frame.
    std::vector<int> cityIdsToAsk(float dt, int built);
    /// The built tiles under the picture of `cityId`, which its details now reach; they are asked no more.
    std::vector<int> takePartsOf(int cityId);

    /// The monsters that replies brought since the last look, which are then no longer waiting.
    std::vector<MemWorldGridMonsters> takeArrivedMonsters();
    /// A monster placed on its tile; whether its level is new to the tile.
    bool monsterPlaced(const MemWorldGridMonsters& monster);
    /// Forgets the tile's monster; whether there was one.
    bool forgetMonster(int tileId) { return monsters_.erase(tileId) > 0; }
    const MemWorldGridMonsters* monsterOn(int tileId) const;
    /// The monster that the map knows of on a tile, placed or still waiting.
    bool isMonsterWid(int gridId) const;

    bool isBuilt(int tileId) const { return built_.contains(tileId); }
    bool isLoaded(int blockId) const { return loadedBlocks_.contains(blockId); }
    const std::set<int>& loadedBlocks() const { return loadedBlocks_; }
    std::size_t pendingRecordCount() const { return pendingGrids_.size(); }
    std::size_t pendingCityIdCount() const { return pendingCityIds_.size(); }

private:
    void countCityId(int cityId);
    void uncountCityId(int cityId);

    std::set<int> loadedBlocks_;
    int forcedBlock_ = -1;
    std::map<int, MemWorldGridInfo> pendingGrids_;
    std::unordered_set<int> built_;
    std::unordered_map<int, int> pendingCityIds_;
    /// The tiles under a province's or capital's picture, and the city that spreads over them.
    std::unordered_map<int, int> bigCityTiles_;
    float cityIdWait_ = 0;
    std::unordered_map<int, MemWorldGridMonsters> monsters_;
    std::vector<MemWorldGridMonsters> arrivedMonsters_;
};
