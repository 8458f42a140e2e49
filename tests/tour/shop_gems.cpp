/*
 * Opens the shop's money screens for the tour: the gem shop, payment tips, a promoted pack and
 * heroes on sale. The pack and the hero are made up here by promotedPack and saleHero, and handed
 * to their routes, so these screens do not depend on an offer being current. The other entries
 * call a route or open a dialog without data of their own.
 */
#include "data/records/Hero.h"
#include "data/records/Shop.h"
#include "features/shop/gems/MoneyShopDialog.h"
#include "routes/Shop.h"
#include "tour/Tour.h"
#include "ui/ViewController.h"
#include "util/ServerClock.h"

namespace {

/// A large pack of the festival look, with more rewards than its column shows at once.
CfgMoneyShop promotedPack() {
    CfgMoneyShop pack{.id = 6, .price = 2999, .count = 3300, .trigType = 5, .googleKey = "gold_6", .uiType = 12};
    pack.rewardsPackname = "Festival Hoard";
    pack.description = "Gems and boxes for the feast";
    pack.unionGiftType = 4;
    // Eight entries, with gid 41 both first and last, so the list must cope with a repeated item.
    for (int gid : {41, 42, 43, 67, 68, 69, 70, 41}) {
        pack.extraGoodsList.push_back({.name = "Gem box", .gid = gid, .count = 2});
    }
    return pack;
}

// Called anew at each opening. The argument is the only difference between "sale-hero" and
// "sale-hero-over": both get an end time in the future, so the flag alone marks the sale as over.
MemSaleHero saleHero(int isSale) {
    MemSaleHero hero{.commandBase = 96, .braveryBase = 98, .name = "Wulfric Dragonbane", .googleKey = "hero_sale_1"};
    hero.price = 1999;
    // Counted from the server's clock at the time of the call: 5 * 3600 puts the end 18,000
    // seconds ahead, so the remaining time does not shrink between openings.
    hero.endtime = static_cast<int>(serverSeconds()) + 5 * 3600;
    hero.isSale = isSale;
    hero.talentList = {{.talentId = 105001, .effectDescription = "Troops led by him strike harder."},
                       {.talentId = 207002, .effectDescription = "Troops led by him hold their ground longer."},
                       {.talentId = 304001, .effectDescription = "Troops led by him march faster."}};
    return hero;
}

// clang-format off
const tour::Feature feature("shop_gems", {
    {"not-enough-gold", [] { routes::showNotEnoughGold(); }},
    {"money-shop", [] { routes::showMoneyShop(); }, {}, tour::From::City, 1.5},
    {"payment-tips", [] { openDialog<PaymentTipsDialog>(); }},
    {"promoted-pack", [] { routes::showPromotedPack(promotedPack(), {360, 1200}); }},
    {"sale-hero", [] { routes::showSaleHero(saleHero(1)); }},
    {"sale-hero-over", [] { routes::showSaleHero(saleHero(0)); }},
    {"old-legends", [] { routes::showOneYearSaleHero(); }},
    {"old-legend-detail", [] { routes::showOneYearSaleHero(); }, {"OneYearHeroItem"}},
});
// clang-format on

}  // namespace
