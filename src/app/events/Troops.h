#pragma once

#include "app/events/BusEvent.h"

struct MemReportTroop;

/// The events of troops, marches, enemies and stratagems. Values are lent for the call only, and a pointer may be null.
namespace LogicTriggerEvent {

using TroopKickedBack = BusEvent<36, void(const MemReportTroop&)>;
using WarDeclared = BusEvent<37, void(int userId, int targetUserId, int state)>;
using EnemyWarExpired = BusEvent<38>;
/// Whether a war is declared on the player moved: `handlers::setAtWar`.
using WarStateChanged = BusEvent<346>;
/// A troop joined or left the national war's convening, so its camp asks for it again.
using ConveningOutdated = BusEvent<335>;
/// The enemy marches that the player is warned of changed, or their alarm is to look again; with how many there are.
using EnemyTroopsChanged = BusEvent<39, void(int hostileMarches)>;
using TroopChoiceRefreshed = BusEvent<120>;
using TrickApplied = BusEvent<160>;
using EnemyInfoRead = BusEvent<163>;
using EnemyTroopTricked = BusEvent<168, void(const MemReportTroop&)>;
using TrickUsed = BusEvent<169, void(int trickId, int cityId, int targetUserId)>;
using EnemyTroopRefreshed = BusEvent<172>;
using UnionTroopCountChanged = BusEvent<178>;

}  // namespace LogicTriggerEvent
