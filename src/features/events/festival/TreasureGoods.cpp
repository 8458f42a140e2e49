/*
 * Builds the goods rows of the festival events and the buttons that open a treasure. A goods' gid
 * is mapped to a kind, and that kind decides both how a row's button looks in prepareShow and what
 * a tap does in onButtonClicked. showRows lays out and reuses the rows for the plain list and for
 * the mid-autumn list, which adds a strip with treasure and key counts below them. Beer exchanges
 * and treasure openings are sent through the detail dialog, so setDetail has to come before the
 * rows are shown. Purchases are sent by the row itself.
 */
#include "features/events/festival/TreasureGoods.h"

#include "data/OneYearEventDataManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "features/events/components/EventBlockBack.h"
#include "features/events/detail/DetailRequest.h"
#include "features/events/detail/EventFestivalDetails.h"
#include "features/events/festival/TreasureExchangeDialog.h"
#include "protocol/Event.h"
#include "protocol/Goods.h"
#include "protocol/Shop.h"
#include "routes/Chat.h"
#include "ui/GoodsUtil.h"
#include "ui/ViewController.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"

using namespace engine;

namespace {

constexpr const char* kButton = "img_back/btn_exchange";
// The cost's back, icon, count and title all lie under this panel, so hiding it hides them
// together.
constexpr const char* kCost = "img_back/btn_exchange/pnl_content";
constexpr const char* kCostBack = "img_back/btn_exchange/pnl_content/img_cost_back";
constexpr const char* kCostIcon = "img_back/btn_exchange/pnl_content/img_cost_back/img_cost_icon";
constexpr const char* kCostCount = "img_back/btn_exchange/pnl_content/lbl_cost_count";
constexpr const char* kCostTitle = "img_back/btn_exchange/pnl_content/lbl_title";
constexpr float kCostCountX = 99;

constexpr const char* kMoney = "KarthaneUI/common_ui/common_icon_buy_now.png";
constexpr const char* kBeer = "KarthaneUI/event_ui/event_ui_one_year_beer_icon.png";
constexpr const char* kGreenButton = "KarthaneUI/common_ui/common_ui_button_scale9_green.png";
constexpr const char* kOrangeButton = "KarthaneUI/common_ui/common_ui_button_scale9_orange.png";
constexpr const char* kBlueButton = "KarthaneUI/common_ui/common_ui_button_scale9_blue.png";
// Given to the button when the title label inside the cost panel carries the words instead.
constexpr const char* kNoTitle = " ";

constexpr int kTreasure = 507;
constexpr int kKey = 508;
constexpr int kTreasureCity = 1;
constexpr int kBuyOne = 1;
constexpr int kBuyType = 1;

enum class Kind { FirstPacket, Packet, Flowers, BeerLetter, Ticket, Treasure, Map, Other };

// prepareShow and onButtonClicked both switch on this, so a gid moved to another kind changes look
// and action together. 302 stands apart from 303 and 304 because its row offers a purchase when
// the player has none.
Kind kindOf(int gid) {
    switch (gid) {
        case 302: return Kind::FirstPacket;
        case 303:
        case 304: return Kind::Packet;
        case 402:
        case 403:
        case 404: return Kind::Flowers;
        case 501:
        case 505:
        case 526: return Kind::BeerLetter;
        case 506: return Kind::Ticket;
        case 507:
        case 508: return Kind::Treasure;
        case 517:
        case 518: return Kind::Map;
        default: return Kind::Other;
    }
}

/// The beer exchange that a goods' button sends; 0 for none.
int beerExchangeOf(int gid) {
    // The result goes out unchanged as the request's exchangeType. With 0 the test in
    // onButtonClicked fails and nothing is sent.
    switch (gid) {
        case 501: return 1;
        case 506: return 2;
        case 526: return 3;
        default: return 0;
    }
}

// Called for the letter and ticket kinds only, so the default serves 506. The text takes the
// formatted beer amount as its argument.
const char* letterDescription(int gid) {
    switch (gid) {
        case 501: return "event_oneyear_good_des_n";
        case 505: return "event_oneyear_good_des_r";
        case 526: return "event_oneyear_good_des_d";
        default: return "event_oneyear_good_des_ticket";
    }
}

/// Uses a treasure, with its key; the detail that shows the button hears the reply, and the treasure page asks for its
/// goods again.
void openTreasure(const Owner<EventBaseDetailDialog>& detail) {
    // Only the treasure's gid is sent; the key is not named in the request.
    eventdetail::sendForDetail(detail, VTProtocol::Goods::UseGoodsRequest{.gid = kTreasure, .cityId = kTreasureCity},
                               [](EventBaseDetailDialog& detail) {
                                   // The detail is known here only by its base type. The cast
                                   // picks out the treasure page, and for another kind of detail
                                   // this callback does nothing.
                                   if (auto* page = dynamic_cast<EventDetailTreasureDialog*>(&detail))
                                       page->refreshAll();
                               });
}

/// How much beer a letter or the ticket takes, as the festival's list last said.
int beerCostOf(int gid) {
    const auto& festival = OneYearEventDataManager::getInstance();
    // The ticket has a cost of its own, while all letters share one.
    return gid == 506 ? festival.getBeerExchangeTicketCount() : festival.getLetterNeedBeer();
}

}  // namespace

