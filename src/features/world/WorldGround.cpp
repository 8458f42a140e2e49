#include "features/world/WorldGround.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <fmt/format.h>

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
#include "data/DataManager.h"
#include "data/NationalWarDataManager.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/text/TextNode.h"
#include "features/world/CurrentCityArrow.h"
#include "features/world/GroundBoss.h"
#include "features/world/GroundMonster.h"
#include "features/world/GroundTile.h"
#include "features/world/GroundTileEffect.h"
#include "features/world/RomaMarker.h"
#include "features/world/TileLabels.h"
#include "features/world/ViewRules.h"
#include "features/world/WorldPictures.h"
#include "features/world/WorldSky.h"
#include "features/world/WorldTroopNode.h"
#include "protocol/Union.h"
#include "protocol/World.h"
#include "ui/ViewController.h"
#include "ui/dialog/UnvisitableWidget.h"
#include "ui/map/CulledLayer.h"
#include "util/ServerClock.h"

using namespace engine;
using namespace LogicTriggerEvent;
using namespace VTProtocol;
namespace geometry = tile_geometry;

namespace {

constexpr Size kView = world_view::kViewSize;
/// Labels and badges stand this far below a tile's picture point, on the diamond's centre.
constexpr Vec2 kOnDiamond{0, -geometry::kPictureRise};
constexpr Vec2 kLocationBelow{0, -95};
constexpr Vec2 kMonsterBadge{-60, -65};
constexpr float kEffectUpkeepSeconds = 5;
/// City states under a shield: of a player's city alone, and of any city but the greatest.
constexpr int kPlayerShieldStates[] = {1, 2, 8};
constexpr int kTownShieldStates[] = {6, 7};
/// Marches are asked for this many tiles about the view centre.
constexpr int kTroopRadius = 5;
/// Monsters stand a little behind and left of the tile's picture point.
constexpr Vec2 kMonsterOffset{-10, 10};
constexpr Vec2 kBadgeLift{0, 20};
/// The boss stands up over the back of its square; the gate on the square's front tile.
constexpr Vec2 kBossLift{0, 225};
constexpr Vec2 kGateLift{0, 60};
constexpr float kLocationSize = 20;
constexpr float kTapReach = 4;
constexpr float kThrowSeconds = 1.5f;
constexpr int kThrowTag = 7;
/// The part of the screen below the top bar: when an opaque page covers it the map need not be drawn.
constexpr Rect kBelowTopBar{0, 220, 720, 1060};
/// Tiles this far beyond the view on the layer are still visited, for the pictures that spread over their neighbours;
/// the view moves this much before the tiles are sorted again.
constexpr float kCullMargin = 700;
constexpr float kCullStep = 100;
/// Under a moving finger the view moves this many pixels between looks for the labels of the tiles coming into sight.
constexpr float kInfoLookStep = 30;
/// The tile corners, from the picture's lower left corner, that decide whether a tile is in sight.
constexpr Vec2 kTileCorners[] = {{0, 149}, {0, 0}, {298, 149}, {298, 0}};

int currentCityId() {
    return DataManager::getInstance().getCurrentCityId();
}

bool warOpen() {
    return NationalWarDataManager::getInstance().openState >= 1;
}

/// Where on the layer a tile's picture stands.
Vec2 picturePoint(TilePosition tile) {
    return geometry::layerPoint(tile) + Vec2{0, geometry::kPictureRise};
}

}  // namespace

WorldGround::WorldGround() = default;

bool WorldGround::init() {
    if (!GameNode::init()) return false;
    Director::get().spriteFrames().loadSheet(world_pictures::kTileSheet);
    Director::get().spriteFrames().loadSheet("Images/common_misc.plist");
    Director::get().spriteFrames().loadSheet("Images/world_union_flag.plist");
    Director::get().spriteFrames().loadSheet("Images/world_monsters.plist");
    Director::get().spriteFrames().loadSheet("Images/world_sky.plist");
    setPosition(kPosition);
    createLayers();
    arrow_ = create<CurrentCityArrow>();
    arrow_->setScale(world_view::kFirstScale);
    arrow_->prepareShow({-kView.width / 2, -kView.height / 2, kView.width, kView.height});
    addChild(arrow_);
    showInfo_ = Settings::kShowWorldInfo.get();
    showLocation_ = Settings::kShowWorldLocations.get();
    scheduleUpdate();
    schedule("tileEffects", kEffectUpkeepSeconds, [this](float) { updateTileEffects(); });
    listenToEvents();
    return true;
}

void WorldGround::createLayers() {
    content_ = create<Node>();
    content_->setScale(world_view::kFirstScale);
    addChild(content_);
    const auto batch = [this](std::string_view picture) {
        auto* layer = create<CulledLayer>(picture);
        content_->addChild(layer);
        return layer;
    };
    const auto plain = [this] {
        auto* layer = create<Node>();
        content_->addChild(layer);
        return layer;
    };
    layers_.tiles = create<TileLayer>("Images/world_tilemap.png");
    content_->addChild(layers_.tiles);
    roma_ = create<RomaMarker>();
    content_->addChild(roma_);
    layers_.monsters = batch("Images/world_monsters.png");
    bossDoor_ = create<GroundBossDoor>();
    bossDoor_->setVisible(false);
    content_->addChild(bossDoor_);
    const MemBoss* great = BossEventDataManager::getInstance().getCurBossBig();
    boss_ = create<GroundBoss>(great ? *great : MemBoss{.wid = -1});
    boss_->setVisible(false);
    content_->addChild(boss_);
    layers_.effects = plain();
    layers_.cityLabels = plain();
    layers_.wildLabels = batch("Images/common_misc.png");
    layers_.monsterLabels = batch("Images/common_misc.png");
    layers_.fieldBadges = batch("Images/world_tilemap.png");
    layers_.locations = plain();
    layers_.troops = create<WorldTroopNode>();
    content_->addChild(layers_.troops);
    governLayer_ = plain();
    sky_ = create<WorldSky>();
    content_->addChild(sky_);
}

