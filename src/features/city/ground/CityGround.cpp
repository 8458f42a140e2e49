/*
 * Holds the slots of one city ground by key and keeps their buildings in step with building
 * events. Each event is looked up by its place, and the slot found has its building created, told
 * of the change or removed. Touches are tested against all slots: a press focuses one, after which
 * either a tap picks the slot to click or the end of the touch releases the focus. The ground also
 * carries the map, the animated water, the walkers and the guide arrow. The isometry and label
 * layers are made in init(), before any slot; the map has to be set before walkers are put on
 * their paths, and the water's batch node has to exist before flows are added.
 */
#include "features/city/ground/CityGround.h"

#include <fmt/format.h>

#include "app/events/App.h"
#include "app/events/City.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/render/BatchNode.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "features/city/buildings/BaseBuilding.h"
#include "features/city/buildings/CityGroundOtherNode.h"
#include "features/city/ground/BuildSlot.h"
#include "features/city/ground/GroundTable.h"
#include "features/city/ground/IsometryNode.h"
#include "features/city/scene/ResourceName.h"
#include "ui/GraphicsUtil.h"
#include "ui/ViewController.h"
#include "ui/guide/GuideManager.h"
#include "ui/guide/NewcomerRules.h"
#include "ui/guide/TaskGuideManager.h"

using namespace engine;
using namespace LogicTriggerEvent;

namespace {

constexpr float kGuideMoveSeconds = 0.3f;
constexpr float kFirstScale = ground_table::kFirstZoom;
/// The screen below the top bar: a ground that this is covered on need not be drawn.
constexpr Rect kGroundOnScreen{0, 220, 720, 1060};
/// How far the sky reaches beyond the map.
constexpr float kOuterMargin = 100;
constexpr Vec2 kArrowOverSlot{0, 40};
constexpr Vec2 kArrowOverGovernment{30, 60};

enum class DisplaySetting { BuildingNames = 0 };

// A picture series: the pattern with a gap for the number, how many pictures there are, and the
// first number. A count of 31 from 0 runs from 0 to 30, a count of 30 from 1 runs from 1 to 30.
struct FlowFrames {
    const char* pattern;
    int count;
    int first;
};

FlowFrames flowFramesOf(int type) {
    switch (type) {
        case 1: return {"city_waterflow1_{}.png", 31, 0};
        case 2: return {"city_waterflow2_{}.png", 30, 1};
        // Every type other than 1 and 2 ends up with the third series.
        default: return {"city_waterflow3_{}.png", 30, 0};
    }
}

}  // namespace

CityGround::CityGround() = default;

bool CityGround::init() {
    if (!GameNode::init()) return false;
    isometry_ = create<IsometryNode>();
    labels_ = create<CityGroundOtherNode>();
    // Both layers have to exist before bind(), since the event handlers create buildings that are
    // given both.
    if (!isometry_ || !labels_) return false;
    addChild(isometry_, kIsometryZ, 1);
    addChild(labels_, kLabelZ, 2);
    bind();
    return true;
}

void CityGround::bind() {
    listen<BuildingWorkStarted>(
        [this](BuildingOperation operation, const MemBuilding& building) { onBuildingStart(operation, building); });
    listen<BuildingWorkFinished>(
        [this](BuildingOperation operation, const MemBuilding& building) { onBuildingComplete(operation, building); });
    listen<BuildingWorkCancelled>(
        [this](BuildingOperation operation, const MemBuilding& building) { onBuildingCancel(operation, building); });
    listen<BuildingKindChanged>([this](const MemBuilding& building) { onBuildingTypeSwitch(building); });
    // Each tap on the ground flips the level labels of all slots.
    listen<GroundTapped>([this] { setShowLevel(!isShowLevel()); });
    listen<DisplaySettingSwitched>([this](int setting, bool on) {
        if (static_cast<DisplaySetting>(setting) == DisplaySetting::BuildingNames) setSettingShowName(!on);
    });
}

bool CityGround::reload() {
    return true;
}

