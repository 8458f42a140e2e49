/*
 * Gives seven kinds of queue a parallel set of events: added and changed carry the record, removed
 * an id. The numbers run in step, in the order building, troop, barrack, escape, wounded, defence,
 * technic, from 8, 15 and 22; technic, the seventh, thus has 14, 21 and 28. Completion and
 * speeding up are separate events that some kinds lack.
 */
#pragma once

#include <cstdint>

#include "app/events/BusEvent.h"
#include "data/kinds/Alliance.h"

// Completion, number 115, carries no record.
struct MemBarrackQueue;
// The one kind here without a completed event.
struct MemBuilding;
// Has a sped-up event, number 134.
struct MemDefenceQueue;
// Has no sped-up event.
struct MemEscapeQueue;
// Its completed event passes two pointers, before and after; test each for null.
struct MemReportTroop;
// Has a sped-up event, number 132, besides added and changed.
struct MemTechnicQueue;
// Completion, number 117, does not say which queue ended.
struct MemWoundedQueue;

/// The events of the running queues that several features show: building, training, healing, recall, research and
/// marches. Values are lent for the call only, and a pointer may be null.
namespace LogicTriggerEvent {

using BuildingQueueAdded = BusEvent<8, void(const MemBuilding&)>;
using TroopQueueAdded = BusEvent<9, void(const MemReportTroop&)>;
using BarrackQueueAdded = BusEvent<10, void(const MemBarrackQueue&)>;
using EscapeQueueAdded = BusEvent<11, void(const MemEscapeQueue&)>;
using WoundedQueueAdded = BusEvent<12, void(const MemWoundedQueue&)>;
using DefenceQueueAdded = BusEvent<13, void(const MemDefenceQueue&)>;
using TechnicQueueAdded = BusEvent<14, void(const MemTechnicQueue&)>;
using BuildingQueueRemoved = BusEvent<15, void(int buildingId)>;
using TroopQueueRemoved = BusEvent<16, void(int troopId)>;
using BarrackQueueRemoved = BusEvent<17, void(int queueId)>;
using EscapeQueueRemoved = BusEvent<18, void(int queueId)>;
using WoundedQueueRemoved = BusEvent<19, void(int queueId)>;
using DefenceQueueRemoved = BusEvent<20, void(int queueId)>;
using TechnicQueueRemoved = BusEvent<21, void(int queueId)>;
using BuildingQueueChanged = BusEvent<22, void(const MemBuilding&)>;
using TroopQueueChanged = BusEvent<23, void(const MemReportTroop&)>;
using BarrackQueueChanged = BusEvent<24, void(const MemBarrackQueue&)>;
using EscapeQueueChanged = BusEvent<25, void(const MemEscapeQueue&)>;
using WoundedQueueChanged = BusEvent<26, void(const MemWoundedQueue&)>;
using DefenceQueueChanged = BusEvent<27, void(const MemDefenceQueue&)>;
using TechnicQueueChanged = BusEvent<28, void(const MemTechnicQueue&)>;
using QueuesReloaded = BusEvent<29>;
using TroopQueuesReloaded = BusEvent<30>;
using TroopQueueCompleted = BusEvent<35, void(const MemReportTroop* before, const MemReportTroop* after)>;
using BarrackQueueCompleted = BusEvent<115>;
using EscapeQueueCompleted = BusEvent<116>;
using WoundedQueueCompleted = BusEvent<117>;
using DefenceQueueCompleted = BusEvent<118>;
using TechnicQueueCompleted = BusEvent<119>;
using TechnicQueueSpedUp = BusEvent<132, void(const MemTechnicQueue&)>;
using BarrackQueueSpedUp = BusEvent<133, void(const MemBarrackQueue&)>;
using DefenceQueueSpedUp = BusEvent<134, void(const MemDefenceQueue&)>;
using MaxBuildingQueueChanged = BusEvent<95, void(int maxQueues, int64_t endTime)>;
using UnionHelpAsked = BusEvent<184, void(UnionHelpType, int queueId, int helpId)>;

}  // namespace LogicTriggerEvent
