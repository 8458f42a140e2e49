/*
 * Builds the black market block of an event: offer rows under a bar of owned goods counts. The
 * list sizes itself from the number of offers and hands each row the event detail before showing
 * it. A row fills its limit, its needs and its target in turn, and its button works when trades
 * are left and the needs are met. Needs and target share one icon widget, which remembers the
 * object it shows so that a tap can open the matching description. A trade is sent as a request,
 * and its callback tells the detail, not the row.
 */
#include "features/events/festival/BlackExchange.h"

#include <algorithm>
#include <string>

#include "data/EquipmentUtil.h"
#include "engine/widgets/ImageView.h"
#include "features/events/components/EventBlockBack.h"
#include "features/events/detail/DetailRequest.h"
#include "features/events/detail/EventFestivalDetails.h"
#include "protocol/Event.h"
#include "routes/Goods.h"
#include "routes/Heroes.h"
#include "ui/GoodsUtil.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"

using namespace engine;

namespace {

constexpr float kIconWidth = 130;
/// Framed pictures stand a little inside the frame.
constexpr float kFramedScale = 0.95f;
// Compared in showDetail with the record's own part field, not with the digit taken from the id.
constexpr int kHorsePart = 6;
/// Equipment ids hold the part in their last digit and the group in their hundreds.
constexpr int kPartDigits = 10;
// An id of 1206 gives part 6 (1206 % 10) and group 12 (1206 / 100); the tens digit plays no role
// in either.
constexpr int kGroupDigits = 100;

// The layout is chosen once, at construction, so a row keeps the number of places it was made with
// even if it is later shown an offer with more needs.
const char* rowLayout(int needCount) {
    switch (needCount) {
        case 1: return "KarthaneUI/game_main_ui_oneyear_event_black_exchange_item.json";
        case 2: return "KarthaneUI/game_main_ui_oneyear_event_black_exchange_item_2.json";
        default: return "KarthaneUI/game_main_ui_oneyear_event_black_exchange_item_3.json";
    }
}

// Bounds the number of holders that bind looks up: 2 stays 2, while 5 becomes 3 because the
// largest layout has no further places.
int holdersFor(int needCount) {
    return std::clamp(needCount, 1, EventComponentBlackExchangeItem::kMostNeedsShown);
}

// The factor that brings a picture to the common width: 260 wide gives 130 / 260 = 0.5. A width of
// zero gives 1, which avoids the division.
float iconScale(const ImageView& icon) {
    const float width = icon.contentSize().width;
    return width > 0 ? kIconWidth / width : 1;
}

}  // namespace

// ---- An object

EventComponentBlackExchangeIcon::EventComponentBlackExchangeIcon()
    : GameWidget("KarthaneUI/game_main_ui_oneyear_event_black_exchange_icon.json") {}

void EventComponentBlackExchangeIcon::bind() {
    icon_ = child<ImageView>("img_good");
    border_ = child<ImageView>("img_equip_side");
    icon_->setTouchEnabled(true);
    icon_->setTapListener([this] { showDetail(); });
    // The border is scaled once, here; showing an object changes its texture and whether it is
    // enabled, but not its scale.
    border_->setScale(iconScale(*border_));
    border_->setEnabled(false);
    clearShown();
}

// Resetting the records is not enough, because showDetail accepts a goods or equipment id of 0.
// The ids are therefore set to -1, which fails each of its tests. Every typed prepareShow calls
// this before storing its own record, so at most one id can pass.
void EventComponentBlackExchangeIcon::clearShown() {
    goods_ = {};
    thing_ = {};
    armour_ = {};
    stuff_ = {};
    goods_.gid = -1;
    thing_.tid = -1;
    armour_.cfgId = -1;
    stuff_.cfgId = -1;
}

