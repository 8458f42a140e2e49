/*
 * Implements the shop's routes that open the gem dialogs. Most simply open their dialog, while
 * both promoted pack routes share one helper that clears the screen first and sets where the
 * pop-up grows from.
 */
#include "features/shop/gems/CityTopBarPromoteDialog.h"
#include "features/shop/gems/HeroSales.h"
#include "features/shop/gems/MoneyShopDialog.h"
#include "features/shop/gems/NoEnoughGoldDialog.h"
#include "routes/Events.h"
#include "routes/Shop.h"
#include "ui/ViewController.h"

using namespace engine;

void routes::showNotEnoughGold() {
    openDialog<NoEnoughGoldDialog>();
}

namespace {

void openPromotedPack(const CfgMoneyShop& pack, Vec2 origin) {
    ViewController::getInstance().removeAllDialogs();
    auto* dialog = prepareDialog<CityTopBarPromoteDialog>(pack);
    if (!dialog) return;
    // The origin must be set between preparing and showing, since the entry animation needs it
    // when it starts.
    dialog->setEnterAnimateOriginPosition(origin);
    ViewController::getInstance().showDialog(dialog);
}

}  // namespace

void routes::showPromotedPack(const CfgMoneyShop& pack, Vec2 origin) {
    openPromotedPack(pack, origin);
}

void routes::offerPromotedPack(const CfgMoneyShop& pack, Vec2 origin) {
    openPromotedPack(pack, origin);
}

void routes::showSaleHero(const MemSaleHero& sale) {
    openDialog<SaleSuperHeroDialog>(sale);
}

void routes::showOneYearSaleHero() {
    openDialog<OneYearSaleHeroDialog>();
}

void routes::showMoneyShop() {
    openDialog<MoneyShopDialog>();
}
