/*
 * Loads other players' offers page by page into one vector and shows them as rows that are filled
 * when the list displays them. Changing a filter empties everything and asks again from index 0,
 * while scrolling near the end asks for the next page. A tapped row announces its index as an
 * event, which the rows use to move their mark and the page uses to record the choice and its
 * gold. That choice is kept both as an offer id, used for buying and for finding the offer after a
 * sort, and as an index, used for marking its row.
 */
#include "features/cityadmin/market/TradeUserBuyPage.h"

#include "app/events/CityAdmin.h"
#include "app/events/LogicMessageController.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "features/cityadmin/market/MarketCommon.h"
#include "protocol/Market.h"
#include "routes/Toast.h"
#include "ui/widgets/CommonDialogBack.h"
#include "ui/widgets/lists/EmptyListViewPanel.h"
#include "util/LocalizationManager.h"
#include "util/Saturate.h"
#include "util/StringUtil.h"
#include "util/TimeUtil.h"

using namespace engine;
using namespace LogicTriggerEvent;
using namespace market;
namespace Market = VTProtocol::Market;

namespace {

constexpr int kPageRows = 10;
constexpr float kBlackHeight = 600;
constexpr float kNameGap = 5;
constexpr Color3 kOwnAlliance{68, 100, 153};
constexpr Color3 kOtherAlliance{0, 0, 0};
constexpr auto kSortDown = "KarthaneUI/common_ui/common_ui_sort_icon_down.png";
constexpr auto kSortUp = "KarthaneUI/common_ui/common_ui_sort_icon_up.png";

struct Column {
    SortColumn column;
    const char* button;
    const char* icon;
    const char* picture;
    const char* chosenPicture;
};
constexpr Column kColumns[] = {
    {SortColumn::Amount, "pnl_table_title_back/btn_count", "pnl_table_title_back/btn_count/img_sort_count",
     "KarthaneUI/market_ui/market_ui_table_title_middle.png",
     "KarthaneUI/market_ui/market_ui_table_title_middle_on.png"},
    {SortColumn::Price, "pnl_table_title_back/btn_price", "pnl_table_title_back/btn_price/img_sort_price",
     "KarthaneUI/market_ui/market_ui_table_title_middle.png",
     "KarthaneUI/market_ui/market_ui_table_title_middle_on.png"},
    {SortColumn::Distance, "pnl_table_title_back/btn_price_time", "pnl_table_title_back/btn_price_time/img_sort_time",
     "KarthaneUI/market_ui/market_ui_table_title_right.png", "KarthaneUI/market_ui/market_ui_table_title_right_on.png"},
};

/// The boxes of the resource filter and the codes they choose.
struct Filter {
    const char* box;
    int code;
};
constexpr Filter kFilters[] = {{"chk_all", -1}, {"chk_food", 0}, {"chk_wood", 1}, {"chk_rock", 2}, {"chk_iron", 3}};

void placeAfter(Widget& title, Widget& value) {
    // Starts from the title's right edge, whatever its anchor. A title at 100, 40 wide with anchor
    // 0.5, ends at 120; a value 60 wide with the same anchor is then put at 155, so that its left
    // edge is at 125.
    value.setPositionX(title.position().x + title.contentSize().width * (1 - title.anchorPoint().x) + kNameGap +
                       value.contentSize().width * value.anchorPoint().x);
}

}  // namespace

// ---- A row

void BuyTradeItem::bind() {
    for (const char* name : {"lbl_amount", "lbl_price", "lbl_time", "img_sep", "img_icon", "img_union_icon"})
        child(name);
    placeAfter(*child("lbl_seller_title"), *child("lbl_name"));
    placeAfter(*child("lbl_union_title"), *child("lbl_union"));
    setTouchEnabled(true);
    setTapListener([this] { trigger<TradeOfferChosen>(index_, count_); });
    // Each row hears every choice, so the row chosen before clears its own mark. index_ is read
    // when the event comes, which keeps this right after prepareShow gives the row another offer.
    listen<TradeOfferChosen>([this](int index, int) { setShown("img_select", index == index_); });
    setShown("img_select", false);
}

