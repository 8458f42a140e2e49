/*
 * Builds the city's buildings from a static table with a row for each kind. createBuildingOfKind
 * picks the class, and KindBuilding::init turns the row's figures into child sprites, most of them
 * with endless loops, which the state changes then show or hide. Level effects come from the same
 * row through initEffect1 and initEffect2 to runEffect, which reuses its sprites. LumberMill,
 * Government and Office override what a row cannot express. The queue badge may stand on the label
 * layer instead of under the building, so moves and removal are passed on to it by hand.
 */
#include "features/city/buildings/BuildingKinds.h"

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "features/city/buildings/BuildingQueueState.h"
#include "features/city/buildings/CityGroundOtherNode.h"
#include "features/city/ground/GroundTable.h"
#include "routes/City.h"
#include "util/LookUp.h"

using namespace engine;

namespace {

constexpr float kFigureScale = 0.5f;
// Seconds for each frame: 0.125 shows eight frames a second.
constexpr float kWorkerFrame = 0.125f;
// Holds back the second worker of a pair by four worker frames (0.5 / 0.125), so that the two do
// not move in step.
constexpr float kLateStart = 0.5f;

constexpr FrameSeries kFarmer{"building_farmer1_{}.png", 10};
constexpr FrameSeries kLumberjack{"building_lumberjack1_{}.png", 8};
constexpr FrameSeries kLumberjackBehind{"building_lumberjack2_{}.png", 8};
constexpr FrameSeries kMiner{"building_miner1_{}.png", 8};
constexpr FrameSeries kMinerTwo{"building_miner2_{}.png", 8};
constexpr FrameSeries kMason{"building_masonry1_{}.png", 8};
constexpr FrameSeries kHousewife{"house_female_{}.png", 6};
constexpr FrameSeries kScholar{"building_scholar1_{}.png", 7};
constexpr FrameSeries kGovernmentScholar{"government_scholar_{}.png", 7};
constexpr FrameSeries kRaiseHand{"schoolfield_general_raisehand_{}.png", 3};
constexpr FrameSeries kLowerHand{"schoolfield_general_lowhand_{}.png", 5};
constexpr FrameSeries kDrill{"barrack_soldier_{}.png", 7};
constexpr FrameSeries kSparks{"blacksmith_spark_{}.png", 9};
constexpr FrameSeries kSmith{"building_blacksmith1_{}.png", 7};
constexpr FrameSeries kJoiner{"building_workshop1_{}.png", 8};
constexpr FrameSeries kHorseDown{"building_horse_grazing_{}.png", 7};
// Shares its name pattern with kHorseDown; the stable's row plays the two as successive beats,
// with a pause after each.
constexpr FrameSeries kHorseUp{"building_horse_grazing_{}.png", 5, 8};

constexpr FrameSeries kFlags{"inbuilding_forceyard_effect_{}.png", 9};
constexpr FrameSeries kBanners{"inbuilding_temple_effect_{}.png", 8};
constexpr FrameSeries kChimney{"inbuilding_blacksmith_effect_{}.png", 12, 0};
constexpr FrameSeries kSails{"inbuilding_barn_effect_{}.png", 9};
constexpr FrameSeries kShine{"recruithall_shine_{}.jpg", 24};
constexpr float kShineFrame = 0.125f;
constexpr int kShineZ = 5;
/// Glow places are given in the pixels of a half-size picture whose origin is this far from the building's.
constexpr Vec2 kShineOrigin{75, 58};

// One breath of the stove takes 0.8 + 0.2 + 1.2 = 2.2 seconds.
constexpr float kStoveIn = 0.8f;
constexpr float kStoveHold = 0.2f;
constexpr float kStoveOut = 1.2f;

constexpr std::array kOfficeGlowsSmall{Office::Glow{{102, 57}, 25}, Office::Glow{{149, 57}, 33},
                                       Office::Glow{{139, 40}, 210}};
constexpr std::array kOfficeGlowsGrand{Office::Glow{{126, 55}, 27}, Office::Glow{{161, 49}, 154}};

/// The government's site, in the pixels of its reference picture from the lower left.
const std::vector<Vec2> kGovernmentSite{{190, 244}, {192, 326}, {409, 443}, {548, 445},
                                        {691, 375}, {689, 222}, {453, 114}};
/// Where the second woodsman stands in the lumber mill's picture.
constexpr Vec2 kBehindMill{55, 114};

// Below the building picture at z 0, so the picture covers whatever part of the figure it
// overlaps.
constexpr int kBehindZ = -10;
constexpr int kInFrontZ = 1;

// Workers are Fitted, so init must set the building picture before they are added. `late` delays
// the first round only.
Figure worker(FrameSeries frames, Vec2 at, float late = 0, bool mirrored = false) {
    return {.at = at,
            .scale = FigureScale::Fitted,
            .beats = {{frames, kWorkerFrame}},
            .startDelay = late,
            .mirrored = mirrored};
}

// Leaves the scale at the default Shown; `waitAfter` pauses after the frames in every round.
Figure townsman(FrameSeries frames, float frameSeconds, Vec2 at, float waitAfter = 0) {
    return {.at = at, .beats = {{frames, frameSeconds, waitAfter}}};
}

// Has no beats, so figureLoop gives null for it and addFigure runs no action.
Figure still(std::string_view frame, Vec2 at, FigureScale scale = FigureScale::Shown) {
    return {.firstFrame = frame, .at = at, .scale = scale};
}

// Built on the first call and kept for the life of the program, which is why kindRow can hand out
// references into it. Fields that a row leaves out keep their defaults: no signal, no figures, no
// effect. The order of the rows does not matter, but the order of the figures within the lumber
// mill's row does.
const std::vector<BuildingKindRow>& kindTable() {
    static const std::vector<BuildingKindRow> table{
        {BuildingKind::Farmland,
         "music/enter_farm.ogg",
         "build_farm_complete",
         {worker(kFarmer, {-12, -25.5f}), worker(kFarmer, {-21, -1}, kLateStart, true)}},
        {BuildingKind::LumberMill,
         "music/enter_lumberjack.ogg",
         "build_lumber_complete",
         {worker(kLumberjack, {-48.5f, -21}),
          [] {
              // The place is left at the origin because LumberMill::afterScaleBuilding works it
              // out from the scaled picture. That method finds this figure by index 1, so it must
              // stay second in the row.
              Figure behind = worker(kLumberjackBehind, {}, kLateStart);
              behind.z = kBehindZ;
              return behind;
          }()}},
        {BuildingKind::Quarry,
         "music/enter_quarry.ogg",
         "build_quarry_complete",
         {worker(kMiner, {38.665f, -26.54f}), worker(kMason, {-31, -29.5f}, kLateStart)}},
        {BuildingKind::IronMine,
         "music/enter_ironmine.ogg",
         "build_mine_complete",
         {worker(kMiner, {59, -19}), worker(kMinerTwo, {-30, -15.5f}, kLateStart)}},
        {BuildingKind::House, "music/enter_house.ogg", "build_house_complete", {[] {
             // 6.5 frames a second, a little slower than the workers' eight.
             Figure housewife = townsman(kHousewife, 1 / 6.5f, {9.5f, -33.5f});
             housewife.z = kInFrontZ;
             return housewife;
         }()}},
        {BuildingKind::Government,
         "music/enter_government.ogg",
         nullptr,
         {{.at = {-11.5f, -83}, .beats = {{kGovernmentScholar, kWorkerFrame}}},
          still("building_scholar2_1.png", {-19.5f, -85})}},
        {BuildingKind::College,
         "music/enter_college.ogg",
         nullptr,
         {townsman(kScholar, kWorkerFrame, {-25, -26.5f}), still("building_college_woman.png", {-31.5f, -30.5f})}},
        {BuildingKind::SchoolField,
         "music/enter_schoolfield.ogg",
         nullptr,
         {{.at = {-6.5f, -6.5f}, .beats = {{kRaiseHand, kWorkerFrame, 0.5f}, {kLowerHand, kWorkerFrame, 1}}},
          still("schoolfield_soldier.png", {-27, -15}),
          still("schoolfield_soldier.png", {-18.5f, -18.5f}),
          still("schoolfield_soldier.png", {-10.5f, -23})},
         LevelEffect{kFlags, 0.1f, {7, 56}, Vec2{-46, 11}},
         LevelEffect{kFlags, 0.1f, {16, 65}, Vec2{-47, 17}}},
        {BuildingKind::Barrack, "music/enter_barrack.ogg", nullptr, {townsman(kDrill, 1 / 6.5f, {-1.5f, -17}, 1)}},
        {BuildingKind::Hotel, "music/enter_hotel.ogg"},
        {BuildingKind::Office, "music/enter_recruithall.ogg"},
        {BuildingKind::HongluTemple,
         "music/enter_embassy.ogg",
         nullptr,
         {},
         std::nullopt,
         LevelEffect{kBanners, 0.1f, {3, 66}, Vec2{66, 38}}},
        {BuildingKind::Market, "music/enter_market.ogg"},
        {BuildingKind::BlackSmith,
         "music/enter_blacksmith.ogg",
         nullptr,
         {{.firstFrame = "blacksmith_stove.png",
           .at = {7, -23.5f},
           .scale = FigureScale::Half,
           .additive = true,
           .pulses = true},
          {.at = {-12, -37},
           .scale = FigureScale::Half,
           .beats = {{kSparks, 0.08f}},
           .startDelay = 0.1f,
           .additive = true},
          townsman(kSmith, 0.1f, {-4, -36.5f})},
         LevelEffect{kChimney, 1.f / 12, {155, 242}, std::nullopt, true},
         LevelEffect{kChimney, 1.f / 12, {155, 276}, std::nullopt, true}},
        // The workshop has no sound of its own.
        {BuildingKind::WarHouse, "music/enter_market.ogg", nullptr, {townsman(kJoiner, kWorkerFrame, {-23.5f, -32})}},
        {BuildingKind::Stable,
         "music/enter_stable.ogg",
         nullptr,
         {{.at = {-19, -29.5f}, .beats = {{kHorseDown, 1.f / 6, 3}, {kHorseUp, kWorkerFrame, 3}}, .mirrored = true},
          {.at = {2, -34}, .beats = {{kHorseDown, 1.f / 6, 3}, {kHorseUp, kWorkerFrame, 1.5f}}, .leadWait = 1.5f}}},
        {BuildingKind::Barn,
         "music/enter_warehouse.ogg",
         nullptr,
         {},
         std::nullopt,
         LevelEffect{kSails, 0.1f, {15, 40}}},
        {BuildingKind::Inn, "music/enter_inn.ogg"},
        {BuildingKind::Tower, "music/enter_balefire.ogg"},
        {BuildingKind::Wall, "music/enter_wall.ogg"},
    };
    return table;
}

// Gives the endless action of a figure, or null for a still one. Pulsing wins over beats. In the
// stable both horses wait 6 seconds a round (3 + 3, and 1.5 + 3 + 1.5) and play the same frames,
// so their rounds are equally long and the second horse stays 1.5 seconds behind.
Action* figureLoop(const Figure& figure) {
    if (figure.pulses) return repeatForever(sequence(fadeIn(kStoveIn), delay(kStoveHold), fadeOut(kStoveOut)));
    if (figure.beats.empty()) return nullptr;
    std::vector<Action*> round;
    // Inside the repeated sequence, so this pause returns in every round.
    if (figure.leadWait > 0) round.push_back(delay(figure.leadWait));
    for (const FigureBeat& beat : figure.beats) {
        round.push_back(animate(GraphicsUtil::createAnimation(beat.frames, beat.frameSeconds)));
        if (beat.waitAfter > 0) round.push_back(delay(beat.waitAfter));
    }
    Action* loop = repeatForever(sequence(round));
    // The start delay has to stay outside the loop: within it, it would be repeated each round.
    return figure.startDelay > 0 ? sequence(delay(figure.startDelay), loop) : loop;
}

// An explicit first frame wins over the first beat's. With neither, the name is empty.
std::string firstFrameOf(const Figure& figure) {
    if (!figure.firstFrame.empty()) return std::string(figure.firstFrame);
    return figure.beats.empty() ? std::string() : figure.beats.front().frames.nameAt(0);
}

// Callers use the result without a null check, so a plain sprite stands in when none can be made
// from the frame name.
IsometrySprite* spriteOf(const std::string& frame) {
    if (IsometrySprite* sprite = IsometrySprite::createWithSpriteFrameName(frame)) return sprite;
    return create<IsometrySprite>();
}

}  // namespace

