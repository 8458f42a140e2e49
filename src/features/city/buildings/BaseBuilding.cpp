/*
 * Draws a city building from its record and switches it between standing idle and being worked on.
 * The state operations end in toNormalState or enterWork, which set the state, swap the picture,
 * rescale it and then show or hide the effects; yard, hammer and smoke are computed from what the
 * earlier steps left. A scheduled update refreshes the countdown from the city store, by the id
 * that initBuilding took. Labels, hammer and smoke hang on the label layer, so setPosition has to
 * move them and removeFromParent has to take them away.
 */
#include "features/city/buildings/BaseBuilding.h"

#include <cmath>

#include "app/audio/AudioManager.h"
#include "app/settings/Settings.h"
#include "data/stores/CityStore.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/text/TextNode.h"
#include "features/city/buildings/BuildingKinds.h"
#include "features/city/buildings/BuildingLevelLabel.h"
#include "features/city/buildings/CityGroundOtherNode.h"
#include "features/city/buildings/ConstructionSmoke.h"
#include "features/city/ground/GroundTable.h"
#include "routes/City.h"
#include "ui/BuildingFrames.h"
#include "ui/GraphicsUtil.h"
#include "ui/guide/GuideManager.h"
#include "ui/widgets/Tweens.h"
#include "util/ServerClock.h"
#include "util/StringUtil.h"
#include "util/TimeUtil.h"

using namespace engine;

namespace {

constexpr std::string_view kTimeBackFrame = "city_building_time_back.png";
constexpr std::string_view kUpgradeIconFrame = "city_building_upgrade_icon.png";
constexpr std::string_view kDestroyIconFrame = "city_building_destroy_icon.png";
constexpr std::string_view kSiteFrame = "building_inupgrade.png";
constexpr std::string_view kGovernmentSiteFrame = "building_inupgrade_goverment.png";
constexpr FrameSeries kHammer{"city_construct_hammer_{}.png", 16};
constexpr float kHammerFrameSeconds = 1.f / 12;
constexpr Vec2 kHammerAnchor{0.25f, 0.05f};
// Above the smoke, whose z is at most 1301 for a y of 0 or more, and below the labels, which start
// at 4000.
constexpr int kHammerZ = 2000;
/// The hammer strikes this share of the reference picture's height above the building's foot.
constexpr float kHammerRise = 1.f / 12;

constexpr float kCountdownFontSize = 34;
constexpr int kCountdownZ = 4003;
constexpr int kLevelLabelZ = 4000;
constexpr float kLevelLabelScale = 13.f / 24;
constexpr float kSatelliteScale = 0.5f;
// Well under a second, so the countdown does not visibly skip seconds.
constexpr float kUpdateSeconds = 0.3f;

constexpr Color3 kNormalTime{255, 255, 255};
constexpr Color3 kConstructTime{54, 255, 0};
constexpr Color3 kDestroyTime{255, 0, 0};

// Where the satellites stand, from the building's position.
constexpr Vec2 kCountdownOffset{-3, 2};
constexpr Vec2 kLevelOffset{-55, 5};
constexpr Vec2 kTimeBackOffset{7, 2};
constexpr Vec2 kStateIconOffset{-47, 2};
// The wall's labels stand at its gate, left of its middle.
constexpr Vec2 kWallLabelOffset{-200, 0};
constexpr Vec2 kWallTimeBackOffset{10, 0};
constexpr Vec2 kWallStateIconOffset{-44, 0};

/// Above the building: the smoke's z follows the isometric rule, one in front.
constexpr float kGroundDepth = 1300;

// Brightness of a press and of a finished upgrade.
constexpr float kLightDelay = 0.25f;
constexpr float kLightSeconds = 0.15f;
constexpr float kPressedBrightness = 1.3f;
constexpr float kFlashBrightness = 2;
constexpr float kFlashFadeSeconds = 0.75f;

/// The outline of an ordinary building site, in the pixels of the reference picture from the lower left.
const std::vector<Vec2> kSiteOutline{{30, 76}, {30, 172}, {150, 217}, {150, 17}, {260, 154}, {270, 76}};
/// The yard of an inner building's picture and of a building site, a little within its feathered edge, in the pixels
/// of the reference picture from the lower left; the beacon's yard is smaller.
constexpr SolidDiamond kYard{{150, 76}, {130, 65}};
constexpr SolidDiamond kBeaconYard{{150, 76}, {114, 57}};
/// Smoke puffs are drawn for a picture this wide.
constexpr float kSmokeReferenceWidth = 300;

// Falls back to an empty sprite when the frame is not found, so that callers can place and scale
// the result without a check.
Sprite* framedSprite(std::string_view frame) {
    if (Sprite* sprite = Sprite::withFrameName(frame)) return sprite;
    return create<Sprite>();
}

// A building lower on the screen gets the greater z and so the nearer smoke: y 300 gives 1001, y
// 500 gives 801.
int smokeZ(float y) {
    return static_cast<int>(kGroundDepth - y + 1);
}

}  // namespace