// Hands the part of the record that the type selects to the matching overload, which does the
// clearing and drawing. The object's counts are not used here; the row writes them beside the
// icon.
void EventComponentBlackExchangeIcon::prepareShow(const MemBlackObject& object) {
    switch (object.type) {
        case MemBlackObject::Type::Goods: return prepareShow(object.goods);
        case MemBlackObject::Type::Thing: return prepareShow(object.thing);
        case MemBlackObject::Type::Armor: return prepareShow(object.armor);
        case MemBlackObject::Type::Stuff: return prepareShow(object.stuff);
    }
}

void EventComponentBlackExchangeIcon::prepareShow(const MemGood& goods) {
    clearShown();
    goods_ = goods;
    // The icon may have shown equipment or a material before, so the frame has to be switched off
    // again.
    border_->setEnabled(false);
    GoodsUtil::loadGoodsIcon(icon_, goods.gid, true);
    // Measured after the load, since the factor depends on the content size that the widget has at
    // this moment.
    icon_->setScale(iconScale(*icon_));
}

void EventComponentBlackExchangeIcon::prepareShow(const MemThing& thing) {
    clearShown();
    thing_ = thing;
    border_->setEnabled(false);
    GoodsUtil::loadThingIcon(icon_, thing.tid);
    icon_->setScale(iconScale(*icon_));
}

void EventComponentBlackExchangeIcon::prepareShow(const MemUserArmorInfo& armour) {
    clearShown();
    armour_ = armour;
    border_->setEnabled(true);
    border_->loadTexture(EquipmentUtil::getBorderSmallImageByColor(armour.type));
    // The picture is found from the id alone, while the frame above comes from the record's type.
    icon_->loadTexture(
        EquipmentUtil::getEquipmentImageByPartAndGroup(armour.cfgId % kPartDigits, armour.cfgId / kGroupDigits));
    icon_->setScale(iconScale(*icon_) * kFramedScale);
}

void EventComponentBlackExchangeIcon::prepareShow(const MemStuff& stuff) {
    clearShown();
    stuff_ = stuff;
    border_->setEnabled(true);
    border_->loadTexture(EquipmentUtil::getBorderSmallImageByColor(stuff.type));
    icon_->loadTexture(EquipmentUtil::getStuffImageByGroup(stuff.group));
    icon_->setScale(iconScale(*icon_) * kFramedScale);
}

// Scales the whole widget, frame included, on top of the scale that the picture has inside it: an
// own width of 200 shown at 100 gives 0.5. Without a width of its own the widget keeps its present
// scale.
void EventComponentBlackExchangeIcon::setSize(float width) {
    const float own = contentSize().width;
    if (own > 0) setScale(width / own);
}

// Finds the shown object by testing which id is set, so it relies on clearShown having voided the
// others. Goods and equipment count from id 0, materials and things from 1. If nothing has been
// shown yet, no test passes and the tap does nothing.
void EventComponentBlackExchangeIcon::showDetail() {
    // The picture's centre in world coordinates, passed to the introductions as their origin; the
    // horse and equipment details do not take it.
    const Vec2 origin = icon_->convertToWorldSpace(icon_->localBounds().center());
    if (goods_.gid >= 0) return routes::showGoodsIntroductionOf(goods_.gid, origin);
    if (armour_.cfgId >= 0) {
        return armour_.part == kHorsePart ? routes::showHorseDetail(armour_) : routes::showEquipmentDetail(armour_);
    }
    if (stuff_.cfgId >= 1) return routes::showStuffIntroduction(stuff_, origin);
    if (thing_.tid >= 1) {
        routes::showGoodsIntroduction({.name = thing_.name,
                                       .description = thing_.description,
                                       .ownedCount = thing_.count,
                                       .iconId = thing_.tid,
                                       .kind = GoodsIntroduction::kThing},
                                      origin);
    }
}

// ---- An owned count

EventComponentBlackExchangeItemCountPnl::EventComponentBlackExchangeItemCountPnl()
    : GameWidget("KarthaneUI/game_main_ui_oneyear_event_black_exchange_item_count.json") {}

