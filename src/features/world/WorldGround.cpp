/*
 * Runs the streamed world map from frame to frame: events, jumps and gestures mostly do no work
 * themselves but set dirty flags, and `update()` works those off once the view rests. Block
 * replies only queue records in the streamer. Later steps of the same frame loop turn those
 * records into tiles, ask for the cities on them and place monsters. Tiles and monsters are looked
 * up by tile id in two maps of plain pointers, which must be kept in step with the layers that
 * hold the nodes. Badges, overlays and gestures are separate objects that `init()` builds before
 * anything can call them.
 */
#include "features/world/WorldGround.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/events/Alliance.h"
#include "app/events/App.h"
#include "app/events/Battle.h"
#include "app/events/CityAdmin.h"
#include "app/events/Player.h"
#include "app/events/Queues.h"
#include "app/events/Troops.h"
#include "app/events/World.h"
#include "app/settings/Settings.h"
#include "data/BossEventDataManager.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/WorldStore.h"
#include "engine/scene/Director.h"
#include "features/world/CurrentCityArrow.h"
#include "features/world/GroundBoss.h"
#include "features/world/GroundMonster.h"
#include "features/world/GroundTile.h"
#include "features/world/RomaMarker.h"
#include "features/world/ViewRules.h"
#include "features/world/WorldPictures.h"
#include "features/world/WorldSky.h"
#include "features/world/WorldTroopNode.h"
#include "protocol/Union.h"
#include "protocol/World.h"
#include "ui/ViewController.h"
#include "ui/map/CulledLayer.h"
#include "ui/map/TileLayer.h"

using namespace engine;
using namespace LogicTriggerEvent;
using namespace VTProtocol;
namespace geometry = tile_geometry;
using world_state::currentCityId;

namespace {

// The view is centred on this node's own origin, not spread from a corner, which is why the code
// below compares offsets with half of this size.
constexpr Size kView = world_view::kViewSize;
/// Labels and badges stand this far below a tile's picture point, on the diamond's centre.
constexpr Vec2 kOnDiamond{0, -geometry::kPictureRise};
constexpr float kEffectUpkeepSeconds = 5;
/// Marches are asked for this many tiles about the view centre.
constexpr int kTroopRadius = 5;
/// Monsters stand a little behind and left of the tile's picture point.
constexpr Vec2 kMonsterOffset{-10, 10};
constexpr float kThrowSeconds = 1.5f;
/// The part of the screen below the top bar: when an opaque page covers it the map need not be drawn.
constexpr Rect kBelowTopBar{0, 220, 720, 1060};
/// Tiles this far beyond the view on the layer are still visited, for the pictures that spread over their neighbours;
/// the view moves this much before the tiles are sorted again.
constexpr float kCullMargin = 700;
constexpr float kCullStep = 100;
/// The tile corners, from the picture's lower left corner, that decide whether a tile is in sight.
constexpr Vec2 kTileCorners[] = {{0, 149}, {0, 0}, {298, 149}, {298, 0}};

}  // namespace

WorldGround::WorldGround() = default;

// The order matters: `createGestures()` dereferences `content_`, and both the scheduled upkeep and
// the listeners use `decorations_`, so `createLayers()` has to come first.
bool WorldGround::init() {
    if (!GameNode::init()) return false;
    Director::get().spriteFrames().loadSheet(world_pictures::kTileSheet);
    Director::get().spriteFrames().loadSheet("Images/common_misc.plist");
    Director::get().spriteFrames().loadSheet("Images/world_union_flag.plist");
    Director::get().spriteFrames().loadSheet("Images/world_monsters.plist");
    Director::get().spriteFrames().loadSheet("Images/world_sky.plist");
    setPosition(kPosition);
    createLayers();
    createGestures();
    arrow_ = create<CurrentCityArrow>();
    arrow_->setScale(world_view::kFirstScale);
    // The rectangle is relative to this node, whose origin is the view centre: it runs from (-360,
    // -448) and is 720 by 896 in size.
    arrow_->prepareShow({-kView.width / 2, -kView.height / 2, kView.width, kView.height});
    addChild(arrow_);
    scheduleUpdate();
    schedule("tileEffects", kEffectUpkeepSeconds, [this](float) { decorations_->upkeepEffects(); });
    listenToEvents();
    return true;
}