void BuyTradeItem::prepareShow(const MemSellTrade& offer, int index, int count) {
    offer_ = offer;
    index_ = index;
    count_ = count;
    setImage("img_icon", marketIcon(offer.restype));
    setText("lbl_amount", StringUtil::formatIntWithComma(saturatedInt64(offer.count)));
    setText("lbl_price", StringUtil::floatToString(offer.price, 2));
    setText("lbl_time",
            TimeUtil::getDurationFullStringSeconds(travelSeconds(cityStore().getCurrentCityId(), offer.cid)));
    setShown("img_union_icon", offer.unionOnly != 0);
    const bool inAlliance = offer.unionid >= 1;
    setShown("lbl_union", inAlliance);
    setShown("lbl_union_title", inAlliance);
    // Ids below 1 mean no alliance. A player whose own id is 0 therefore can't match a seller
    // without one and colour it as an ally.
    if (inAlliance) {
        setText("lbl_union", "[" + offer.unionTag + "] " + offer.unionName);
        setTextColor("lbl_union", offer.unionid == playerStore().user.unionId ? kOwnAlliance : kOtherAlliance);
    }
    setText("lbl_name", offer.seller);
    setShown("img_select", false);
}

// ---- The page

void TradeUserBuyPage::bind() {
    addChild(CommonDialogBack::createWithImgAndHeight("KarthaneUI/common_ui/common_ui_back_black.jpg", kBlackHeight),
             -1);
    for (const Filter& filter : kFilters) {
        auto* box = child<CheckBox>(filter.box);
        filters_.push_back(box);
        box->setToggleListener([this, box, code = filter.code](bool) { chooseFilter(box, code); });
    }
    union_ = child<CheckBox>("chk_union");
    union_->setToggleListener([this](bool) {
        clearData();
        getBuyTrade(filter_, 0);
    });
    for (const Column& column : kColumns) {
        child(column.icon);
        onTap(column.button, [this, which = column.column] { touchColumn(which); });
    }
    child("btn_buy/img_btn_silver_back/text_total_gold");
    onTap("btn_buy", [this] { buy(); });
    list_ = child<DynamicVListView>("pnl_list_pos/list");
    if (EmptyListViewPanel* empty = list_->getEmptyPanel()) empty->setStyle(EmptyListViewPanelStyle::Light);
    listen<TradeOfferChosen>([this](int index, int) { choose(index); });
    setText("btn_buy/img_btn_silver_back/text_total_gold", "0");
}

void TradeUserBuyPage::prepareShow() {
    // The first entry of kFilters is the box for all resources, which matches the -1 asked for
    // below. The alliance box is left as the player set it.
    for (CheckBox* box : filters_) box->setSelected(box == filters_.front());
    clearData();
    getBuyTrade(-1, 0);
}

void TradeUserBuyPage::clearData() {
    offers_.clear();
    totalCount_ = lastItemIndex_ = 0;
    // Back to -1, so that the paging test in onRowShown does not take a page of the old list for
    // one already requested.
    askedFrom_ = -1;
    selectedId_ = selectedIndex_ = -1;
    overLimit_ = false;
    setText("btn_buy/img_btn_silver_back/text_total_gold", "0");
    setTextColor("btn_buy/img_btn_silver_back/text_total_gold", kPlainText);
    list_->removeFooterView();
    // Stays off until onList has an answer, so the list doesn't claim to have no offers while the
    // request is under way.
    list_->setEmptyPanelEnabled(false);
    showRows();
    resetColumns();
}

void TradeUserBuyPage::resetColumns() {
    for (const Column& column : kColumns) {
        child<Button>(column.button)->loadTextureNormal(column.picture);
        setImage(column.icon, kSortDown);
        setShown(column.icon, false);
    }
}

void TradeUserBuyPage::getBuyTrade(int resType, int startIndex) {
    // Both fields are set before the request goes out: the reply is compared with filter_, and
    // askedFrom_ stops onRowShown from asking for the same page again.
    filter_ = resType;
    askedFrom_ = startIndex;
    request(Market::GetUserBuyListRequest{.cityId = cityStore().getCurrentCityId(),
                                          .resType = resType,
                                          .startIndex = startIndex,
                                          .endIndex = startIndex + kPageRows - 1,
                                          .onlyUnion = union_->isSelected() ? 1 : 0},
            [this, resType, onlyUnion = union_->isSelected()](const Market::GetUserBuyListRespons& reply) {
                // A page asked for under another filter belongs to offers no longer shown.
                if (resType != filter_ || onlyUnion != union_->isSelected()) return;
                onList(reply.tradeList, reply.totalCount, reply.lastItemIndex);
            });
}

void TradeUserBuyPage::onList(const std::vector<MemSellTrade>& offers, int totalCount, int lastItemIndex) {
    totalCount_ = totalCount;
    // Held to the last valid index, so that the difference from the total never falls below 1 here
    // and onRowShown can read exactly 1 as the end.
    lastItemIndex_ = std::min(lastItemIndex, totalCount - 1);
    list_->removeFooterView();
    // New offers go to the end, so the indices of the rows already shown and of the choice stay
    // valid.
    offers_.insert(offers_.end(), offers.begin(), offers.end());
    // A page that brought nothing is not asked for again.
    if (offers.empty()) lastItemIndex_ = totalCount_;
    list_->setEmptyPanelEnabled(true);
    if (EmptyListViewPanel* empty = list_->getEmptyPanel()) empty->setContentOnly(tr("market_ui_no_sell_trade"));
    showRows();
}

