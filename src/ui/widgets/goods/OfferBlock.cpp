/*
 * Fills the part of a dialog that shows one good, with the count, texts and buttons taken from a
 * GoodsOffer. For a dialog with panels, bindPanelBlock prepares a panel and showPanelBlock builds
 * its paths from the panel's name, then hands them to showOfferBlock, which does the writing for
 * both kinds of dialog.
 */
#include "ui/widgets/goods/OfferBlock.h"

#include <string>

#include "engine/widgets/ImageView.h"
#include "ui/GoodsUtil.h"
#include "util/LocalizationManager.h"

namespace shop {

void showOfferBlock(GameWidget& dialog, const GoodsOffer& offer, int gid, const OfferBlockPaths& paths) {
    const MemGood& good = offer.good(gid);
    dialog.setText(paths.count, std::to_string(good.count));
    // The optional paths are tested first, so a dialog without such a part is not asked for an
    // empty path.
    if (!paths.requirement.empty()) {
        dialog.setText(paths.requirement, tr("goods_special_txt_use") + " " + good.name + " x 1");
    }
    if (!paths.name.empty()) dialog.setText(paths.name, good.name);
    if (!paths.description.empty()) dialog.setText(paths.description, good.description);
    const bool owned = offer.isOwned(gid);
    dialog.setShown(paths.use, owned);
    dialog.setShown(paths.buy, !owned);
    // Without an offer the shop has nothing to sell.
    dialog.setUsable(paths.buy, offer.offer(gid).has_value());
    // Without an offer the cost keeps the text it had; the buy button is then unusable anyway.
    if (const auto& sold = offer.offer(gid)) dialog.setText(paths.cost, std::to_string(sold->oriPrice));
}

std::string inPanel(std::string_view panel, std::string_view part) {
    // For example, "pnl_left" and "btn_use" give "pnl_left/btn_use".
    return std::string(panel) + "/" + std::string(part);
}

void bindPanelBlock(GameWidget& dialog, std::string_view panel, int gid, std::function<void()> buy,
                    std::function<void()> use) {
    GoodsUtil::loadGoodsIcon(dialog.child<engine::ImageView>(inPanel(panel, "imageview_icon")), gid);
    dialog.setShown(inPanel(panel, "btn_use"), false);
    dialog.setShown(inPanel(panel, "btn_buy"), false);
    dialog.child(inPanel(panel, "btn_buy/imageview_cost/text_cost"));
    dialog.onTap(inPanel(panel, "btn_buy"), std::move(buy));
    dialog.onTap(inPanel(panel, "btn_use"), std::move(use));
}

void showPanelBlock(GameWidget& dialog, const GoodsOffer& offer, int gid, std::string_view panel) {
    // OfferBlockPaths holds only views, so these strings must live until showOfferBlock returns.
    // The requirement and description paths stay empty and are skipped.
    const std::string count = inPanel(panel, "imageview_own_count/text_count");
    const std::string buy = inPanel(panel, "btn_buy");
    const std::string cost = inPanel(panel, "btn_buy/imageview_cost/text_cost");
    const std::string use = inPanel(panel, "btn_use");
    const std::string name = inPanel(panel, "text_name");
    showOfferBlock(dialog, offer, gid, {.count = count, .buy = buy, .cost = cost, .use = use, .name = name});
}

}  // namespace shop
