/*
 * Tracks ground data from request to built tile. `moveTo` compares the view's blocks with those
 * held and says what to ask for and drop; `blockArrived` queues the records of a reply,
 * `takeNearest` hands them out in small portions, and `tileBuilt` notes the finished tiles and the
 * cities they need details of. `cityIdsToAsk` gathers those cities into batches. Monsters take a
 * side path, from `arrivedMonsters_` to `monsters_` once they are placed.
 */
#include "features/world/WorldStreamer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "data/TilePosition.h"
#include "features/world/ViewRules.h"

using engine::Vec2;

WorldStreamer::Move WorldStreamer::moveTo(const std::vector<int>& visible) {
    const world_view::BlockChange change = world_view::compareBlocks(loadedBlocks_, visible);
    Move move{.ask = change.added, .goneBlocks = change.gone};
    if (!change.gone.empty()) {
        // Ids are collected first and erased in a second loop, since erasing from `built_` while
        // walking it would invalidate the iterator.
        for (const int id : built_) {
            if (change.gone.contains(blockOfTileId(id))) move.dropped.push_back(id);
        }
        for (const int id : move.dropped) {
            built_.erase(id);
            uncountCityId(id);
            bigCityTiles_.erase(id);
        }
        // Records still waiting have no tile yet, so they are discarded without being listed in
        // `dropped`.
        std::erase_if(pendingGrids_,
                      [&](const auto& entry) { return change.gone.contains(blockOfTileId(entry.first)); });
        for (const int block : change.gone) loadedBlocks_.erase(block);
    }
    // Runs after the gone blocks have left `loadedBlocks_`, which this test relies on. The forced
    // block is spared although it is not held, so its monsters do not vanish while its reply is on
    // the way.
    for (const auto& [tileId, monster] : monsters_) {
        const int block = blockOfGridId(monster.wid);
        if (!loadedBlocks_.contains(block) && block != forcedBlock_) move.monstersGone.push_back(tileId);
    }
    for (const int tileId : move.monstersGone) monsters_.erase(tileId);
    return move;
}

void WorldStreamer::forceBlock(int blockId) {
    forcedBlock_ = blockId;
    // A block that is not held counts as new at the next `moveTo` and is asked for again. There is
    // room for one forced block, so a second call replaces the first.
    loadedBlocks_.erase(blockId);
}

std::vector<int> WorldStreamer::blockArrived(const std::vector<MemWorldGridInfo>& grids,
                                             const std::vector<MemWorldGridMonsters>& monsters) {
    std::vector<int> gone;
    for (const MemWorldGridInfo& grid : grids) {
        // A tile that is already waiting keeps the record it has.
        pendingGrids_.try_emplace(widToTileId(grid.wid), grid);
        loadedBlocks_.insert(blockOfGridId(grid.wid));
    }
    // The block is read from the first record, so a reply without records names no block and
    // removes no monsters.
    if (!grids.empty()) {
        const int block = blockOfGridId(grids.front().wid);
        if (block == forcedBlock_) forcedBlock_ = -1;
        const auto listed = [&](int wid) {
            return std::ranges::any_of(monsters, [wid](const auto& monster) { return monster.wid == wid; });
        };
        // Monsters that still wait are dropped quietly, while placed ones are also returned,
        // because the caller has something on the map to take away.
        std::erase_if(arrivedMonsters_, [&](const MemWorldGridMonsters& monster) {
            return blockOfGridId(monster.wid) == block && !listed(monster.wid);
        });
        for (const auto& [tileId, monster] : monsters_) {
            if (blockOfGridId(monster.wid) == block && !listed(monster.wid)) gone.push_back(tileId);
        }
        for (const int tileId : gone) monsters_.erase(tileId);
    }
    arrivedMonsters_.insert(arrivedMonsters_.end(), monsters.begin(), monsters.end());
    return gone;
}

