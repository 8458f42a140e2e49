/*
 * Builds the outer city on top of the common city ground, with slots, gate, walkers, trees and
 * water all placed from one loaded table. The slots are made once in init, while the opening of
 * the fields is renewed by a reload and by a finished government upgrade. The gate lies unseen
 * over the map; the touch handlers light it up, start the move to the inner city and fade it
 * again.
 */
#include "features/city/ground/OutCityGround.h"

#include <fmt/format.h>

#include "app/audio/AudioManager.h"
#include "app/events/City.h"
#include "app/settings/Settings.h"
#include "data/stores/CityStore.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "features/city/ground/BuildSlot.h"
#include "features/city/ground/IsometryNode.h"
#include "ui/GraphicsUtil.h"
#include "ui/ViewController.h"
#include "ui/guide/GuideManager.h"
#include "ui/guide/TaskGuideManager.h"

using namespace engine;
using ground_table::depthAt;
using ground_table::onGround;

namespace {

constexpr Vec2 kGroundPosition{227.3f, 411.5f};

constexpr int kGatePressedOpacity = 128;
constexpr float kGateFadeSeconds = 0.2f;

constexpr int kFallFrames = 15;
constexpr float kFallSeconds = 0.1f;
constexpr float kBottomFallScaleX = 0.8f;

/// Where the guide brings the ground to show the gate to the inner city, and where its arrow points.
constexpr float kWayInScale = 1.5f;
constexpr Vec2 kWayInPosition{-40, 270};
constexpr Vec2 kWayInArrow{400, 400};
constexpr int kNoSlot = -1;

// Gives 0 when the city has no government, which `tableLevelOf` raises to 1, so fields of level 1
// are open even then. With several, the last in the list counts.
int governmentLevel() {
    int level = 0;
    for (const MemBuilding& building : cityStore().buildings) {
        if (building.bid == BuildingKind::Government) level = building.level;
    }
    return level;
}

}  // namespace

bool OutCityGround::init() {
    if (!CityGround::init()) return false;
    // The parts built below read this table, so it is loaded first. The map has to be set before
    // the trees too, as they copy the scale of its sprite.
    table_ = ground_table::load().outer;
    setMap("map_outcity.jpg", "map_outcity_special.jpg");
    setPosition(kGroundPosition);
    setUpPanZoom();
    initWater();
    initBuildSlots();
    initGov();
    initCivilianWalk();
    initTrees();
    return true;
}

void OutCityGround::initBuildSlots() {
    for (const ground_table::Slot& field : table_.slots) {
        // The level is filed under the place's `yx()`, the key by which `refreshConstructible`
        // looks up each slot.
        openingLevels_[addSlotAt(field, true)->place().yx()] = field.level;
    }
}

bool OutCityGround::reload() {
    CityGround::reload();
    for (const MemBuilding& building : cityStore().buildings) {
        if (building.inner == kRegion) placeBuilding(building);
    }
    refreshConstructible(governmentLevel());
    return true;
}

void OutCityGround::refreshConstructible(int level) {
    for (const auto& [key, slot] : slots()) {
        const auto opening = openingLevels_.find(key);
        // A slot without an opening level stays closed. A field of level 3 is open under a
        // government of 5; a government of 12 counts as 10, so a field of level 11 would not open.
        slot->setConstructible(opening != openingLevels_.end() && isFieldOpen(opening->second, level));
    }
}

void OutCityGround::onBuildingComplete(BuildingOperation operation, const MemBuilding& building) {
    CityGround::onBuildingComplete(operation, building);
    if (operation == BuildingOperation::Upgrade && building.bid == BuildingKind::Government) {
        refreshConstructible(building.level);
    }
}

// The gate

void OutCityGround::initGov() {
    gate_ = IsometrySprite::createWithSpriteFrameName("outbuilding_goverment.png");
    if (!gate_) gate_ = create<IsometrySprite>();
    const Vec2 origin = onGround(table_.gate.at);
    gate_->setAnchorPoint({0, 0});
    gate_->setScale(kGateScale);
    gate_->setOpacity(0);
    gate_->setPosition(origin);
    isometryNode()->addChild(gate_, depthAt(origin.y));
    // The outline is measured in map points from the gate's own map point.
    for (const auto& corner : table_.gate.polygon) {
        if (corner.size() >= 2) gateOutline_.push_back(onGround(corner) - origin);
    }
}