// Everything that pans and zooms hangs under `content_`, so moving or scaling that one node
// carries the whole map along. The arrow is a child of the ground itself and keeps its place on
// the screen.
void WorldGround::createLayers() {
    content_ = create<Node>();
    content_->setScale(world_view::kFirstScale);
    addChild(content_);
    const auto add = [this](auto* layer) {
        content_->addChild(layer);
        return layer;
    };
    const auto batch = [&](std::string_view picture) { return add(create<CulledLayer>(picture)); };
    const auto plain = [&] { return add(create<Node>()); };
    // The layers in their drawing order: the ground, what stands on it, and what is laid over it.
    tileLayer_ = add(create<TileLayer>("Images/world_tilemap.png"));
    WorldOverlays::Layers overlays;
    overlays.roma = add(create<RomaMarker>());
    monsterLayer_ = batch("Images/world_monsters.png");
    overlays.bossDoor = add(create<GroundBossDoor>());
    overlays.bossDoor->setVisible(false);
    // With no great boss known, the node is still made, with the grid id -1. It starts hidden like
    // the door, and `showBoss()` is called only when a boss tile is built.
    const MemBoss* great = worldStore().bosses().getCurBossBig();
    overlays.boss = add(create<GroundBoss>(great ? *great : MemBoss{.wid = -1}));
    overlays.boss->setVisible(false);
    TileDecorations::Layers decorations;
    decorations.effects = plain();
    decorations.cityLabels = plain();
    decorations.wildLabels = batch("Images/common_misc.png");
    decorations.monsterLabels = batch("Images/common_misc.png");
    decorations.fieldBadges = batch("Images/world_tilemap.png");
    decorations.locations = plain();
    overlays.troops = add(create<WorldTroopNode>());
    overlays.govern = plain();
    sky_ = add(create<WorldSky>());
    decorations_ = std::make_unique<TileDecorations>(*this, decorations);
    overlays_ = std::make_unique<WorldOverlays>(overlays);
}

// The gestures move `content_` directly and report back through the listener. The limits are plain
// functions from the view rules, so the arithmetic can change there without touching this class.
void WorldGround::createGestures() {
    // `viewCentre` must be the same point that `init()` gives to `setPosition()`, since the map is
    // laid out about this node's origin.
    PanZoomLimits limits{.viewCentre = kPosition,
                         .viewSize = kView,
                         .maximumScale = world_view::kMaximumScale,
                         .throwSeconds = kThrowSeconds,
                         .pinchScale = world_view::pinchScale,
                         .relaxStep = world_view::relaxStep,
                         .restrain = world_view::restrainViewPosition,
                         .throwVelocity = world_view::throwVelocity};
    PanZoomListener listener{.moved = [this] { markMoved(); },
                             .zoomReturned = [this] { tellMoved(); },
                             .tapped = [this](Vec2 point) { handleClick(point); }};
    // The end of a glide counts as a movement too: it restarts the wait for blocks and has the
    // badges, marches and locations fetched for the place where the view stopped.
    listener.glideEnded = [this] {
        tellMoved();
        markMoved();
    };
    gestures_ = std::make_unique<PanZoomGestures>(*content_, std::move(limits), std::move(listener));
}

