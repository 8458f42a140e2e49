/*
 * Builds the gem shop from the server's pay info. The request goes out when the opening motion
 * ends, and each reply runs through rebuild, which arranges the packs, saves the moved promotion,
 * replaces the cards and lays them out. Expired cards and confirmed purchases lead back to the
 * same request, the former at a limited rate. items_ and heights_ run in parallel, one entry per
 * card, and both layout and culling rely on that. A smaller dialog with payment tips may open on
 * top after a rebuild.
 */
#include "features/shop/gems/MoneyShopDialog.h"

#include <numeric>

#include "app/CountryUtil.h"
#include "app/events/Player.h"
#include "app/events/Shop.h"
#include "app/settings/Settings.h"
#include "data/stores/PlayerStore.h"
#include "engine/base/Random.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/ScrollView.h"
#include "features/shop/gems/PackCards.h"
#include "platform/HelpShiftUtil.h"
#include "platform/PurchasePlatform.h"
#include "protocol/User.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Shop.h"
#include "ui/layout/ScrollViewSider.h"
#include "ui/rewards/GetGoodsDialog.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"

using namespace engine;
using namespace LogicTriggerEvent;

namespace {

/// The shop asks for its packs again at most this often when a card's time runs out.
constexpr std::int64_t kRefreshAfter = 30;
constexpr int kCardZ = 1;

// The source of chance is handed to arrangePacks as an argument, so the drawing itself is not
// bound to the engine's random numbers.
const PromotionDice kGameDice{[](int low, int high) { return randomInt(low, high); }};

}  // namespace

MoneyShopDialog::MoneyShopDialog()
    : BaseDialog(DialogType::MoneyShopDialog, "KarthaneUI/game_money_shop_dlg.json",
                 DialogMotion::slide(DialogSlideDirection::Top)) {}

void MoneyShopDialog::bind() {
    gems_ = child<Label>("img_title_back/lbl_own_count");
    percent_ = child<Label>("img_loading_bar/img_loading_bar_back/lbl_percent");
    bar_ = child<LoadingBar>("img_loading_bar/img_loading_bar_back/loading_bar");
    cards_ = child<ScrollView>("pnl_normal");
    ScrollViewSider::hideOn(*cards_);
    closeOn("img_title_back/btn_back");
    // Back leads to the dialog below, or home to the city.
    child<Button>("img_title_back/btn_back")
        ->loadTextures(ViewController::getInstance().getDialogCount() > 0
                           ? "KarthaneUI/common_ui/common_back_button.png"
                           : "KarthaneUI/common_ui/common_ui_button_back_to_main.png",
                       {});
    onTap("btn_box", [this] { showNextReward(); });
    listen<ZKPurchaseSucceeded>([this] { onPurchaseConfirmed(); });
    listen<MoneyChanged>([this] { gems_->setText(std::to_string(playerStore().user.money)); });
    // From here on update reads cards_, which has been looked up above.
    scheduleUpdate();
    // MoneyChanged reports later changes; the label needs its first value now.
    gems_->setText(std::to_string(playerStore().user.money));
}

void MoneyShopDialog::onEnter() {
    BaseDialog::onEnter();
    PurchasePlatform::getInstance().watchPayments(stageLifetime(), [this](const VTProtocol::PurchaseResult* result) {
        // A null result is no purchase and is passed over. Should the event in bind report the
        // same purchase too, the second pass merely resets the promotion and asks again.
        if (result) onPurchaseConfirmed();
    });
}

// Waits for the end of the slide, so the cards are not built while the dialog is still moving.
void MoneyShopDialog::onShowDidEnd() {
    requestPayInfo();
}

void MoneyShopDialog::refreshAllItems() {
    const std::int64_t now = serverSeconds();
    // Zero means that no refresh has been asked for yet. After one at second 1000, calls are
    // dropped up to 1029 and pass again at 1030. The limit matters because an expired high card
    // calls this every second, and several cards may expire together.
    if (lastPayInfoTime_ != 0 && now < lastPayInfoTime_ + kRefreshAfter) return;
    lastPayInfoTime_ = now;
    requestPayInfo();
}

void MoneyShopDialog::requestPayInfo() {
    request(VTProtocol::User::GetPayInfoRequest{},
            [this](const VTProtocol::User::GetPayInfoResponse& reply) { rebuild(reply); });
}

// Loads the whole promotion and changes just the start, so the other values survive. It must be
// saved before the request, because rebuild reads the stored promotion when the reply comes.
void MoneyShopDialog::onPurchaseConfirmed() {
    gems::ShopPromotion promotion = loadShopPromotion();
    promotion.periodStart = 0;
    saveShopPromotion(promotion);
    requestPayInfo();
}

