#pragma once

#include <string>

#include "data/Kinds.h"

struct MemWorldCityInfo;

/// Why a march cannot start.
enum class StartTroopErrorType {
    None = 0,
    TargetIsStart = 1,
    TransportTarget = 2,
    DispatchTarget = 3,
    ScoutTarget = 4,
    OccupyTarget = 5,
    PlunderTarget = 6,
    WarNotStarted = 7,
    UnderNewcomerShield = 8,
    NewcomerToFriend = 9,
    NoMilitarySchool = 10,
    UnderAttack = 11,
    UnderTrick = 12,
    NoScouts = 13,
    OccupyWithOnlyScouts = 14,
    PlunderWithOnlyScouts = 15,
    NoSoldiers = 16,
    TooManySoldiers = 17,
    Overloaded = 18,
    NotEnoughFood = 19,
    NeedsHero = 20,
    NothingToTransport = 21,
    TooFarToScout = 22,
};

/// Checks a march's order against its target, and words the refusals.
class StartTroopUtil {
public:
    /// Empty for `None` and for an unknown error.
    static std::string getErrorMsgByType(StartTroopErrorType error);
    /// `target` is null when no city stands there.
    static StartTroopErrorType checkTargetOrder(StartTroopOrder order, int startCid, const MemWorldCityInfo* target);
};
