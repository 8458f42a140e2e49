/// What the server tells a client unasked.
#pragma once

#include "sandbox/game/Player.h"

namespace sandbox {

enum class Push {
    Announcement = 1008,
    MonsterKilled = 1011,
    MonstersBack = 1012,
    BossList = 1016,
    BossBlood = 1017,
    BossFell = 1018,
    WheelLook = 1101,
    RoomLine = 1800,
    RoomDeleted = 1802,
    TasksFinished = 2001,
    NewReport = 2003,
    OrderStarted = 2005,
    EnemyMarch = 2006,
    TrickUsed = 2008,
    WarDeclared = 2022,
    BattleStarted = 2028,
    BattleRound = 2029,
    BattleEnded = 2030,
    BattleWatchers = 2031,
    UserState = 2040,
    BuildingQueues = 2045,
    Prestige = 2050,
    Money = 2051,
    BuildingLevel = 2056,
    TroopChanged = 2058,
    Helped = 2059,
    Vip = 2070,
    RoomJoined = 2101,
    RoomLeft = 2102,
    Purchase = 4004,
    CrossServerReport = 20031,
    EnemyMarchBack = 20061,
};

inline Json::Value pushMessage(int notifyType, Json::Value body) {
    return with(std::move(body), {{"type", "Notify"}, {"action", "Notify"}, {"ret", 0}, {"notifyType", notifyType}});
}

/// It follows the reply to the request at hand, and is not sent when that is refused.
inline void push(Player& player, Push kind, Json::Value body) {
    player.pushes.push_back(pushMessage(static_cast<int>(kind), std::move(body)));
}

}  // namespace sandbox