// ---- A row

EventComponentTreasureGoodItem::EventComponentTreasureGoodItem()
    : GameWidget("KarthaneUI/game_main_ui_oneyear_event_letter_exchange_item.json") {}

void EventComponentTreasureGoodItem::bind() {
    for (const char* part : {kCostBack, kCostIcon, kCostCount, kCostTitle}) child(part);
    // Hidden until prepareShow knows the goods; showCost brings it back for the kinds that display
    // a price.
    setShown(kCost, false);
    setText(kButton, kNoTitle);
    onTap(kButton, [this] { onButtonClicked(); });
}

// Runs again on the same row when showRows reuses it for other goods. The name, count, icon and
// button state are therefore set anew before the switch, which then changes only what the kind
// needs. The three records are kept for the tap.
void EventComponentTreasureGoodItem::prepareShow(const MemGood& cost, const MemGood& target, const MemShopInfo& offer) {
    cost_ = cost;
    target_ = target;
    offer_ = offer;
    setText("img_back/lbl_name", target.name);
    setText("img_back/img_count_back/lbl_count", StringUtil::formatIntWithComma(target.count));
    if (auto* count = find<Widget>(kCostCount)) count->setPositionX(kCostCountX);
    setShown(kCostBack, true);
    if (auto* icon = find<ImageView>("img_back/img_icon")) GoodsUtil::loadGoodsIcon(icon, target.gid, true);
    setImage(kCostIcon, kMoney);
    // Undoes the disabled state that an earlier goods may have left, since most branches below do
    // not set it themselves.
    setUsable(kButton, true);

    const bool owned = target.count > 0;
    // A copy, because letters and the ticket replace it with a text that names their cost, and
    // unknown goods clear it.
    std::string description = target.description;
    switch (kindOf(target.gid)) {
        case Kind::FirstPacket:
            // The same test on the count is made in onButtonClicked: with one or more the tap
            // shares the packet, with none it buys one.
            if (owned) {
                showUse(true);
            } else {
                showBuy();
            }
            break;
        // No price is shown for these; with none owned the button is set unusable.
        case Kind::Packet: showUse(owned); break;
        case Kind::Flowers:
            setShown(kCost, false);
            setText(kButton, tr("mail_report_btn_share"));
            if (auto* button = find<Button>(kButton)) button->loadTextureNormal(kOrangeButton);
            setUsable(kButton, owned);
            break;
        case Kind::BeerLetter:
        case Kind::Ticket: {
            // Read once so that the button and the description show the same number: a cost of
            // 1200 appears in both as formatted by the same call.
            const int beer = beerCostOf(target.gid);
            showCost(kBeer, beer, tr("exchange_ui_txt_doexchange"), kBlueButton);
            description = tr(letterDescription(target.gid), StringUtil::formatIntWithComma(beer));
            break;
        }
        case Kind::Treasure: showBuy(); break;
        // No price on the button, as the total depends on the quantity chosen in the dialog that
        // the tap opens.
        case Kind::Map:
            setShown(kCost, false);
            setText(kButton, tr("exchange_ui_txt_doexchange"));
            if (auto* button = find<Button>(kButton)) button->loadTextureNormal(kGreenButton);
            break;
        // The row still shows name, count and icon, but a tap does nothing for this kind.
        case Kind::Other: description.clear(); break;
    }
    setText("img_back/lbl_des", description);
}