void WorldGround::listenToEvents() {
    // The listeners capture this helper by value, because the local lambda is gone when this
    // method returns while they live on.
    const auto reloadBlockOf = [this](int tileId) { forceUpdate(blockOfTileId(tileId)); };
    listen<CityFounded>([this, reloadBlockOf](const MemWorldCityInfo& city) {
        reloadBlockOf(city.cid);
        load(city.cid);
    });
    listenToAll<TroopQueueAdded, TroopQueueChanged>([this] {
        troopsDirty_ = true;
        fieldStatesDirty_ = true;
    });
    listen<WorldMovedToTile>([this](int tileId) { load(tileId); });
    listen<WorldInfoToggled>([this] {
        if (decorations_->toggleInfo()) infoDirty_ = true;
    });
    listen<WorldLocationsToggled>([this] {
        if (decorations_->toggleLocations()) locationsDirty_ = true;
    });
    listenToAll<WorldTroopsChanged, BattleEnded>([this] {
        forceUpdateAllBlocks();
        troopsDirty_ = true;
    });
    // Only orders that can change who holds or stands on the target reload its block, and only
    // when the troop has vanished or its state differs. Without a `before` record the target is
    // unknown, so just the marches are asked for again.
    listen<TroopQueueCompleted>([this, reloadBlockOf](const MemReportTroop* before, const MemReportTroop* after) {
        using enum StartTroopOrder;
        static constexpr StartTroopOrder kChangesTheTarget[] = {Plunder, Occupy, FightBack, Rebellion, Boss, Monster};
        if (before && std::ranges::find(kChangesTheTarget, before->task) != std::end(kChangesTheTarget) &&
            (!after || after->state != before->state)) {
            reloadBlockOf(before->targetcid);
        }
        troopsDirty_ = true;
    });
    listen<TroopKickedBack>([this] { troopsDirty_ = true; });
    listen<WarDeclared>([this](int userId, int targetUserId, int) {
        const int me = playerStore().user.uid;
        if (userId == me || targetUserId == me) forceUpdateAllBlocks();
    });
    listenToAll<UserStateChanged, MonstersRefreshed, BossesRefreshed>([this] { forceUpdateAllBlocks(); });
    // The new flag is written into a copy of each tile's city record and drawn from there, so a
    // change of flag costs no request. Tiles whose city has not arrived yet are passed over.
    listen<UnionFlagChanged>([this](int unionId, int flagId) {
        for (auto& [id, tile] : tiles_) {
            if (tile->city() && tile->city()->unionId == unionId) {
                MemWorldCityInfo city = *tile->city();
                city.unionFlag = flagId;
                tile->refreshWithWorldCityInfo(city, world_state::warOpen());
            }
        }
    });
    listen<FieldDiscarded>([reloadBlockOf](const MemCityField& field) { reloadBlockOf(widToTileId(field.wid)); });
    listen<CityDiscarded>([reloadBlockOf](const MemCity& city) { reloadBlockOf(city.cid); });
    // The choice between all marches and the player's own is made when a troop reply is read, so
    // switching the setting has to fetch the marches again.
    listen<DisplaySettingSwitched>([this](int setting, bool) {
        constexpr int kTroopPaths = 5;
        if (setting == kTroopPaths) troopsDirty_ = true;
    });
    listen<GovernedRegionShown>(
        [this](int cityId, CityType cityType) { overlays_->showGovernedSquare(cityId, cityType); });
    listen<GovernedRegionHidden>([this] { overlays_->hideGovernedSquare(); });
    // A march matters if its path, not just one of its ends, passes within 5 tiles of the view
    // centre. A march from (100, 100) to (100, 140) therefore counts for a centre of (103, 120),
    // though both ends are 20 tiles away. Scouts are ignored.
    listen<WorldTroopChanged>([this](const MemTroopInWorld& troop) {
        constexpr float kNear = 5;
        if (troop.task == StartTroopOrder::Scout) return;
        const float away = distanceToLine(getViewCenterTilePos(), TilePosition::fromTileId(troop.cid),
                                          TilePosition::fromTileId(troop.targetcid));
        if (away <= kNear) troopsDirty_ = true;
    });
    listen<BossKilled>([this](int gridId) {
        if (boss()->isVisible() && boss()->getWid() == gridId) forceUpdate(blockOfGridId(gridId));
    });
    // A kill in a block that is not loaded needs no reload, since the block is asked for afresh
    // when it comes into view.
    listen<MonsterKilled>([this](int gridId) {
        if (streamer_.isLoaded(blockOfGridId(gridId))) forceUpdate(blockOfGridId(gridId));
    });
}

