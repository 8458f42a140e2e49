/*
 * Builds the three kinds of label that stand over map tiles: a city's name plate with flag, a
 * level badge, and the badge for the state of the player's own field. A city label keeps a copy of
 * the city's record, so that changes of flag or display setting can redraw it without the caller.
 * The level badge is fixed once its init has run, while the other two are refilled through
 * prepareShow as often as new data comes. init has to succeed first, since it creates the nodes
 * that prepareShow fills.
 */
#include "features/world/TileLabels.h"

#include <fmt/format.h>

#include "app/events/Alliance.h"
#include "app/events/App.h"
#include "app/settings/Settings.h"
#include "engine/actions/Actions.h"
#include "engine/render/NineSlice.h"
#include "engine/scene/Director.h"
#include "engine/text/TextNode.h"
#include "features/world/MultipleSingleCharSprite.h"
#include "features/world/WorldPictures.h"
#include "ui/widgets/world/WorldUnionFlag.h"

using namespace engine;
using namespace LogicTriggerEvent;

namespace {

constexpr Vec2 kPlateAt{0, -50};
constexpr Rect kPlateMiddle{6, 6, 12, 12};
// Added once to the text's size, so it is the sum of both sides: a text of 100 by 30 gets a plate
// of 112 by 36.
constexpr Size kPlateMargin{12, 6};
constexpr float kNameSize = 24;
constexpr int kFlagZ = 3;
/// The display setting that hides the alliances' flags.
constexpr int kFlagSetting = 3;

struct FlagPlace {
    Vec2 at;
    float scale;
};

FlagPlace flagPlaceOf(const MemWorldCityInfo& city) {
    // The owner is checked before the type, so a barbarian city gets the neutral place whatever
    // its type.
    if (city.uid == world_pictures::kBarbarianUid) return {{0, 0}, 1};
    switch (city.type) {
        case CityType::Player: return {{-125, 43}, 1};
        case CityType::County: return {{-112, 33}, 1};
        case CityType::Shire: return {{-118, 55}, 1};
        case CityType::Province: return {{-184, 113}, 1.5f};
        case CityType::Capital: return {{-178, 152}, 1.5f};
    }
    return {{0, 0}, 1};
}

// Wild level badges
constexpr Size kBadgeSize{29, 36};
constexpr Size kDigitCell{18, 27};

// The swing of a gathering badge.
constexpr Vec2 kBadgeLift{0, 47};
// The point that the badge turns about, as shares of its width and height; it lies off the middle.
// The two offsets below count from the label's centre, before kBadgeLift is added.
constexpr Vec2 kSwingAnchor{0.60655737f, 0.47540984f};
constexpr Vec2 kSwingUp{9.8f, 13.05f};
constexpr Vec2 kSwingDown{0, -13.18f};
constexpr float kSwingUpAngle = -19.84f;
constexpr float kSwingDownAngle = -78.59f;
constexpr int kSwingTag = 0;

}  // namespace

// CityLabel

bool CityLabel::init() {
    if (!GameNode::init()) return false;
    plate_ = create<NineSlice>();
    plate_->setFrameName("common_name_bg.png");
    plate_->setCapInsets(kPlateMiddle);
    plate_->setPosition(kPlateAt);
    addChild(plate_, 0);
    name_ = create<TextNode>("", TextFormat{.fontSize = kNameSize,
                                            .style = FontStyle::Shadow,
                                            .horizontal = HorizontalAlignment::Center,
                                            .vertical = VerticalAlignment::Center});
    name_->setPosition(kPlateAt);
    addChild(name_, 1);
    listen<UnionFlagChanged>([this](int unionId, int flagId) {
        // Ids below 1 mean no alliance. Without the second test, an event with such an id could
        // match a city that has none.
        if (unionId != city_.unionId || unionId < 1) return;
        // The new flag goes into the copy, so that later refreshes keep it.
        city_.unionFlag = flagId;
        refreshUnion();
    });
    listen<DisplaySettingSwitched>([this](int setting, bool on) {
        if (setting == kFlagSetting) hideUnionFlag(on);
    });
    return true;
}

void CityLabel::onEnter() {
    GameNode::onEnter();
    // The event tells only of a switch made while the label exists, so the stored setting is
    // applied here for labels made afterwards.
    if (Settings::kHideFlags.get()) hideUnionFlag(true);
}

std::string CityLabel::plateText(const MemWorldCityInfo& city) {
    // A city without a name in the alliance ABC reads "[ABC] --".
    const std::string name = city.cityName.empty() ? "--" : city.cityName;
    return city.unionId >= 1 ? fmt::format("[{}] {}", city.unionTag, name) : name;
}

Color3 CityLabel::nameColor(const MemWorldCityInfo& city) {
    // System owners come first, so the relation to the player does not colour their cities.
    if (city.uid <= world_pictures::kLastSystemUid) return {236, 210, 108};
    switch (city.flag) {
        case CityRelation::Own: return {106, 198, 225};
        case CityRelation::Allied: return {120, 130, 255};
        case CityRelation::FriendlyAlliance: return {76, 187, 61};
        case CityRelation::Enemy:
        case CityRelation::WarEntered: return {255, 0, 0};
        default: return {232, 208, 203};
    }
}

std::string CityLabel::text() const {
    return std::string(name_->text());
}

void CityLabel::prepareShow(const MemWorldCityInfo& city) {
    city_ = city;
    refreshUserName();
    refreshUnion();
}

