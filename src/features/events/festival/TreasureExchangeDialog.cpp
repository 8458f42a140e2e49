/*
 * Lets the player type how many of a target goods to get, then sends either a gold purchase or a
 * trade of the goods it costs. prepareShow stores the two goods, the offer and the cost of one
 * before it fills the input. From then on a text change runs through onTextChanged, which parses
 * the quantity, and refreshView, which redraws both costs. buy and exchange read the same stored
 * quantity, and both close the dialog from their reply callback.
 */
#include "features/events/festival/TreasureExchangeDialog.h"

#include <limits>

#include "engine/widgets/ImageView.h"
#include "protocol/Goods.h"
#include "protocol/Shop.h"
#include "ui/GoodsUtil.h"
#include "ui/dialog/types/Events.h"
#include "ui/widgets/input/EditText.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"

using namespace engine;

namespace treasureExchange {

int quantityOf(std::string_view typed) {
    std::int64_t quantity = 0;
    for (const char c : typed) {
        if (c < '0' || c > '9') continue;
        // The cap is applied after each digit, so the product stays far inside 64 bits however
        // long the text is. "12a3" gives 1, 12, then 123, the letter being skipped.
        quantity = std::min<std::int64_t>(quantity * 10 + (c - '0'), std::numeric_limits<int>::max());
    }
    return static_cast<int>(quantity);
}

std::int64_t costOf(int quantity, int each) {
    // One factor is widened before the multiplication. 99999 items at 50000 make 4999950000, which
    // an int could not hold.
    return static_cast<std::int64_t>(quantity) * each;
}

std::optional<int> tradeCount(int quantity, int each) {
    const std::int64_t count = costOf(quantity, each);
    // A negative product gives none, as does one above the int range; zero passes.
    if (count < 0 || count > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(count);
}

}  // namespace treasureExchange

namespace {

constexpr int kMap = 517;
constexpr int kMooncakeKey = 518;
constexpr int kBuyType = 1;
constexpr int kAnyCity = 0;
constexpr float kInputFont = 20;

constexpr const char* kExchangeCost = "btn_exchange/img_cost_back/lbl_score";
constexpr const char* kExchangeIcon = "btn_exchange/img_cost_back/img_cost_icon";
constexpr const char* kGoldCost = "btn_buy/img_cost_back/lbl_gold_count";

/// How the dialog names and pictures what a target is traded for.
struct TargetLook {
    const char* scoreIcon;
    const char* title;
    const char* scoreTitle;
};

// Other goods give none, and prepareShow then leaves the score icons and both titles as they
// stand.
std::optional<TargetLook> lookOf(int gid) {
    switch (gid) {
        case kMap:
            return TargetLook{"KarthaneUI/event_ui/event_ui_midautu_score_icon.png",
                              "event_mid_autumn_treasure_exchange", "event_oneyear_exchenge_map_score_title"};
        case kMooncakeKey:
            return TargetLook{"KarthaneUI/event_ui/event_ui_small_mooncake_icon.png", "event_mid_autumn_key_exchange",
                              "chat_ui_packet_content_type_mooncake"};
        default: return std::nullopt;
    }
}

}  // namespace

EventComponentTreasureExchangeDialog::EventComponentTreasureExchangeDialog()
    : BaseDialog(DialogType::EventComponentTreasureExchangeDialog,
                 "KarthaneUI/game_main_ui_oneyear_event_exchange_treasure_map_dialog.json", DialogMotion::popUp()) {}

void EventComponentTreasureExchangeDialog::bind() {
    // These are the parts that prepareShow and refreshView fill later by path.
    for (const char* part : {kExchangeCost, kExchangeIcon, kGoldCost, "lbl_score", "lbl_own", "lbl_title",
                             "lbl_score_title", "img_icon", "img_score_icon"}) {
        child(part);
    }
    input_ = require<EditText>();
    input_->setName("edit_quantity");
    input_->setParentRect(child("img_inpit_back/pnl_input"));
    input_->setAttr(HorizontalAlignment::Center, VerticalAlignment::Center, false, treasureExchange::kMaxDigits,
                    EditTextFilterType::Digits, EditTextIMEOption::Done);
    input_->setFontSize(kInputFont);
    input_->addTextChangedEvent([this](EditTextEventType kind) {
        if (kind == EditTextEventType::Changed) onTextChanged();
    });
    closeOn("btn_close");
    onTap("btn_buy", [this] { buy(); });
    onTap("btn_exchange", [this] { exchange(); });
}

void EventComponentTreasureExchangeDialog::prepareShow(const MemGood& cost, const MemGood& target, int ownedScore,
                                                       int each, const MemShopInfo& offer) {
    cost_ = cost;
    target_ = target;
    offer_ = offer;
    each_ = each;
    if (auto* icon = find<ImageView>("img_icon")) GoodsUtil::loadGoodsIcon(icon, target.gid, true);
    if (const auto look = lookOf(target.gid)) {
        setImage("img_score_icon", look->scoreIcon);
        setImage(kExchangeIcon, look->scoreIcon);
        setText("lbl_title", tr(look->title, target.name));
        setText("lbl_score_title", tr(look->scoreTitle));
    }
    setText("lbl_own", tr("goods_btn_have") + std::to_string(target.count));
    setText("lbl_score", StringUtil::formatIntWithComma(ownedScore));
    // The costs are drawn only by way of onTextChanged, which needs each_ and offer_, so the input
    // is filled after both are stored.
    input_->setText("1", true);
}

void EventComponentTreasureExchangeDialog::onTextChanged() {
    quantity_ = treasureExchange::quantityOf(input_->getStringValue());
    refreshView();
}

void EventComponentTreasureExchangeDialog::refreshView() {
    setText(kExchangeCost, StringUtil::formatIntWithComma(treasureExchange::costOf(quantity_, each_)));
    // The gold shown is for display; buy sends the offer's id and the count, not this sum.
    setText(kGoldCost, StringUtil::formatIntWithComma(treasureExchange::costOf(quantity_, offer_.price)));
    // A trade whose count the message cannot carry would reach the server as another number.
    setUsable("btn_exchange", treasureExchange::tradeCount(quantity_, each_).has_value());
}

void EventComponentTreasureExchangeDialog::buy() {
    request(VTProtocol::Shop::BuyGoodsRequest{.id = offer_.id, .count = quantity_, .buyType = kBuyType},
            [this] { hideDialog(); }, {.hold = &buying_});
}

void EventComponentTreasureExchangeDialog::exchange() {
    // The same check as in refreshView, so what is sent agrees with the state of the button. The
    // count is in units of the cost goods: 3 targets at 20 each send 60.
    const auto count = treasureExchange::tradeCount(quantity_, each_);
    if (!count) return;
    // The gid is that of the goods given away, not of the target.
    request(VTProtocol::Goods::UseGoodsInBatchRequest{.gid = cost_.gid, .count = *count, .cityId = kAnyCity},
            [this] { hideDialog(); });
}