void WorldGround::onEnter() {
    GameNode::onEnter();
    Director::get().touches().addMulti(this, stageLifetime(), kTouchPriority);
}

void WorldGround::onExit() {
    ViewController::getInstance().hideBottomMask();
    GameNode::onExit();
}

float WorldGround::scale() const {
    return content_->scale();
}

// Jumps and forced reloads

void WorldGround::load(int tileId) {
    // An id off the world skips only the move and the flags. The sky, the arrow and the list of
    // friendly unions are brought up to date either way.
    const TilePosition tile = TilePosition::fromTileId(tileId);
    if (tile.isInWorld()) {
        gestures_->stopGlide();
        content_->setPosition(geometry::layerPositionCentring(Vec2{tile.x, tile.y}, scale()));
        // Setting the flags and clearing the still time makes a jump behave like a drag that has
        // just ended: the blocks are asked for after the usual short rest.
        blocksDirty_ = infoDirty_ = troopsDirty_ = fieldStatesDirty_ = true;
        stillTime_ = 0;
    }
    updateSky(true);
    updateCurrentCityArrow();
    // The friendly unions go to the troop layer with the next troop reply that arrives after this
    // one. Success and failure must both count down, or the busy count would never return to zero.
    request(Union::GetMyUnionFriendRelationRequest{},
            [this](const Union::GetMyUnionFriendRelationRespons& reply) {
                responseReceived();
                friendlyUnions_ = {reply.friendList.begin(), reply.friendList.end()};
            },
            {.onFailure = [this] { responseReceived(); }});
    requestSent();
}

// Only marks the block; the request leaves from `refreshBlocks()`. The still time is not reset, so
// a view that has already rested long enough reloads in its next resting frame instead of waiting
// again.
void WorldGround::forceUpdate(int blockId) {
    streamer_.forceBlock(blockId);
    blocksDirty_ = infoDirty_ = fieldStatesDirty_ = true;
}

void WorldGround::forceUpdateAllBlocks() {
    streamer_.forgetAllBlocks();
    blocksDirty_ = infoDirty_ = fieldStatesDirty_ = true;
}

// The frame

TilePosition WorldGround::getViewCenterTilePos() const {
    // Adding a half and cutting off the fraction rounds to the nearest tile: 249.6 becomes 250.1
    // and gives 250, while 249.4 becomes 249.9 and gives 249. Cutting goes towards zero, so a
    // centre slightly below zero, such as -0.7, gives 0.
    const Vec2 centre = geometry::viewCentre(content_->position(), scale()) + Vec2{0.5f, 0.5f};
    return {static_cast<int>(std::trunc(centre.x)), static_cast<int>(std::trunc(centre.y))};
}

void WorldGround::tellMoved() {
    if (!onMoved_) return;
    const TilePosition centre = getViewCenterTilePos();
    onMoved_(centre.x, centre.y);
}

// The field states are left out on purpose of this set of flags: they belong to the current city
// and not to the place in view. Every call restarts the rest period, so blocks are not requested
// while the view keeps moving.
void WorldGround::markMoved() {
    troopsDirty_ = infoDirty_ = locationsDirty_ = blocksDirty_ = true;
    stillTime_ = 0;
}

void WorldGround::updateCurrentCityArrow() {
    const TilePosition home = TilePosition::fromTileId(currentCityId());
    const MemCity& city = cityStore().city;
    const bool big = world_pictures::isBigCity(city.type);
    // A big city's picture covers its own tile and the neighbours with lower coordinates, so its
    // middle lies half a tile back on both axes: a city at (100, 200) is pointed to at (99.5,
    // 199.5).
    const Vec2 point = Vec2{home.x, home.y} - (big ? Vec2{0.5f, 0.5f} : Vec2{});
    const Vec2 onScreen = content_->convertToWorldSpace(geometry::layerPoint(point) + kOnDiamond);
    // Subtracting the screen position of this node's origin gives the offset from the view centre,
    // which is what the arrow is told, together with the distance rounded to whole tiles.
    const Vec2 offset = onScreen - convertToWorldSpace({});
    const TilePosition centre = getViewCenterTilePos();
    const float away = std::hypot(point.x - static_cast<float>(centre.x), point.y - static_cast<float>(centre.y));
    arrow_->pointTo(offset, static_cast<int>(away + 0.5f), scale());
}

