#pragma once

#include "app/events/BusEvent.h"

struct MemCity;

/// The events of running the player's cities: trade at the market, renaming and discarding a city, research finished at
/// once. Values are lent for the call only, and a pointer may be null.
namespace LogicTriggerEvent {

using CityDiscarded = BusEvent<131, void(const MemCity&)>;
using CityRenamed = BusEvent<138, void(bool spentGoods)>;
using TechnicFinishedAtOnce = BusEvent<148, void(int technicId)>;
using TradeBought = BusEvent<142, void(int tradeId)>;
using TradeOffered = BusEvent<143>;
using TradeSpedUp = BusEvent<144>;
using TradeCancelled = BusEvent<145>;
using TradeOfferChosen = BusEvent<155, void(int index, int tradeId)>;

}  // namespace LogicTriggerEvent
