/*
 * Presents one promoted pack as a pop-up with its look, all its rewards and a countdown. Preparing
 * it copies the pack, works out the seconds left from the stored promotion and builds the column;
 * from then on a timer ticks the label once a second. A purchase is reported by an event or by the
 * payment watcher, and either one resets the stored promotion and closes the pop-up.
 */
#include "features/shop/gems/CityTopBarPromoteDialog.h"

#include <algorithm>

#include "app/events/Shop.h"
#include "data/stores/PlayerStore.h"
#include "engine/widgets/ScrollView.h"
#include "features/shop/gems/CardStyles.h"
#include "features/shop/gems/PackCards.h"
#include "handlers/asks/Player.h"
#include "platform/PurchasePlatform.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Hud.h"
#include "util/ServerClock.h"

using namespace engine;
using namespace LogicTriggerEvent;

namespace {

/// The column shows seven rows before it scrolls.
constexpr float kColumnHeight = 616;
constexpr int kMiddles = 8;
constexpr int kPlainestLook = 3;
constexpr int kSummerLook = 4;

}  // namespace

CityTopBarPromoteDialog::CityTopBarPromoteDialog()
    : BaseDialog(DialogType::CityTopBarPromoteDialog, "KarthaneUI/game_main_ui_top_promote_dialog.json",
                 DialogMotion::popUp()) {}

void CityTopBarPromoteDialog::bind() {
    for (const char* closer : {"btn_close", "pnl_touch", "pnl_touch_top"}) closeOn(closer);
    onTap("btn_buy", [this] { startPackPurchase(pack_); });
    listen<ZKPurchaseSucceeded>([this] { onPurchaseConfirmed(); });
    schedule("second", 1, [this](float) { updatePerSecond(); });
    asks::noteLoginShown();
}

void CityTopBarPromoteDialog::onEnter() {
    BaseDialog::onEnter();
    PurchasePlatform::getInstance().watchPayments(stageLifetime(), [this](const VTProtocol::PurchaseResult* result) {
        // A null result is no purchase, so the pop-up stays open for another try.
        if (result) onPurchaseConfirmed();
    });
}

void CityTopBarPromoteDialog::prepareShow(const CfgMoneyShop& pack) {
    // Kept first, because the look, the rewards and the buy button all read the pack from the
    // field.
    pack_ = pack;
    remainingSeconds_ = gems::highCardSeconds(pack_, loadShopPromotion(), serverSeconds());
    countdownActive_ = true;
    applyLook();
    showLargePackFace(*this, pack_);
    listRewards();
    // The countdown's label waits for the second's tick.
}

void CityTopBarPromoteDialog::applyLook() {
    // The plainest looks stretch over all eight middle pieces of the pop-up's back, the others over seven.
    const bool plain = pack_.uiType >= 1 && pack_.uiType <= kPlainestLook;
    applyCardLook(*this, cardLookOf(pack_.uiType), plain ? kMiddles : kMiddles - 1);
    // Has to follow applyCardLook(): the summer look leaves the badge's visibility open, so it is
    // hidden here.
    if (pack_.uiType == kSummerLook) setShown("img_best_value", false);
    applyBarPlaces(*this, promotePlacesOf(pack_.uiType));
}

void CityTopBarPromoteDialog::listRewards() {
    auto* column = child<ScrollView>("img_reward/pnl_reward");
    const int count = gems::rewardCount(pack_);
    // The extra row is the gold's. With 3 rewards the 4 rows need less than the column's height,
    // which then stays at 616.
    const float height = std::max(kColumnHeight, static_cast<float>(count + 1) * MoneyRewardGoodsItem::kRowHeight);
    column->setInnerSize({column->innerSize().width, height});
    // Positions count from the bottom, so rows are laid downwards from the full height and a short
    // list still starts at the top.
    float top = height;
    const auto add = [&] {
        auto* row = require<MoneyRewardGoodsItem>();
        top -= MoneyRewardGoodsItem::kRowHeight;
        row->setPosition({0, top});
        column->addChild(row);
        return row;
    };
    for (const MemArmorInfo& armor : pack_.armorList) add()->prepareShow(armor, true);
    for (const MemStuff& stuff : pack_.armorStuffList) add()->prepareShow(stuff, true);
    for (const MemGood& goods : pack_.extraGoodsList) add()->prepareShow(goods, true);
    add()->showGold(pack_.unionGiftType);
    column->scrollToTop(0);
}

void CityTopBarPromoteDialog::updatePerSecond() {
    if (!countdownActive_) return;
    // Holds the countdown at zero: the step below takes 0 to -1, and the next tick lifts it back
    // before it is shown.
    remainingSeconds_ = std::max<std::int64_t>(remainingSeconds_, 0);
    setText(kLargePackTime, gems::cardCountdown(remainingSeconds_));
    --remainingSeconds_;
}

void CityTopBarPromoteDialog::onPurchaseConfirmed() {
    gems::ShopPromotion promotion = loadShopPromotion();
    // A start of 0 makes the next arrangePacks() begin a new period and draw again; loading first
    // keeps the other stored fields.
    promotion.periodStart = 0;
    saveShopPromotion(promotion);
    hideDialog();
}