// Dividing the negated position by the scale gives the content point under the view centre, and
// the size grows as the scale falls: at 0.9 the view spans 800 by about 996 layer units. `prepare`
// is set for jumps, the other call serves each frame.
void WorldGround::updateSky(bool prepare) {
    const float s = scale();
    const Vec2 origin = content_->position() * (-1 / s);
    const Size size{kView.width / s, kView.height / s};
    prepare ? sky_->prepareVisibleRegion(origin, size, s, s) : sky_->updateVisibleRegion(origin, size, s, s);
}

// Uses the position and scale of the last cull, not the present ones, so `isNearView()` agrees
// with what the layers were narrowed to. At a scale of 0.9 it reaches 400 + 700 = 1100 units to
// either side.
Rect WorldGround::nearViewArea() const {
    const Vec2 reach{kView.width / 2 / culledScale_ + kCullMargin, kView.height / 2 / culledScale_ + kCullMargin};
    return {culledAt_ - reach, Size{2 * reach.x, 2 * reach.y}};
}

bool WorldGround::isNearView(const Node& picture) const {
    return picture.boundingBox().intersects(nearViewArea());
}

void WorldGround::cullTiles() {
    const Vec2 centre = content_->position() * (-1 / scale());
    // Any change of scale culls again, but a pan only after 100 layer units. The skipped movement
    // is well inside the margin of 700, so at least 600 units beyond the view stay covered. The
    // starting scale of 0 matches no real one, which forces the first cull.
    if (scale() == culledScale_ && distance(centre, culledAt_) < kCullStep) return;
    culledAt_ = centre;
    culledScale_ = scale();
    const Rect area = nearViewArea();
    tileLayer_->cullTo(area);
    monsterLayer_->cullTo(area);
    for (CulledLayer* layer : decorations_->culledLayers()) layer->cullTo(area);
}

void WorldGround::update(float dt) {
    tellMoved();
    updateSky(false);
    updateCurrentCityArrow();
    // Dirty flags are worked off only in a resting frame. Moving and settling frames leave them
    // set, so the work is postponed and not lost.
    switch (gestures_->step()) {
        case PanZoomGestures::Frame::Moving:
            // The whole refresh waits for the view to rest; under a moving finger only the loaded tiles that stand
            // in sight are looked at, so that their badges come with them.
            if (infoDirty_) decorations_->showInfoComingIntoView();
            break;
        case PanZoomGestures::Frame::Resting: rest(dt); break;
        case PanZoomGestures::Frame::Settling: break;
    }
    // Taken before `buildTiles()`, which removes records from the queue; afterwards the number
    // handled in this frame could no longer be read from it.
    const int built = static_cast<int>(std::min<std::size_t>(streamer_.pendingRecordCount(), kMaxTilesPerFrame));
    buildTiles();
    cullTiles();
    sendCityIds(dt, built);
    overlays_->troops()->updatePerFrame(dt);
    // Comes after the tiles are built, so that a monster whose tile was made in this very frame
    // finds it and can get its badge at once.
    addArrivedMonsters();
}

void WorldGround::rest(float dt) {
    // Time is added only while blocks are dirty, because the second half of the test is not
    // reached otherwise. At 60 frames a second the limit of 0.2 is passed after about a dozen
    // resting frames.
    if (blocksDirty_ && (stillTime_ += dt) > kStillBeforeBlocks) refreshBlocks();
    if (troopsDirty_) updateTroops();
    if (infoDirty_) {
        infoDirty_ = false;
        decorations_->refreshInfo();
    }
    if (fieldStatesDirty_) {
        fieldStatesDirty_ = false;
        request(World::GetMyFieldStateRequest{.cityId = currentCityId()},
                [this](const World::GetMyFieldStateResponse& reply) {
                    decorations_->fieldStatesArrived(reply.fieldStateList);
                },
                {.busy = false});
    }
    if (locationsDirty_) {
        locationsDirty_ = false;
        decorations_->refreshLocations();
    }
}

