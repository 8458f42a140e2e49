/*
 * Runs the small state badges over city buildings, with createFor picking the subclass for a kind.
 * The base init builds the back, the icon and their container and starts the polling timer;
 * subclass inits call it first, since they add to or change those parts. On each tick, update
 * copies the player's setting, looks up the target's record, hides the badge unless the building
 * is idle, and otherwise calls show and then the subclass's refresh. Refresh reads the city's
 * shared building states, chooses between the normal, progress and dozing looks, and may hide the
 * badge again, so its verdict comes last.
 */
#include "features/city/buildings/BuildingQueueState.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "app/Subscriber.h"
#include "app/settings/Settings.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/text/AtlasTextNode.h"
#include "features/city/buildings/BaseBuilding.h"
#include "handlers/asks/City.h"
#include "protocol/Hotel.h"
#include "ui/GraphicsUtil.h"
#include "util/ServerClock.h"

using namespace engine;

namespace {

constexpr std::string_view kBackFrame = "building_queue_state_back.png";
constexpr float kIconY = 7;
constexpr float kOfficeIconY = 1;
// Applies only to what is inside container_: the icon's y of 7 ends up 3.5 above the badge's
// origin and the count's -16 ends up 8 below, while clips added to the badge itself are not
// halved.
constexpr float kContainerScale = 0.5f;
constexpr int kPartZ = 2;
constexpr int kClipZ = 3;

/// In the sheet of the badge's back and icons, so that a whole badge is one batch.
constexpr std::string_view kCountDigits = "city_barrack_label_digits.png";
constexpr Size kCountCell{14, 24};
// In ASCII '/' comes right before '0', so a sheet starting here needs just eleven cells, '/' and
// then '0' to '9', to write a text such as 3/5.
constexpr char32_t kFirstCountChar = '/';
constexpr Vec2 kCountAt{0, -16};

struct Clip {
    std::string_view json;
    std::string_view atlas;
    float y;
};
constexpr Clip kIdleClip{"Animation/zz.json", "Animation/zz.atlas", -20};
constexpr Clip kBusyClip{"Animation/tubiao.json", "Animation/tubiao.atlas", 10};
constexpr Clip kHealClip{"Animation/heal.json", "Animation/heal.atlas", -20};

/// The barracks shows what it trains: one icon for each of the twelve kinds of soldier.
constexpr FrameSeries kBarrackIcons{"building_state_barrack_icon_{}.png", 12};
constexpr std::string_view kCollegeIcon = "building_state_college_icon_big.png";
constexpr std::string_view kMarketIcon = "building_state_market_icon_big.png";
constexpr std::string_view kSchoolIcon = "building_state_school_icon_big.png";
constexpr std::string_view kEscapeIcon = "building_state_school_escape_icon_big.png";
constexpr std::string_view kEmbassyIcon = "building_state_embassy_icon_big.png";
constexpr std::string_view kOfficeIcon = "building_state_office_icon_big.png";
constexpr std::string_view kHotelIcon = "building_state_hotel_icon_big.png";
constexpr std::string_view kStableIcon = "building_state_stable_icon_big.png";

SkeletonNode* clip(const Clip& clip) {
    auto* node = create<SkeletonNode>(clip.json, clip.atlas, 1.f);
    node->setSkin("default");
    node->setAnimation(0, "animation", true);
    node->setPositionY(clip.y);
    return node;
}

double now() {
    return ServerClock::getInstance().getCurrentTimeSeconds();
}

int levelOfFirst(BuildingKind kind) {
    const MemBuilding* building = cityStore().getFirstBuildingInCity(kind);
    return building ? building->level : 0;
}

}  // namespace