// Tries the plain frame, then the festive one, and falls back to an empty sprite, so map_ is set
// in every case.
void CityGround::setMap(std::string_view frame, std::string_view festiveFrame) {
    Sprite* map = Sprite::withFrameName(frame);
    if (!map) map = Sprite::withFrameName(festiveFrame);
    if (!map) map = create<Sprite>();
    const Size size = map->contentSize();
    // An empty sprite has no size to divide by and keeps its scale. Otherwise the picture is
    // stretched to the map's side, whatever its resolution: one half as wide as kMapSide gets a
    // horizontal scale of 2.
    if (!size.empty()) {
        map->setScaleX(ground_table::kMapSide / size.width);
        map->setScaleY(ground_table::kMapSide / size.height);
    }
    addChild(map);
    map_ = map;
    // The buildings' yards are drawn with the ground, before the water and all that stands on the ground.
    if (isometry_ && !isometry_->solidLayer()->parent()) addChild(isometry_->solidLayer());
}

// Lets the player move and zoom this ground between 0.8 and 2 times its size. The frame computed
// from the shown area and the map's side tells the node how far the ground may travel. The ground
// itself is the delegate and begins at the first zoom.
void CityGround::setUpPanZoom() {
    constexpr float kMinimumScale = 0.8f;
    constexpr float kMaximumScale = 2;
    panZoom_ = create<MoveScaleNode>();
    panZoom_->setDelegate(this);
    panZoom_->setScaleRect(kMinimumScale, kMaximumScale);
    const PanZoomFrame frame = frameShowing(kShownArea, ground_table::kMapSide);
    panZoom_->setPositionRect(frame.viewCentre, frame.groundSize, frame.viewSize, frame.groundAnchor);
    setScale(kFirstScale);
    addChild(panZoom_);
}

// The slot gets its layers before it joins the scene, as it cannot take a building without them.
// Keys have to be unique: a second slot under the same key takes over the entry, and lookups no
// longer find the first.
void CityGround::addSlot(int key, BuildSlot* slot, int z) {
    slot->setContainerNode(isometry_, labels_);
    isometry_->addChild(slot, z);
    slots_[key] = slot;
}

BuildSlot* CityGround::addSlotAt(const ground_table::Slot& place, bool outside) {
    auto* slot = create<BuildSlot>();
    slot->setOutType(outside);
    // The place has to be set before addSlot() is called, because the key is derived from it.
    slot->setPlace({getRegion(), place.column, place.row});
    slot->setPosition(ground_table::onGround(place.at));
    addSlot(slot->place().yx(), slot, 0);
    return slot;
}

BuildSlot* CityGround::slotAt(int key) const {
    const auto found = slots_.find(key);
    return found == slots_.end() ? nullptr : found->second;
}

BuildSlot* CityGround::getBuildSlot(const MemBuildingPos& place) const {
    return slotAt(place.yx());
}

// Gives null when the ground has no slot for the record or no building can be made of its kind.
// The slot takes the new building without removing an earlier one, so callers make sure that it is
// empty.
BaseBuilding* CityGround::placeBuilding(const MemBuilding& record) {
    BuildSlot* slot = getBuildSlot(MemBuildingPos::of(record));
    if (!slot) return nullptr;
    BaseBuilding* building = BaseBuilding::create(static_cast<int>(record.bid), isometry_, labels_);
    if (!building) return nullptr;
    building->initBuilding(record);
    slot->setBaseBuilding(building);
    return building;
}

// Building events

BuildSlot* CityGround::slotOfEvent(const MemBuilding& building) const {
    // Building events cover both regions. One that belongs to the other region gives null here, on
    // which the handlers return.
    return isInRegion(building.inner) ? getBuildSlot(MemBuildingPos::of(building)) : nullptr;
}

void CityGround::onBuildingStart(BuildingOperation operation, const MemBuilding& record) {
    BuildSlot* slot = slotOfEvent(record);
    if (!slot) return;
    if (operation == BuildingOperation::Upgrade) {
        // An upgrade on an empty slot is the construction of a new building, which has to be
        // placed before it can show the work.
        if (!slot->getBaseBuilding()) placeBuilding(record);
        if (BaseBuilding* building = slot->getBaseBuilding()) building->onConstructStart(record);
    } else if (BaseBuilding* building = slot->getBaseBuilding()) {
        building->onDestroyStart(record);
    }
}

