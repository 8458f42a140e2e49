/*
 * Runs the month card from its terms to the purchase and the daily collection. Showing it asks for
 * the card's info, and the reply fills the product, price and days left that the buttons and the
 * purchase work from. A purchase can be confirmed by an event or by the payment watcher; both lead
 * to the same handler, and `buying_` lets through just the first outcome. A confirmed one asks for
 * the info again, so the new days come from the server.
 */
#include "features/shop/cards/MonthCardDialog.h"

#include "app/events/Shop.h"
#include "data/stores/PlayerStore.h"
#include "engine/widgets/Button.h"
#include "handlers/asks/Player.h"
#include "platform/PurchasePlatform.h"
#include "protocol/Shop.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Shop.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"

using namespace engine;
using namespace LogicTriggerEvent;
namespace Shop = VTProtocol::Shop;

namespace {

constexpr int kCentsPerUnit = 100;
constexpr int kMonthDays = 30;
constexpr auto kBuy = "img_bottom/btn_buy";
constexpr auto kCollect = "img_bottom/btn_getgold";
constexpr auto kContinue = "img_bottom/btn_continue";

}  // namespace

MonthCardDialog::MonthCardDialog()
    : BaseDialog(DialogType::MonthCardDialog, "KarthaneUI/game_main_ui_month_card_dialog.json",
                 DialogMotion::slide(DialogSlideDirection::Left)) {}

void MonthCardDialog::bind() {
    closeOn("btn_close");
    // No button shows until the info reply, since the product, the price and the days left are not
    // known before it.
    for (const char* button : {kBuy, kCollect, kContinue}) setShown(button, false);
    for (const char* part : {"img_middle/lbl_left_day", "img_middle/lbl_total_gold_title", "img_middle/lbl_total_gold",
                             "img_middle/lbl_discount_title", "img_middle/lbl_discount", "img_middle/font_gold_total",
                             "img_middle/font_gold_everyday"}) {
        child(part);
    }
    onTap(kBuy, [this] { buy(); });
    onTap(kContinue, [this] { buy(); });
    onTap(kCollect, [this] {
        request(Shop::GetMonthCardRewardRequest{},
                [this](const Shop::GetMonthCardRewardResponse& reply) {
                    // The reply carries the new state, so the days and the button follow it
                    // without another info request.
                    collectable_ = reply.todayEnable;
                    leftDays_ = reply.leftDays;
                    refreshLeftDays();
                },
                {.busy = false});
    });
    listen<ZKPurchaseSucceeded>([this] {
        if (buying_) onPayment(true);
    });
}

void MonthCardDialog::onEnter() {
    BaseDialog::onEnter();
    PurchasePlatform::getInstance().watchPayments(stageLifetime(), [this](const VTProtocol::PurchaseResult* result) {
        // A null result means that the purchase did not go through; it just ends the wait.
        if (buying_) onPayment(result != nullptr);
    });
}

void MonthCardDialog::prepareShow() {
    requestInfo();
}

void MonthCardDialog::requestInfo() {
    request(Shop::GetMonthCardInfoRequest{}, [this](const Shop::GetMonthCardInfoResponse& reply) {
        collectable_ = reply.todayGetReward;
        leftDays_ = reply.leftDays;
        productId_ = reply.productId;
        // Must be stored before showCard(), which reads the price from the field and not from the
        // card.
        price_ = reply.cardInfo.price;
        showCard(reply.cardInfo);
    });
}

void MonthCardDialog::showCard(const MemCardInfo& card) {
    // Whole units only, as the integer division drops the rest: 3000 shows as 30 and 2999 as 29.
    setText(kBuy, std::to_string(price_ / kCentsPerUnit) + tr("rmb_unit") + " " + tr("month_card_ui_buy"));
    // Widened before the multiplication so that a large daily amount cannot overflow. 500 at once
    // and 100 a day make 500 + 100 * 30 = 3500.
    const std::int64_t total = card.buyMoneyReward + std::int64_t{card.everydayMoneyReward} * kMonthDays;
    setText("img_middle/lbl_total_gold", StringUtil::formatIntWithComma(total) + "G");
    setText("img_middle/lbl_discount", std::to_string(card.discount) + "%");
    setText("img_middle/font_gold_total", StringUtil::formatIntWithComma(card.buyMoneyReward));
    setText("img_middle/font_gold_everyday", StringUtil::formatIntWithComma(card.everydayMoneyReward));
    refreshLeftDays();
}

void MonthCardDialog::refreshLeftDays() {
    setText("img_middle/lbl_left_day", tr("month_card_ui_rest", leftDays_));
    const bool running = leftDays_ != 0;
    setShown("img_middle/lbl_left_day", running);
    setShown(kContinue, false);
    setShown(kBuy, !running && playerStore().monthCardOnSale);
    setShown(kCollect, running);
    // Buying and collecting exclude each other, so the collect button takes the buy button's
    // place. Once the day's gold is taken it stays visible but cannot be used.
    if (running) child(kCollect)->setPosition(child(kBuy)->position());
    setUsable(kCollect, collectable_);
}

void MonthCardDialog::buy() {
    // Set before the store is started, so that an outcome reported at once is still counted as
    // this dialog's.
    buying_ = true;
    // What an earlier pack would have brought is not what this purchase brings.
    asks::expectPurchase({});
    PurchasePlatform::getInstance().startPurchaseByShopInfo({.price = price_,
                                                             .googleKey = productId_,
                                                             .rewardsPackname = tr("buy_month_card_name"),
                                                             .description = tr("buy_month_card_des")});
}

void MonthCardDialog::onPayment(bool confirmed) {
    buying_ = false;
    if (confirmed) onMonthCardBought();
}

void MonthCardDialog::onMonthCardBought() {
    asks::noteMonthCardBought();
    requestInfo();
}