BuildingQueueState* BuildingQueueState::createFor(BuildingKind kind) {
    switch (kind) {
        case BuildingKind::Barrack: return create<BarrackQueueState>();
        case BuildingKind::College: return create<CollegeQueueState>();
        case BuildingKind::Market: return create<MarketQueueState>();
        case BuildingKind::SchoolField: return create<SchoolQueueState>();
        case BuildingKind::HongluTemple: return create<EmbassyQueueState>();
        case BuildingKind::Office: return create<OfficeQueueState>();
        case BuildingKind::Hotel: return create<HotelQueueState>();
        case BuildingKind::Stable: return create<StableQueueState>();
        default: return nullptr;
    }
}

BuildingQueueState::BuildingQueueState(std::string_view normalIcon) : normalIcon_(normalIcon) {}
BuildingQueueState::~BuildingQueueState() = default;

bool BuildingQueueState::init() {
    back_ = Sprite::withFrameName(kBackFrame);
    // An empty sprite stands in when the frame is missing, so back_ is set in either case and
    // subclasses can change its visibility unchecked.
    if (!back_) back_ = create<Sprite>();
    icon_ = create<Sprite>();
    icon_->setPositionY(kIconY);
    container_ = create<Node>();
    container_->setScale(kContainerScale);
    container_->addChild(back_);
    container_->addChild(icon_, kPartZ);
    addChild(container_);
    schedule("update", kRefreshSeconds, [this](float dt) { update(dt); });
    // A new badge shows its state at once.
    scheduleOnce("first", 0, [this](float dt) { update(dt); });
    hide();
    return true;
}

void BuildingQueueState::setIcon(std::string_view frame) {
    if (SpriteFrame* shown = Director::get().spriteFrames().frame(frame)) icon_->setFrame(shown);
}

void BuildingQueueState::toNormalState() {
    if (!normalIcon_.empty()) setIcon(normalIcon_);
}

void BuildingQueueState::addCountLabel() {
    count_ = create<AtlasTextNode>();
    count_->setSheet(Director::get().spriteFrames().frame(kCountDigits), kCountCell, kFirstCountChar, kCountDigits);
    count_->setAnchorPoint({0.5f, 0.5f});
    count_->setPosition(kCountAt);
    container_->addChild(count_, kPartZ);
}

void BuildingQueueState::addIdleAnimation() {
    idle_ = clip(kIdleClip);
    // Added to the badge itself, not to container_, because showFree hides the container while
    // this clip has to stay visible.
    addChild(idle_);
}

void BuildingQueueState::addBusyAnimation() {
    busy_ = clip(kBusyClip);
    // Inside the container, so showFree hides it along with the icon and no separate call is
    // needed.
    container_->addChild(busy_, kClipZ);
}

void BuildingQueueState::showCount(int count, int limit) {
    if (count_) count_->setText(fmt::format("{}/{}", count, limit));
}

void BuildingQueueState::showNumber(int number) {
    if (count_) count_->setText(std::to_string(number));
}

void BuildingQueueState::show() {
    setVisible(!settingClosed_);
}

void BuildingQueueState::hide() {
    setVisible(false);
}

void BuildingQueueState::showFree() {
    // Container and clip are switched as opposites, and isFree reads both back; a badge with no
    // clip never counts as free.
    container_->setVisible(false);
    if (idle_) idle_->setVisible(true);
}

void BuildingQueueState::hideFree() {
    container_->setVisible(true);
    if (idle_) idle_->setVisible(false);
}

bool BuildingQueueState::isFree() const {
    return !container_->isVisible() && idle_ && idle_->isVisible();
}

void BuildingQueueState::setTarget(BaseBuilding* building) {
    target_ = building;
    // The raw pointer is handed out through target(), which asks this watch first, so the two must
    // change together.
    targetWatch_ = building ? building->lifetime().watch() : Lifetime::Watch();
}

const MemBuilding* BuildingQueueState::building() const {
    return target() ? cityStore().getBuilding(target()->buildingId()) : nullptr;
}

const MemBuildingState* BuildingQueueState::states() const {
    return target() ? &cityStore().buildingStateInfo : nullptr;
}

