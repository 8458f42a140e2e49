/*
 * Numbers and names the dialogs of goods, the shop and payments. A dialog class passes its
 * constant up to its base class when it is constructed, as BuyMultiGoodsDialog and
 * UseMultiGoodsDialog do in GoodsCountDialog.cpp. The kinds for moving a city are listed here with
 * the goods, not with the world map's dialogs.
 */
#pragma once

#include "ui/dialog/DialogType.h"

/// The kinds of goods, the shop and payments..
namespace DialogType {

inline constexpr DialogKind MainGoodsDialog{-34, "MainGoodsDialog"};
inline constexpr DialogKind MoneyShopDialog{-43, "MoneyShopDialog"};
// NobilityAddDialog in Player.h has the same number, -161.
inline constexpr DialogKind ChooseHonorMedalDialog{-161, "ChooseHonorMedalDialog"};
// Buying and stocking share -182. The class BuyMultiGoodsDialog hands over this constant, so that
// is the name it is known by.
inline constexpr DialogKind BuyMultiGoodsDialog{-182, "BuyMultiGoodsDialog"};
inline constexpr DialogKind StockMultiGoodsDialog{-182, "StockMultiGoodsDialog"};
inline constexpr DialogKind MoveCityNormalDialog{-185, "MoveCityNormalDialog"};
inline constexpr DialogKind MoveCityAdvancedDialog{-186, "MoveCityAdvancedDialog"};
inline constexpr DialogKind GoodsIntroductionDialog{-215, "GoodsIntroductionDialog"};
inline constexpr DialogKind NoEnoughGoldDialog{-219, "NoEnoughGoldDialog"};
inline constexpr DialogKind MonthCardDialog{-227, "MonthCardDialog"};
inline constexpr DialogKind MoveCityAdvancedNoLimitDialog{-236, "MoveCityAdvancedNoLimitDialog"};
inline constexpr DialogKind MoveCityChooseItemDialog{-237, "MoveCityChooseItemDialog"};
inline constexpr DialogKind ChangeResourceBuildingDialog{-238, "ChangeResourceBuildingDialog"};
inline constexpr DialogKind UseMultiGoodsDialog{-286, "UseMultiGoodsDialog"};
inline constexpr DialogKind BuyVipItemListDialog{-300, "BuyVipItemListDialog"};
inline constexpr DialogKind FirstTopupDialog{-341, "FirstTopupDialog"};
inline constexpr DialogKind YYBPurchaseTipsDialog{-342, "YYBPurchaseTipsDialog"};
inline constexpr DialogKind PaymentTipsDialog{-343, "PaymentTipsDialog"};
inline constexpr DialogKind PaymentChooseDialog{-344, "PaymentChooseDialog"};

}  // namespace DialogType
