/*
 * Lets the player type a count of goods and sends it as a purchase, a purchase with immediate use,
 * or a use. The base class keeps the count within its limits and the cost up to date, and the
 * three dialogs supply the goods and the request. A buying dialog must store its offer before it
 * calls showGoods, because that call computes the cost from the offer. The purpose given at
 * construction decides which limits apply and whether there is a cost at all.
 */
#include "ui/goods/GoodsCountDialog.h"

#include <cstdint>
#include <limits>

#include "app/events/Shop.h"
#include "data/GoodsIds.h"
#include "engine/widgets/ImageView.h"
#include "protocol/Goods.h"
#include "protocol/Shop.h"
#include "ui/GoodsUtil.h"
#include "ui/dialog/types/Events.h"
#include "ui/dialog/types/Shop.h"
#include "ui/widgets/input/EditText.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"

using namespace engine;

namespace {

constexpr auto kCost = "btn_buy/imageview_cost/text_cost";
constexpr int kMostGemBoxesAtOnce = 100;
constexpr float kFieldFontSize = 22;
constexpr int kAtFullPrice = 1;
constexpr int kAtDiscount = 0;

}  // namespace

namespace goodsCount {

// The result is at least 1 for every purpose. For Use it is capped by `largest`: "250" with 40 at
// hand gives 40, and with 0 at hand the cap itself is raised to 1. Gem boxes are capped only when
// bought and used at once; a plain purchase has no upper limit here.
int corrected(std::string_view text, CountPurpose purpose, int gid, int largest) {
    int number = std::max(StringUtil::toInt(text), 1);
    if (purpose == CountPurpose::BuyAndUse && GoodsIds::kGemBoxes.contains(gid)) {
        number = std::min(number, kMostGemBoxesAtOnce);
    }
    if (purpose == CountPurpose::Use) number = std::min(number, std::max(largest, 1));
    return number;
}

// Multiplies in 64 bits, because the product of two ints may not fit one: 99999 * 30000 =
// 2999970000 is above the largest int and gives nullopt. A negative total gives nullopt as well.
std::optional<int> totalCost(int number, int price) {
    const std::int64_t total = std::int64_t{number} * price;
    if (total < 0 || total > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(total);
}

int buyTypeOf(const MemShopInfo& offer) {
    return offer.price == offer.oriPrice ? kAtFullPrice : kAtDiscount;
}

}  // namespace goodsCount

// ---- What the three share

GoodsCountDialog::GoodsCountDialog(DialogKind type, std::string layoutFile, CountPurpose purpose)
    : BaseDialog(type, std::move(layoutFile), DialogMotion::popUp()), purpose_(purpose) {}

void GoodsCountDialog::bind() {
    closeOn("btn_close");
    // Checked again at the tap, so an order whose total does not fit is not sent even if the
    // button still reacts.
    onTap("btn_buy", [this] {
        if (canConfirm()) confirm();
    });
    child(kCost);
    child("lbl_name");
    setShown("img_icon", false);
    child("lbl_number_title");
    field_ = require<EditText>();
    field_->setParentRect(child("panel_count"));
    field_->setAttr(HorizontalAlignment::Center, VerticalAlignment::Center, false, goodsCount::kMaxDigits,
                    EditTextFilterType::Digits, EditTextIMEOption::Plain);
    field_->setFontSize(kFieldFontSize);
    field_->addTextChangedEvent([this](EditTextEventType) { onTextChanged(); });
    // Comes last because it writes to field_ and refreshes the cost.
    setNumber(1);
}

void GoodsCountDialog::showGoods(int gid, const std::string& name) {
    gid_ = gid;
    GoodsUtil::loadGoodsIcon(child<ImageView>("img_icon"), gid, true);
    setShown("img_icon", true);
    setText("lbl_name", name);
    refreshCost();
}

void GoodsCountDialog::setNumber(int number) {
    number_ = number;
    field_->setText(std::to_string(number));
    refreshCost();
}

// Writes back only a text that differs from the corrected number, so a typed "0" turns into "1"
// while a valid entry is left untouched.
void GoodsCountDialog::onTextChanged() {
    const std::string& text = field_->getStringValue();
    number_ = goodsCount::corrected(text, purpose_, gid_, largest_);
    if (text != std::to_string(number_)) field_->setText(std::to_string(number_));
    refreshCost();
}

bool GoodsCountDialog::canConfirm() const {
    return purpose_ == CountPurpose::Use || goodsCount::totalCost(number_, offer_.price).has_value();
}

// Using goods has no offer and so no price. For the buying dialogs a total that does not fit shows
// "--" and disables the button.
void GoodsCountDialog::refreshCost() {
    if (purpose_ == CountPurpose::Use) return;
    const auto total = goodsCount::totalCost(number_, offer_.price);
    setText(kCost, total ? std::to_string(*total) : "--");
    setUsable("btn_buy", total.has_value());
}

// ---- Buying and using at once

BuySpinDialog::BuySpinDialog()
    : GoodsCountDialog(DialogType::BuySpinDialog, "KarthaneUI/game_main_ui_multi_goods_dialog.json",
                       CountPurpose::BuyAndUse) {}

void BuySpinDialog::bind() {
    GoodsCountDialog::bind();
    setText("btn_buy/lbl_buy", tr("goods_btn_buy_and_use"));
}

void BuySpinDialog::prepareShow(const MemShopInfo& offer, int) {
    offer_ = offer;
    showGoods(offer.gid, offer.name);
}

void BuySpinDialog::confirm() {
    request(
        VTProtocol::Shop::BuyGoodsAndUseRequest{
            .id = offer_.id, .count = number(), .buyType = goodsCount::buyTypeOf(offer_), .cityId = 0, .hid = 0},
        [this] { hideDialog(); }, {.hold = &buying_});
}

// ---- Buying

BuyMultiGoodsDialog::BuyMultiGoodsDialog()
    : GoodsCountDialog(DialogType::BuyMultiGoodsDialog, "KarthaneUI/game_main_ui_multi_goods_dialog.json",
                       CountPurpose::Buy) {}

void BuyMultiGoodsDialog::prepareShow(const MemShopInfo& offer) {
    offer_ = offer;
    showGoods(offer.gid, offer.name);
}

void BuyMultiGoodsDialog::confirm() {
    request(
        VTProtocol::Shop::BuyGoodsRequest{.id = offer_.id, .count = number(), .buyType = goodsCount::buyTypeOf(offer_)},
        [this] { hideDialog(); }, {.hold = &buying_});
}

// ---- Using

UseMultiGoodsDialog::UseMultiGoodsDialog()
    : GoodsCountDialog(DialogType::UseMultiGoodsDialog, "KarthaneUI/game_main_ui_use_multi_goods_dialog.json",
                       CountPurpose::Use) {}

void UseMultiGoodsDialog::prepareShow(const MemGood& good) {
    good_ = good;
    largest_ = good.count;
    showGoods(good.gid, good.name);
}

// The number becomes the upper limit as well as the starting value: with 50 held and a default of
// 20, typing 30 gives 20. Call it after prepareShow, which sets the limit back to the held count.
void UseMultiGoodsDialog::setDefaultNumber(int number) {
    largest_ = number;
    setNumber(std::max(number, 1));
}

void UseMultiGoodsDialog::confirm() {
    request(VTProtocol::Goods::UseGoodsInBatchRequest{.gid = good_.gid, .count = number(), .cityId = 0},
            [this](const VTProtocol::Goods::UseGoodsInBatchResponse& reply) {
                // The resource panel's listeners get the goods from the reply, before the dialog
                // closes; for other uses no event is sent from here.
                if (forResourcePanel_) trigger<LogicTriggerEvent::MultiGoodsUsed>(reply.goods);
                hideDialog();
            });
}
