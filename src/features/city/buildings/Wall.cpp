/*
 * Pairs the common building behaviour with the wall's parts: a change of state, colour or upgrade
 * effect goes to both. The transparent gate picture still serves as a measure, since the hammer
 * takes its place and scale from its size. Hammer and smoke are positioned from the wall's own
 * position, so moving the wall places them again.
 */
#include "features/city/buildings/Wall.h"

#include "data/records/Building.h"
#include "features/city/buildings/BuildingLevelLabel.h"
#include "features/city/buildings/CityGroundOtherNode.h"
#include "features/city/buildings/ConstructionSmoke.h"

using namespace engine;

namespace {

/// The gate picture is centred on the wall's place.
constexpr Vec2 kGateAnchor{0.5f, 0.5f};
/// The hammer strikes this share of the gate picture's height above the wall's foot.
constexpr float kHammerRise = 1.f / 12;

}  // namespace

bool Wall::init() {
    if (!BaseBuilding::init()) return false;
    IsometrySprite* image = IsometrySprite::createWithSpriteFrameName(getIcon(0));
    // An empty sprite stands in for a missing frame, so the base class gets a picture either way.
    if (!image) image = engine::create<IsometrySprite>();
    image->setOpacity(0);
    addChild(image);
    setBuildingImage(image);
    return true;
}

void Wall::afterScaleBuilding() {
    BaseBuilding::afterScaleBuilding();
    // Set after the base class has done its scaling, so the centred anchor is the one that stays.
    if (buildingImage()) buildingImage()->setAnchorPoint(kGateAnchor);
}

void Wall::toNormalState(const MemBuilding& building) {
    BaseBuilding::toNormalState(building);
    parts_.showNormal(building.level);
}

void Wall::toConstructState(const MemBuilding& building) {
    parts_.showWork(building.level);
    BaseBuilding::toConstructState(building);
}

void Wall::toDestroyState(const MemBuilding& building) {
    parts_.showWork(building.level);
    BaseBuilding::toDestroyState(building);
}

void Wall::placeHammer() {
    Sprite* hammer = this->hammer();
    const IsometrySprite* image = buildingImage();
    if (!hammer || !image) return;
    const Size size = image->contentSize();
    // A picture 600 wide at scale 0.5 gives 0.5 * 600 / 300 = 1, which is then divided by the
    // effect's resolution.
    hammer->setScaleX(image->scaleX() * size.width / kHammerReference / kEffectResolution);
    hammer->setScaleY(image->scaleY() * size.height / kHammerReference / kEffectResolution);
    // For a picture of 300 by 120 the offset is 100 - 150 = -50 across and 120 / 12 = 10 up.
    hammer->setPosition(position() + Vec2{kHammerReach - size.width / 2, size.height * kHammerRise});
}

void Wall::showConstructHammer() {
    BaseBuilding::showConstructHammer();
    placeHammer();
}

void Wall::showConstructSmoke() {
    // One smoke at a time: a repeated call leaves the running one alone.
    if (smoke()) return;
    auto* smoke = engine::create<ConstructionSmoke>();
    if (!smoke) return;
    setSmoke(smoke);
    if (labelLayer()) labelLayer()->addChild(smoke, kSmokeZ);
    smoke->setPosition(position() + WallParts::kOrigin);
    // The corners have to be in before start(), which needs at least three of them.
    for (const Vec2 corner : WallParts::smokeCorners()) smoke->addSpawnPolygonVertex(corner);
    smoke->start();
}

void Wall::setPosition(Vec2 position) {
    BaseBuilding::setPosition(position);
    placeHammer();
    if (ConstructionSmoke* smoke = this->smoke()) {
        smoke->setPosition(position + WallParts::kOrigin);
        smoke->setZOrder(kSmokeZ);
    }
}

void Wall::runUpgradeEffect() {
    if (levelLabel()) levelLabel()->runUpgradeEffect();
    parts_.runUpgradeEffect();
}

void Wall::setColor(Color3 color) {
    BaseBuilding::setColor(color);
    parts_.setColor(color);
}
