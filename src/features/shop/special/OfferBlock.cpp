/*
 * Fills the widgets of one goods block from an offer: the count, the optional texts, the price,
 * and a use button when the goods are owned or else a buy button.
 */
#include "features/shop/special/OfferBlock.h"

#include <string>

#include "util/LocalizationManager.h"

namespace shop {

void showOfferBlock(GameWidget& dialog, const GoodsOffer& offer, int gid, const OfferBlockPaths& paths) {
    const MemGood& good = offer.good(gid);
    dialog.setText(paths.count, std::to_string(good.count));
    if (!paths.requirement.empty()) {
        dialog.setText(paths.requirement, tr("goods_special_txt_use") + " " + good.name + " x 1");
    }
    if (!paths.name.empty()) dialog.setText(paths.name, good.name);
    const bool owned = offer.isOwned(gid);
    dialog.setShown(paths.use, owned);
    dialog.setShown(paths.buy, !owned);
    // Without an offer the shop has nothing to sell.
    dialog.setUsable(paths.buy, offer.offer(gid).has_value());
    // Without an offer the cost label keeps the text it had.
    if (const auto& sold = offer.offer(gid)) dialog.setText(paths.cost, std::to_string(sold->oriPrice));
}

}  // namespace shop
