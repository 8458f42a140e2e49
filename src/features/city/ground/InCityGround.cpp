/*
 * Builds the inner city on top of what `CityGround` sets up: slots, trees, guards, crowd and water
 * take their places from the ground table, while the wall and the marching patrol have theirs in
 * code. `init` loads the table and sets the map picture first, because the later steps read both.
 * Table points become ground positions through `onGround`, and the y of those gives the draw depth
 * of what stands upright. Buildings come later, in `reload`, from the city store, and `update`
 * keeps the patrol moving.
 */
#include "features/city/ground/InCityGround.h"

#include <fmt/format.h>

#include "app/Subscriber.h"
#include "app/settings/Settings.h"
#include "data/stores/CityStore.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "features/city/buildings/CityGroundOtherNode.h"
#include "features/city/ground/BuildSlot.h"
#include "features/city/ground/IsometryNode.h"
#include "features/city/ground/WallBuildSlot.h"
#include "features/city/life/CityCrowd.h"
#include "protocol/Building.h"

using namespace engine;
using ground_table::depthAt;
using ground_table::onGround;

namespace {

constexpr Vec2 kGroundPosition{207.8f, 637.6f};

constexpr Vec2 kWallPosition{0, -408};
// What `depthAt` gives for the wall's height: 1300 + 408. It has to change along with
// `kWallPosition`.
constexpr int kWallZ = 1708;
/// The trees' pictures are drawn at the size they are shown at the first zoom.
constexpr float kTreeScale = 1 / ground_table::kFirstZoom;

// Fifteen frames of 0.1 seconds make a round of 1.5 seconds for the falls; at a seventh of a
// second the fountain's round takes about 2.1.
constexpr int kFallFrames = 15;
constexpr float kFallSeconds = 0.1f;
constexpr float kFountainSeconds = 1.f / 7;
/// The falls and the fountain are drawn at the size they are shown at the first zoom.
constexpr float kWaterScale = 1 / ground_table::kFirstZoom;

}  // namespace

bool InCityGround::init() {
    if (!CityGround::init()) return false;
    // With an empty table the steps below still run: no trees, guards or walkers appear, and the
    // wall is the one slot.
    table_ = ground_table::load().inner;
    // Goes before the patrol and the guards, which copy the map sprite's scale to keep their
    // proportion to the picture.
    setMap("map_innercity.jpg", "map_innercity_special.jpg");
    setPosition(kGroundPosition);
    setUpPanZoom();
    initWater();
    initBuildSlots();
    initCivilianWalk();
    initTrees();
    initTroopPatrol();
    initCrowd();
    initGuards();
    return true;
}

void InCityGround::initBuildSlots() {
    for (const ground_table::Slot& place : table_.slots) addSlotAt(place, false);
    wall_ = create<WallBuildSlot>();
    wall_->setPlace(MemBuildingPos::wall());
    wall_->setPosition(kWallPosition);
    // By the rule of row × 10 + column, 99 is row 9, column 9, outside the grid of six by six, so
    // the wall takes no building's key.
    addSlot(kWallKey, wall_, kWallZ);
    wall_->addZeroLevel();
}

bool InCityGround::reload() {
    CityGround::reload();
    for (const MemBuilding& building : cityStore().buildings) {
        if (building.inner == kRegion) placeBuilding(building);
    }
    // The setting says whether names are hidden and the slot wants to know whether they show,
    // hence the negation.
    wall_->setSettingShowName(!Settings::kHideBuildingNames.get());
    setShowLevel(true);
    return true;
}

void InCityGround::onEnter() {
    CityGround::onEnter();
    sendRequest(VTProtocol::Building::GetBuildingStateRequest{.cityId = cityStore().getCurrentCityId()});
}

void InCityGround::update(float dt) {
    CityGround::update(dt);
    // The patrol is a plain member, not a child added to the ground, so its time is passed on by
    // hand.
    patrol_.update(dt);
}

// Decoration

void InCityGround::initTrees() {
    for (const ground_table::Tree& tree : table_.trees) {
        const std::string frame =
            fmt::format("incity_tree_{}{}.png", tree.frame, ground_table::isFestive("incityground") ? "_special" : "");
        IsometrySprite* sprite = IsometrySprite::createWithSpriteFrameName(frame);
        // A picture that cannot be found costs just its own tree; the rest are still planted.
        if (!sprite) continue;
        // The table's point is thus the picture's lower left corner, and the depth below is that
        // of its lower edge.
        sprite->setAnchorPoint({0, 0});
        sprite->setScale(kTreeScale);
        sprite->setPosition(onGround(tree.at));
        // The depth is read back from the position, which must be set by then. A tree at map
        // height 500 stands at -150 and gets depth 1450; one at 700 stands at 50, gets 1250 and is
        // drawn behind it.
        isometryNode()->addChild(sprite, depthAt(sprite->position().y));
    }
}

void InCityGround::initGuards() {
    for (const ground_table::Guard& guard : table_.guards) {
        IsometrySprite* sprite = IsometrySprite::createWithSpriteFrameName("civilian_soldier_guard.png");
        if (!sprite) continue;
        sprite->setScaleX(mapSprite()->scaleX());
        sprite->setScaleY(mapSprite()->scaleY());
        sprite->setPosition(onGround(guard.at));
        // A z in the table wins over the depth from the height. The guard is a child of the ground
        // itself, not of the isometry node as the trees are, so this z orders it among the
        // ground's own children.
        addChild(sprite, guard.z.value_or(depthAt(sprite->position().y)));
    }
}