// The centre is fixed when the request leaves, while the setting, the player's union and the
// friendly unions are read when the reply comes, so a change made in between is respected.
void WorldGround::updateTroops() {
    troopsDirty_ = false;
    const TilePosition centre = getViewCenterTilePos();
    counted(World::GetTroopsInWorldRequest{.centerX = centre.x, .centerY = centre.y, .radius = kTroopRadius},
            [this](const World::GetTroopsInWorldResponse& reply) {
                const PlayerStore& data = playerStore();
                const bool ownOnly = Settings::kHideTroopPaths.get();
                std::vector<MemTroopInWorld> kept;
                std::ranges::copy_if(reply.troops, std::back_inserter(kept), [&](const MemTroopInWorld& troop) {
                    return !ownOnly || troop.uid == data.user.uid;
                });
                overlays_->troops()->setTroops(
                    kept, {.uid = data.user.uid,
                           .unionId = data.user.unionId,
                           .friendlyUnions = friendlyUnions_,
                           .ownsCity = [](int cid) { return playerStore().cityList.find(cid) != nullptr; }});
            });
}

void WorldGround::visit(Renderer& renderer, const Transform& parentToWorld) {
    // Only the drawing is dropped under an opaque page; this test does not touch the streaming
    // done in `update()`.
    if (ViewController::getInstance().isHidden(GraphicsUtil::cornersOf(kBelowTopBar))) return;
    GameNode::visit(renderer, parentToWorld);
}

// The busy count

void WorldGround::requestSent() {
    // The event goes out for each request that leaves the count above zero, not just for the
    // first. If a reply came back inside the request call, the count would go 0, -1, 0 and no
    // request event would be sent.
    if (++outstanding_ > 0) trigger<WorldBlocksRequested>();
}

void WorldGround::responseReceived() {
    if (--outstanding_ <= 0) trigger<WorldBlocksReceived>();
}

// Pairs each request with exactly one count down, on success or on failure. On success the count
// falls before `onReply` runs, so listeners may hear that all is received before the reply has
// been worked into the map.
template <class Request, class OnReply>
void WorldGround::counted(const Request& message, OnReply onReply) {
    request(message,
            [this, onReply = std::move(onReply)](const auto& reply) {
                responseReceived();
                onReply(reply);
            },
            {.busy = false, .onFailure = [this] { responseReceived(); }});
    requestSent();
}

// Blocks

void WorldGround::refreshBlocks() {
    blocksDirty_ = false;
    // The streamer compares the blocks in sight with those it holds and answers with what to
    // remove and what to ask for. Removal is done first, and each missing block gets its own
    // request, so one failure does not hold back the others.
    const WorldStreamer::Move move = streamer_.moveTo(world_view::visibleBlocks(content_->position(), scale()));
    for (const int id : move.dropped) removeTile(id);
    if (!move.goneBlocks.empty()) decorations_->dropLocationsIn(move.goneBlocks);
    for (const int tileId : move.monstersGone) removeMonsterNode(tileId);
    for (const int block : move.ask) {
        counted(World::GetMapRawBlockDataRequest{.blockData = {block}},
                [this](const World::GetMapRawBlockDataResponse& reply) { onBlock(reply); });
    }
}

// Tiles are not built here: the streamer queues the records and `buildTiles()` spreads them over
// the coming frames. Only monsters that the reply has made obsolete are taken off at once.
void WorldGround::onBlock(const World::GetMapRawBlockDataResponse& reply) {
    for (const int tileId : streamer_.blockArrived(reply.blocks, reply.monsters)) removeMonsterNode(tileId);
}

GroundMonster* WorldGround::monsterAt(int tileId) const {
    const auto found = monsterNodes_.find(tileId);
    return found == monsterNodes_.end() ? nullptr : found->second;
}

