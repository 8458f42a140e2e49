#pragma once

#include <string>

#include "app/events/BusEvent.h"

/// The events of the cross-server battle. Values are lent for the call only, and a pointer may be null.
namespace LogicTriggerEvent {

using CrossTroopCommandAnswered = BusEvent<205>;
using CrossTroopsRefreshed = BusEvent<206>;
using CrossTroopChanged = BusEvent<207, void(int fromTileId, int targetTileId)>;
using CrossTroopSoldiersAdded = BusEvent<208, void(const std::string& soldiers)>;
using CrossMapMovedToTile = BusEvent<209, void(int tileId)>;
using CrossTopBarPressed = BusEvent<210>;

}  // namespace LogicTriggerEvent