void TradeUserBuyPage::showRows() {
    // The lambda reads offers_ through the page each time a row is shown, so a sort needs only
    // refreshItems() and no new rows.
    list_->setRows<BuyTradeItem>(offers_.size(), [this](BuyTradeItem& row, int index) { onRowShown(row, index); });
    list_->refreshItems();
}

void TradeUserBuyPage::onRowShown(BuyTradeItem& row, int index) {
    const int count = static_cast<int>(offers_.size());
    if (index < 0 || index >= count) return;
    row.prepareShow(offers_[static_cast<std::size_t>(index)], index, count);
    // Must follow prepareShow, which hides the mark; this brings it back when the chosen offer
    // scrolls into view again.
    row.setShown("img_select", index == selectedIndex_);
    const int next = lastItemIndex_ + 1;
    // The last row but one triggers the next page. With 10 of 25 offers loaded, the last index is
    // 9, row 8 sees 16 > 1 and asks from 10. At a last index of 24 the difference is 1 and the
    // paging ends.
    if (index == count - 2 && totalCount_ - lastItemIndex_ > 1 && askedFrom_ != next) getBuyTrade(filter_, next);
}

void TradeUserBuyPage::chooseFilter(CheckBox* chosen, int filter) {
    // Makes the boxes act as one choice: a tap on the box already chosen leaves it selected and
    // loads its offers anew.
    for (CheckBox* box : filters_) box->setSelected(box == chosen);
    clearData();
    getBuyTrade(filter, 0);
}

void TradeUserBuyPage::touchColumn(SortColumn column) {
    if (offers_.empty()) return;
    if (column == column_) {
        // Touching Amount, Amount and then Price sorts ascending, descending and ascending again.
        descending_ = !descending_;
    } else {
        column_ = column;
        descending_ = false;
    }
    sortDataBuy(column_, descending_);
}

void TradeUserBuyPage::sortDataBuy(SortColumn column, bool descending) {
    // Clears all headings first, so that only the sorted column ends up highlighted with its
    // arrow.
    resetColumns();
    for (const Column& shown : kColumns) {
        if (shown.column != column) continue;
        child<Button>(shown.button)->loadTextureNormal(shown.chosenPicture);
        setShown(shown.icon, true);
        setImage(shown.icon, descending ? kSortUp : kSortDown);
    }
    sortOffers(offers_, column, descending, cityStore().getCurrentCityId());
    // The choice follows its offer to its new place.
    selectedIndex_ = -1;
    for (std::size_t i = 0; i < offers_.size(); ++i) {
        if (offers_[i].id == selectedId_) selectedIndex_ = static_cast<int>(i);
    }
    list_->refreshItems();
}

void TradeUserBuyPage::choose(int index) {
    // The index comes from an event, so it is checked against the offers held now.
    if (index < 0 || index >= static_cast<int>(offers_.size())) return;
    const MemSellTrade& offer = offers_[static_cast<std::size_t>(index)];
    setUsable("btn_buy", true);
    const std::int64_t gold = purchaseGold(offer.count, offer.price);
    setText("btn_buy/img_btn_silver_back/text_total_gold", StringUtil::formatIntWithComma(gold));
    selectedId_ = offer.id;
    selectedIndex_ = index;
    // A gold sum equal to the cap is allowed: at level 2 the cap is 200,000, so 50,000 units at 4
    // pass and 50,001 do not. hasMarket() is asked because the cap without a market is 0, which
    // would put any offer that costs gold over the limit.
    overLimit_ = hasMarket() && gold > currentCap();
    setTextColor("btn_buy/img_btn_silver_back/text_total_gold", overLimit_ ? kAlarmText : kPlainText);
}

void TradeUserBuyPage::buy() {
    // Covers the -1 that clearData leaves when nothing is chosen.
    if (selectedId_ < 1) return showToast(ToastType::Fail, tr("market_choose_a_trade_error"));
    if (overLimit_ && hasMarket()) return showToast(ToastType::Fail, tr("market_user_out_of_limit", currentCap()));
    // Off until the answer, so a second tap can't send the same purchase again. Reply and failure
    // both run back, or the button would stay off after an error.
    setUsable("btn_buy", false);
    const auto back = [this] { setUsable("btn_buy", true); };
    request(Market::BuyFromUserRequest{.cityId = cityStore().getCurrentCityId(), .tradeId = selectedId_},
            [back](const Market::BuyFromUserRespons&) { back(); }, {.onFailure = back});
}
