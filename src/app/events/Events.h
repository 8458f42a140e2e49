#pragma once

#include "app/events/BusEvent.h"

/// The events of the game's events, tasks, sign-in and rewards. Values are lent for the call only, and a pointer may be
/// null.
namespace LogicTriggerEvent {

using TaskCountsChanged = BusEvent<125>;
using OnlineRewardCollected = BusEvent<161>;
using SignedIn = BusEvent<162>;
using LotteryPlayed = BusEvent<166>;
using TargetReached = BusEvent<185>;
using TargetRewardCollected = BusEvent<186>;
using DonationTasksRefreshed = BusEvent<193>;
using ExchangeItemsRefreshed = BusEvent<194>;
using MidAutumnExchangeRefreshed = BusEvent<217>;
using NewcomerSignedIn = BusEvent<225, void(int dayIndex)>;

}  // namespace LogicTriggerEvent