// The visible size must be set before afterScaleBuilding, which works out the picture's scale from
// it. The government's building has a size of its own.
BaseBuilding* BaseBuilding::create(int kind, IsometryNode* isometryNode, CityGroundOtherNode* labelLayer) {
    BaseBuilding* building = createBuildingOfKind(static_cast<BuildingKind>(kind), isometryNode, labelLayer);
    if (!building) return nullptr;
    building->setSettingShowName(!Settings::kHideBuildingNames.get());
    building->setVisibleSize(static_cast<BuildingKind>(building->getType()) == BuildingKind::Government
                                 ? kGovernmentVisibleSize
                                 : kVisibleSize);
    building->afterScaleBuilding();
    building->initQueueState();
    return building;
}

std::string BaseBuilding::getIcon(int kind, int level) {
    return buildingFrameName(static_cast<BuildingKind>(kind), level);
}

std::string BaseBuilding::getImage(int kind, int level) {
    return getIcon(kind, level);
}

std::string BaseBuilding::constructionFrame(int kind) {
    return std::string(static_cast<BuildingKind>(kind) == BuildingKind::Government ? kGovernmentSiteFrame : kSiteFrame);
}

BaseBuilding::BaseBuilding(IsometryNode* isometryNode, CityGroundOtherNode* labelLayer)
    : isometryNode_(isometryNode), labelLayer_(labelLayer) {}

BaseBuilding::~BaseBuilding() = default;

std::string BaseBuilding::getIcon(int level) const {
    return getIcon(getType(), level);
}

std::string BaseBuilding::getImage(int level) const {
    return getImage(getType(), level);
}

// Makes the satellites once; the state changes only show, hide and refill them. They are made
// without a label layer too, since the other methods use them unchecked.
bool BaseBuilding::init() {
    countdownBack_ = framedSprite(kTimeBackFrame);
    stateIcon_ = framedSprite(kUpgradeIconFrame);
    TextFormat format;
    format.fontName = "Arial";
    format.fontSize = kCountdownFontSize;
    countdown_ = engine::create<TextNode>("00:00", format);
    levelLabel_ = engine::create<BuildingLevelLabel>(labelLayer_);
    if (labelLayer_) {
        labelLayer_->addLevelBack(countdownBack_);
        labelLayer_->addLevelBack(stateIcon_);
        labelLayer_->addChild(countdown_, kCountdownZ);
        labelLayer_->addChild(levelLabel_, kLevelLabelZ);
    }
    // Places for a building at the origin; setPosition later adds the building's own position.
    countdownBack_->setPosition(kTimeBackOffset);
    stateIcon_->setPosition(kStateIconOffset);
    levelLabel_->setScaleX(kLevelLabelScale);
    levelLabel_->setScaleY(kLevelLabelScale);
    hammer_ = nullptr;
    smoke_ = nullptr;
    effect_ = nullptr;
    showLevel_ = true;
    schedule("update", kUpdateSeconds, [this](float dt) { update(dt); });
    return true;
}