void CityGround::onBuildingComplete(BuildingOperation operation, const MemBuilding& record) {
    BuildSlot* slot = slotOfEvent(record);
    if (!slot) return;
    if (operation == BuildingOperation::Upgrade) {
        // The building may not be on the ground yet when its work ends, so it is placed here too
        // if need be.
        if (!slot->getBaseBuilding()) placeBuilding(record);
        if (BaseBuilding* building = slot->getBaseBuilding()) building->onConstructComplete(record);
    } else if (BaseBuilding* building = slot->getBaseBuilding()) {
        building->onDestroyComplete(record);
        // The building goes only when nothing is left of it: a record that still has level 3 after
        // the work stays on its slot.
        if (record.level == 0) slot->removeBaseBuilding();
    }
}

void CityGround::onBuildingCancel(BuildingOperation operation, const MemBuilding& record) {
    BuildSlot* slot = slotOfEvent(record);
    BaseBuilding* building = slot ? slot->getBaseBuilding() : nullptr;
    if (!building) return;
    if (operation == BuildingOperation::Upgrade) {
        building->onConstructCancel(record);
        // A new building whose construction was called off.
        if (record.level == 0) slot->removeBaseBuilding();
    } else {
        building->onDestroyCancel(record);
    }
}

// The kind is fixed when a building is created, so a change of kind needs a new object. The old
// one is removed first, because placing does not do that. Records with work in progress are passed
// over.
void CityGround::onBuildingTypeSwitch(const MemBuilding& record) {
    BuildSlot* slot = slotOfEvent(record);
    if (!slot || record.state != BuildingState::Idle) return;
    slot->removeBaseBuilding();
    if (BaseBuilding* building = placeBuilding(record)) building->onConstructComplete(record);
}

// Display

void CityGround::setShowLevel(bool show) {
    showLevel_ = show;
    for (const auto& [key, slot] : slots_) slot->showLevel(show);
}

void CityGround::setSettingShowName(bool show) {
    showName_ = show;
    for (const auto& [key, slot] : slots_) slot->setSettingShowName(show);
}

// The map's extent in the ground's own units, measured from the map's anchor: a side of 1000 with
// a centred anchor gives -500, -500, 1000, 1000. Before the map is set the rectangle is empty.
Rect CityGround::getVisibleRect() const {
    if (!map_) return {};
    const Size size{map_->contentSize().width * map_->scaleX(), map_->contentSize().height * map_->scaleY()};
    const Vec2 anchor = map_->anchorPoint();
    return {-anchor.x * size.width, -anchor.y * size.height, size.width, size.height};
}

Rect CityGround::getOuterRect() const {
    Rect rect = getVisibleRect();
    rect.x -= kOuterMargin;
    rect.y -= kOuterMargin;
    rect.width += kOuterMargin;
    rect.height += 2 * kOuterMargin;
    return rect;
}

// Touches

void CityGround::handleTouchBegin(Vec2 point) {
    for (const auto& [key, slot] : slots_) {
        // The first slot hit in the order of the container takes the press, and the search ends
        // there. While that slot stays focused, further calls do not start its feedback again.
        if (!slot->isTouched(point)) continue;
        if (!slot->isFocused()) {
            slot->setFocused(true);
            slot->onBegin();
        }
        return;
    }
}

void CityGround::handleTouch(Vec2 point) {
    BuildSlot* chosen = nullptr;
    for (const auto& [key, slot] : slots_) {
        // Several slots can be hit at once, as a building may reach over its neighbour's place.
        // The lowest z order wins, and on a tie the one met first.
        if (slot->isTouched(point) && (!chosen || slot->zOrder() < chosen->zOrder())) chosen = slot;
    }
    if (!chosen) return;
    for (const auto& [key, slot] : slots_) {
        if (slot != chosen) slot->setFocused(false);
    }
    chosen->onClick();
}

// Ends presses that did not become a tap. Slots without focus are skipped, so a slot that was
// never pressed gets no onEnd().
void CityGround::handleTouchEnd() {
    for (const auto& [key, slot] : slots_) {
        if (!slot->isFocused()) continue;
        slot->setFocused(false);
        slot->onEnd();
    }
}

void CityGround::handleFirstTouchBegan(const Touch&) {}