void WorldGround::addArrivedMonsters() {
    for (const MemWorldGridMonsters& monster : streamer_.takeArrivedMonsters()) {
        const int tileId = widToTileId(monster.wid);
        // An existing node is refreshed in place, so a repeated reply does not stack a second
        // monster on the tile.
        if (GroundMonster* node = monsterAt(tileId)) {
            node->refreshMonsterInfo(monster);
        } else if (auto* added = create<GroundMonster>(monster)) {
            const TilePosition position = added->getTilePosition();
            added->setPosition(geometry::picturePoint(position) + kMonsterOffset);
            monsterLayer_->addChild(added, tileDepth(position));
            monsterNodes_[tileId] = added;
        }
        // A reply may bring a monster of another level to the same tile: the badge shows the newest. A tile built in
        // the frame of its reply carries the field's badge until its monster is known.
        if (streamer_.monsterPlaced(monster)) decorations_->removeInfo(tileId);
        if (GroundTile* tile = getLoadedTile(tileId); tile && isShowInfo() && isTileCanBeSeen(*tile)) {
            decorations_->showInfo(*tile);
        }
    }
}

/// The node and badge of a monster that the streamer has forgotten.
void WorldGround::removeMonsterNode(int tileId) {
    // Safe to call for a monster that never got a node: the erase then does nothing, and the badge
    // is still removed.
    if (GroundMonster* node = monsterAt(tileId)) node->removeFromParent();
    monsterNodes_.erase(tileId);
    decorations_->removeInfo(tileId);
}

void WorldGround::buildTiles() {
    // The tiles nearest the view's centre first, measured in views, so that after a jump the place itself is drawn
    // within a few frames and the margins about it follow.
    if (streamer_.pendingRecordCount() == 0) return;
    const Vec2 centre = geometry::layerPoint(geometry::viewCentre(content_->position(), scale()));
    for (const MemWorldGridInfo& grid : streamer_.takeNearest(centre, kView)) buildTile(grid);
}

void WorldGround::buildTile(const MemWorldGridInfo& grid) {
    const int tileId = widToTileId(grid.wid);
    auto* tile = create<GroundTile>(grid, isMonsterWid(grid.wid));
    if (!tile) return;
    // The old tile goes only after the new one exists, so a failed creation leaves the map as it
    // was. It must also go before `tileBuilt()`, because `removeTile()` clears badges and effects
    // by tile id and would otherwise take the new tile's.
    if (tiles_.contains(tileId)) removeTile(tileId);
    const TilePosition position = tile->getTilePosition();
    tileLayer_->addChild(tile, tileDepth(position));
    tile->setPosition(geometry::picturePoint(position));
    decorations_->tileBuilt(*tile);
    tiles_[tileId] = tile;
    if (grid.type == TileKind::Boss) overlays_->showBoss(grid.wid, *tile);
    streamer_.tileBuilt(grid);
}

// Whatever hangs on the tile is cleared while the tile still exists. The map entry is erased right
// after the node leaves its layer, so no look-up can return a pointer to a removed tile.
void WorldGround::removeTile(int tileId) {
    const auto found = tiles_.find(tileId);
    if (found == tiles_.end()) return;
    decorations_->removeInfo(tileId);
    decorations_->removeEffect(tileId);
    overlays_->tileRemoved(tileId);
    found->second->removeFromParent();
    tiles_.erase(found);
}

void WorldGround::sendCityIds(float dt, int built) {
    // Called in every frame, even with nothing built, because the streamer is given the elapsed
    // time as well as the number of tiles and decides from them whether a batch is due. An empty
    // list means not yet.
    World::GetMapGridCityInfoRequest message{.cids = streamer_.cityIdsToAsk(dt, built)};
    if (message.cids.empty()) return;
    counted(message, [this](const World::GetMapGridCityInfoResponse& reply) { onCities(reply); });
}