// An unknown frame name leaves the picture shown before.
void BaseBuilding::showFrame(const std::string& frame) {
    if (!image_) return;
    if (SpriteFrame* shown = Director::get().spriteFrames().frame(frame)) image_->setFrame(shown);
}

// The id is kept because update and onClicked find the building by it, not by this record.
void BaseBuilding::initBuilding(const MemBuilding& building) {
    buildingId_ = building.id;
    switch (building.state) {
        case BuildingState::Idle: toNormalState(building); break;
        case BuildingState::Upgrading: toConstructState(building); break;
        case BuildingState::Demolishing: toDestroyState(building); break;
    }
}

void BaseBuilding::onConstructStart(const MemBuilding& building) {
    toConstructState(building);
}

// The picture of the new level is put up first, so that the flash brightens it and not the
// building site.
void BaseBuilding::onConstructComplete(const MemBuilding& building) {
    if (const char* signal = kindRow(static_cast<BuildingKind>(getType())).completeSignal)
        GuideManager::getInstance().triggerSignal(signal);
    toNormalState(building);
    runUpgradeEffect();
}

// Cancelling needs no undoing of its own: the picture, level and name are all set afresh from the
// record passed in.
void BaseBuilding::onConstructCancel(const MemBuilding& building) {
    toNormalState(building);
}

void BaseBuilding::onDestroyStart(const MemBuilding& building) {
    toDestroyState(building);
}

void BaseBuilding::onDestroyComplete(const MemBuilding& building) {
    toNormalState(building);
}

void BaseBuilding::onDestroyCancel(const MemBuilding& building) {
    toNormalState(building);
}

// Ends any work. The state is set first because solidYard, reached through afterScaleBuilding,
// reads it; the frame is swapped before the scaling because the scale depends on the new picture's
// size.
void BaseBuilding::toNormalState(const MemBuilding& building) {
    state_ = BuildingState::Idle;
    countdown_->setColor(kNormalTime);
    levelLabel_->setLevel(building.level);
    levelLabel_->setName(StringUtil::getBuildingNameString(building.bid));
    levelLabel_->toggleShowable(true);
    countdown_->setVisible(false);
    countdownBack_->setVisible(false);
    stateIcon_->setVisible(false);
    showFrame(getIcon(getType(), building.level));
    afterScaleBuilding();
    showEffect(building.level);
    hideConstructEffect();
}

// The common part of building and demolishing, which differ in the countdown's colour and in the
// frames beside it. The level plate gives way to the countdown while work goes on.
void BaseBuilding::enterWork(const MemBuilding& building, BuildingState state) {
    state_ = state;
    const bool destroying = state == BuildingState::Demolishing;
    countdown_->setColor(destroying ? kDestroyTime : kConstructTime);
    // Set at once, so that the old text does not stand until the next update. An end at 1000 with
    // the clock at 940 shows 60 seconds.
    countdown_->setText(
        TimeUtil::getDurationStringSeconds(static_cast<std::int64_t>(building.stateEndtime) - serverSeconds()));
    levelLabel_->toggleShowable(false);
    countdown_->setVisible(true);
    countdownBack_->setVisible(true);
    stateIcon_->setVisible(true);
    if (!destroying) countdownBack_->setFrame(Director::get().spriteFrames().frame(kTimeBackFrame));
    stateIcon_->setFrame(Director::get().spriteFrames().frame(destroying ? kDestroyIconFrame : kUpgradeIconFrame));
    // The hammer and smoke take their size from the scaled picture, so the site's frame and the
    // scaling must come before showConstructEffect.
    showFrame(siteFrame(building.level));
    afterScaleBuilding();
    hideEffect();
    showConstructEffect();
}

void BaseBuilding::toConstructState(const MemBuilding& building) {
    enterWork(building, BuildingState::Upgrading);
}

void BaseBuilding::toDestroyState(const MemBuilding& building) {
    enterWork(building, BuildingState::Demolishing);
}