void CityGround::handleLastTouchEnd(const Touch&) {
    // The slots listen for this event and fade out their markers.
    trigger<CityTouchEnded>();
}

// The guides

void CityGround::guideMoveSlot(int, Vec2 position, float scale) {
    // Zoom and movement run side by side and end together after 0.3 s.
    runAction(spawn(scaleTo(kGuideMoveSeconds, scale), moveTo(kGuideMoveSeconds, position)));
}

void CityGround::lightUpYx(int key) {
    // Highlights belong to the guide: outside its state the call has no effect, and the same holds
    // for lightOffYx().
    if (!GuideManager::getInstance().isGuideState()) return;
    if (BuildSlot* slot = slotAt(key)) slot->lightUp();
}

void CityGround::lightOffYx(int key) {
    if (!GuideManager::getInstance().isGuideState()) return;
    if (BuildSlot* slot = slotAt(key)) slot->lightOff();
}

// The holder carries the position and the scale that offsets the zoom, the arrow only its
// visibility. Neither gets in the way of the other.
void CityGround::initArrow() {
    arrowHolder_ = create<Node>();
    arrow_ = createGuideArrow(0);
    arrowHolder_->addChild(arrow_);
    addChild(arrowHolder_, kArrowZ);
}

bool CityGround::showWayToInnerCity(const MemTaskGuideConfig&) {
    // True would mean that the way has been shown, and showArrow() would stop before moving the
    // ground or pointing at a slot.
    return false;
}

void CityGround::showArrow(const MemTaskGuideConfig& config) {
    // Made on first use: most visits to the city never see it.
    if (!arrow_) initArrow();
    if (showWayToInnerCity(config)) return;
    const MemGuideGroundMoveInfo& move = config.moveGroundInfo;
    // A scale of 0 or less means that the ground stays where it is. The move does not depend on
    // the slot: it also happens when no slot has the key, and then no arrow is placed.
    if (move.scale > 0) guideMoveSlot(move.yx, move.position(), move.scale);
    BuildSlot* slot = slotAt(move.yx);
    if (!slot) return;
    pointArrowAt(slot->position() + (config.relatedTid == kGovernmentTask ? kArrowOverGovernment : kArrowOverSlot));
}

void CityGround::pointArrowAt(Vec2 position) {
    if (!arrow_) return;
    arrowHolder_->setPosition(position);
    arrow_->setVisible(true);
}

void CityGround::hideArrow() {
    // onEnter() calls this before an arrow has been made, hence the check.
    if (arrow_) arrow_->setVisible(false);
}

// Water

void CityGround::initWater() {
    // The batch node comes first, since the flows are added to it. They follow only if
    // initWaterFalls() returns true.
    water_ = create<BatchNode>(ResourceName::Image::CITY_BUILDINGS);
    addChild(water_);
    if (initWaterFalls()) initWaterFlows();
}

// Returns a sprite in every case. If the first picture is missing the sprite starts empty, and if
// the series has no frames it stays without an animation.
Sprite* CityGround::animatedSprite(std::string_view pattern, int count, int first, float seconds) {
    const FrameSeries frames{pattern, count, first};
    Sprite* sprite = Sprite::withFrameName(frames.nameAt(0));
    if (!sprite) sprite = create<Sprite>();
    Animation animation = GraphicsUtil::createAnimation(frames, seconds);
    if (!animation.frames.empty()) sprite->runAction(repeatForever(animate(std::move(animation))));
    return sprite;
}

float CityGround::flowFrameSeconds(int type) const {
    constexpr float kFirstKind = 0.05f;
    constexpr float kSecondKind = 1.f / 24;
    constexpr float kOtherKinds = 1.f / 15;
    // With the counts in flowFramesOf() a full round takes 31 * 0.05 = 1.55 s for type 1, 30 / 24
    // = 1.25 s for type 2 and 30 / 15 = 2 s for the others.
    return type == 1 ? kFirstKind : type == 2 ? kSecondKind : kOtherKinds;
}