void MoneyShopDialog::rebuild(const VTProtocol::User::GetPayInfoResponse& reply) {
    gems::ShopPromotion promotion = loadShopPromotion();
    shown_ = gems::arrangePacks(CountryUtil::getCountryMoneyItems(reply.moneyShopList), serverSeconds(), promotion,
                                kGameDice);
    // Must come before the cards are made: a high card loads the saved promotion to work out its
    // countdown.
    saveShopPromotion(promotion);
    // A reply without a next reward leaves the top-up as it was.
    if (reply.nextReward) showTopup(*reply.nextReward);

    // The widgets go first, then both lists together, so that index i keeps meaning the same card
    // in each.
    for (MoneyPurchaseItem* item : items_) item->removeFromParent();
    items_.clear();
    heights_.clear();
    // Each card is tagged with its pack's place in the display order; a pack without a card keeps its place.
    for (int place = 0; place < static_cast<int>(shown_.size()); ++place) {
        const CfgMoneyShop& pack = shown_[static_cast<std::size_t>(place)];
        MoneyPurchaseItem* card = createPackCard(pack, [this] { refreshAllItems(); });
        if (!card) continue;
        cards_->addChild(card, kCardZ, place);
        items_.push_back(card);
        // The height comes from the pack's kind, not from the widget, and is added only for a pack
        // that got a card.
        heights_.push_back(gems::cardHeight(gems::cardKindOf(pack)));
    }
    layOutCards();
    if (CountryUtil::isPayssionCountry() && !Settings::kHidePaymentTips.get()) openDialog<PaymentTipsDialog>();
}

void MoneyShopDialog::showTopup(const MemNextReward& next) {
    // The goods are kept even when the percentage is unknown; in that case the text and the bar
    // stay unchanged.
    nextRewardGoods_ = next.goodsList;
    if (const std::optional<int> percent = gems::topupPercent(next)) {
        percent_->setText(std::to_string(next.currentMoney) + "/" + std::to_string(next.totalMoney));
        bar_->setPercent(static_cast<float>(*percent));
    }
}

// Stacks the cards down from the top. The inner height is at least the view's, so a short list
// hangs from the top: in a view of 800, cards of 300 and 200 get y = 500 and 300.
void MoneyShopDialog::layOutCards() {
    const float total = std::accumulate(heights_.begin(), heights_.end(), 0.0f);
    cards_->setInnerSize({cards_->innerSize().width, std::max(total, cards_->size().height)});
    float top = cards_->innerSize().height;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        top -= heights_[i];
        items_[i]->setPosition({0, top});
    }
    cards_->scrollToTop(0);
    // Hides the cards outside the view now instead of at the next frame.
    cullCards();
}

void MoneyShopDialog::update(float) {
    cullCards();
}

// Runs each frame, as scrolling moves the inner offset. With an offset of -400, a card at 1300 has
// its lower edge at 900 and is hidden in a view of 800. A card that just touches an edge counts as
// visible.
void MoneyShopDialog::cullCards() {
    const float view = cards_->size().height;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const float y = cards_->innerOffset().y + items_[i]->position().y;
        items_[i]->setVisible(y <= view && y + heights_[i] >= 0);
    }
}

void MoneyShopDialog::showNextReward() {
    // Until a reply has brought goods, the box does nothing.
    if (nextRewardGoods_.empty()) return;
    auto* dialog = prepareDialog<GetGoodsDialog>(Rewards{.goods = nextRewardGoods_});
    if (!dialog) return;
    dialog->setTitle(tr("shop_ui_no_enough_gold_get_reward"));
    ViewController::getInstance().showDialog(dialog);
}

PaymentTipsDialog::PaymentTipsDialog()
    : BaseDialog(DialogType::PaymentTipsDialog, "KarthaneUI/game_main_shop_choose_payment_method_tip.json",
                 DialogMotion::slide(DialogSlideDirection::Right)) {}

void PaymentTipsDialog::bind() {
    closeOn("img_back/btn_close");
    onTap("img_back/btn_contact_us", [] { HelpShiftUtil::showConversation(""); });
    neverAgain_ = child<CheckBox>("img_back/chk_tip");
}

void PaymentTipsDialog::onHideDidEnd() {
    // Stored however the dialog was closed, so leaving the box clear stores false and the tips
    // come back with the next rebuild.
    Settings::kHidePaymentTips.set(neverAgain_->isSelected());
    BaseDialog::onHideDidEnd();
}