// Reads the record from the store on each tick, so a changed end time shows by itself. It never
// changes the state: once the end has passed the last text stays until a state operation is
// called. An id that the store does not know changes nothing.
void BaseBuilding::update(float /*dt*/) {
    const MemBuilding* building = cityStore().getBuilding(buildingId_);
    if (!building) return;
    const std::int64_t now = serverSeconds();
    const bool working = building->state == BuildingState::Upgrading || building->state == BuildingState::Demolishing;
    if (working && now <= building->stateEndtime)
        countdown_->setText(TimeUtil::getDurationStringSeconds(building->stateEndtime - now));
}

// Must run again after every change of frame or visible size, since the scale and the yard both
// depend on the picture's own size.
void BaseBuilding::afterScaleBuilding() {
    if (image_) {
        image_->setAnchorPoint(kImageAnchor);
        const Size content = image_->contentSize();
        // An empty picture keeps its scale; dividing by its size would give no usable number.
        if (content.width > 0 && content.height > 0) {
            // A picture drawn at the size the city first shows it keeps a pixel for each of the screen's there, also
            // where the visible size is not a whole number of pixels: it is shown within half a pixel of that size.
            const auto shownAtZoom = [](float points, float pixels) {
                return std::abs(points * ground_table::kFirstZoom - pixels) < 1;
            };
            // Both sides must fit; if one does not, width and height are both stretched to the
            // visible size.
            const bool atZoom =
                shownAtZoom(visibleSize_.width, content.width) && shownAtZoom(visibleSize_.height, content.height);
            // On the ordinary path a picture 300 wide shown at 150 points gets the scale 0.5.
            image_->setScaleX(atZoom ? 1 / ground_table::kFirstZoom : visibleSize_.width / content.width);
            image_->setScaleY(atZoom ? 1 / ground_table::kFirstZoom : visibleSize_.height / content.height);
        }
        std::optional<SolidDiamond> yard = solidYard();
        // From the reference picture's pixels to this picture's: at a width of 169 for 300, the
        // centre's x goes from 150 to 84.5.
        if (yard) yard = SolidDiamond{yard->centre * pictureResolution(), yard->reach * pictureResolution()};
        // Passed on even when empty, so that a picture without a yard does not keep the yard of
        // the one before.
        image_->setSolidDiamond(yard);
    }
    countdownBack_->setScale(kSatelliteScale);
    stateIcon_->setScale(kSatelliteScale);
    countdown_->setScale(kSatelliteScale);
}

// Relies on the order of BuildingKind: all kinds up to IronMine have no yard, nor has the wall,
// whether idle or at work.
std::optional<SolidDiamond> BaseBuilding::solidYard() const {
    const auto kind = static_cast<BuildingKind>(getType());
    if (kind <= BuildingKind::IronMine || kind == BuildingKind::Wall) return std::nullopt;
    // Only the idle tower shows its own picture with the smaller yard; during work it has the yard
    // of a building site.
    if (kind == BuildingKind::Tower && state_ == BuildingState::Idle) return kBeaconYard;
    return kYard;
}

void BaseBuilding::setShowLevel(bool show) {
    showLevel_ = show;
    levelLabel_->toggleEnable(show);
}

void BaseBuilding::setSettingShowName(bool show) {
    levelLabel_->setSettingShowName(show);
}

void BaseBuilding::prepareShowAfterAddToParent(IsometryNode* /*isometryNode*/, CityGroundOtherNode* /*labelLayer*/) {}

// Picks between two hooks that are empty here, so a kind without effects of its own shows none.
void BaseBuilding::showEffect(int level) {
    if (level < kGrandBuildingLevel)
        initEffect1();
    else
        initEffect2();
}

void BaseBuilding::hideEffect() {
    if (!effect_) return;
    effect_->removeFromParent();
    effect_ = nullptr;
}

void BaseBuilding::showConstructEffect() {
    showConstructHammer();
    showConstructSmoke();
}

void BaseBuilding::hideConstructEffect() {
    hideConstructSmoke();
    hideConstructHammer();
}