void BuildingQueueState::update(float /*dt*/) {
    setSettingClose(Settings::kHideBuildingStates.get());
    const MemBuilding* record = building();
    if (!record) return;
    if (record->state != BuildingState::Idle) return hide();
    // Shown before refresh, so that a refresh with nothing to tell can still hide the badge; the
    // other order would undo that.
    show();
    refresh();
}

// ---- Barracks

bool BarrackQueueState::init() {
    if (!BuildingQueueState::init()) return false;
    addCountLabel();
    addIdleAnimation();
    addBusyAnimation();
    hideFree();
    return true;
}

void BarrackQueueState::refresh() {
    const MemBuildingState* city = states();
    const MemBuilding* record = building();
    if (!city || !record) return toNormalState();
    // Queues are matched to barracks by map position, so several barracks each find their own. An
    // entry past its end counts as idle: with an end time of 1000, the progress look lasts through
    // 1000.0 and is over at 1000.1.
    const auto training = std::ranges::find(city->soldierQueue, record->xy(), &MemBuilingStateBarrack::xy);
    if (training == city->soldierQueue.end() || now() > static_cast<double>(training->state_endtime))
        return toNormalState();
    soldierType_ = training->sid;
    toProgressState();
    showCount(training->queueCount, training->queueLimit);
}

void BarrackQueueState::toProgressState() {
    hideFree();
    // Types count from 1 and the series from 0, so type 12 takes index 11; a type outside 1 to 12
    // keeps the icon shown before.
    if (soldierType_ >= 1 && soldierType_ <= kBarrackIcons.count) setIcon(kBarrackIcons.nameAt(soldierType_ - 1));
}

// ---- College

CollegeQueueState::CollegeQueueState() : BuildingQueueState(kCollegeIcon) {}

bool CollegeQueueState::init() {
    if (!BuildingQueueState::init()) return false;
    addIdleAnimation();
    addBusyAnimation();
    hideFree();
    return true;
}

void CollegeQueueState::refresh() {
    const MemBuildingState* city = states();
    if (!city) return toNormalState();
    showFree();
    const MemBuildingStateCollege& research = city->upgradingTechnic;
    // A tid of 0 means no research, whatever end time stands beside it.
    if (research.tid != 0 && now() <= static_cast<double>(research.state_endtime)) {
        hideFree();
        toProgressState();
    } else {
        toNormalState();
    }
}

// ---- Market

MarketQueueState::MarketQueueState() : BuildingQueueState(kMarketIcon) {}

bool MarketQueueState::init() {
    if (!BuildingQueueState::init()) return false;
    addCountLabel();
    return true;
}

void MarketQueueState::refresh() {
    const MemBuildingState* city = states();
    const MemBuilding* record = building();
    toNormalState();
    if (!city || !record) return hide();
    // The market's level is the limit: two offers at level 5 read 2/5. With no offers, showWhen
    // hides the whole badge.
    showCount(city->market.myCount, record->level);
    showWhen(city->market.myCount != 0);
}

// ---- Military school

bool SchoolQueueState::init() {
    if (!BuildingQueueState::init()) return false;
    addCountLabel();
    heal_ = clip(kHealClip);
    addChild(heal_);
    return true;
}

void SchoolQueueState::refresh() {
    const MemBuildingState* city = states();
    if (!city) {
        toNormalState();
        return hide();
    }
    // Kept in members because toNormalState reads them; the counts and both flags must be set
    // before it is called below.
    wounded_ = city->woundedNum;
    escaped_ = city->escapedNum;
    // The wounded come first; the fled are counted only when there are none.
    escape_ = wounded_ < 1 && escaped_ >= 1;
    if (wounded_ >= 1 || escaped_ >= 1)
        showNumber(escape_ ? escaped_ : wounded_);
    else
        count_->setVisible(false);
    healing_ = city->woundedQueueNum > 0;
    toNormalState();
    // Care alone keeps the badge up: with nobody wounded or fled and a queue of 5, the healing
    // clip still shows.
    showWhen(wounded_ >= 1 || escaped_ >= 1 || city->woundedQueueNum >= 1);
}