void WorldGround::onCities(const World::GetMapGridCityInfoResponse& reply) {
    for (const MemWorldCityInfo& city : reply.blocks) {
        // The view may have moved on while the request was under way, so a city whose own tile is
        // no longer loaded is passed over here.
        if (GroundTile* tile = getLoadedTile(city.cid)) {
            onCity(*tile, city);
            if (city.type == CityType::Capital) overlays_->showCapital(*tile);
        }
        for (const int part : streamer_.takePartsOf(city.cid)) onCity(*getLoadedTile(part), city);
    }
}

void WorldGround::onCity(GroundTile& tile, const MemWorldCityInfo& city) {
    // The tile takes the city record first, since `cityArrived()` is handed only the tile and has
    // to find the city on it.
    tile.refreshWithWorldCityInfo(city, world_state::warOpen());
    decorations_->cityArrived(tile);
    tile.setZOrder(tileDepth(tile.getTilePosition()));
}

// Look-ups

GroundTile* WorldGround::getLoadedTile(int tileId) const {
    const auto found = tiles_.find(tileId);
    return found == tiles_.end() ? nullptr : found->second;
}

// Testing corners is enough because the picture is smaller than the view: even at the maximum
// scale of 1.35 it measures about 402 by 201 against 720 by 896, so it cannot overlap the view
// without a corner inside. Corners exactly on the edge count as seen.
bool WorldGround::isTileCanBeSeen(const GroundTile& tile) const {
    const Vec2 origin = convertToWorldSpace({});
    return std::ranges::any_of(kTileCorners, [&](Vec2 corner) {
        const Vec2 offset = tile.convertToWorldSpace(corner) - origin;
        return std::abs(offset.x) <= kView.width / 2 && std::abs(offset.y) <= kView.height / 2;
    });
}

bool WorldGround::judgeBigCity(const GroundTile& tile) const {
    // Until the city record has arrived the tile has no city and is not judged big, so taps on its
    // neighbours do not reach it yet.
    return tile.getTileType() == TileKind::City && tile.city() && world_pictures::isBigCity(tile.city()->type);
}

TilePosition WorldGround::tileAtScreenPoint(Vec2 point) const {
    return geometry::tileAtLayerPoint(content_->convertToNodeSpace(point));
}

// Taps

void WorldGround::handleClick(Vec2 point) {
    if (arrow_->getIsTouchArrowByPoint(point, arrow_->convertToWorldSpace({}))) {
        // Goes through the event and not straight to `load()`, so other listeners learn of the
        // jump; this class's own listener then moves the view.
        trigger<WorldMovedToTile>(currentCityId());
        return;
    }
    const TilePosition tapped = tileAtScreenPoint(point);
    const int tileId = tapped.tileId();
    // A boss that declines the tap lets it fall through to the capital and the tiles below.
    if (overlays_->coversBoss(tileId) && overlays_->tapBoss()) return;
    if (overlays_->coversCapital(tileId)) {
        if (GroundTile* capital = getLoadedTile(overlays_->capitalTile())) return onClickTile(*capital);
    }
    // A tile with the owner -1 does not take the tap itself, which leaves it to a big city whose
    // picture may lie over it.
    if (GroundTile* tile = getLoadedTile(tileId); tile && tile->grid().ownercid != -1) return onClickTile(*tile);
    // A province or capital spreads over the tiles in front of it.
    for (const TilePosition behind : {tapped.offset(1, 0), tapped.offset(1, 1), tapped.offset(0, 1)}) {
        if (GroundTile* tile = getLoadedTile(behind.tileId()); tile && judgeBigCity(*tile)) return onClickTile(*tile);
    }
}

void WorldGround::onClickTile(GroundTile& tile) {
    // The streamer may know a monster whose node has not been placed yet. The tap is then
    // swallowed, so that the field beneath does not open in the monster's stead.
    if (streamer_.monsterOn(tile.getTileId())) {
        if (GroundMonster* monster = monsterAt(tile.getTileId())) {
            monster->onClick();
            tile.onShowClick();
        }
        return;
    }
    tile.onClick();
    overlays_->flashCapital(tile.getTileId());
}