// A picture 169 wide, measured against 300, gives about 0.56. Without a picture or with an empty
// one it is 1, so callers can divide by it.
float BaseBuilding::pictureResolution() const {
    const float width = image_ ? image_->contentSize().width : 0;
    return width > 0 ? width / referenceWidth() : 1;
}

// The height is brought back to the reference picture's, so a smaller drawing does not move the
// hammer: 169 pixels at 169/300 count as 300, and the hammer strikes 25 above the position.
Vec2 BaseBuilding::hammerPosition() const {
    const float height = image_ ? image_->contentSize().height / pictureResolution() : 0;
    return position() + Vec2{0, height * kHammerRise};
}

// May be called again while the hammer is up: the sprite and its scale are kept, and only its
// place and animation are set anew.
void BaseBuilding::showConstructHammer() {
    if (!hammer_) {
        hammer_ = framedSprite(kHammer.nameAt(0));
        // The hammer is drawn for the reference picture, at the size that the city shows it.
        if (image_) {
            // A picture 300 wide at scale 0.5 gives 0.5 / (169/300), about 0.89. For a picture 169
            // wide the two resolutions cancel out and the hammer takes the picture's scale.
            hammer_->setScaleX(image_->scaleX() * pictureResolution() / kEffectResolution);
            hammer_->setScaleY(image_->scaleY() * pictureResolution() / kEffectResolution);
        }
        hammer_->setAnchorPoint(kHammerAnchor);
        if (labelLayer_) labelLayer_->addChild(hammer_);
        hammer_->setZOrder(kHammerZ);
    }
    hammer_->setPosition(hammerPosition());
    // Without this a second call would run two loops on the same sprite.
    hammer_->stopAllActions();
    hammer_->runAction(repeatForever(animate(GraphicsUtil::createAnimation(kHammer, kHammerFrameSeconds))));
}

void BaseBuilding::hideConstructHammer() {
    if (!hammer_) return;
    hammer_->removeFromParent();
    hammer_ = nullptr;
}

// The result is counted from the picture's anchor, which stands at the building's position. For a
// 300 by 300 picture at scale 0.5 with the anchor (0.5, 0.38), the point (150, 76) becomes (75 -
// 75, 38 - 57) = (0, -19).
Vec2 BaseBuilding::fromImageCorner(Vec2 point) const {
    if (!image_) return point;
    const Size content = image_->contentSize();
    const Vec2 anchor = image_->anchorPoint();
    point = point * pictureResolution();
    return {point.x * image_->scaleX() - content.width * image_->scaleX() * anchor.x,
            point.y * image_->scaleY() - content.height * image_->scaleY() * anchor.y};
}

std::vector<Vec2> BaseBuilding::smokeOutline() const {
    return kSiteOutline;
}

// Follows the width as shown, not the picture's pixels: 300 pixels at scale 0.5 give 0.5.
float BaseBuilding::smokeSizeScale() const {
    return image_ ? image_->scaleX() * image_->contentSize().width / kSmokeReferenceWidth : 1;
}

// Does nothing while there is smoke already, including smoke that a kind has handed over with
// setSmoke.
void BaseBuilding::showConstructSmoke() {
    if (smoke_) return;
    smoke_ = engine::create<ConstructionSmoke>();
    if (!smoke_) return;
    if (labelLayer_) labelLayer_->addChild(smoke_);
    smoke_->setSmokeSizeScale(smokeSizeScale());
    smoke_->setPosition(position());
    smoke_->setZOrder(smokeZ(position().y));
    // The corners are relative to the smoke's own position, which is the building's, so moving the
    // smoke moves its outline too. They are all added before the start.
    for (const Vec2 corner : smokeOutline()) smoke_->addSpawnPolygonVertex(fromImageCorner(corner));
    smoke_->start();
}

// Smoke handed over here is from then on moved by placeSatellites and removed by
// hideConstructSmoke like the base's own.
void BaseBuilding::setSmoke(ConstructionSmoke* smoke) {
    smoke_ = smoke;
}

