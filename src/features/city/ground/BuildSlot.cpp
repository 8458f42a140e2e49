/*
 * Runs one building place through its touches and highlights. Nearly every reaction splits the
 * same way: a standing building answers for itself, otherwise the marker does, provided that the
 * place is constructible. A press goes through onBegin() and ends in onEnd() or, for a tap, in
 * onClick(), which calls trueOnClick() after a short tint. Markers of inner places are shown only
 * for a while, by events or highlights, whereas an outer marker stays visible as long as its place
 * is constructible. The container has to be set before a building can be placed.
 */
#include "features/city/ground/BuildSlot.h"

#include "app/audio/AudioManager.h"
#include "app/events/City.h"
#include "app/settings/Settings.h"
#include "engine/actions/Actions.h"
#include "features/city/buildings/BaseBuilding.h"
#include "features/city/ground/GroundTable.h"
#include "features/city/ground/IsometryNode.h"
#include "routes/City.h"
#include "ui/ViewController.h"
#include "ui/guide/GuideManager.h"
#include "ui/widgets/Tweens.h"

using namespace engine;
using namespace LogicTriggerEvent;

namespace {

constexpr Color3 kPressedGrey{128, 128, 128};
constexpr float kTintSeconds = 0.15f;
constexpr float kBright = 1.3f;
constexpr float kBrightenDelay = 1.f / 60;
constexpr float kPulseUpSeconds = 1;
constexpr float kPulseDownSeconds = 0.8f;
constexpr float kMarkerFadeSeconds = 0.5f;
constexpr Vec2 kMarkerPosition{1, 1};

const char* markerFrame(bool outer) {
    if (ground_table::isFestive("buildslot"))
        return outer ? "block_ground_out_special.png" : "block_ground_special.png";
    return outer ? "block_ground_out.png" : "block_ground.png";
}

Action* brightnessTween(float seconds, float from, float to) {
    return create<ChangeBrightnessAction>(seconds, from, to);
}

}  // namespace

bool BuildSlot::init() {
    if (!GameNode::init()) return false;
    auto* marker = create<IsometrySprite>();
    marker->setScale(kMarkerScale);
    marker->setOpacity(0);
    marker->setVisible(false);
    marker->setPosition(kMarkerPosition);
    addChild(marker, 0);
    marker_ = marker;
    bind();
    return true;
}

// The two events form a pair: a reset fades the markers in, the end of the touch fades them out
// again.
void BuildSlot::bind() {
    listen<BuildSlotsReset>([this] {
        if (followsPlaceMarkers()) fadeMarker(true);
    });
    listen<CityTouchEnded>([this] {
        if (followsPlaceMarkers()) fadeMarker(false);
    });
}

void BuildSlot::fadeMarker(bool in) {
    // Ends an opposite fade that is still running, whose closing hide() would otherwise blank a
    // marker that has just been faded in. A pulse stops with it.
    marker_->stopAllActions();
    if (in) {
        marker_->setVisible(true);
        marker_->runAction(fadeIn(kMarkerFadeSeconds));
    } else {
        marker_->runAction(sequence(fadeOut(kMarkerFadeSeconds), hide()));
    }
}

void BuildSlot::setOutType(bool outer) {
    outer_ = outer;
    marker_->setFrameName(markerFrame(outer));
    // An inner marker starts visible but fully transparent, so that nothing shows until a fade or
    // a highlight raises its opacity.
    marker_->setOpacity(outer ? 255 : 0);
    marker_->setVisible(true);
}

void BuildSlot::setContainerNode(IsometryNode* container, CityGroundOtherNode* labelContainer) {
    container_ = container;
    labelContainer_ = labelContainer;
}

void BuildSlot::setConstructible(bool constructible) {
    constructible_ = constructible;
    if (outer_) marker_->setVisible(constructible);
}

void BuildSlot::setBaseBuilding(BaseBuilding* building) {
    // Without a container the call does nothing, and the slot keeps the building it had.
    if (!building || !container_) return;
    building_ = building;
    building->setShowLevel(showLevel_);
    building->setPosition(position() + buildingOffset());
    // The depth is taken from the building's y, so the position has to be set first.
    container_->addChild(building, ground_table::depthAt(building->position().y), 0);
}