void WorldGround::listenToEvents() {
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
    listen<WorldInfoToggled>([this] { toggleShowInfo(); });
    listen<WorldLocationsToggled>([this] { toggleShowLocation(); });
    listenToAll<WorldTroopsChanged, BattleEnded>([this] {
        forceUpdateAllBlocks();
        troopsDirty_ = true;
    });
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
        const int me = DataManager::getInstance().user.uid;
        if (userId == me || targetUserId == me) forceUpdateAllBlocks();
    });
    listenToAll<UserStateChanged, MonstersRefreshed, BossesRefreshed>([this] { forceUpdateAllBlocks(); });
    listen<UnionFlagChanged>([this](int unionId, int flagId) {
        for (auto& [id, tile] : tiles_) {
            if (tile->city() && tile->city()->unionId == unionId) {
                MemWorldCityInfo city = *tile->city();
                city.unionFlag = flagId;
                tile->refreshWithWorldCityInfo(city, warOpen());
            }
        }
    });
    listen<FieldDiscarded>([reloadBlockOf](const MemCityField& field) { reloadBlockOf(widToTileId(field.wid)); });
    listen<CityDiscarded>([reloadBlockOf](const MemCity& city) { reloadBlockOf(city.cid); });
    listen<DisplaySettingSwitched>([this](int setting, bool) {
        constexpr int kTroopPaths = 5;
        if (setting == kTroopPaths) troopsDirty_ = true;
    });
    listen<GovernedRegionShown>([this](int cityId, CityType cityType) { showCityGovernRegion(cityId, cityType); });
    listen<GovernedRegionHidden>([this] { hideCityGovernRegion(); });
    listen<WorldTroopChanged>([this](const MemTroopInWorld& troop) {
        constexpr float kNear = 5;
        if (troop.task == StartTroopOrder::Scout) return;
        const float away = distanceToLine(getViewCenterTilePos(), TilePosition::fromTileId(troop.cid),
                                          TilePosition::fromTileId(troop.targetcid));
        if (away <= kNear) troopsDirty_ = true;
    });
    listen<BossKilled>([this](int gridId) {
        if (boss_->isVisible() && boss_->getWid() == gridId) forceUpdate(blockOfGridId(gridId));
    });
    listen<MonsterKilled>([this](int gridId) {
        if (loadedBlocks_.contains(blockOfGridId(gridId))) forceUpdate(blockOfGridId(gridId));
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
    const TilePosition tile = TilePosition::fromTileId(tileId);
    if (tile.isInWorld()) {
        content_->stopActionByTag(kThrowTag);
        content_->setPosition(geometry::layerPositionCentring(Vec2{tile.x, tile.y}, scale()));
        blocksDirty_ = infoDirty_ = troopsDirty_ = fieldStatesDirty_ = true;
        stillTime_ = 0;
    }
    updateSky(true);
    updateCurrentCityArrow();
    request(Union::GetMyUnionFriendRelationRequest{},
            [this](const Union::GetMyUnionFriendRelationRespons& reply) {
                responseReceived();
                friendlyUnions_ = {reply.friendList.begin(), reply.friendList.end()};
            },
            {.onFailure = [this] { responseReceived(); }});
    requestSent();
}

void WorldGround::forceUpdate(int blockId) {
    forcedBlock_ = blockId;
    loadedBlocks_.erase(blockId);
    blocksDirty_ = infoDirty_ = fieldStatesDirty_ = true;
}

void WorldGround::forceUpdateAllBlocks() {
    loadedBlocks_.clear();
    blocksDirty_ = infoDirty_ = fieldStatesDirty_ = true;
}

// The frame

TilePosition WorldGround::getViewCenterTilePos() const {
    const Vec2 centre = geometry::viewCentre(content_->position(), scale()) + Vec2{0.5f, 0.5f};
    return {static_cast<int>(std::trunc(centre.x)), static_cast<int>(std::trunc(centre.y))};
}

void WorldGround::tellMoved() {
    if (!onMoved_) return;
    const TilePosition centre = getViewCenterTilePos();
    onMoved_(centre.x, centre.y);
}

void WorldGround::markMoved() {
    troopsDirty_ = infoDirty_ = locationsDirty_ = blocksDirty_ = true;
    stillTime_ = 0;
}

void WorldGround::updateCurrentCityArrow() {
    const TilePosition home = TilePosition::fromTileId(currentCityId());
    const MemCity& city = DataManager::getInstance().city;
    const bool big = world_pictures::isBigCity(city.type);
    const Vec2 point = Vec2{home.x, home.y} - (big ? Vec2{0.5f, 0.5f} : Vec2{});
    const Vec2 onScreen = content_->convertToWorldSpace(geometry::layerPoint(point) + kOnDiamond);
    const Vec2 offset = onScreen - convertToWorldSpace({});
    const TilePosition centre = getViewCenterTilePos();
    const float away = std::hypot(point.x - static_cast<float>(centre.x), point.y - static_cast<float>(centre.y));
    arrow_->pointTo(offset, static_cast<int>(away + 0.5f), scale());
}

void WorldGround::updateSky(bool prepare) {
    const float s = scale();
    const Vec2 origin = content_->position() * (-1 / s);
    const Size size{kView.width / s, kView.height / s};
    prepare ? sky_->prepareVisibleRegion(origin, size, s, s) : sky_->updateVisibleRegion(origin, size, s, s);
}

Rect WorldGround::nearViewArea() const {
    const Vec2 reach{kView.width / 2 / culledScale_ + kCullMargin, kView.height / 2 / culledScale_ + kCullMargin};
    return {culledAt_ - reach, Size{2 * reach.x, 2 * reach.y}};
}

bool WorldGround::isNearView(const Node& picture) const {
    return picture.boundingBox().intersects(nearViewArea());
}

void WorldGround::cullTiles() {
    const Vec2 centre = content_->position() * (-1 / scale());
    if (scale() == culledScale_ && distance(centre, culledAt_) < kCullStep) return;
    culledAt_ = centre;
    culledScale_ = scale();
    const Rect area = nearViewArea();
    for (CulledLayer* layer :
         {layers_.tiles, layers_.monsters, layers_.wildLabels, layers_.monsterLabels, layers_.fieldBadges}) {
        layer->cullTo(area);
    }
}

void WorldGround::update(float dt) {
    tellMoved();
    updateSky(false);
    updateCurrentCityArrow();
    if (mode_ == Mode::Pinch) {
        pinch();
        showInfoComingIntoView();
    } else if (mode_ == Mode::Drag && first_) {
        drag();
        showInfoComingIntoView();
    } else if (mode_ == Mode::Idle) {
        if (world_view::relaxStep(scale())) {
            relax();
        } else {
            if (blocksDirty_ && (stillTime_ += dt) > kStillBeforeBlocks) refreshBlocks();
            if (troopsDirty_) updateTroops();
            if (infoDirty_) refreshInfoLabels();
            if (fieldStatesDirty_) {
                fieldStatesDirty_ = false;
                request(World::GetMyFieldStateRequest{.cityId = currentCityId()},
                        [this](const World::GetMyFieldStateResponse& reply) { onFieldStates(reply.fieldStateList); },
                        {.busy = false});
            }
            if (locationsDirty_) refreshLocationLabels();
        }
    }
    const int built = static_cast<int>(std::min<std::size_t>(pendingGrids_.size(), kMaxTilesPerFrame));
    buildTiles();
    cullTiles();
    sendCityIds(dt, built);
    layers_.troops->updatePerFrame(dt);
    addPendingMonsters();
}

void WorldGround::updateTroops() {
    troopsDirty_ = false;
    const TilePosition centre = getViewCenterTilePos();
    counted(
        World::GetTroopsInWorldRequest{.centerX = centre.x, .centerY = centre.y, .radius = kTroopRadius},
        [this](const World::GetTroopsInWorldResponse& reply) {
            const DataManager& data = DataManager::getInstance();
            const bool ownOnly = Settings::kHideTroopPaths.get();
            std::vector<MemTroopInWorld> kept;
            std::ranges::copy_if(reply.troops, std::back_inserter(kept),
                                 [&](const MemTroopInWorld& troop) { return !ownOnly || troop.uid == data.user.uid; });
            layers_.troops->setTroops(
                kept, {.uid = data.user.uid,
                       .unionId = data.user.unionId,
                       .friendlyUnions = friendlyUnions_,
                       .ownsCity = [](int cid) { return DataManager::getInstance().cityList.find(cid) != nullptr; }});
        });
}

void WorldGround::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (UnvisitableWidgetManager::getInstance().isContain(kBelowTopBar)) return;
    GameNode::visit(renderer, parentToWorld);
}

