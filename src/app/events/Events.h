#pragma once

#include "app/events/BusEvent.h"

/// The events of the game's events, tasks, sign-in and rewards. Values are lent for the call only, and a pointer may be
/// null.
namespace LogicTriggerEvent {

using TaskCountsChanged = BusEvent<125>;
/// The task list has come again, and with it perhaps another recommended task.
using TaskListChanged = BusEvent<226>;
/// The task button now shows the city's food use, or the tasks again.
using TaskIconChanged = BusEvent<227>;
/// The player has opened the list of events for the first time.
using EventListOpened = BusEvent<228>;
using OnlineRewardCollected = BusEvent<161>;
using SignedIn = BusEvent<162>;
using LotteryPlayed = BusEvent<166>;
using TargetReached = BusEvent<185>;
using TargetRewardCollected = BusEvent<186>;
using DonationTasksRefreshed = BusEvent<193>;
using ExchangeItemsRefreshed = BusEvent<194>;
using MidAutumnExchangeRefreshed = BusEvent<217>;
using NewcomerSignedIn = BusEvent<225, void(int dayIndex)>;
/// Whether the player has signed in today, or the newcomer's week, moved: `handlers::setSignIns`.
using SignInsChanged = BusEvent<347>;
/// The step of the goals moved; only a refresh of the whole state tells it.
using TargetStepChanged = BusEvent<348>;
/// Whether the wheel turns free today, or which wheel it is, moved: `handlers::setLottery`.
using LotteryChanged = BusEvent<349>;
/// The anniversary's entry, or the times of the boss and artifact events, moved: `handlers::setAnniversary`,
/// `handlers::setEventTimes`.
using EventTimesChanged = BusEvent<350>;
/// Whether the first top-up is offered moved: `handlers::setShowFirstTopup`.
using FirstTopupChanged = BusEvent<351>;
/// The player chose never to see the top bar's help again: `asks::hideTopBarHelp`.
using TopBarHelpHidden = BusEvent<352>;

}  // namespace LogicTriggerEvent