void CityGround::addWaterFlow(int type, Vec2 position, float rotation, float scaleX, float scaleY) {
    const FlowFrames frames = flowFramesOf(type);
    Sprite* flow = animatedSprite(frames.pattern, frames.count, frames.first, flowFrameSeconds(type));
    flow->setPosition(position);
    flow->setRotation(rotation);
    flow->setScaleX(scaleX);
    flow->setScaleY(scaleY);
    water_->addChild(flow);
}

void CityGround::addWaterFlows(const std::vector<ground_table::Flow>& flows) {
    for (const ground_table::Flow& flow : flows) {
        // No scale means 1 for both axes and a single value serves both: {2} gives 2 and 2, {2, 3}
        // gives 2 and 3.
        const float scaleX = flow.scale.empty() ? 1 : flow.scale[0];
        const float scaleY = flow.scale.size() < 2 ? scaleX : flow.scale[1];
        addWaterFlow(flow.type, ground_table::onGround(flow.at), flow.rotation, scaleX, scaleY);
    }
}

void CityGround::addShownWaterFlows(std::string_view stem, const std::vector<ground_table::Flow>& flows) {
    for (std::size_t index = 0; index < flows.size(); ++index) {
        const ground_table::Flow& flow = flows[index];
        const FlowFrames frames = flowFramesOf(flow.type);
        // The tripled braces leave one gap for the frame number: stem "a" and index 0 give
        // "a_0_{}.png". The index is the flow's place in the list, so reordering the list changes
        // which pictures a flow gets.
        const std::string pattern = fmt::format("{}_{}_{{}}.png", stem, index);
        Sprite* sprite = animatedSprite(pattern, frames.count, frames.first, flowFrameSeconds(flow.type));
        sprite->setPosition(ground_table::onGround(flow.at));
        // Cancels the ground's first zoom, so that the pictures appear in their own size at that
        // zoom: at 1.25 they would be scaled by 0.8. The flow's own scale and rotation are not
        // applied here.
        sprite->setScale(1 / kFirstScale);
        water_->addChild(sprite);
    }
}

// Stage and frames

void CityGround::onEnter() {
    GameNode::onEnter();
    hideArrow();
    // Registered with the stage's lifetime, so that the guide's hold on this ground is tied to its
    // time on the stage.
    TaskGuideManager::getInstance().setGround(*this, stageLifetime());
    scheduleUpdate();
}

void CityGround::onExit() {
    // A tap shows the mask and takes it down only after its tint. Leaving in between would cut
    // that short, so the mask is hidden here.
    ViewController::getInstance().hideBottomMask();
    GameNode::onExit();
}

CivilianWalkPath& CityGround::addWalkPath(const ground_table::WalkPath& points) {
    CivilianWalkPath& path = walkPaths_.emplace_back();
    for (const auto& point : points) path.addPoint(ground_table::onGround(point));
    return path;
}

int CityGround::walkersOn(const CivilianWalkPath& path) {
    constexpr int kLongPath = 6;
    const int points = path.getPointCount();
    // Fewer than 6 points allow up to 2 walkers, longer paths up to half their points: 5 points
    // give at most 2, 9 points at most 4. The added 1 puts at least one walker on each path.
    const int limit = points < kLongPath ? 2 : points / 2;
    return randomInt(0, limit - 1) + 1;
}

void CityGround::putWalker(CivilianWalkPath& path, CityCivilian* walker) {
    if (!walker) return;
    isometry_->addChild(walker);
    // The walker joins the scene before the path is asked, so a refusal has to take it out again.
    if (!path.addCivilian(walker)) return walker->removeFromParent();
    // Walkers are scaled like the map picture, which therefore has to be set by now.
    walker->setScaleX(map_->scaleX());
    walker->setScaleY(map_->scaleY());
}

void CityGround::update(float dt) {
    for (CivilianWalkPath& path : walkPaths_) path.update(dt);
    // The arrow keeps its size on the screen, whatever the zoom.
    if (arrowHolder_) arrowHolder_->setScale(scale() == 0 ? 1 : 1 / scale());
}

void CityGround::visit(Renderer& renderer, const Transform& parentToWorld) {
    // Skips only the drawing while the ground is covered; the walkers go on moving, as update()
    // does not depend on it.
    if (ViewController::getInstance().isHidden(GraphicsUtil::cornersOf(kGroundOnScreen))) return;
    GameNode::visit(renderer, parentToWorld);
}