// The busy count

void WorldGround::requestSent() {
    if (++outstanding_ > 0) trigger<WorldBlocksRequested>();
}

void WorldGround::responseReceived() {
    if (--outstanding_ <= 0) trigger<WorldBlocksReceived>();
}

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
    const world_view::BlockChange change =
        world_view::compareBlocks(loadedBlocks_, world_view::visibleBlocks(content_->position(), scale()));
    if (!change.gone.empty()) {
        std::vector<int> leaving;
        for (const auto& [id, tile] : tiles_) {
            if (change.gone.contains(blockOfTileId(id))) leaving.push_back(id);
        }
        for (const int id : leaving) {
            removeTile(id);
            uncountCityId(id);
            bigCityTiles_.erase(id);
        }
        std::erase_if(pendingGrids_,
                      [&](const auto& entry) { return change.gone.contains(blockOfTileId(entry.first)); });
        for (const int block : change.gone) loadedBlocks_.erase(block);
        std::erase_if(locations_, [&](const auto& entry) {
            if (!change.gone.contains(blockOfTileId(entry.first))) return false;
            entry.second->removeFromParent();
            return true;
        });
    }
    refreshMonsters();
    for (const int block : change.added) {
        counted(World::GetMapRawBlockDataRequest{.blockData = {block}},
                [this](const World::GetMapRawBlockDataResponse& reply) { onBlock(reply); });
    }
}

void WorldGround::onBlock(const World::GetMapRawBlockDataResponse& reply) {
    for (const MemWorldGridInfo& grid : reply.blocks) {
        pendingGrids_.try_emplace(widToTileId(grid.wid), grid);
        loadedBlocks_.insert(blockOfGridId(grid.wid));
    }
    if (!reply.blocks.empty()) {
        const int block = blockOfGridId(reply.blocks.front().wid);
        if (block == forcedBlock_) forcedBlock_ = -1;
        const auto listed = [&](int wid) {
            return std::ranges::any_of(reply.monsters, [wid](const auto& monster) { return monster.wid == wid; });
        };
        std::erase_if(pendingMonsters_, [&](const MemWorldGridMonsters& monster) {
            return blockOfGridId(monster.wid) == block && !listed(monster.wid);
        });
        std::vector<int> gone;
        for (const auto& [tileId, monster] : monsterData_) {
            if (blockOfGridId(monster.wid) == block && !listed(monster.wid)) gone.push_back(tileId);
        }
        for (const int tileId : gone) removeMonster(tileId);
    }
    pendingMonsters_.insert(pendingMonsters_.end(), reply.monsters.begin(), reply.monsters.end());
}