void InCityGround::initCivilianWalk() {
    addWalkers<CityCivilian>(table_.walkPaths);
}

void InCityGround::initTroopPatrol() {
    using Soldier = CityPhalanxSoldier::SoldierType;
    // Two ranks of three spearmen, led by a mauler; the ranks wait at both ends for as long as a soldier takes to
    // walk from the leader's place to the middle of the ranks and back.
    constexpr Vec2 kLeaderStart{230, 405};
    constexpr Vec2 kRanksMiddle{272.5f, 423.5f};
    constexpr Vec2 kFileStep{17, 9};
    constexpr float kSyncAt = 3;
    // The leader's start and the ranks' middle are about 46.4 points apart, so the wait is the
    // time for some 92.7 points at the original speed.
    const float wait = 2 * distance(kRanksMiddle, kLeaderStart) / CityPhalanxSoldier::kOriginalSpeed;
    const Vec2 centre = ground_table::kMapCentre;

    // Points are given in map coordinates, each with its pause, and moved to the ground's space as
    // they are added. The soldier starts at the first point, facing forward, and syncs at the
    // last. Without a soldier no path is added, so the patrol holds no empty one.
    const auto march = [&](Soldier type, std::vector<std::pair<Vec2, float>> points) {
        CityPhalanxSoldier* soldier = CityPhalanxSoldier::createWithSoldierType(type);
        if (!soldier) return soldier;
        PhalanxSoldierPath* path = patrol_.addSoldierPath();
        for (const auto& [point, pause] : points) path->addPoint(point - centre, pause);
        isometryNode()->addChild(soldier);
        soldier->setScaleX(mapSprite()->scaleX());
        soldier->setScaleY(mapSprite()->scaleY());
        soldier->setSpeed(soldier->getOriginalSpeed());
        path->setSoldier(soldier);
        path->setSoldierPosition(0);
        path->setSoldierDirection(0, WalkDirection::Forward);
        path->setSyncPosition(points.back().first - centre, kSyncAt);
        return soldier;
    };
    for (int k = 0; k < 3; ++k) {
        // Only the two ends are shifted by the file; the three of a rank share both middle points.
        // For k = 2 the shift is (34, 18), so the first rank's last man starts at (278, 441).
        const Vec2 file = kFileStep * static_cast<float>(k);
        march(Soldier::Spearman,
              {{Vec2{244, 423} + file, wait}, {{402, 512}, 0}, {{445, 560}, 0}, {Vec2{570, 627} + file, wait}});
        march(Soldier::Spearman,
              {{Vec2{267, 410} + file, wait}, {{425, 499}, 0}, {{468, 547}, 0}, {Vec2{593, 614} + file, wait}});
    }
    CityPhalanxSoldier* leader =
        march(Soldier::Mauler, {{kLeaderStart, 0}, {{416, 505}, 0}, {{459, 554}, 0}, {{640, 650}, 0}});
    patrol_.setSyncConfig(leader, kSyncAt);
}

void InCityGround::initCrowd() {
    constexpr float kCrowdScale = 1 / ground_table::kFirstZoom;
    CityCrowd* crowd = CityCrowd::create(labelNode());
    if (!crowd) return;
    isometryNode()->addChild(crowd);
    crowd->prepareShow();
    crowd->setPosition(onGround(table_.crowd));
    // The crowd was added without a depth, so it is ordered here, once its position is known.
    crowd->setZOrder(depthAt(crowd->position().y));
    crowd->setScale(kCrowdScale);
}

// Water

bool InCityGround::initWaterFalls() {
    Sprite* left = animatedSprite("incity_waterfall_left_top_{}.png", kFallFrames, 1, kFallSeconds);
    Sprite* foot = animatedSprite("incity_waterfall_left_bottom_{}.png", kFallFrames, 1, kFallSeconds);
    foot->setAnchorPoint({0, 0});
    foot->setFlipX(true);
    // As a child, the foot follows the position and scale set on the upper part; the flip is set
    // on each of the two.
    left->addChild(foot);
    left->setPosition(onGround(table_.falls.left));
    left->setScale(kWaterScale);
    left->setFlipX(true);
    waterBatch()->addChild(left);

    Sprite* right = animatedSprite("incity_waterfall_{}.png", kFallFrames, 1, kFallSeconds);
    right->setScale(kWaterScale);
    right->setPosition(onGround(table_.falls.right));
    waterBatch()->addChild(right);

    Sprite* fountain = animatedSprite("incity_fountain_{}.png", kFallFrames, 1, kFountainSeconds);
    fountain->setScale(kWaterScale);
    fountain->setPosition(onGround(table_.fountain));
    waterBatch()->addChild(fountain);
    return true;
}

void InCityGround::initWaterFlows() {
    // Pictures are picked by a flow's place in the list, so reordering the table's flows gives
    // them each other's pictures.
    addShownWaterFlows("incity_waterflow", table_.flows);
}

float InCityGround::flowFrameSeconds(int type) const {
    constexpr float kFirstKind = 1.f / 16;
    constexpr float kSecondKind = 1.f / 24;
    constexpr float kOtherKinds = 1.f / 12;
    // Type 2 runs at 24 frames a second, twice the pace of the types other than 1 and 2.
    return type == 1 ? kFirstKind : type == 2 ? kSecondKind : kOtherKinds;
}
