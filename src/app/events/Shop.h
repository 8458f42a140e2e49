#pragma once

#include <cstdint>

#include "app/events/BusEvent.h"

struct MemGood;

/// The events of goods, the shop and payments. Values are lent for the call only, and a pointer may be null.
namespace LogicTriggerEvent {

using GoodsUsed = BusEvent<54, void(const MemGood* goods)>;
using GoodsBought = BusEvent<55, void(const MemGood&, int count)>;
using GoodsBoughtAndUsed = BusEvent<56, void(int spinCount)>;
using PaymentConfirmed = BusEvent<188>;
/// Whether the month card is bought, its reward taken today, or it is on sale, moved: `handlers::setMonthCard`.
using MonthCardChanged = BusEvent<192>;
/// The hero sale or the old hero sale, their end or whether it was bought, moved: `handlers::setHeroSale`,
/// `handlers::setOldHeroSale`.
using HeroSalesChanged = BusEvent<353>;
using ShopItemsArrived = BusEvent<195>;
using ShopDiscountChanged = BusEvent<196, void(bool marked)>;
using MultiGoodsUsed = BusEvent<201, void(const MemGood&)>;
using ZKPurchaseSucceeded = BusEvent<216>;
using OldLegendHeroBought = BusEvent<334, void(std::int64_t heroId)>;

}  // namespace LogicTriggerEvent