bool WorldGround::isMonsterWid(int gridId) const {
    return monsterData_.contains(widToTileId(gridId)) ||
           std::ranges::any_of(pendingMonsters_, [gridId](const auto& monster) { return monster.wid == gridId; });
}

WildLevelLabel* WorldGround::levelBadgeOf(int tileId) const {
    const auto found = wildLabels_.find(tileId);
    return found == wildLabels_.end() ? nullptr : dynamic_cast<WildLevelLabel*>(found->second);
}

GroundMonster* WorldGround::monsterAt(int tileId) const {
    const auto found = monsterNodes_.find(tileId);
    return found == monsterNodes_.end() ? nullptr : found->second;
}

void WorldGround::addPendingMonsters() {
    for (const MemWorldGridMonsters& monster : pendingMonsters_) {
        const int tileId = widToTileId(monster.wid);
        if (GroundMonster* node = monsterAt(tileId)) {
            node->refreshMonsterInfo(monster);
        } else if (auto* added = create<GroundMonster>(monster)) {
            const TilePosition position = added->getTilePosition();
            added->setPosition(picturePoint(position) + kMonsterOffset);
            layers_.monsters->addChild(added, tileDepth(position));
            monsterNodes_[tileId] = added;
        }
        // A reply may bring a monster of another level to the same tile: the badge shows the newest. A tile built in
        // the frame of its reply carries the field's badge until its monster is known.
        const bool changed = !monsterData_.contains(tileId) || monsterData_[tileId].level != monster.level;
        monsterData_[tileId] = monster;
        if (changed) removeTileInfo(tileId);
        if (GroundTile* tile = getLoadedTile(tileId); tile && showInfo_ && isTileCanBeSeen(*tile)) showTileInfo(*tile);
    }
    pendingMonsters_.clear();
}

void WorldGround::removeMonster(int tileId) {
    if (GroundMonster* node = monsterAt(tileId)) node->removeFromParent();
    monsterNodes_.erase(tileId);
    if (monsterData_.erase(tileId)) removeTileInfo(tileId);
}

void WorldGround::refreshMonsters() {
    std::vector<int> gone;
    for (const auto& [tileId, monster] : monsterData_) {
        const int block = blockOfGridId(monster.wid);
        if (!loadedBlocks_.contains(block) && block != forcedBlock_) gone.push_back(tileId);
    }
    for (const int tileId : gone) removeMonster(tileId);
}

void WorldGround::showBoss(int gridId, const GroundTile& tile) {
    const BossEventDataManager& event = BossEventDataManager::getInstance();
    const MemBoss* known = event.getBossDataByWid(gridId);
    const MemBoss boss = known ? *known : MemBoss{.wid = -1};
    const bool alive = event.isBossExist(gridId);
    boss_->setVisible(alive);
    bossDoor_->setVisible(!alive);
    if (alive) {
        bossDoor_->stop();
        boss_->refreshBossInfo(boss);
        boss_->setPosition(geometry::layerPoint(tile.getTilePosition()) + kBossLift + kMonsterOffset);
        return;
    }
    bossDoor_->setPosition(tile.position() + kGateLift);
    bossDoor_->refreshBossInfo(boss);
    bossDoor_->start();
}

void WorldGround::hideBoss() {
    boss_->setVisible(false);
    bossDoor_->setVisible(false);
    bossDoor_->stop();
}

void WorldGround::refreshBossRegionCids(int tileId) {
    bossTile_ = tileId;
    const TilePosition at = TilePosition::fromTileId(tileId);
    bossRegion_.clear();
    for (const int dy : {-1, 0}) {
        for (const int dx : {-1, 0}) bossRegion_.insert(TilePosition{at.x + dx, at.y + dy}.tileId());
    }
}

void WorldGround::buildTiles() {
    if (pendingGrids_.empty()) return;
    // The tiles nearest the view's centre first, measured in views, so that after a jump the place itself is drawn
    // within a few frames and the margins about it follow.
    const Vec2 centre = geometry::layerPoint(geometry::viewCentre(content_->position(), scale()));
    const auto viewsAway = [&](int tileId) {
        const Vec2 offset = geometry::layerPoint(TilePosition::fromTileId(tileId)) - centre;
        return std::max(std::abs(offset.x) / kView.width, std::abs(offset.y) / kView.height);
    };
    std::vector<std::pair<float, int>> order;
    order.reserve(pendingGrids_.size());
    for (const auto& [tileId, grid] : pendingGrids_) order.emplace_back(viewsAway(tileId), tileId);
    const auto count = std::min<std::ptrdiff_t>(std::ssize(order), kMaxTilesPerFrame);
    std::ranges::partial_sort(order, order.begin() + count);
    for (auto next = order.begin(); next != order.begin() + count; ++next) {
        const auto found = pendingGrids_.find(next->second);
        const MemWorldGridInfo grid = found->second;
        pendingGrids_.erase(found);
        buildTile(grid);
    }
}

void WorldGround::buildTile(const MemWorldGridInfo& grid) {
    const int tileId = widToTileId(grid.wid);
    auto* tile = create<GroundTile>(grid, isMonsterWid(grid.wid));
    if (!tile) return;
    if (tiles_.contains(tileId)) removeTile(tileId);
    addTile(tile);
    tiles_[tileId] = tile;
    if (grid.type == TileKind::Boss) {
        showBoss(grid.wid, *tile);
        refreshBossRegionCids(tileId);
    }
    if (grid.ownercid == -1) return;
    if (grid.type == TileKind::City) {
        countCityId(tileId);
    } else if (grid.ownercid > 0 && grid.ownercid != tileId) {
        countCityId(grid.ownercid);
        bigCityTiles_[tileId] = grid.ownercid;
    }
}

