#pragma once

#include <cstdint>

#include "data/records/Building.h"
#include "data/records/Queue.h"
#include "data/records/Technic.h"
#include "data/records/Troop.h"

/// The times of a running queue, in server seconds: when it started, when it ends now, and when it was to end before
/// anything sped it up. The records name them each in their own way.
struct QueueTimes {
    std::int64_t start = 0;
    std::int64_t end = 0;
    std::int64_t plannedEnd = 0;
};

inline QueueTimes timesOf(const MemBuilding& building) {
    return {building.stateStarttime, building.stateEndtime, building.originalEndtime};
}
inline QueueTimes timesOf(const MemTechnicQueue& queue) {
    return {queue.stateStarttime, queue.stateEndtime, queue.originalEndtime};
}
inline QueueTimes timesOf(const MemBarrackQueue& queue) {
    return {queue.stateStartTime, queue.stateEndTime, queue.originalEndtime};
}
inline QueueTimes timesOf(const MemDefenceQueue& queue) {
    return {queue.stateStartTime, queue.stateEndTime, queue.originalEndtime};
}
inline QueueTimes timesOf(const MemReportTroop& troop) {
    return {troop.starttime, troop.endtime, troop.originalEndtime};
}
/// Healing and recall are never sped up: their planned end is their end.
inline QueueTimes timesOf(const MemWoundedQueue& queue) {
    return {queue.stateStartTime, queue.stateEndTime, queue.stateEndTime};
}
inline QueueTimes timesOf(const MemEscapeQueue& queue) {
    return {queue.stateStartTime, queue.stateEndTime, queue.stateEndTime};
}