void EventComponentBlackExchangeItemCountPnl::prepareShow(int gid, int count) {
    setImage("img_icon", "KarthaneUI/event_ui/event_ui_small_icon_" + std::to_string(gid) + ".png");
    setCount(count);
}

// A negative count is written as 0.
void EventComponentBlackExchangeItemCountPnl::setCount(int count) {
    setText("lbl_count", StringUtil::formatIntWithComma(std::max(count, 0)));
}

// ---- An offer

EventComponentBlackExchangeItem::EventComponentBlackExchangeItem(int needCount)
    : GameWidget(rowLayout(needCount)), needCount_(holdersFor(needCount)) {}

void EventComponentBlackExchangeItem::bind() {
    target_ = child("img_back/pnl_target");
    child("img_back/pnl_target/lbl_count");
    child("img_back/img_limit_count/lbl_limit_count");
    setShown("img_back/img_limit_count", false);
    // The button stays unusable until prepareShow has checked an offer.
    setUsable("img_back/btn_exchange", false);
    onTap("img_back/btn_exchange", [this] { trade(); });
    for (int i = 0; i < needCount_; ++i) {
        const std::string holder = "img_back/pnl_need/item" + std::to_string(i);
        child(holder + "/lbl_count");
        // Holders are stored in the order of their names, so index i here and the path "item" + i
        // in showNeeds mean the same place.
        needHolders_.push_back(child(holder));
    }
}

void EventComponentBlackExchangeItem::prepareShow(const MemBlackExchange& offer) {
    offer_ = offer;
    // Both checks also draw their part of the row, so they run as separate statements; joined
    // directly by &&, a used-up limit would leave the needs undrawn.
    const bool available = showLimit();
    const bool needsMet = showNeeds();
    showTarget();
    tradable_ = available && needsMet;
    setUsable("img_back/btn_exchange", tradable_);
}

// A limit below 1 means that the offer has no cap, so the label is hidden and trades are
// available. With a limit of 5 and 3 trades made, 2 are left; with 7 made, the difference is held
// at 0 and the offer is closed.
bool EventComponentBlackExchangeItem::showLimit() {
    const bool limited = offer_.limitCount >= 1;
    setShown("img_back/img_limit_count", limited);
    if (!limited) return true;
    const int left = std::max(offer_.limitCount - offer_.exchangeCount, 0);
    setText("img_back/img_limit_count/lbl_limit_count", tr("black_exchange_limit_count", left));
    return left > 0;
}

// Fills the holders from the front and reuses icons from an earlier call. The result comes from
// the full list of needs, so with four needs and three holders an unmet fourth still keeps the
// button off.
bool EventComponentBlackExchangeItem::showNeeds() {
    const std::size_t shown = std::min(offer_.needObjectList.size(), needHolders_.size());
    for (std::size_t i = 0; i < shown; ++i) {
        const MemBlackObject& need = offer_.needObjectList[i];
        Widget* holder = needHolders_[i];
        setText("img_back/pnl_need/item" + std::to_string(i) + "/lbl_count",
                StringUtil::formatIntWithComma(need.count));
        if (i == needIcons_.size()) {
            auto* icon = create<EventComponentBlackExchangeIcon>();
            // Going on without an icon would make the index below run past the end of needIcons_,
            // so the loop stops here.
            if (!icon) break;
            holder->addChild(icon);
            needIcons_.push_back(icon);
        }
        needIcons_[i]->prepareShow(need);
        needIcons_[i]->setSize(holder->contentSize().width);
    }
    // Icons left from an offer with more needs are taken off the screen before their pointers are
    // dropped.
    while (needIcons_.size() > shown) {
        needIcons_.back()->removeFromParent();
        needIcons_.pop_back();
    }
    // Needs beyond the holders are not shown, but they are still needed.
    return std::ranges::all_of(offer_.needObjectList,
                               [](const MemBlackObject& need) { return need.ownerCount >= need.count; });
}