void WorldGround::addTile(GroundTile* tile) {
    const TilePosition position = tile->getTilePosition();
    layers_.tiles->addChild(tile, tileDepth(position));
    tile->setPosition(picturePoint(position));
    if ((tile->getTileType() == TileKind::City || showInfo_) && isTileCanBeSeen(*tile)) {
        showTileInfo(*tile);
    }
    if (showLocation_ && isTileCanBeSeen(*tile)) showTileLocation(*tile);
    // Like the labels, the moving extras are there only for what can be seen, so that a wide view does not animate
    // the lakes of blocks beyond it.
    if (isTileCanBeSeen(*tile)) showTileEffect(*tile);
    const auto badge = fieldBadges_.find(tile->grid().wid);
    tile->refreshWithFieldState(badge == fieldBadges_.end() ? nullptr : &badge->second->getFieldState(),
                                currentCityId());
}

void WorldGround::removeTile(int tileId) {
    const auto found = tiles_.find(tileId);
    if (found == tiles_.end()) return;
    removeTileInfo(tileId);
    removeTileEffect(tileId);
    if (tileId == romaCid_) roma_->setVisible(false);
    if (tileId == bossTile_) hideBoss();
    found->second->removeFromParent();
    tiles_.erase(found);
}

void WorldGround::countCityId(int cityId) {
    ++pendingCityIds_[cityId];
}

void WorldGround::uncountCityId(int cityId) {
    const auto found = pendingCityIds_.find(cityId);
    if (found != pendingCityIds_.end() && --found->second <= 0) pendingCityIds_.erase(found);
}

void WorldGround::sendCityIds(float dt, int built) {
    if (pendingCityIds_.empty()) return;
    if (static_cast<int>(pendingCityIds_.size()) <= kCityIdBatch) {
        if (built > 0) {
            cityIdWait_ = 0;
            return;
        }
        if ((cityIdWait_ += dt) <= kCityIdWait) return;
    }
    World::GetMapGridCityInfoRequest message;
    for (const auto& [id, count] : pendingCityIds_) message.cids.push_back(id);
    std::ranges::sort(message.cids);
    pendingCityIds_.clear();
    cityIdWait_ = 0;
    counted(message, [this](const World::GetMapGridCityInfoResponse& reply) { onCities(reply); });
}

void WorldGround::onCities(const World::GetMapGridCityInfoResponse& reply) {
    for (const MemWorldCityInfo& city : reply.blocks) {
        if (GroundTile* tile = getLoadedTile(city.cid)) {
            onCity(*tile, city);
            if (city.type == CityType::Capital) showRomaCity(*tile);
        }
        std::erase_if(bigCityTiles_, [&](const auto& entry) {
            if (entry.second != city.cid) return false;
            GroundTile* part = getLoadedTile(entry.first);
            if (!part) return false;
            onCity(*part, city);
            return true;
        });
    }
}

void WorldGround::onCity(GroundTile& tile, const MemWorldCityInfo& city) {
    tile.refreshWithWorldCityInfo(city, warOpen());
    removeTileInfo(tile.getTileId());
    if ((tile.getTileType() == TileKind::City || showInfo_) && isTileCanBeSeen(tile)) {
        showTileInfo(tile);
    }
    if (isTileCanBeSeen(tile)) showTileEffect(tile);
    tile.setZOrder(tileDepth(tile.getTilePosition()));
}

GroundTileEffect* WorldGround::effectOf(int tileId) const {
    const auto found = effects_.find(tileId);
    return found == effects_.end() ? nullptr : found->second;
}

void WorldGround::showTileEffect(const GroundTile& tile) {
    const int id = tile.getTileId();
    GroundTileEffect*& effect = effects_[id];
    const bool fresh = !effect;
    if (fresh) {
        effect = create<GroundTileEffect>();
        effect->setPosition(tile.position() + kOnDiamond);
        layers_.effects->addChild(effect, tileDepth(tile.getTilePosition()));
    }
    const MemWorldGridInfo& grid = tile.grid();
    if (fresh && !isMonsterWid(grid.wid)) {
        if (grid.type == TileKind::Lake) effect->showLakeShineEffect(grid.level);
        if (grid.type == TileKind::Swamp) effect->showSwampBubbleEffect(grid.level);
    }
    if (const auto& city = tile.city(); city && grid.type == TileKind::City) {
        const double now = ServerClock::getInstance().getCurrentTimeSeconds();
        if (static_cast<double>(city->attackedShowEndTime) >= now) effect->showAttackedEffect(city->type);
        const auto holds = [&](const auto& states) {
            return std::ranges::find(states, city->state) != std::end(states);
        };
        const bool shielded = (holds(kPlayerShieldStates) && city->type == CityType::Player) ||
                              (holds(kTownShieldStates) && city->type <= CityType::Shire);
        if (tile.isMainTileOfCity() && shielded) effect->showProtectEffect(city->type, city->state);
    }
    if (!effect->isEffectShown()) removeTileEffect(id);
}

void WorldGround::removeTileEffect(int tileId) {
    const auto found = effects_.find(tileId);
    if (found == effects_.end()) return;
    found->second->removeFromParent();
    effects_.erase(found);
}

