#pragma once

#include <functional>
#include <string>

#include "ui/GameWidget.h"
#include "ui/widgets/goods/GoodsOffer.h"

namespace shop {

/// Where a dialog shows one good of its offer. An empty path is a part that the dialog lacks.
struct OfferBlockPaths {
    std::string_view count;
    std::string_view buy;
    std::string_view cost;
    std::string_view use;
    std::string_view requirement = {};
    std::string_view name = {};
    std::string_view description = {};
};

/// The block of the good `gid`: its count owned, and the use button while one is owned, else the buy button with the
/// offer's price.
void showOfferBlock(GameWidget& dialog, const GoodsOffer& offer, int gid, const OfferBlockPaths& paths);

/// The dialogs with two goods show each in a panel of its own, with the same parts.
std::string inPanel(std::string_view panel, std::string_view part);
/// Gives a panel its good's icon, hides its buttons until the count is known, and wires them.
void bindPanelBlock(GameWidget& dialog, std::string_view panel, int gid, std::function<void()> buy,
                    std::function<void()> use);
void showPanelBlock(GameWidget& dialog, const GoodsOffer& offer, int gid, std::string_view panel);

/// The paths of the dialogs with one good in the middle.
inline constexpr OfferBlockPaths kSingleBlock{.count = "imageview_content_bg/imageview_own_bg/text_own_count",
                                              .buy = "btn_buy",
                                              .cost = "btn_buy/imageview_cost/lbl_cost",
                                              .use = "btn_confirm",
                                              .requirement = "imageview_content_bg/text_requirement"};

}  // namespace shop