// Returns a reference that stays valid. For an unknown kind it is a shared row of defaults, so
// sound and completeSignal may be null and callers must check them; the signal is null for many
// known kinds too.
const BuildingKindRow& kindRow(BuildingKind kind) {
    static const BuildingKindRow none;
    for (const BuildingKindRow& row : kindTable())
        if (row.kind == kind) return row;
    return none;
}

// A kind with a class of its own needs a case here, or it would be built as a plain KindBuilding
// without its overrides. The default branch tests the kind first, so a value cast from a bad
// number gives null.
BaseBuilding* createBuildingOfKind(BuildingKind kind, IsometryNode* isometryNode, CityGroundOtherNode* labelLayer) {
    switch (kind) {
        case BuildingKind::LumberMill: return create<LumberMill>(isometryNode, labelLayer);
        case BuildingKind::Government: return create<Government>(isometryNode, labelLayer);
        case BuildingKind::Office: return create<Office>(isometryNode, labelLayer);
        case BuildingKind::Wall: return routes::createWall(isometryNode, labelLayer);
        default: return isKnownKind(kind) ? create<KindBuilding>(kind, isometryNode, labelLayer) : nullptr;
    }
}

KindBuilding::KindBuilding(BuildingKind kind, IsometryNode* isometryNode, CityGroundOtherNode* labelLayer)
    : BaseBuilding(isometryNode, labelLayer), kind_(kind) {}