void WorldGround::updateTileEffects() {
    const double now = ServerClock::getInstance().getCurrentTimeSeconds();
    std::vector<int> empty;
    for (const auto& [id, effect] : effects_) {
        const GroundTile* tile = getLoadedTile(id);
        if (tile && tile->city() && static_cast<double>(tile->city()->attackedShowEndTime) >= now) continue;
        effect->hideAttackedEffect();
        if (!effect->isEffectShown()) empty.push_back(id);
    }
    for (const int id : empty) removeTileEffect(id);
}

void WorldGround::onFieldStates(const std::vector<MemFieldState>& states) {
    std::set<int> listed;
    for (const MemFieldState& state : states) {
        listed.insert(state.wid);
        WildStateLabel*& badge = fieldBadges_[state.wid];
        if (!badge) {
            badge = create<WildStateLabel>();
            layers_.fieldBadges->addChild(badge);
            badge->setPosition(picturePoint(TilePosition::fromGridId(state.wid)) + kOnDiamond + kBadgeLift);
        }
        badge->prepareShow(state);
    }
    std::erase_if(fieldBadges_, [&](const auto& entry) {
        if (listed.contains(entry.first)) return false;
        entry.second->removeFromParent();
        if (GroundTile* tile = getLoadedTile(widToTileId(entry.first))) tile->refreshWithFieldState(nullptr, 0);
        return true;
    });
    for (const auto& [wid, badge] : fieldBadges_) {
        if (GroundTile* tile = getLoadedTile(widToTileId(wid))) {
            tile->refreshWithFieldState(&badge->getFieldState(), currentCityId());
        }
    }
}

// Look-ups

GroundTile* WorldGround::getLoadedTile(int tileId) const {
    const auto found = tiles_.find(tileId);
    return found == tiles_.end() ? nullptr : found->second;
}

WildStateLabel* WorldGround::getLoadedStateLabel(int gridId) const {
    const auto found = fieldBadges_.find(gridId);
    return found == fieldBadges_.end() ? nullptr : found->second;
}

CityLabel* WorldGround::cityLabelOf(int tileId) const {
    const auto found = cityLabels_.find(tileId);
    return found == cityLabels_.end() ? nullptr : found->second;
}

bool WorldGround::isTileCanBeSeen(const GroundTile& tile) const {
    const Vec2 origin = convertToWorldSpace({});
    return std::ranges::any_of(kTileCorners, [&](Vec2 corner) {
        const Vec2 offset = tile.convertToWorldSpace(corner) - origin;
        return std::abs(offset.x) <= kView.width / 2 && std::abs(offset.y) <= kView.height / 2;
    });
}

bool WorldGround::judgeBigCity(const GroundTile& tile) const {
    return tile.getTileType() == TileKind::City && tile.city() && world_pictures::isBigCity(tile.city()->type);
}

// Labels

void WorldGround::refreshInfoLabels() {
    infoDirty_ = false;
    for (const auto& [id, tile] : tiles_) {
        const bool seen = isTileCanBeSeen(*tile);
        if (seen && (showInfo_ || tile->getTileType() == TileKind::City)) {
            showTileInfo(*tile);
        } else if (!seen) {
            removeTileInfo(id);
        }
        seen ? showTileEffect(*tile) : removeTileEffect(id);
    }
}

void WorldGround::showInfoComingIntoView() {
    // The whole refresh waits for the view to rest; under a moving finger only the loaded tiles that stand in sight
    // are looked at, so that their badges come with them.
    if (!infoDirty_) return;
    // A badge stands on its diamond's centre, half a tile inside the corner that brings the tile into sight, so a
    // look every few pixels of movement puts it there before it shows.
    if (scale() == infoLookScale_ && distance(content_->position(), infoLookAt_) < kInfoLookStep) return;
    infoLookAt_ = content_->position();
    infoLookScale_ = scale();
    const Vec2 origin = convertToWorldSpace({});
    int left = TilePosition::kWorldSize;
    int right = 1;
    int bottom = TilePosition::kWorldSize;
    int top = 1;
    for (const Vec2 corner : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{1, 1}}) {
        const TilePosition tile =
            tileAtScreenPoint(origin + Vec2{corner.x * kView.width / 2, corner.y * kView.height / 2});
        left = std::min(left, tile.x - 1);
        right = std::max(right, tile.x + 1);
        bottom = std::min(bottom, tile.y - 1);
        top = std::max(top, tile.y + 1);
    }
    for (int y = std::max(bottom, 1); y <= std::min(top, TilePosition::kWorldSize); ++y) {
        for (int x = std::max(left, 1); x <= std::min(right, TilePosition::kWorldSize); ++x) {
            GroundTile* tile = getLoadedTile(TilePosition{x, y}.tileId());
            if (!tile || !isTileCanBeSeen(*tile)) continue;
            if (showInfo_ || tile->getTileType() == TileKind::City) showTileInfo(*tile);
        }
    }
}

void WorldGround::showTileInfo(GroundTile& tile) {
    const int id = tile.getTileId();
    if (cityLabels_.contains(id) || wildLabels_.contains(id)) return;
    const Vec2 at = tile.position() + kOnDiamond;
    const int depth = tileDepth(tile.getTilePosition());
    const auto badge = [&](Node* label, Vec2 place) {
        if (!label) return;
        label->setPosition(place);
        layers_.wildLabels->addChild(label, depth);
        wildLabels_[id] = label;
    };
    if (tile.getTileType() == TileKind::City) {
        const auto& city = tile.city();
        if (!city || (city->type == CityType::Capital && warOpen())) return;
        if (city->uid == world_pictures::kBarbarianUid) {
            badge(create<WildLevelLabel>(tile.getTileType(), city->cityLevel, false), at);
            return;
        }
        if (!tile.isMainTileOfCity()) return;
        auto* label = create<CityLabel>();
        label->prepareShow(*city);
        label->setPosition(at);
        layers_.cityLabels->addChild(label, depth);
        cityLabels_[id] = label;
        return;
    }
    if (const auto monster = monsterData_.find(id); monster != monsterData_.end()) {
        auto* label = create<WildLevelLabel>(tile.getTileType(), monster->second.level, true);
        if (!label) return;
        label->setPosition(tile.position() + kMonsterBadge);
        layers_.monsterLabels->addChild(label, depth);
        wildLabels_[id] = label;
        return;
    }
    // Plain land and the tiles under a city's picture are no fields, and carry no level.
    const int owner = tile.grid().ownercid;
    if (tile.getTileType() == TileKind::Boss || owner == -1 || (owner > 0 && owner != id)) return;
    badge(create<WildLevelLabel>(tile.getTileType(), tile.grid().level, false), at);
}

