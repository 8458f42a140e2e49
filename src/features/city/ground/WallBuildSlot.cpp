/*
 * Gives the wall's place a touch area in the shape of its footing, and a level label for the time
 * without a wall. The footing replaces the marker of the base slot and stays clear except while
 * darkened. The label hangs in the label container instead of under the slot, so its place, its
 * scale and the two display switches are passed on to it by hand.
 */
#include "features/city/ground/WallBuildSlot.h"

#include <array>

#include "engine/actions/Actions.h"
#include "features/city/buildings/BaseBuilding.h"
#include "features/city/buildings/BuildingLevelLabel.h"
#include "features/city/buildings/CityGroundOtherNode.h"
#include "ui/GraphicsUtil.h"
#include "ui/ViewController.h"
#include "util/StringUtil.h"

using namespace engine;

namespace {

constexpr Color3 kPressedGrey{128, 128, 128};
constexpr float kTintSeconds = 0.15f;

/// The footing of the wall in the marker's pixels, scaled up as the marker is.
constexpr std::array<Vec2, 13> kFooting{{{0, 486},
                                         {135, 482},
                                         {199, 452},
                                         {249, 359},
                                         {623, 158},
                                         {847, 159},
                                         {1031, 243},
                                         {1300, 266},
                                         {1300, 160},
                                         {1032, 131},
                                         {871, 42},
                                         {623, 43},
                                         {0, 341}}};

}  // namespace

bool WallBuildSlot::init() {
    if (!BuildSlot::init()) return false;
    marker()->removeFromParent();
    auto* footing = IsometrySprite::createWithSpriteFrameName("wall_ground.png");
    if (!footing) footing = create<IsometrySprite>();
    footing->setOpacity(0);
    footing->setColor(kWhite);
    footing->setScale(kMarkerScale);
    addChild(footing);
    setMarker(footing);
    setCascadeColor(true);
    showLevel(false);
    return true;
}

void WallBuildSlot::addZeroLevel() {
    if (!labelContainer() || zeroLevel_) return;
    auto* label = create<BuildingLevelLabel>(labelContainer());
    if (!label) return;
    labelContainer()->addChild(label, kLabelZ);
    label->setScaleX(kLabelScale);
    label->setScaleY(kLabelScale);
    label->setLevel(0);
    label->setName(StringUtil::getBuildingNameString(BuildingKind::Wall));
    label->toggleShowable(true);
    // The label is no child of the slot, so its position is worked out from the slot's: a slot at
    // (1000, 500) puts it at (800, 470).
    label->setPosition(position() + kLabelOffset);
    // Switches set before the label existed reached only the base slot, so their state is fetched
    // here.
    label->toggleEnable(showsLevel());
    label->setSettingShowName(showsName());
    zeroLevel_ = label;
}

void WallBuildSlot::setBaseBuilding(BaseBuilding* building) {
    // Hidden by scale and not by the enable switch, which `showLevel` may flip while a wall
    // stands. `addZeroLevel` gives the label its full scale, so it has to come before the wall is
    // set.
    if (zeroLevel_) zeroLevel_->setScale(0);
    BuildSlot::setBaseBuilding(building);
}

void WallBuildSlot::removeBaseBuilding() {
    BuildSlot::removeBaseBuilding();
    if (!zeroLevel_) return;
    zeroLevel_->setScaleX(kLabelScale);
    zeroLevel_->setScaleY(kLabelScale);
}

bool WallBuildSlot::isTouched(Vec2 point) {
    if (!isConstructible()) return false;
    const Sprite* footing = marker();
    const Vec2 local = footing->convertToNodeSpace(point);
    if (!footing->localBounds().contains(local)) return false;
    // The footing's own units are a quarter of the outline's: (100, 50) becomes (400, 200), which
    // is inside because the outline at that x runs from about 150 to 278.
    return GraphicsUtil::isInPolygon(local * kMarkerScale, kFooting);
}

void WallBuildSlot::onClick() {
    ViewController::getInstance().showBottomMask();
    runAction(call([this] { trueOnClick(); }));
}

void WallBuildSlot::tintTodark() {
    if (BaseBuilding* wall = getBaseBuilding()) wall->runAction(tintTo(kTintSeconds, kPressedGrey));
    // A hidden marker would not show however far it is faded in.
    marker()->setVisible(true);
    marker()->runAction(fadeTo(kTintSeconds, kDarkOpacity));
}

void WallBuildSlot::tintToNormal() {
    if (BaseBuilding* wall = getBaseBuilding()) wall->runAction(tintTo(kTintSeconds, kWhite));
    marker()->runAction(fadeTo(kTintSeconds, 0));
}

void WallBuildSlot::showLevel(bool show) {
    BuildSlot::showLevel(show);
    if (zeroLevel_) zeroLevel_->toggleEnable(show);
}

void WallBuildSlot::setSettingShowName(bool show) {
    BuildSlot::setSettingShowName(show);
    if (zeroLevel_) zeroLevel_->setSettingShowName(show);
}
