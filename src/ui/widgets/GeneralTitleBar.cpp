/*
 * Fills the title bar from its layout: bind finds the widgets, picks the back picture, hides the
 * purse and writes the gem count, which a money event then keeps current. The title's width
 * follows whether the purse is shown.
 */
#include "ui/widgets/GeneralTitleBar.h"

#include "app/events/Player.h"
#include "data/stores/PlayerStore.h"
#include "routes/Shop.h"
#include "ui/ViewController.h"
#include "util/StringUtil.h"

using namespace engine;

namespace {

constexpr float kTitleWidth = 520;
constexpr float kTitleWidthBesidePurse = 330;

}  // namespace

void GeneralTitleBar::bind() {
    back_ = child<UISoundButton>("btn_back_Clone");
    title_ = child<Label>("txt_title");
    purchase_ = child("btn_inapp_purchase");
    amount_ = child<Label>("btn_inapp_purchase/text_money_count");

    // Read once, at bind: with no dialog counted yet the button gets its main-screen picture, and
    // later changes in the count don't alter it.
    const bool overDialog = ViewController::getInstance().getDialogCount() > 0;
    back_->loadTextures(overDialog ? "KarthaneUI/common_ui/common_back_button.png"
                                   : "KarthaneUI/common_ui/common_ui_button_back_to_main.png",
                        {});
    back_->setClickSound("music/click_back.ogg");
    purchase_->setTapListener(routes::showMoneyShop);
    toggleInAppPurchaseBtn(false);
    setTouchEnabled(true);
    showMoney();
    listen<LogicTriggerEvent::MoneyChanged>([this] { showMoney(); });
}

void GeneralTitleBar::toggleInAppPurchaseBtn(bool shown) {
    purchase_->setEnabled(shown);
    // Beside the purse the title gives up 190 of its 520 units.
    title_->setWidth(shown ? kTitleWidthBesidePurse : kTitleWidth);
}

void GeneralTitleBar::showMoney() {
    // The bar writes the gems in plain digits.
    amount_->setText(StringUtil::intToString(playerStore().user.money));
}
