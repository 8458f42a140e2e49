/*
 * Draws the marches on the world map, each as a path and an icon kept together in `drawn_`.
 * `setTroops` removes marches that are no longer listed and queues the rest in `waiting_`;
 * `updatePerFrame` then moves the drawn ones, removes those whose time is up and takes one march
 * from the queue. Progress is worked out from the server clock and the march's end time, not
 * summed from frame times, so a slow frame does not set it back.
 */
#include "features/world/WorldTroopNode.h"

#include <algorithm>
#include <cmath>

#include "data/TilePosition.h"
#include "util/ServerClock.h"

using namespace engine;
namespace geometry = tile_geometry;

namespace {

/// Where a march's end stands on the layer: the centre of its tile's diamond.
Vec2 marchPoint(int tileId) {
    return geometry::layerPoint(TilePosition::fromTileId(tileId));
}

double nowSeconds() {
    return ServerClock::getInstance().getCurrentTimeSeconds();
}

}  // namespace

bool WorldTroopNode::init() {
    if (!Node::init()) return false;
    scheduleUpdate();
    return true;
}

void WorldTroopNode::setTroops(const std::vector<MemTroopInWorld>& troops, const march_rules::Side& side) {
    side_ = side;
    std::vector<int> gone;
    for (const auto& entry : drawn_) {
        // The ids are gathered first because `remove` erases from `drawn_`, which would break this
        // loop.
        const int id = entry.first;
        if (std::ranges::none_of(troops, [id](const auto& troop) { return troop.id == id; })) gone.push_back(id);
    }
    for (const int id : gone) remove(id);
    // The new list replaces whatever was still queued. Marches already drawn are queued too, so
    // that `addLine` refreshes them with their latest record.
    waiting_.assign(troops.begin(), troops.end());
}

void WorldTroopNode::remove(int troopId) {
    const auto found = drawn_.find(troopId);
    if (found == drawn_.end()) return;
    found->second.path->removeFromParent();
    found->second.icon->removeFromParent();
    drawn_.erase(found);
}

float WorldTroopNode::travelledOf(const MemTroopInWorld& troop) const {
    const float tiles = tileDistance(TilePosition::fromTileId(troop.cid), TilePosition::fromTileId(troop.targetcid));
    const double remaining = static_cast<double>(troop.endtime) - nowSeconds();
    return march_rules::travelled(tiles, remaining, troop.speed);
}

float WorldTroopNode::travelledBy(int troopId) const {
    const auto found = drawn_.find(troopId);
    // A march that is unknown or still queued has travelled 0.
    return found == drawn_.end() ? 0 : travelledOf(found->second.troop);
}

void WorldTroopNode::updatePerFrame(float dt) {
    std::vector<int> ended;
    for (auto& [id, entry] : drawn_) {
        // Ended marches are skipped here and removed after the loop, as erasing inside it would
        // invalidate the iterator.
        if (nowSeconds() >= static_cast<double>(entry.troop.endtime)) {
            ended.push_back(id);
            continue;
        }
        const float travelled = travelledOf(entry.troop);
        entry.icon->updatePerFrame(travelled);
        entry.path->updatePerFrame(dt);
    }
    for (const int id : ended) remove(id);
    // One march a frame spreads the cost of building nodes: ten queued marches take ten frames.
    // `addLine` reads the front by reference, so the pop must follow it.
    if (!waiting_.empty()) {
        addLine(waiting_.front());
        waiting_.pop_front();
    }
}

void WorldTroopNode::addLine(const MemTroopInWorld& troop) {
    // Creates an empty entry for a new id and finds the old one otherwise. An entry that has its
    // path keeps both nodes, and they are just prepared again.
    Entry& entry = drawn_[troop.id];
    entry.troop = troop;
    if (!entry.path) {
        entry.path = create<GroundTroopPath>();
        entry.icon = create<GroundTroopIcon>();
        addChild(entry.path, kPathZ);
        addChild(entry.icon, kIconZ);
    }
    // On the way back the ends change places: a march from city 10 to target 20 is drawn from 20
    // to 10.
    const bool back = troop.state == TroopState::Back;
    const Vec2 start = marchPoint(back ? troop.targetcid : troop.cid);
    const Vec2 end = marchPoint(back ? troop.cid : troop.targetcid);
    const bool friendly = march_rules::isFriend(troop, side_);
    const Color3 colour = march_rules::pathColor(troop, side_);
    entry.path->prepareShow(start, end, troop, march_rules::showsAllFeet(troop, side_, friendly), colour);
    entry.icon->prepareShow(start, end, troop, colour);
}

const GroundTroopPath* WorldTroopNode::pathOf(int troopId) const {
    // Null while the march is still queued as well as when it is unknown, since nodes are made
    // when its turn comes.
    const auto found = drawn_.find(troopId);
    return found == drawn_.end() ? nullptr : found->second.path;
}

const GroundTroopIcon* WorldTroopNode::iconOf(int troopId) const {
    const auto found = drawn_.find(troopId);
    return found == drawn_.end() ? nullptr : found->second.icon;
}