void EventComponentTreasureGoodItem::showBuy() {
    showCost(kMoney, offer_.price, tr("goods_btn_buy"), kGreenButton);
}

void EventComponentTreasureGoodItem::showUse(bool usable) {
    setShown(kCost, false);
    setText(kButton, tr("goods_btn_use"));
    if (usable) {
        if (auto* button = find<Button>(kButton)) button->loadTextureNormal(kOrangeButton);
    }
    setUsable(kButton, usable);
}

// Shared by the gold and beer looks. The button's own title is blanked, since the words come from
// the label in the panel, next to the icon and the amount.
void EventComponentTreasureGoodItem::showCost(std::string_view icon, int amount, std::string_view title,
                                              std::string_view texture) {
    setText(kButton, kNoTitle);
    setShown(kCost, true);
    setImage(kCostIcon, icon);
    setText(kCostCount, StringUtil::formatIntWithComma(amount));
    setText(kCostTitle, title);
    if (auto* button = find<Button>(kButton)) button->loadTextureNormal(texture);
}

void EventComponentTreasureGoodItem::buy() {
    // The reply callback is empty, so the count on the row stays as it was until prepareShow runs
    // again with new goods.
    request(VTProtocol::Shop::BuyGoodsRequest{.id = offer_.id, .count = kBuyOne, .buyType = kBuyType}, [] {},
            {.hold = &buying_});
}

void EventComponentTreasureGoodItem::onButtonClicked() {
    switch (kindOf(target_.gid)) {
        case Kind::FirstPacket:
        case Kind::Packet:
            if (target_.count > 0) return routes::showSharePacket(target_);
            return buy();
        case Kind::Flowers: return routes::showSendFlowers(target_);
        case Kind::Treasure: return buy();
        case Kind::BeerLetter:
        case Kind::Ticket:
            if (const int exchange = beerExchangeOf(target_.gid)) {
                // The callback captures nothing of the row and works on the detail it is handed,
                // so a row removed by showRows in the meantime is not touched.
                eventdetail::sendForDetail(detail_, VTProtocol::Goods::BeerExchangeRequest{.exchangeType = exchange},
                                           [](EventBaseDetailDialog& detail) {
                                               if (auto* page = dynamic_cast<EventDetailBeerDialog*>(&detail))
                                                   page->onBeerExchanged();
                                           });
            }
            return;
        case Kind::Map: {
            const auto& festival = OneYearEventDataManager::getInstance();
            // What the player owns is looked up by the cost goods and the price of one by the
            // target; swapping the two gids would mix up the dialog's numbers.
            openDialog<EventComponentTreasureExchangeDialog>(
                cost_, target_, festival.getGoodsOwnCountByNeedGid(cost_.gid),
                festival.getGoodsNeedCountByTargetGid(target_.gid), offer_);
            return;
        }
        case Kind::Other: return;
    }
}

// ---- The rows

EventComponentTreasureGoods::EventComponentTreasureGoods()
    : GameWidget("KarthaneUI/game_main_ui_oneyear_event_letter_pnl.json") {}

void EventComponentTreasureGoods::bind() {
    eventblocks::addBack(*this);
    top_ = child("img_top");
    content_ = child("pnl_content");
}

void EventComponentTreasureGoods::prepareShow(const std::vector<MemGood>& goods,
                                              const std::map<int, MemShopInfo>& offers) {
    // Every row of this list gets the ticket as its cost, with only the gid filled in.
    MemGood ticket;
    ticket.gid = festivalDetail::kTicket;
    std::vector<Row> rows;
    for (const MemGood& each : goods) rows.push_back({ticket, each, offerOf(offers, each.gid)});
    showRows(rows, 0);
}

MemShopInfo EventComponentTreasureGoods::offerOf(const std::map<int, MemShopInfo>& offers, int gid) {
    const auto offer = offers.find(gid);
    // Goods without an offer get a default record, so a row always has one to store.
    return offer == offers.end() ? MemShopInfo{} : offer->second;
}