// Defined here, where BuildingQueueState is a complete type; the header only declares its name.
KindBuilding::~KindBuilding() = default;

// The picture must be set before the figures are added, because applyScale measures Fitted figures
// against it. figures_ keeps the order of the row.
bool KindBuilding::init() {
    if (!BaseBuilding::init()) return false;
    IsometrySprite* image = spriteOf(getIcon(0));
    addChild(image);
    setBuildingImage(image);
    for (const Figure& figure : row().figures) figures_.emplace_back(addFigure(figure));
    return true;
}

void KindBuilding::applyScale(IsometrySprite& sprite, FigureScale scale) const {
    switch (scale) {
        case FigureScale::Half: sprite.setScale(kFigureScale); break;
        // Cancels the zoom of kFirstZoom: at that zoom the two factors multiply to 1.
        case FigureScale::Shown: sprite.setScale(1 / ground_table::kFirstZoom); break;
        case FigureScale::Fitted: {
            sprite.setScale(kFigureScale);
            const Size own = sprite.contentSize();
            // Dividing by the resolution brings the picture to its reference size. Without a
            // picture the figure's own size is used, which leaves plain half size. For example, a
            // picture 400 wide at resolution 2 counts as 200; a figure 100 wide then gets 0.5 *
            // 200 / 100 = 1.
            const Size picture = buildingImage() ? buildingImage()->contentSize() * (1 / pictureResolution()) : own;
            // An empty sprite has no size to divide by and keeps half size.
            if (own.width > 0 && own.height > 0) {
                sprite.setScaleX(sprite.scaleX() * picture.width / own.width);
                sprite.setScaleY(sprite.scaleY() * picture.height / own.height);
            }
            break;
        }
    }
}