bool OutCityGround::isGateTouched(Vec2 point) const {
    if (!gate_) return false;
    const Vec2 local = gate_->convertToNodeSpace(point);
    // The box test is in the picture's own units, while the outline is in the ground's, hence the
    // factor: local (30, 60) is held against the outline as (100, 200).
    return gate_->localBounds().contains(local) && GraphicsUtil::isInPolygon(local * kGateScale, gateOutline_);
}

void OutCityGround::handleTouchBegin(Vec2 point) {
    CityGround::handleTouchBegin(point);
    if (!isGateTouched(point)) return;
    ViewController::getInstance().showBottomMask();
    gate_->runAction(fadeTo(kGateFadeSeconds, kGatePressedOpacity));
}

void OutCityGround::handleTouch(Vec2 point) {
    CityGround::handleTouch(point);
    if (!isGateTouched(point)) return;
    // The city is left only when the fade of 0.2 seconds has ended, because both run as one
    // sequence.
    gate_->runAction(sequence(fadeTo(kGateFadeSeconds, 0), call([this] { gotoInCity(); })));
}

void OutCityGround::handleTouchEnd() {
    CityGround::handleTouchEnd();
    // No point is tested here, so the mask and the gate's light go away even when the finger has
    // slid off the gate.
    ViewController::getInstance().hideBottomMask();
    if (gate_) gate_->runAction(fadeTo(kGateFadeSeconds, 0));
}

void OutCityGround::gotoInCity() {
    ViewController::getInstance().hideBottomMask();
    playEffect("music/click_button.ogg");
    trigger<LogicTriggerEvent::LeavingOutCity>();
    guideSignal("touch_out_city");
    guideSignal("switch_to_inner_from_out");
    TaskGuideManager::getInstance().onTouchToInnerSwitchButton();
}

bool OutCityGround::showWayToInnerCity(const MemTaskGuideConfig& config) {
    if (config.groundType != CityRegion::Inner) return false;
    guideMoveSlot(kNoSlot, kWayInPosition, kWayInScale);
    pointArrowAt(kWayInArrow);
    return true;
}

// Decoration

void OutCityGround::initTrees() {
    for (const ground_table::Tree& tree : table_.trees) {
        const std::string frame = fmt::format("outcity_tree_{}{}.png", tree.frame,
                                              ground_table::isFestive("outcityground") ? "_special" : "");
        IsometrySprite* sprite = IsometrySprite::createWithSpriteFrameName(frame);
        // A tree whose frame is not loaded is left out, and the rest are still planted.
        if (!sprite) continue;
        sprite->setAnchorPoint({0, 0});
        sprite->setScaleX(mapSprite()->scaleX());
        sprite->setScaleY(mapSprite()->scaleY());
        sprite->setPosition(onGround(tree.at));
        isometryNode()->addChild(sprite, depthAt(sprite->position().y));
    }
}

void OutCityGround::initCivilianWalk() {
    addWalkers<CityCivilianOut>(table_.walkPaths);
}

// Water

bool OutCityGround::initWaterFalls() {
    const auto fall = [this](const char* place, const std::vector<float>& at, float scaleX) {
        // The doubled braces come out of this formatting as a plain pair: `topleft` gives
        // `outcity_waterfall_topleft_top_{}.png`, which leaves room for the frame number.
        Sprite* top =
            animatedSprite(fmt::format("outcity_waterfall_{}_top_{{}}.png", place), kFallFrames, 1, kFallSeconds);
        Sprite* foot =
            animatedSprite(fmt::format("outcity_waterfall_{}_bottom_{{}}.png", place), kFallFrames, 1, kFallSeconds);
        top->setAnchorPoint({0, 0});
        foot->setAnchorPoint({0, 0});
        // As a child the foot moves and narrows with the top, so place and scale are set once for
        // both.
        top->addChild(foot);
        top->setPosition(onGround(at));
        top->setScaleX(scaleX);
        waterBatch()->addChild(top);
    };
    fall("topleft", table_.falls.topLeft, 1);
    fall("topright", table_.falls.topRight, 1);
    // The lower fall reuses the pictures of the right one, narrowed to 0.8 of their width.
    fall("topright", table_.falls.bottom, kBottomFallScaleX);
    return true;
}

void OutCityGround::initWaterFlows() {
    addWaterFlows(table_.flows);
}
