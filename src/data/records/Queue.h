#pragma once

/// The queues that train, build, heal and recall soldiers. Times are server seconds.

#include <cstdint>
#include <string>

#include "util/json/Fields.h"

/// The `state` of an order of training or defences whose turn has come.
inline constexpr int kQueueRunning = 1;

/// Training in a barracks, or building on the wall.
struct MemBarrackQueue {
    int count = 0;
    int qid = 0;
    std::string sname;
    int state = 0;
    int timeLeft = 0;
    std::int64_t stateStartTime = 0;
    std::int64_t stateEndTime = 0;
    std::int64_t originalEndtime = 0;
    int originalTimeLeft = 0;
    int xy = 0;
    VT_FIELDS(count, qid, sname, state, timeLeft, json::as<int>(stateStartTime), json::as<int>(stateEndTime),
              json::as<int>(originalEndtime), originalTimeLeft, xy);

    /// The soldier id or, in a queue of the wall, the defence id.
    int sid = 0;

    void onDecode(const Json::Value& object);
};

/// Building of wall defences.
struct MemDefenceQueue {
    int count = 0;
    int did = 0;
    std::string dname;
    int qid = 0;
    int state = 0;
    std::int64_t timeLeft = 0;
    std::int64_t stateStartTime = 0;
    std::int64_t stateEndTime = 0;
    std::int64_t originalEndtime = 0;
    VT_FIELDS(count, did, dname, qid, state, timeLeft, stateStartTime, stateEndTime, originalEndtime);
};

/// The healing of wounded soldiers.
struct MemWoundedQueue {
    int qid = 0;
    std::string soldiers;
    std::int64_t timeLeft = 0;
    std::int64_t stateStartTime = 0;
    std::int64_t stateEndTime = 0;
    VT_FIELDS(qid, soldiers, timeLeft, stateStartTime, stateEndTime);
};

/// The recall of escaped soldiers.
struct MemEscapeQueue {
    int qid = 0;
    std::string soldiers;
    std::int64_t timeLeft = 0;
    std::int64_t stateStartTime = 0;
    std::int64_t stateEndTime = 0;
    VT_FIELDS(qid, soldiers, timeLeft, stateStartTime, stateEndTime);
};

/// One entry of the log of escaped soldiers.
struct MemEscapeLogItem {
    int cid = 0;
    std::string soldiers;
    int time = 0;
    VT_FIELDS(cid, soldiers, time);
};
