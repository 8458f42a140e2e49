/*
 * Places the shared nodes in `layers_` over the map's tiles and remembers which tile ids they
 * cover. The show methods run when a tile is ready: they store its id and its square, then move
 * the capital's marker, the boss or the gate there. Later questions about taps compare ids with
 * those squares, and `tileRemoved` compares with the stored tile to hide what stood on it. The
 * mask of the governed square is separate: it is created on first use, then moved, stretched and
 * hidden.
 */
#include "features/world/WorldOverlays.h"

#include "data/BossEventDataManager.h"
#include "data/NationalWarDataManager.h"
#include "data/TilePosition.h"
#include "data/stores/CityStore.h"
#include "data/stores/WorldStore.h"
#include "engine/render/Sprite.h"
#include "features/world/GroundBoss.h"
#include "features/world/GroundTile.h"
#include "features/world/RomaMarker.h"
#include "ui/widgets/world/MapTap.h"

using namespace engine;
namespace geometry = tile_geometry;

namespace {

/// The boss stands up over the back of its square; the gate on the square's front tile.
constexpr Vec2 kBossLift{0, 225};
constexpr Vec2 kGateLift{0, 60};
/// Monsters stand a little behind and left of the tile's picture point.
constexpr Vec2 kMonsterOffset{-10, 10};

}  // namespace

namespace world_state {

int currentCityId() {
    return cityStore().getCurrentCityId();
}

bool warOpen() {
    // Any state from 1 upwards counts as open.
    return worldStore().nationalWar().openState >= 1;
}

}  // namespace world_state

void WorldOverlays::showCapital(const GroundTile& tile) {
    capitalTile_ = tile.getTileId();
    const TilePosition at = tile.getTilePosition();
    capitalSquare_.clear();
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) capitalSquare_.insert(at.offset(dx, dy).tileId());
    }
    // Two tiles of the row at -2 join the three by three block, which makes eleven tiles in all.
    capitalSquare_.insert(at.offset(-1, -2).tileId());
    capitalSquare_.insert(at.offset(0, -2).tileId());
    // The ids above are kept even out of the war, because `coversCapital` and `flashCapital` test
    // the war themselves at each call.
    if (!world_state::warOpen()) return;
    layers_.roma->setPosition(tile.position());
    layers_.roma->setVisible(true);
    layers_.roma->updateRomaTime();
}

bool WorldOverlays::coversCapital(int tileId) const {
    return world_state::warOpen() && capitalSquare_.contains(tileId);
}

void WorldOverlays::flashCapital(int tileId) const {
    if (world_state::warOpen() && tileId == capitalTile_ && layers_.roma->isVisible()) MapTap::flash(*layers_.roma);
}

void WorldOverlays::showBoss(int gridId, const GroundTile& tile) {
    const BossEventDataManager& event = worldStore().bosses();
    const MemBoss* known = event.getBossDataByWid(gridId);
    // A record with a `wid` of -1 stands in when the event knows no boss here, so both branches
    // below have one to pass on.
    const MemBoss boss = known ? *known : MemBoss{.wid = -1};
    const bool alive = event.isBossExist(gridId);
    layers_.boss->setVisible(alive);
    layers_.bossDoor->setVisible(!alive);
    if (alive) {
        layers_.bossDoor->stop();
        layers_.boss->refreshBossInfo(boss);
        // The two offsets add up to (-10, 235) from the tile's layer point, while the gate is
        // lifted from the tile node's own position.
        layers_.boss->setPosition(geometry::layerPoint(tile.getTilePosition()) + kBossLift + kMonsterOffset);
    } else {
        layers_.bossDoor->setPosition(tile.position() + kGateLift);
        layers_.bossDoor->refreshBossInfo(boss);
        layers_.bossDoor->start();
    }
    bossTile_ = tile.getTileId();
    const TilePosition at = tile.getTilePosition();
    bossSquare_.clear();
    // The boss's tile is the far corner of a two by two square: for a tile at (10, 10) it holds
    // (9, 9), (10, 9), (9, 10) and (10, 10).
    for (const int dy : {-1, 0}) {
        for (const int dx : {-1, 0}) bossSquare_.insert(at.offset(dx, dy).tileId());
    }
}

bool WorldOverlays::tapBoss() const {
    if (layers_.boss->isVisible()) {
        layers_.boss->onClick();
        return true;
    }
    if (layers_.bossDoor->isVisible()) {
        layers_.bossDoor->onClick();
        return true;
    }
    return false;
}

void WorldOverlays::hideBoss() {
    layers_.boss->setVisible(false);
    layers_.bossDoor->setVisible(false);
    layers_.bossDoor->stop();
}

void WorldOverlays::tileRemoved(int tileId) {
    if (tileId == capitalTile_) layers_.roma->setVisible(false);
    if (tileId == bossTile_) hideBoss();
}

void WorldOverlays::showGovernedSquare(int tileId, CityType cityType) {
    int reach = 0;
    if (cityType == CityType::County) reach = 5;
    if (cityType == CityType::Shire) reach = 25;
    // Other city types leave the mask as it was, shown or hidden.
    if (reach == 0) return;
    if (!governMask_) {
        governMask_ = Sprite::withFrameName("world_tile_govern_region_mask.png");
        if (!governMask_) return;
        layers_.govern->addChild(governMask_);
    }
    const TilePosition city = TilePosition::fromTileId(tileId);
    // The half tiles move the bounds from tile centres to tile edges. A county at x = 100 has
    // reach 5 and runs from 95.5 to 105.5, which is the ten tiles 96 to 105; the middle therefore
    // lies half a tile past the city.
    const Vec2 first{city.x - reach + 1 - 0.5f, city.y - reach + 1 - 0.5f};
    const Vec2 last{city.x + reach + 0.5f, city.y + reach + 0.5f};
    const Size size = governMask_->contentSize();
    governMask_->setPosition(geometry::layerPoint((first + last) / 2));
    // On the diamond layout the square's left and right corners are the mixed ones, while `first`
    // and `last` give its height. Each span is divided by the frame's own size to get the scale.
    governMask_->setScaleX(
        (geometry::layerPoint(Vec2{last.x, first.y}).x - geometry::layerPoint(Vec2{first.x, last.y}).x) / size.width);
    governMask_->setScaleY((geometry::layerPoint(Vec2{first.x, first.y}).y - geometry::layerPoint(last).y) /
                           size.height);
    governMask_->setVisible(true);
}

void WorldOverlays::hideGovernedSquare() {
    if (governMask_) governMask_->setVisible(false);
}
