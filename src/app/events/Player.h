#pragma once

#include "app/events/BusEvent.h"
#include "data/kinds/UserState.h"

/// The events of the player's profile: VIP, nobility, rank, name and face. Values are lent for the call only, and a
/// pointer may be null.
namespace LogicTriggerEvent {

using VipPointsGained = BusEvent<41, void(int value)>;
using NobilityChanged = BusEvent<65>;
using NobilityInfoChanged = BusEvent<66>;
using RankChanged = BusEvent<67, void(int rank)>;
using UserStateChanged = BusEvent<68, void(UserState state)>;
using UserFaceChanged = BusEvent<136, void(int faceId)>;
using UserRenamed = BusEvent<137, void(bool spentGoods)>;
using NobilityRewardCollected = BusEvent<174>;

}  // namespace LogicTriggerEvent
