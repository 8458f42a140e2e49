/*
 * Keeps a line and a figure for each march near the view, by troop id. A reply to `updateTroops`
 * stands for the whole list, so marches it leaves out are dropped, while a march pushed by the
 * server only adds or refreshes its own entry. Every frame the server's clock gives each figure
 * its place and ends the marches whose time is up. Entries are made in `addLine` and erased in
 * `remove`, so that line, figure and halo come and go together.
 */
#include "features/crossbattle/CrossBattleTroopNode.h"

#include <algorithm>

#include "app/events/World.h"
#include "data/CrossMapGeometry.h"
#include "data/stores/PlayerStore.h"
#include "features/crossbattle/CrossBattleGround.h"
#include "protocol/CrossBattle.h"
#include "ui/map/MarchRules.h"
#include "ui/map/TroopPath.h"
#include "util/ServerClock.h"

using namespace engine;
using namespace VTProtocol::CrossBattle;

namespace {

constexpr Color3 kOther{255, 255, 255};

double nowSeconds() {
    return ServerClock::getInstance().getCurrentTimeSeconds();
}

march_rules::Side playersSide() {
    const PlayerStore& data = playerStore();
    // Cities are looked up at the time of the question, so one that is gained or lost counts from
    // the next colouring on.
    return {.uid = data.user.uid, .ownsCity = [](int cid) { return playerStore().cityList.find(cid) != nullptr; }};
}

/// The player's own are his colour; another's that comes against one of his cities is the enemy's; alliances and
/// the national war make no difference on this map.
Color3 pathColour(const MemTroopInWorld& troop) {
    const march_rules::Side side = playersSide();
    // Another player's occupation is settled as white here without asking the shared rule, even
    // when it heads for one of the player's cities.
    if (troop.uid != side.uid && troop.task == StartTroopOrder::Occupation) return kOther;
    return march_rules::pathColor(troop, side);
}

/// A gathering walks as a dispatch does here.
MemTroopInWorld asDrawn(MemTroopInWorld troop) {
    // Changes the parameter's copy only: the figure is drawn from it, while the holder and the
    // line keep the real task.
    if (troop.task == StartTroopOrder::Convene) troop.task = StartTroopOrder::Dispatch;
    return troop;
}

}  // namespace

namespace cross_map {

bool isDrawable(const MemTroopInWorld& troop) {
    return isOnMap(TilePosition::fromTileId(troop.cid)) && isOnMap(TilePosition::fromTileId(troop.targetcid));
}

float travelled(const MemTroopInWorld& troop, double now) {
    const float tiles = tileDistance(TilePosition::fromTileId(troop.cid), TilePosition::fromTileId(troop.targetcid));
    // The march is placed by the time it has left: an `endtime` of 1000 at 970.5 leaves 29.5 s.
    // The subtraction is done in double, since a float would lose the fractions at the size of a
    // clock time. The way back needs no case of its own, as its length is the same.
    return march_rules::travelled(tiles, static_cast<double>(troop.endtime) - now, troop.speed);
}

}  // namespace cross_map

CrossBattleTroopNode::CrossBattleTroopNode(const CrossBattleGround& ground) : ground_(ground) {}

bool CrossBattleTroopNode::init() {
    if (!Node::init()) return false;
    // One shared parent puts all halos at a single depth. It has to exist before the listener
    // below, whose `addLine` places halos in it.
    halos_ = create<Node>();
    addChild(halos_, kHaloZ);
    scheduleUpdate();
    listen<LogicTriggerEvent::WorldTroopChanged>([this](const MemTroopInWorld& troop) {
        // A pushed march may be anywhere on the map, so only one whose line passes near the view
        // is taken in.
        if (ground_.isLineInView(troop.cid, troop.targetcid)) addLine(troop);
    });
    return true;
}

void CrossBattleTroopNode::updateTroops(int centerX, int centerY, int) {
    request(GetTroopsInWorldRequest{.centerX = centerX, .centerY = centerY, .radius = CrossBattleGround::kTroopRadius},
            [this](const GetTroopsInWorldResponse& reply) { setTroops(reply.troops); }, {.busy = false});
}

void CrossBattleTroopNode::setTroops(const std::vector<MemTroopInWorld>& troops) {
    std::vector<int> listed;
    for (const MemTroopInWorld& troop : troops) {
        // A march with a negative tile id is not listed either, so one that was drawn before is
        // removed below.
        if (troop.cid < 0 || troop.targetcid < 0) continue;
        listed.push_back(troop.id);
        addLine(troop);
    }
    // The ids are gathered first because `remove` erases from `troops_`, which would break the
    // loop that is walking it.
    std::vector<int> gone;
    for (const auto& [id, holder] : troops_) {
        if (std::ranges::find(listed, id) == listed.end()) gone.push_back(id);
    }
    for (const int id : gone) remove(id);
}

void CrossBattleTroopNode::addLine(const MemTroopInWorld& troop) {
    // A line to a place beyond the map would be thousands of dashes long.
    if (!cross_map::isDrawable(troop)) return;
    CrossBattleGroundTroopDataHolder& holder = troops_[troop.id];
    holder.troop = troop;
    // A missing path marks a new entry. A march already shown keeps its nodes and is only prepared
    // again, for instance when it turns back.
    if (!holder.path) {
        holder.path = create<GroundTroopPath>();
        holder.icon = create<GroundTroopIcon>();
        addChild(holder.path, kPathZ);
        addChild(holder.icon, kIconZ);
        holder.icon->placeHaloIn(*halos_);
    }
    // A returning march keeps its home in `cid` and its goal in `targetcid`, so the ends are
    // swapped to make the figure walk from the goal to the home.
    const bool back = troop.state == TroopState::Back;
    const Vec2 start = cross_map::pointOfTileId(back ? troop.targetcid : troop.cid);
    const Vec2 end = cross_map::pointOfTileId(back ? troop.cid : troop.targetcid);
    const Color3 colour = pathColour(troop);
    holder.path->prepareShow(start, end, troop, true, colour);
    holder.icon->prepareShow(start, end, asDrawn(troop), colour);
}

bool CrossBattleTroopNode::isExpired(const CrossBattleGroundTroopDataHolder& holder) const {
    // The end second itself counts as over.
    return nowSeconds() >= static_cast<double>(holder.troop.endtime);
}

void CrossBattleTroopNode::updatePerFrame(float dt) {
    std::vector<int> ended;
    const double now = nowSeconds();
    for (auto& [id, holder] : troops_) {
        if (isExpired(holder)) {
            // Removal waits until the loop is done, for the same reason as in `setTroops`.
            ended.push_back(id);
            continue;
        }
        const float along = cross_map::travelled(holder.troop, now);
        holder.icon->updatePerFrame(along);
        holder.path->updatePerFrame(dt);
    }
    for (const int id : ended) remove(id);
}

void CrossBattleTroopNode::remove(int troopId) {
    const auto found = troops_.find(troopId);
    if (found == troops_.end()) return;
    found->second.path->removeFromParent();
    // The halo hangs under `halos_` and not under the figure, so removing the figure alone would
    // leave it on the map.
    found->second.icon->removeWithHalo();
    troops_.erase(found);
}

const GroundTroopPath* CrossBattleTroopNode::pathOf(int troopId) const {
    const auto found = troops_.find(troopId);
    return found == troops_.end() ? nullptr : found->second.path;
}

const GroundTroopIcon* CrossBattleTroopNode::iconOf(int troopId) const {
    const auto found = troops_.find(troopId);
    return found == troops_.end() ? nullptr : found->second.icon;
}
