#pragma once

#include "app/events/BusEvent.h"
#include "data/kinds/UserState.h"

/// The events of the player's profile: gems, VIP, nobility, rank, name and face. Values are lent for the call only, and
/// a pointer may be null.
namespace LogicTriggerEvent {

using VipPointsGained = BusEvent<41, void(int value)>;
using NobilityChanged = BusEvent<65>;
using NobilityInfoChanged = BusEvent<66>;
using RankChanged = BusEvent<67, void(int rank)>;
using UserStateChanged = BusEvent<68, void(UserState state)>;
using UserFaceChanged = BusEvent<136, void(int faceId)>;
using UserRenamed = BusEvent<137, void(bool spentGoods)>;
using NobilityRewardCollected = BusEvent<174>;
/// The player's gems moved: `handlers::setMoney`, or a record of the player that brought other gems.
using MoneyChanged = BusEvent<344>;
/// The VIP level or the end of its time moved: `handlers::setVip`.
using VipChanged = BusEvent<345>;

}  // namespace LogicTriggerEvent
