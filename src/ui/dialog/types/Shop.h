#pragma once

#include "ui/dialog/DialogType.h"

/// The kinds of goods, the shop and payments. Kinds that share a number are found by either name.
namespace DialogType {

inline constexpr DialogKind MainGoodsDialog{-34};
inline constexpr DialogKind MoneyShopDialog{-43};
inline constexpr DialogKind ChooseHonorMedalDialog{-161};
inline constexpr DialogKind BuyMultiGoodsDialog{-182};
inline constexpr DialogKind StockMultiGoodsDialog{-182};
inline constexpr DialogKind MoveCityNormalDialog{-185};
inline constexpr DialogKind MoveCityAdvancedDialog{-186};
inline constexpr DialogKind GoodsIntroductionDialog{-215};
inline constexpr DialogKind NoEnoughGoldDialog{-219};
inline constexpr DialogKind MonthCardDialog{-227};
inline constexpr DialogKind MoveCityAdvancedNoLimitDialog{-236};
inline constexpr DialogKind MoveCityChooseItemDialog{-237};
inline constexpr DialogKind ChangeResourceBuildingDialog{-238};
inline constexpr DialogKind UseMultiGoodsDialog{-286};
inline constexpr DialogKind BuyVipItemListDialog{-300};
inline constexpr DialogKind FirstTopupDialog{-341};
inline constexpr DialogKind YYBPurchaseTipsDialog{-342};
inline constexpr DialogKind PaymentTipsDialog{-343};
inline constexpr DialogKind PaymentChooseDialog{-344};

}  // namespace DialogType