void CityLabel::refreshUserName() {
    name_->setText(plateText(city_));
    name_->setColor(nameColor(city_));
    // The size can be read only after the new text is set, or the plate would fit the previous
    // name.
    const Size size = name_->contentSize();
    plate_->setContentSize({size.width + kPlateMargin.width, size.height + kPlateMargin.height});
}

void CityLabel::refreshUnion() {
    if (city_.unionId < 1) {
        if (flag_) flag_->removeFromParent();
        // The pointer is cleared together with the removal, so that a later alliance gets a new
        // flag instead of changes to one outside the scene.
        flag_ = nullptr;
        return;
    }
    if (!flag_) {
        flag_ = create<WorldUnionFlag>();
        if (!flag_) return;
        addChild(flag_, kFlagZ);
    }
    flag_->prepareShow(city_.unionFlag, true);
    // Place and scale are set on each refresh, not only for a new flag, because a new record may
    // bring another city type.
    const FlagPlace place = flagPlaceOf(city_);
    flag_->setPosition(place.at);
    flag_->setScale(place.scale);
}

void CityLabel::hideUnionFlag(bool hidden) {
    if (flag_) flag_->setVisible(!hidden);
}

// WildLevelLabel

WildLevelLabel::WildLevelLabel(TileKind gridKind, int level, bool monster)
    : gridKind_(gridKind), level_(level), monster_(monster) {}

std::string WildLevelLabel::badgeImageName(TileKind gridKind, bool monster) {
    if (monster) return "common_badge_monster_red.png";
    return gridKind == TileKind::City ? "common_badge_red.png" : "common_badge_blue.png";
}

bool WildLevelLabel::init() {
    if (!Sprite::init()) return false;
    setFrameName(badgeImageName(gridKind_, monster_));
    setShaderByName("ShaderPositionTextureColorAlphaTest");
    // The size is taken before scaling and serves both steps: a frame of 58 by 72 is scaled by 0.5
    // to 29 by 36, and the digits, placed in the frame's own units, shrink with it. An empty size
    // would mean a division by zero, so the scale is then left alone.
    const Size size = contentSize();
    if (size.width > 0 && size.height > 0) {
        setScaleX(kBadgeSize.width / size.width);
        setScaleY(kBadgeSize.height / size.height);
    }
    auto* digits = create<MultipleSingleCharSprite>(Director::get().spriteFrames().frame("world_wild_label_digits.png"),
                                                    kDigitCell, '0');
    if (digits) {
        digits->setText(std::to_string(level_));
        digits->setPosition({size.width / 2, size.height / 2});
        addChild(digits);
    }
    return true;
}

// WildStateLabel

bool WildStateLabel::init() {
    if (!Sprite::init()) return false;
    setFrameName("field_tile_gather.png");
    // The label's own picture is fully transparent. It is there for its size, from which the
    // centre for the visible child badge_ is taken.
    setOpacity(0);
    return true;
}

std::string WildStateLabel::getBadgeStateFrame(const MemFieldState& state) {
    // The order is the priority: a field that is gathering shows that even while its battleState
    // is 1.
    if (state.isGather) return "field_tile_gather.png";
    if (state.battleState == 1) return "field_tile_attack.png";
    if (state.stayTroop >= 1) return "field_tile_guards.png";
    return {};
}

void WildStateLabel::prepareShow(const MemFieldState& state) {
    state_ = state;
    const std::string frame = getBadgeStateFrame(state);
    if (frame.empty()) {
        if (badge_) badge_->removeFromParent();
        badge_ = nullptr;
    } else if (!badge_) {
        badge_ = Sprite::withFrameName(frame);
        if (badge_) addChild(badge_);
    } else {
        badge_->setFrameName(frame);
    }
    // This has to follow the choice of badge, since both functions work on badge_. A badge that
    // does not swing also gets its place from stopGatherAction.
    state.isGather ? runGatherAction() : stopGatherAction();
}

void WildStateLabel::runGatherAction() {
    // New states arrive while a badge is swinging. Without this check each of them would set it
    // back to the top and start a second swing.
    if (!badge_ || swinging_) return;
    swinging_ = true;
    const Size size = contentSize();
    const Vec2 centre{size.width / 2, size.height / 2};
    const Vec2 up = centre + kSwingUp + kBadgeLift;
    const Vec2 down = centre + kSwingDown + kBadgeLift;
    badge_->setAnchorPoint(kSwingAnchor);
    badge_->setPosition(up);
    badge_->setRotation(kSwingUpAngle);
    // Down and up take a third of a second, so three swings last one second and the whole cycle
    // 1.8 with the pause. It ends where it began, so the repeat does not jump.
    Action* swing = sequence(spawn(rotateTo(0.13333334f, kSwingDownAngle), moveTo(0.13333334f, down)),
                             spawn(rotateTo(0.2f, kSwingUpAngle), moveTo(0.2f, up)));
    badge_->runAction(repeatForever(sequence(repeat(swing, 3), delay(0.8f))), kSwingTag);
}

void WildStateLabel::stopGatherAction() {
    // Cleared even when the badge is gone, or a badge created later would be taken for a swinging
    // one and stand still.
    swinging_ = false;
    if (!badge_) return;
    const Size size = contentSize();
    badge_->stopAllActions();
    badge_->setAnchorPoint({0.5f, 0.5f});
    badge_->setPosition(Vec2{size.width / 2, size.height / 2} + kBadgeLift);
    badge_->setRotation(0);
}
