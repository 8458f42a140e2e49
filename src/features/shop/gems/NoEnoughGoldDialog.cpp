/*
 * Closing just dismisses the dialog, while the buy button hides it first and then opens the gem
 * shop.
 */
#include "features/shop/gems/NoEnoughGoldDialog.h"

#include "routes/Shop.h"
#include "ui/dialog/types/Shop.h"

NoEnoughGoldDialog::NoEnoughGoldDialog()
    : BaseDialog(DialogType::NoEnoughGoldDialog, "KarthaneUI/game_money_shop_no_enough_money_dlg.json",
                 DialogMotion::popUp()) {}

void NoEnoughGoldDialog::bind() {
    closeOn("btn_close");
    onTap("btn_buy", [this] {
        hideDialog();
        routes::showMoneyShop();
    });
}
