#pragma once

#include "data/records/NationalWar.h"

/// The schedule of the national war as the server last told it. Times are server seconds.
class NationalWarDataManager {
public:
    /// The current stage of the player's alliance, and the player's part in it.
    MemNationalWarShowInfo showInfo;

    // The war as a whole, set only at login and when a new war is announced. No war is scheduled while `startTime` is
    // 0 or less.
    int startTime = 0;
    int endTime = 0;
    int nextStartTime = 0;

    /// Whether this server holds the war at all.
    int openState = 0;

    /// Takes the times of `info` as those of the whole war.
    void schedule(const MemNationalWarShowInfo& info) {
        showInfo = info;
        startTime = info.starttime;
        endTime = info.endtime;
        nextStartTime = info.nextStartTime;
    }
};
