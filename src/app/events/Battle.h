#pragma once

#include "app/events/BusEvent.h"

struct MemBattleNewRoundInfo;
struct MemBattleResult;
struct MemBattleStartInfo;

/// The events of battles: their start, rounds, end and observers. Values are lent for the call only, and a pointer may
/// be null.
namespace LogicTriggerEvent {

using BattleStarted = BusEvent<78, void(int targetCityId, const MemBattleStartInfo&)>;
using BattleRoundBegan = BusEvent<79, void(int battleId, const MemBattleNewRoundInfo&)>;
using BattleEnded = BusEvent<80, void(int reportId, int battleId, const MemBattleResult&)>;
using BattleObserversChanged = BusEvent<105, void(int count)>;

}  // namespace LogicTriggerEvent
