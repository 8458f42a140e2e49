#include "routes/Shop.h"
#include "tour/Tour.h"

namespace {

const tour::Feature feature("shop_gems", {
                                             {"not-enough-gold", [] { routes::showNotEnoughGold(); }},
                                             {"money-shop", [] { routes::showMoneyShop(); }, {}, tour::From::City, 1.5},
                                         });

}  // namespace