void BuildSlot::removeBaseBuilding() {
    // The pointer is cleared before the building leaves the scene, so the slot no longer refers to
    // it during the removal.
    if (building_) std::exchange(building_, nullptr)->removeFromParent();
}

// A building's own shape counts even beyond the marker and on a place that is not constructible.
// For an empty place the corners are the middles of the marker's sides: a box of 100 by 50 gives
// (50, 50), (100, 25), (50, 0) and (0, 25), so a point at (5, 5) is in the box but misses the
// diamond.
bool BuildSlot::isTouched(Vec2 point) {
    if (building_ && building_->isTouched(point)) return true;
    if (!constructible_) return false;
    // The diamond as it is drawn, whatever the zoom.
    const Rect box = marker_->localBounds();
    const Vec2 middle = box.center();
    const Transform toWorld = marker_->toWorld();
    const Rhombus rhombus{{toWorld.apply({middle.x, box.maxY()}), toWorld.apply({box.maxX(), middle.y}),
                           toWorld.apply({middle.x, box.y}), toWorld.apply({box.x, middle.y})}};
    return isInRhombus(point, rhombus);
}

void BuildSlot::onBegin() {
    if (building_) {
        building_->runAction(tintTo(kTintSeconds, kPressedGrey));
    } else if (constructible_) {
        darken();
    }
}

void BuildSlot::onEnd() {
    if (building_) {
        // A touch shorter than the tint has not reached the full grey; setting it gives the way
        // back the same start each time.
        building_->setColor(kPressedGrey);
        building_->runAction(tintTo(kTintSeconds, kWhite));
    } else if (constructible_) {
        brighten();
    }
}

void BuildSlot::darken() {
    // An inner marker may be hidden or transparent at this moment, so both are undone before it is
    // brightened.
    marker_->setVisible(true);
    marker_->setOpacity(255);
    marker_->runAction(sequence(delay(kBrightenDelay), brightnessTween(kTintSeconds, 1, kBright)));
}

void BuildSlot::brighten() {
    marker_->runAction(sequence(brightnessTween(kTintSeconds, kBright, 1), outer_ ? nullptr : hide()));
}

void BuildSlot::pulse() {
    marker_->setVisible(true);
    // Replaces a pulse that is already running, so that repeated calls do not pile up.
    marker_->stopActionByTag(kLightTag);
    marker_->runAction(repeatForever(sequence(show(), brightnessTween(kPulseUpSeconds, 1, kBright),
                                              brightnessTween(kPulseDownSeconds, kBright, 1))),
                       kLightTag);
}

// The click itself waits until the tint is over. The bottom mask is up during that time, and
// trueOnClick() takes it down.
void BuildSlot::onClick() {
    guideSignal(building_ ? "touch_building_slot" : "touch_empey_slot");
    ViewController::getInstance().showBottomMask();
    runAction(sequence(tintTo(kTintSeconds, kWhite), call([this] { trueOnClick(); })));
}

void BuildSlot::trueOnClick() {
    auto& view = ViewController::getInstance();
    view.removeAllDialogs();
    view.hideBottomMask();
    playEffect("music/click_button.ogg");
    if (building_) {
        building_->onClicked();
    } else if (constructible_) {
        showConstruct();
    }
    // CityGround::handleTouch() leaves the chosen slot focused; clearing it here keeps
    // handleTouchEnd() from treating the finished tap as an abandoned press.
    setFocused(false);
    lightOff();
}

void BuildSlot::showConstruct() {
    // The wall is built under one fixed position, whichever place was tapped for it.
    routes::showConstruct(constructKind() == ConstructKind::Wall ? MemBuildingPos::wall() : place_);
}

void BuildSlot::lightUp() {
    if (building_) {
        building_->lightUp();
    } else if (constructible_) {
        pulse();
    }
}

void BuildSlot::lightOff() {
    if (building_) return building_->lightOff();
    if (!constructible_) return;
    // Only the pulse is stopped, by its tag; brighten() then leads the marker back to normal and
    // hides it on an inner place.
    marker_->stopActionByTag(kLightTag);
    brighten();
}

void BuildSlot::showLevel(bool show) {
    // Kept as well as passed on, because a building placed later takes the value over in
    // setBaseBuilding().
    showLevel_ = show;
    if (building_) building_->setShowLevel(show);
}

void BuildSlot::setSettingShowName(bool show) {
    showName_ = show;
    if (building_) building_->setSettingShowName(show);
}