void WorldGround::removeTileInfo(int tileId) {
    if (const auto city = cityLabels_.find(tileId); city != cityLabels_.end()) {
        city->second->removeFromParent();
        cityLabels_.erase(city);
    }
    if (const auto wild = wildLabels_.find(tileId); wild != wildLabels_.end()) {
        wild->second->removeFromParent();
        wildLabels_.erase(wild);
    }
}

void WorldGround::refreshLocationLabels() {
    locationsDirty_ = false;
    for (const auto& [id, tile] : tiles_) {
        const bool seen = isTileCanBeSeen(*tile);
        if (showLocation_ && seen) {
            showTileLocation(*tile);
        } else if (!seen) {
            removeTileLocation(id);
        }
    }
}

void WorldGround::showTileLocation(const GroundTile& tile) {
    const int id = tile.getTileId();
    if (locations_.contains(id)) return;
    const TilePosition position = tile.getTilePosition();
    auto* label = create<TextNode>(fmt::format("({}, {})", position.x, position.y),
                                   TextFormat{.fontSize = kLocationSize,
                                              .style = FontStyle::Shadow,
                                              .horizontal = HorizontalAlignment::Center,
                                              .vertical = VerticalAlignment::Center});
    label->setPosition(tile.position() + kLocationBelow);
    layers_.locations->addChild(label);
    locations_[id] = label;
}

void WorldGround::removeTileLocation(int tileId) {
    if (const auto found = locations_.find(tileId); found != locations_.end()) {
        found->second->removeFromParent();
        locations_.erase(found);
    }
}

void WorldGround::toggleShowInfo() {
    if (showInfo_) {
        std::vector<int> dropped;
        for (const auto& [id, label] : wildLabels_) {
            const GroundTile* tile = getLoadedTile(id);
            if (!tile || tile->getTileType() != TileKind::City) dropped.push_back(id);
        }
        for (const int id : dropped) removeTileInfo(id);
        showInfo_ = false;
    } else {
        showInfo_ = true;
        infoDirty_ = true;
    }
    Settings::kShowWorldInfo.set(showInfo_);
}

void WorldGround::toggleShowLocation() {
    if (showLocation_) {
        for (const auto& [id, label] : locations_) label->removeFromParent();
        locations_.clear();
        showLocation_ = false;
    } else {
        showLocation_ = true;
        locationsDirty_ = true;
    }
    Settings::kShowWorldLocations.set(showLocation_);
}

// Touches

bool WorldGround::isInView(Vec2 point) const {
    const Vec2 offset = point - kPosition;
    return std::abs(offset.x) <= kView.width / 2 && std::abs(offset.y) <= kView.height / 2;
}

void WorldGround::onTouchesBegan(Touches touches) {
    for (const Touch* touch : touches) {
        if (!isInView(touch->location)) continue;
        // A finger that comes down stops the glide of the last throw.
        content_->stopActionByTag(kThrowTag);
        if (!first_ && !second_ && !tapTouch_) {
            tapTouch_ = touch;
            tapStart_ = touch->location;
            tapCandidate_ = true;
        }
        if (!first_) {
            first_ = touch;
            lastDragPoint_ = touch->location;
            if (second_) {
                pinchStartDistance_ = std::max(distance(first_->location, second_->location), 1.0f);
                pinchStartScale_ = scale();
                mode_ = Mode::Pinch;
            } else {
                mode_ = Mode::Drag;
            }
        } else if (!second_) {
            second_ = touch;
            pinchStartDistance_ = std::max(distance(first_->location, second_->location), 1.0f);
            pinchStartScale_ = scale();
            mode_ = Mode::Pinch;
        }
    }
}

void WorldGround::noteTapMove(const Touch& touch) {
    if (&touch == tapTouch_ && distance(touch.location, tapStart_) > kTapReach) tapCandidate_ = false;
}

void WorldGround::rescaleTo(float target) {
    content_->setPosition(content_->position() * (target / scale()));
    content_->setScale(target);
}

void WorldGround::pinch() {
    if (!first_ || !second_) return;
    const float wanted = distance(first_->location, second_->location) * pinchStartScale_ / pinchStartDistance_;
    rescaleTo(world_view::pinchScale(wanted));
    if (tapTouch_) noteTapMove(*tapTouch_);
    markMoved();
}

void WorldGround::drag() {
    const Vec2 finger = first_->location;
    const Vec2 proposed = content_->position() + (finger - lastDragPoint_);
    content_->setPosition(world_view::restrainViewPosition(proposed, lastDragPoint_ - finger, scale()));
    xHistory_.push_front(finger.x);
    yHistory_.push_front(finger.y);
    lastDragPoint_ = finger;
    noteTapMove(*first_);
    markMoved();
}

void WorldGround::relax() {
    const bool above = scale() > world_view::kMaximumScale;
    rescaleTo(*world_view::relaxStep(scale()));
    if (above) tellMoved();
}