// Makes the sprite, places it in the building's own coordinates and starts its loop. The building
// holds it as a child, and init also keeps it in figures_ so that it can be hidden later.
IsometrySprite* KindBuilding::addFigure(const Figure& figure) {
    IsometrySprite* sprite = spriteOf(firstFrameOf(figure));
    sprite->setPosition(figure.at);
    sprite->setFlipX(figure.mirrored);
    if (figure.additive) sprite->setBlendFunc(kAdditiveBlend);
    applyScale(*sprite, figure.scale);
    addChild(sprite, figure.z);
    if (Action* loop = figureLoop(figure)) sprite->runAction(loop);
    return sprite;
}

// Changes visibility only; the sprites stay in place, ready for the next normal state.
void KindBuilding::showFigures(bool shown) {
    for (const auto& figure : figures_) figure->setVisible(shown);
}

void KindBuilding::toNormalState(const MemBuilding& building) {
    BaseBuilding::toNormalState(building);
    showFigures(true);
}

// Runs after the base class has changed state. A subclass with sprites outside figures_, such as
// Office with its glows, has to hide those itself.
void KindBuilding::toConstructState(const MemBuilding& building) {
    BaseBuilding::toConstructState(building);
    showFigures(false);
}

void KindBuilding::toDestroyState(const MemBuilding& building) {
    BaseBuilding::toDestroyState(building);
    showFigures(false);
}