// Draws the first target alone, and hides the whole area when the offer has none. The icon is made
// on first use and kept for later calls. Nothing here affects whether the offer can be traded.
void EventComponentBlackExchangeItem::showTarget() {
    const bool hasTarget = !offer_.targetObjectList.empty();
    target_->setEnabled(hasTarget);
    if (!hasTarget) return;
    const MemBlackObject& target = offer_.targetObjectList.front();
    setText("img_back/pnl_target/lbl_count", StringUtil::formatIntWithComma(target.count));
    if (!targetIcon_) {
        targetIcon_ = create<EventComponentBlackExchangeIcon>();
        if (!targetIcon_) return;
        target_->addChild(targetIcon_);
    }
    targetIcon_->prepareShow(target);
    targetIcon_->setSize(target_->contentSize().width);
}

void EventComponentBlackExchangeItem::trade() {
    // The callback captures nothing and works on the detail it is given, so it does not depend on
    // this row still existing when it runs.
    eventdetail::sendForDetail(detail_, VTProtocol::Event::DoBlackExchangeRequest{.orderId = offer_.orderId},
                               [](EventListDetail& detail) { detail.rowActionDone(); });
}

// ---- The offers

EventComponentBlackExchangeList::EventComponentBlackExchangeList()
    : GameWidget("KarthaneUI/game_main_ui_oneyear_event_black_exchange_pnl.json") {}

void EventComponentBlackExchangeList::bind() {
    eventblocks::addBack(*this);
    top_ = child("img_top");
    content_ = child("pnl_content");
    countBar_ = child("pnl_count");
}

void EventComponentBlackExchangeList::prepareShow(const std::vector<MemBlackExchange>& offers) {
    offers_ = offers;
    const float rowsHeight = kRowHeight * static_cast<float>(offers_.size());
    // Three offers need 3 * 188 = 564 for the rows, plus the height of the top image and 60 for
    // the count bar. Positions are measured from the bottom: rows at 0, the bar above them, the
    // top image at the full height.
    const float height = rowsHeight + top_->contentSize().height + kCountRoom;
    setContentSize({contentSize().width, height});
    content_->setContentSize({content_->contentSize().width, rowsHeight});
    top_->setPositionY(height);
    countBar_->setPositionY(rowsHeight);
    content_->setPositionY(0);
    refreshNeedObjCount();

    for (const MemBlackExchange& offer : offers_) {
        auto* row = create<EventComponentBlackExchangeItem>(static_cast<int>(offer.needObjectList.size()));
        if (!row) continue;
        // The row needs the detail for its trade request, so it is set before the row can be seen
        // or tapped.
        row->setDetail(detail_);
        row->prepareShow(offer);
        content_->addChild(row);
        rows_.push_back(row);
    }
    eventblocks::placeFromTop(rows_, kRowHeight);
    eventblocks::resizeBack(*this, contentSize());
}

void EventComponentBlackExchangeList::refreshNeedObjCount() {
    if (offers_.empty()) return;
    for (auto* panel : countPanels_) panel->removeFromParent();
    countPanels_.clear();
    std::set<int> seen;
    for (const MemBlackExchange& offer : offers_) {
        for (const MemBlackObject& need : offer.needObjectList) {
            // Needs that are not goods get no panel. The set lets each goods id through once, so
            // goods that several offers take are counted in one panel, with the owned count of the
            // first need that names them.
            if (need.type != MemBlackObject::Type::Goods || !seen.insert(need.goods.gid).second) continue;
            auto* panel = create<EventComponentBlackExchangeItemCountPnl>();
            if (!panel) continue;
            panel->prepareShow(need.goods.gid, need.ownerCount);
            // The panels already placed give the position: 0, 160, 320 and so on. One that could
            // not be made leaves no gap.
            panel->setPositionX(kCountSpacing * static_cast<float>(countPanels_.size()));
            countBar_->addChild(panel);
            countPanels_.push_back(panel);
        }
    }
}