// Clearing the member lets the next showConstructSmoke make new smoke, sized for the picture of
// that time.
void BaseBuilding::hideConstructSmoke() {
    if (!smoke_) return;
    smoke_->removeFromParent();
    smoke_ = nullptr;
}

// The satellites are not children of the building and do not follow it by themselves. For the
// wall, the countdown and level plate share one point, as only one of them shows at a time.
void BaseBuilding::placeSatellites() {
    const Vec2 at = position();
    if (static_cast<BuildingKind>(getType()) == BuildingKind::Wall) {
        const Vec2 label = at + kWallLabelOffset;
        countdown_->setPosition(label);
        levelLabel_->setPosition(label);
        countdownBack_->setPosition(label + kWallTimeBackOffset);
        stateIcon_->setPosition(label + kWallStateIconOffset);
    } else {
        countdown_->setPosition(at + kCountdownOffset);
        levelLabel_->setPosition(at + kLevelOffset);
        countdownBack_->setPosition(at + kTimeBackOffset);
        stateIcon_->setPosition(at + kStateIconOffset);
    }
    if (smoke_) {
        smoke_->setPosition(at);
        // The depth depends on y, so it has to be renewed with each move.
        smoke_->setZOrder(smokeZ(at.y));
    }
    if (hammer_) hammer_->setPosition(hammerPosition());
}

void BaseBuilding::setPosition(Vec2 position) {
    // Must come first: placeSatellites and hammerPosition read the position back.
    IsometrySprite::setPosition(position);
    placeSatellites();
}

// The point is turned into the picture's own space before its alpha is read, so a tap on a
// transparent corner falls through to what lies behind.
bool BaseBuilding::isTouched(Vec2 point) {
    if (!image_) return false;
    return image_->alphaAt(image_->convertToNodeSpace(point)) > 0;
}

void BaseBuilding::onClicked() {
    routes::showBuildingWindow(buildingId_);
    // Kinds whose row names no sound stay silent.
    if (const char* sound = kindRow(static_cast<BuildingKind>(getType())).sound) playEffect(sound);
}

// After 0.25 seconds the picture brightens to 1.3 within 0.15 seconds and stays there. Stopping
// the running actions first keeps an upgrade flash from changing the brightness at the same time.
void BaseBuilding::lightUp() {
    if (!image_) return;
    image_->stopAllActions();
    image_->setBrightness(1);
    image_->runAction(
        sequence(delay(kLightDelay), engine::create<ChangeBrightnessAction>(kLightSeconds, 1.f, kPressedBrightness)));
}

void BaseBuilding::lightOff() {
    if (image_) image_->setBrightness(1);
}

// The flash lasts 1.4 seconds in all: 0.25 waiting, 0.15 rising to 2, 0.25 holding and 0.75 fading
// back to 1. The level plate plays its own effect even without a picture.
void BaseBuilding::runUpgradeEffect() {
    levelLabel_->runUpgradeEffect();
    if (!image_) return;
    image_->stopAllActions();
    image_->setBrightness(1);
    image_->runAction(
        sequence(delay(kLightDelay), engine::create<ChangeBrightnessAction>(kLightSeconds, 1.f, kFlashBrightness),
                 delay(kLightDelay), engine::create<ChangeBrightnessAction>(kFlashFadeSeconds, kFlashBrightness, 1.f)));
}

// The picture is a sprite of its own and needs the colour passed on; the labels keep theirs, so
// the countdown's green or red is not touched.
void BaseBuilding::setColor(Color3 color) {
    IsometrySprite::setColor(color);
    if (image_) image_->setColor(color);
}

// Takes the satellites off the label layer first; left there, they would stay on the ground after
// the building had gone.
void BaseBuilding::removeFromParent(bool cleanup) {
    hideConstructEffect();
    countdown_->removeFromParent(cleanup);
    levelLabel_->removeFromParent(cleanup);
    countdownBack_->removeFromParent(cleanup);
    stateIcon_->removeFromParent(cleanup);
    IsometrySprite::removeFromParent(cleanup);
}
