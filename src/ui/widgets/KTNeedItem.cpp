/*
 * Shows one need as a name, a needed and an owned amount, with a verdict. Counted needs pass
 * through prepare, which compares numbers, while worded ones bring their own verdict; both end in
 * showVerdict. Timers and the NeedsChanged event read the stock again, and need_ tells whether the
 * row has a number to compare.
 */
#include "ui/widgets/KTNeedItem.h"

#include <algorithm>

#include "app/events/City.h"
#include "data/stores/CityStore.h"
#include "engine/actions/Actions.h"
#include "routes/CityAdmin.h"
#include "ui/ResourceUtil.h"
#include "util/Saturate.h"
#include "util/StringUtil.h"

using namespace engine;

namespace {

constexpr float kFirstRereadSeconds = 1;
constexpr float kRereadSeconds = 10;
constexpr float kPulseSeconds = 0.5f;
constexpr float kPulseScale = 0.8f;

/// Nothing for the kinds that are not counted in the city's stock.
std::optional<int> stockOf(NeedKind kind) {
    const MemCityResource& city = cityStore().cityResource;
    switch (kind) {
        case NeedKind::Gold: return saturatedInt(city.gold);
        case NeedKind::Food: return saturatedInt(city.food);
        case NeedKind::Wood: return saturatedInt(city.wood);
        case NeedKind::Stone: return saturatedInt(city.rock);
        case NeedKind::Iron: return saturatedInt(city.iron);
        case NeedKind::People: return city.people;
        case NeedKind::FreePeople:
            // Doubles keep the subtraction from overflowing an int. 100 people with 30 building
            // and 50 working leave 20; the result can be negative.
            return saturatedInt(static_cast<double>(city.people) - city.peopleBuilding - city.peopleWorking);
        default: return std::nullopt;
    }
}

bool countsPeople(NeedKind kind) {
    return kind == NeedKind::People || kind == NeedKind::FreePeople;
}

}  // namespace

void KTNeedItem::bind() {
    shading_ = child("img_back");
    shortcut_ = child("pnl_lackRes");
    shortcutIcon_ = child("pnl_lackRes/img_addRes");
    onTap("pnl_lackRes", [this] { openShortcut(); });
    listen<LogicTriggerEvent::NeedsChanged>([this] { refresh(); });
}

void KTNeedItem::onEnter() {
    GameWidget::onEnter();
    schedule("reread", kRereadSeconds, [this](float) { refresh(); });
    // Entering the stage again must not stack a second pulse on the first.
    shortcutIcon_->stopAllActions();
    shortcutIcon_->runAction(repeatForever(sequence(scaleTo(kPulseSeconds, kPulseScale), scaleTo(kPulseSeconds, 1))));
}

void KTNeedItem::refresh(const MemKTNeedItem& need) {
    // Goes first because it clears need_ and own_, which the next lines set.
    refresh(MemKTNeedItem2{.name = need.name, .kind = need.kind});
    need_ = need.need;
    prepare(need.own);
    // The first fill replaces need.own with the stock at once; later fills show need.own until the
    // next reread.
    if (!std::exchange(filledBefore_, true)) refresh();
    scheduleOnce("first reread", kFirstRereadSeconds, [this](float) { refresh(); });
}

void KTNeedItem::refresh(const MemKTNeedItem2& need) {
    kind_ = need.kind;
    met_ = need.met;
    need_.reset();
    own_ = 0;
    const std::string icon = ResourceUtil::getResourceNeedIcon(kind_);
    setImage("img_need_icon", icon);
    setShown("img_need_icon", !icon.empty());
    setText("lbl_need_name", need.name);
    setText("lbl_need", need.needText);
    setText("lbl_own", need.ownText);
    showVerdict();
}

void KTNeedItem::refresh() {
    // Worded rows have no need_ and stay as they are; kinds without a stock are compared with the
    // last own_ again.
    if (need_) prepare(stockOf(kind_).value_or(own_));
}

void KTNeedItem::setNeed(int need) {
    need_ = need;
    refresh();
}

void KTNeedItem::setAlwaysOk(bool alwaysOk) {
    alwaysOk_ = alwaysOk;
    showVerdict();
}

void KTNeedItem::showBackImage(bool show) {
    shading_->setVisible(show);
}

int KTNeedItem::getLackNumber() const {
    // Needing 500 and owning 200 gives 300, and owning 700 gives -200. Negative people count as 0,
    // but a negative resource adds to the lack. Worded rows give 0.
    return saturatedInt(static_cast<double>(need_.value_or(0)) - (countsPeople(kind_) ? std::max(own_, 0) : own_));
}

void KTNeedItem::prepare(int own) {
    own_ = own;
    const int shown = std::max(own, 0);
    met_ = shown >= *need_;
    setText("lbl_need", StringUtil::formatIntWithComma(*need_));
    setText("lbl_own", StringUtil::formatIntWithComma(shown));
    showVerdict();
}

void KTNeedItem::showVerdict() {
    setTextColor("lbl_own", isMet() ? kWhite : kRed);
    setImage("img_valid_icon",
             isMet() ? "KarthaneUI/common_ui/common_icon_valid.png" : "KarthaneUI/common_ui/common_icon_invalid.png");
    const bool offersMore = !isMet() && stockOf(kind_).has_value();
    shortcut_->setVisible(offersMore);
    shortcut_->setTouchEnabled(offersMore);
}

void KTNeedItem::openShortcut() const {
    // The cast relies on both enums giving the resources the same values.
    if (countsPeople(kind_))
        routes::showAddPopulation();
    else
        routes::showCityResource(static_cast<ResourceType>(kind_));
}