void SchoolQueueState::toNormalState() {
    setIcon(escape_ ? kEscapeIcon : kSchoolIcon);
    heal_->setVisible(healing_);
    // While care goes on the clip stands in for the badge, unless there are wounded still waiting.
    const bool badge = !healing_ || wounded_ >= 1;
    icon_->setVisible(badge);
    back_->setVisible(badge);
    // With care going on, no wounded and 4 fled, the clip shows alone; with 2 wounded it shows
    // together with the badge and its 2; without care or wounded, 4 fled show the escape icon and
    // a 4.
    count_->setVisible(healing_ ? wounded_ >= 1 : wounded_ >= 1 || escaped_ >= 1);
}

// ---- Embassy

EmbassyQueueState::EmbassyQueueState() : BuildingQueueState(kEmbassyIcon) {}

bool EmbassyQueueState::init() {
    if (!BuildingQueueState::init()) return false;
    addCountLabel();
    return true;
}

void EmbassyQueueState::refresh() {
    const MemBuildingState* city = states();
    const MemBuilding* record = building();
    toNormalState();
    if (!city || !record) return hide();
    const int troops = city->unionTroop.troopNum;
    count_->setVisible(troops >= 1);
    if (troops >= 1) showCount(troops, record->level);
    showWhen(troops != 0);
}

// ---- Recruit hall

OfficeQueueState::OfficeQueueState() : BuildingQueueState(kOfficeIcon) {}

bool OfficeQueueState::init() {
    if (!BuildingQueueState::init()) return false;
    // Must follow the base init, which creates the icon and sets its y to 7.
    icon_->setPositionY(kOfficeIconY);
    return true;
}

void OfficeQueueState::refresh() {
    const MemBuildingState* city = states();
    toNormalState();
    showWhen(city && city->captiveHeroCount != 0);
}

// ---- Hotel

HotelQueueState::HotelQueueState() : BuildingQueueState(kHotelIcon) {}

bool HotelQueueState::init() {
    if (!BuildingQueueState::init()) return false;
    // Nothing shows the back again, so this badge is the bare icon.
    back_->setVisible(false);
    return true;
}

void HotelQueueState::refresh() {
    const MemBuildingState* city = states();
    toNormalState();
    if (!city) return hide();
    // Judged by the city's first hotel, not by the target's own record.
    const bool starred = levelOfFirst(BuildingKind::Hotel) >= kStarHeroLevel;
    // The last star hero has gone: the server names the next one.
    if (city->starHeroNextTime > 0 && city->starHeroNextTime < static_cast<int>(now())) {
        // The time must be set and fully past: now() is cut to whole seconds, so a time of 1000
        // counts as gone from 1001 on. It is forgotten at every hotel level, but only a hotel of
        // level 5 or more asks for the next.
        asks::forgetStarHeroNextTime();
        if (starred) sendRequest(VTProtocol::Hotel::GetStarHeroRequest{.cityId = cityStore().getCurrentCityId()});
    }
    showWhen(city->starHeroAppears >= 1 && starred);
}

// ---- Stable

bool StableQueueState::init() {
    if (!BuildingQueueState::init()) return false;
    addIdleAnimation();
    hideFree();
    return true;
}

void StableQueueState::toProgressState() {
    hideFree();
    setIcon(kStableIcon);
}

void StableQueueState::refresh() {
    const MemBuildingState* city = states();
    if (!city || playerStore().horseUI < 1 || levelOfFirst(BuildingKind::Stable) < kHorseLevel) return hide();
    show();
    // Any nonzero end time counts as training; unlike in the barracks and the college, it is not
    // compared with now().
    if (city->trainHorseEndtime != 0)
        toProgressState();
    else
        toNormalState();
}