std::vector<MemWorldGridInfo> WorldStreamer::takeNearest(Vec2 centre, engine::Size view) {
    std::vector<MemWorldGridInfo> taken;
    if (pendingGrids_.empty()) return taken;
    const auto viewsAway = [&](int tileId) {
        const Vec2 offset = tile_geometry::layerPoint(TilePosition::fromTileId(tileId)) - centre;
        // The larger of the two shares counts: in a view of 1000 by 500, an offset of (500, 100)
        // gives 0.5 and 0.2, hence 0.5 views.
        return std::max(std::abs(offset.x) / view.width, std::abs(offset.y) / view.height);
    };
    std::vector<std::pair<float, int>> order;
    order.reserve(pendingGrids_.size());
    for (const auto& [tileId, grid] : pendingGrids_) order.emplace_back(viewsAway(tileId), tileId);
    const auto count = std::min<std::ptrdiff_t>(std::ssize(order), kMaxTilesPerFrame);
    // Only the first `count` entries need to be in order. Equal distances fall back to the tile
    // id, which keeps the choice repeatable.
    std::ranges::partial_sort(order, order.begin() + count);
    taken.reserve(static_cast<std::size_t>(count));
    for (auto next = order.begin(); next != order.begin() + count; ++next) {
        const auto found = pendingGrids_.find(next->second);
        taken.push_back(found->second);
        pendingGrids_.erase(found);
    }
    return taken;
}

void WorldStreamer::tileBuilt(const MemWorldGridInfo& grid) {
    const int tileId = widToTileId(grid.wid);
    built_.insert(tileId);
    if (grid.ownercid == -1) return;
    // A city's tile counts under its own id. Another tile whose `ownercid` names a different tile
    // lies under that city's picture, so it counts for the city and is remembered as its part.
    if (grid.type == TileKind::City) {
        countCityId(tileId);
    } else if (grid.ownercid > 0 && grid.ownercid != tileId) {
        countCityId(grid.ownercid);
        bigCityTiles_[tileId] = grid.ownercid;
    }
}

void WorldStreamer::countCityId(int cityId) {
    // Counts the tiles that want the city: its main tile and three parts make 4, yet the id is
    // asked for once.
    ++pendingCityIds_[cityId];
}

void WorldStreamer::uncountCityId(int cityId) {
    const auto found = pendingCityIds_.find(cityId);
    if (found != pendingCityIds_.end() && --found->second <= 0) pendingCityIds_.erase(found);
}

std::vector<int> WorldStreamer::cityIdsToAsk(float dt, int built) {
    std::vector<int> ids;
    if (pendingCityIds_.empty()) return ids;
    // More than 25 cities are asked for at once. Up to 25 wait until over 0.25 seconds pass with
    // no tile built: at 0.1 seconds a frame, the third quiet frame releases them, and a single
    // built tile starts the wait again.
    if (static_cast<int>(pendingCityIds_.size()) <= kCityIdBatch) {
        if (built > 0) {
            cityIdWait_ = 0;
            return ids;
        }
        if ((cityIdWait_ += dt) <= kCityIdWait) return ids;
    }
    for (const auto& [id, count] : pendingCityIds_) ids.push_back(id);
    // The unordered map has no fixed order, so sorting makes the request predictable.
    std::ranges::sort(ids);
    pendingCityIds_.clear();
    cityIdWait_ = 0;
    return ids;
}

std::vector<int> WorldStreamer::takePartsOf(int cityId) {
    std::vector<int> parts;
    std::erase_if(bigCityTiles_, [&](const auto& entry) {
        // Parts that are handed out leave the map, so a second call for the same city does not
        // return them again.
        if (entry.second != cityId || !built_.contains(entry.first)) return false;
        parts.push_back(entry.first);
        return true;
    });
    return parts;
}

std::vector<MemWorldGridMonsters> WorldStreamer::takeArrivedMonsters() {
    return std::exchange(arrivedMonsters_, {});
}

bool WorldStreamer::monsterPlaced(const MemWorldGridMonsters& monster) {
    const int tileId = widToTileId(monster.wid);
    const auto found = monsters_.find(tileId);
    // Decided before the record is overwritten below; the new record is stored even when the level
    // is the same.
    const bool changed = found == monsters_.end() || found->second.level != monster.level;
    monsters_[tileId] = monster;
    return changed;
}

const MemWorldGridMonsters* WorldStreamer::monsterOn(int tileId) const {
    // The pointer leads into `monsters_` and holds until that tile's monster is erased.
    const auto found = monsters_.find(tileId);
    return found == monsters_.end() ? nullptr : &found->second;
}

bool WorldStreamer::isMonsterWid(int gridId) const {
    return monsters_.contains(widToTileId(gridId)) ||
           std::ranges::any_of(arrivedMonsters_, [gridId](const auto& monster) { return monster.wid == gridId; });
}
