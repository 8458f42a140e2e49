#include "data/records/Shop.h"
#include "routes/Shop.h"
#include "tour/Tour.h"

namespace {

/// A large pack of the festival look, with more rewards than its column shows at once.
CfgMoneyShop promotedPack() {
    CfgMoneyShop pack{.id = 6, .price = 2999, .count = 3300, .trigType = 5, .googleKey = "gold_6", .uiType = 12};
    pack.rewardsPackname = "Festival Hoard";
    pack.description = "Gems and boxes for the feast";
    pack.unionGiftType = 4;
    for (int gid : {41, 42, 43, 67, 68, 69, 70, 41})
        pack.extraGoodsList.push_back({.name = "Gem box", .gid = gid, .count = 2});
    return pack;
}

const tour::Feature feature("shop_gems", {
                                             {"not-enough-gold", [] { routes::showNotEnoughGold(); }},
                                             {"money-shop", [] { routes::showMoneyShop(); }, {}, tour::From::City, 1.5},
                                             {"promoted-pack",
                                              [] {
                                                  routes::showPromotedPack(promotedPack(), {360, 1200});
                                              }},
                                         });

}  // namespace