void EventComponentTreasureGoods::showRows(const std::vector<Row>& rows, float bottom) {
    // With 3 rows, a top part 60 high and a bottom of 54, the rows take 507 and the block 621. The
    // content then sits at 54 and the top part at 621.
    const float rowsHeight = kRowHeight * static_cast<float>(rows.size());
    const float height = rowsHeight + top_->contentSize().height + bottom;
    setContentSize({contentSize().width, height});
    content_->setContentSize({content_->contentSize().width, rowsHeight});
    content_->setPositionY(bottom);
    top_->setPositionY(height);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // True only once the existing rows are used up, so earlier rows are refilled and new ones
        // made just for the surplus. If a row cannot be created, the remaining goods are left out.
        if (i == rows_.size()) {
            auto* row = create<EventComponentTreasureGoodItem>();
            if (!row) break;
            // Given only when the row is created; a detail set on the block later does not reach
            // rows that already exist.
            row->setDetail(detail_);
            content_->addChild(row);
            rows_.push_back(row);
        }
        rows_[i]->prepareShow(rows[i].cost, rows[i].target, rows[i].offer);
    }
    // Going from 5 goods to 3 drops the last two. Each widget leaves its parent before its pointer
    // is dropped from the list.
    while (rows_.size() > rows.size()) {
        rows_.back()->removeFromParent();
        rows_.pop_back();
    }
    eventblocks::placeFromTop(rows_, kRowHeight);
    eventblocks::resizeBack(*this, contentSize());
}

// ---- The mid-autumn exchanges

void EventComponentMidAutumnExchangeList::prepareShow(const std::vector<MemMidAutumnExchange>& exchanges,
                                                      const std::map<int, MemShopInfo>& offers) {
    std::vector<Row> rows;
    int treasures = 0;
    int keys = 0;
    for (const MemMidAutumnExchange& exchange : exchanges) {
        Row row{exchange.srcGoods, exchange.targetGoods, offerOf(offers, exchange.targetGoods.gid)};
        // The exchange's own counts replace those in the goods records; the target's is the number
        // the row shows.
        row.cost.count = exchange.ownerSrcCount;
        row.target.count = exchange.ownerTargetCount;
        // The treasure and key counts are picked up from the exchanges that yield them. If the
        // list has no such exchange the count stays 0, and the open button is then unusable.
        if (row.target.gid == kTreasure) treasures = exchange.ownerTargetCount;
        if (row.target.gid == kKey) keys = exchange.ownerTargetCount;
        rows.push_back(std::move(row));
    }
    // Leaves a strip of 54 under the rows, which the key item added at height 0 fills.
    showRows(rows, TreasureKeyItem::kHeight);
    // Unlike the rows, the key item is rebuilt each time, so the old one has to go first or two
    // would overlap. If the new one cannot be created, keys_ is null and the strip stays empty.
    if (keys_) keys_->removeFromParent();
    keys_ = create<TreasureKeyItem>();
    if (keys_) {
        keys_->setDetail(detail_);
        keys_->setPositionY(0);
        addChild(keys_);
        keys_->prepareShow(treasures, keys);
    }
    eventblocks::resizeBack(*this, contentSize());
}

TreasureKeyItem::TreasureKeyItem() : GameWidget("KarthaneUI/mid_autumn_event_treasure_key_pnl.json") {}

void TreasureKeyItem::bind() {
    for (const char* part : {"icon_treasure/lbl_count", "icon_key/lbl_count"}) child(part);
    onTap("btn_open", [this] { openTreasure(detail_); });
    // Unusable until prepareShow brings the counts.
    setUsable("btn_open", false);
}

void TreasureKeyItem::prepareShow(int treasures, int keys) {
    setText("icon_treasure/lbl_count", "x" + StringUtil::formatIntWithComma(treasures));
    setText("icon_key/lbl_count", "x" + StringUtil::formatIntWithComma(keys));
    // It takes at least one of each: 3 treasures with 0 keys leave the button unusable.
    setUsable("btn_open", treasures > 0 && keys > 0);
}

// ---- Opening a treasure

EventComponentTreasureExchange::EventComponentTreasureExchange()
    : GameWidget("KarthaneUI/game_main_ui_oneyear_event_truesure_exchange.json") {}

void EventComponentTreasureExchange::bind() {
    eventblocks::addBack(*this);
    onTap("btn_exchange", [this] { openTreasure(detail_); });
}

void EventComponentTreasureExchange::prepareShow(bool enabled) {
    // The caller decides whether a treasure can be opened; no counts are known here, unlike in
    // TreasureKeyItem.
    setUsable("btn_exchange", enabled);
    eventblocks::resizeBack(*this, contentSize());
}