void WorldGround::throwAfterDrag() {
    content_->stopActionByTag(kThrowTag);
    const Vec2 velocity = world_view::throwVelocity(xHistory_, yHistory_);
    const Vec2 target = world_view::restrainViewPosition(content_->position() + velocity, velocity, scale());
    content_->runAction(sequence(easeExponentialOut(moveTo(kThrowSeconds, target)), call([this] { slidingEnd(); })),
                        kThrowTag);
}

void WorldGround::slidingEnd() {
    tellMoved();
    markMoved();
    tapCandidate_ = false;
}

void WorldGround::onTouchesEnded(Touches touches) {
    // A pinch that began and ended within one frame, as the desktop's wheel makes it, still zooms.
    if (mode_ == Mode::Pinch) pinch();
    if (mode_ == Mode::Drag && !tapCandidate_) throwAfterDrag();
    for (const Touch* touch : touches) {
        const bool tap = touch == tapTouch_ && tapCandidate_ && mode_ != Mode::Pinch;
        if (touch == first_ || touch == second_) mode_ = Mode::Idle;
        if (touch == first_) first_ = nullptr;
        if (touch == second_) second_ = nullptr;
        if (touch == tapTouch_) {
            tapTouch_ = nullptr;
            tapCandidate_ = false;
            if (tap) handleClick(touch->location);
        }
    }
    xHistory_.clear();
    yHistory_.clear();
}

void WorldGround::onTouchesCancelled(Touches touches) {
    if (mode_ == Mode::Pinch) pinch();
    for (const Touch* touch : touches) {
        if (touch == first_) first_ = nullptr;
        if (touch == second_) second_ = nullptr;
        if (touch == tapTouch_) tapTouch_ = nullptr;
    }
    tapCandidate_ = false;
    mode_ = Mode::Idle;
    xHistory_.clear();
    yHistory_.clear();
}

TilePosition WorldGround::tileAtScreenPoint(Vec2 point) const {
    return geometry::tileAtLayerPoint(content_->convertToNodeSpace(point));
}

void WorldGround::handleClick(Vec2 point) {
    if (arrow_->getIsTouchArrowByPoint(point, arrow_->convertToWorldSpace({}))) {
        trigger<WorldMovedToTile>(currentCityId());
        return;
    }
    const int tileId = tileAtScreenPoint(point).tileId();
    if (isCidInBossRegionCids(tileId)) {
        if (boss_->isVisible()) return boss_->onClick();
        if (bossDoor_->isVisible()) return bossDoor_->onClick();
    }
    if (isCidInRomaRegionCids(tileId)) {
        if (GroundTile* capital = getLoadedTile(romaCid_)) return onClickTile(*capital);
    }
    if (GroundTile* tile = getLoadedTile(tileId); tile && tile->grid().ownercid != -1) return onClickTile(*tile);
    // A province or capital spreads over the tiles in front of it.
    for (const int behind : {tileId + 1, tileId + 1001, tileId + 1000}) {
        if (GroundTile* tile = getLoadedTile(behind); tile && judgeBigCity(*tile)) return onClickTile(*tile);
    }
}

void WorldGround::onClickTile(GroundTile& tile) {
    if (monsterData_.contains(tile.getTileId())) {
        if (GroundMonster* monster = monsterAt(tile.getTileId())) {
            monster->onClick();
            tile.onShowClick();
        }
        return;
    }
    tile.onClick();
    if (warOpen() && tile.getTileId() == romaCid_ && roma_->isVisible()) MapTap::flash(*roma_);
}

void WorldGround::showRomaCity(const GroundTile& tile) {
    romaCid_ = tile.getTileId();
    const TilePosition at = tile.getTilePosition();
    romaRegion_.clear();
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) romaRegion_.insert(TilePosition{at.x + dx, at.y + dy}.tileId());
    }
    romaRegion_.insert(TilePosition{at.x - 1, at.y - 2}.tileId());
    romaRegion_.insert(TilePosition{at.x, at.y - 2}.tileId());
    if (!warOpen()) return;
    roma_->setPosition(tile.position());
    roma_->setVisible(true);
    roma_->updateRomaTime();
}

bool WorldGround::isCidInRomaRegionCids(int tileId) const {
    return warOpen() && romaRegion_.contains(tileId);
}

void WorldGround::showCityGovernRegion(int tileId, CityType cityType) {
    // A county governs the ten tiles about it each way, a shire the fifty.
    int reach = 0;
    if (cityType == CityType::County) reach = 5;
    if (cityType == CityType::Shire) reach = 25;
    if (reach == 0) return;
    if (!governMask_) {
        governMask_ = Sprite::withFrameName("world_tile_govern_region_mask.png");
        if (!governMask_) return;
        governLayer_->addChild(governMask_);
    }
    const TilePosition city = TilePosition::fromTileId(tileId);
    const Vec2 first{city.x - reach + 1 - 0.5f, city.y - reach + 1 - 0.5f};
    const Vec2 last{city.x + reach + 0.5f, city.y + reach + 0.5f};
    const Size size = governMask_->contentSize();
    governMask_->setPosition(geometry::layerPoint((first + last) / 2));
    governMask_->setScaleX(
        (geometry::layerPoint(Vec2{last.x, first.y}).x - geometry::layerPoint(Vec2{first.x, last.y}).x) / size.width);
    governMask_->setScaleY((geometry::layerPoint(Vec2{first.x, first.y}).y - geometry::layerPoint(last).y) /
                           size.height);
    governMask_->setVisible(true);
}

void WorldGround::hideCityGovernRegion() {
    if (governMask_) governMask_->setVisible(false);
}