// Shows an effect at its one or two places. A sprite is created on first use and reused
// afterwards, so going from the small effect to the grand one moves the same sprites instead of
// adding more.
void KindBuilding::runEffect(const LevelEffect& effect) {
    const auto place = [&](Ref<IsometrySprite>& slot, Vec2 at) {
        if (!slot) {
            slot = engine::create<IsometrySprite>();
            addChild(slot);
        }
        // Ends the loop of an earlier effect, which would otherwise run on the same sprite along
        // with the new one.
        slot->stopAllActions();
        if (effect.onPicture && buildingImage()) {
            // Its frames are drawn for the reference picture, at the size that the city shows it.
            slot->setScaleX(buildingImage()->scaleX() * pictureResolution() / kEffectResolution);
            slot->setScaleY(buildingImage()->scaleY() * pictureResolution() / kEffectResolution);
            slot->setPosition(fromImageCorner(at));
        } else {
            // Here the place is in the building's own coordinates, and the scale does not follow
            // the picture.
            slot->setScale(kFigureScale / kEffectResolution);
            slot->setPosition(at);
        }
        slot->runAction(repeatForever(animate(GraphicsUtil::createAnimation(effect.frames, effect.frameSeconds))));
    };
    // A local reference to the base class's sprite. `place` may fill it when it is empty, so it
    // has to be handed back through setEffectSprite.
    Ref<IsometrySprite> first = effectSprite();
    place(first, effect.at);
    setEffectSprite(first);
    if (effect.second) place(secondEffect_, *effect.second);
}

void KindBuilding::initEffect1() {
    if (row().smallEffect) runEffect(*row().smallEffect);
}

// The temple and the barn have only this effect, so they show none until it is called.
void KindBuilding::initEffect2() {
    if (row().grandEffect) runEffect(*row().grandEffect);
}

// A kind without a queue is no failure, so it also returns true, with queueState_ left null.
bool KindBuilding::initQueueState() {
    queueState_ = BuildingQueueState::createFor(kind_);
    if (!queueState_) return true;
    queueState_->setTarget(this);
    if (labelLayer()) {
        // These two kinds ask for the low z; the others pass none.
        const bool low = kind_ == BuildingKind::SchoolField || kind_ == BuildingKind::HongluTemple;
        labelLayer()->addChild(queueState_, low ? std::optional<int>(BuildingQueueState::kLowZ) : std::nullopt);
    }
    queueState_->setPosition(position() + kBadgeOffset);
    return true;
}

// The badge is no child of the building and does not follow it. A building moved to (100, 200)
// puts its badge at (100, 238). queueState_ is null before initQueueState and for kinds without a
// queue.
void KindBuilding::setPosition(Vec2 position) {
    BaseBuilding::setPosition(position);
    if (queueState_) queueState_->setPosition(position + kBadgeOffset);
}

// The badge would otherwise stay behind on the label layer. It goes first, since leaving the
// parent could drop the last reference to this building.
void KindBuilding::removeFromParent(bool cleanup) {
    if (queueState_) queueState_->removeFromParent(cleanup);
    BaseBuilding::removeFromParent(cleanup);
}

// Moves the second woodsman to his spot on the scaled picture, replacing the place and scale that
// init gave him.
void LumberMill::afterScaleBuilding() {
    KindBuilding::afterScaleBuilding();
    IsometrySprite* image = buildingImage();
    // Without a picture or a second figure there is nothing to place.
    if (!image || figures().size() < 2) return;
    IsometrySprite& behind = *figures()[1];
    const float resolution = pictureResolution();
    const Size picture = image->contentSize();
    const Vec2 anchor{image->anchorPoint().x * picture.width, image->anchorPoint().y * picture.height};
    // Reference pixels times resolution give this picture's pixels. At resolution 1, with a
    // picture 200 wide anchored at its bottom middle (100, 0), scaled by 0.5 and standing at the
    // origin, (55, 114) becomes ((55 - 100) * 0.5, 114 * 0.5) = (-22.5, 57).
    const Vec2 place = kBehindMill * resolution;
    behind.setPosition(image->position() +
                       Vec2{(place.x - anchor.x) * image->scaleX(), (place.y - anchor.y) * image->scaleY()});
    const Size own = behind.contentSize();
    if (own.width > 0 && own.height > 0) {
        behind.setScaleX(image->scaleX() * picture.width / resolution / own.width);
        behind.setScaleY(image->scaleY() * picture.height / resolution / own.height);
    }
}

std::optional<SolidDiamond> Government::solidYard() const {
    // The top of the castle's terrace, and of its site's.
    return SolidDiamond{{430, 226}, {268, 134}};
}

std::vector<Vec2> Government::smokeOutline() const {
    return kGovernmentSite;
}

// Replaces the glows instead of adding to them, so a change of level does not leave the three
// small ones beneath the two grand ones. The old sprites are taken off the building before the
// list forgets them.
void Office::addAnimateSprite(std::span<const Glow> glows) {
    for (const auto& glow : glows_) glow->removeFromParent();
    glows_.clear();
    for (const Glow& glow : glows) {
        IsometrySprite* sprite = spriteOf(kShine.nameAt(0));
        addChild(sprite, kShineZ);
        // Halves the place and then shifts it: (102, 57) becomes (51 - 75, 28.5 - 58) = (-24,
        // -29.5).
        sprite->setPosition(glow.at * kFigureScale - kShineOrigin);
        sprite->setScale(kFigureScale);
        sprite->setRotation(glow.degrees);
        sprite->setBlendFunc(kAdditiveBlend);
        // The random delay stands before the loop, not in it, so the glows keep their offsets from
        // one another.
        sprite->runAction(sequence(delay(randomFloat(0, 1)),
                                   repeatForever(animate(GraphicsUtil::createAnimation(kShine, kShineFrame)))));
        glows_.emplace_back(sprite);
    }
    // The effect may be set up while the building is not idle; new glows then start hidden, until
    // toNormalState shows them.
    showGlows(state() == BuildingState::Idle);
}

void Office::showGlows(bool shown) {
    for (const auto& glow : glows_) glow->setVisible(shown);
}

void Office::initEffect1() {
    addAnimateSprite(kOfficeGlowsSmall);
}

void Office::initEffect2() {
    addAnimateSprite(kOfficeGlowsGrand);
}

// Glows are kept apart from figures_, so the base class's showFigures does not reach them.
void Office::toNormalState(const MemBuilding& building) {
    KindBuilding::toNormalState(building);
    showGlows(true);
}

void Office::toConstructState(const MemBuilding& building) {
    KindBuilding::toConstructState(building);
    showGlows(false);
}

void Office::toDestroyState(const MemBuilding& building) {
    KindBuilding::toDestroyState(building);
    showGlows(false);
}
