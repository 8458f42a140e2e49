#pragma once

#include <string_view>

#include <json/json.h>

#include "data/DataManager.h"
#include "support/game/GameDriver.h"
#include "util/ServerClock.h"

/// The bodies of the pushes that the bars answer, and the wait before they are sure to be heard.
namespace hudPushes {

/// An enemy march on the current city, arriving in `seconds`.
inline Json::Value enemyMarch(int troopId, int soldiers, int seconds) {
    constexpr int kAttack = 3;
    Json::Value body(Json::objectValue);
    body["troopId"] = troopId;
    body["endtime"] = static_cast<int>(ServerClock::getInstance().getCurrentTimeSeconds()) + seconds;
    body["soldierCount"] = soldiers;
    body["task"] = kAttack;
    body["cityId"] = data().getCurrentCityId();
    return body;
}

inline Json::Value marchTurnedBack(int troopId) {
    Json::Value body(Json::objectValue);
    body["troopId"] = troopId;
    return body;
}

/// One announcement, shown `rounds` times.
inline Json::Value announcement(std::string_view content, int rounds, int priority) {
    Json::Value item(Json::objectValue);
    item["content"] = std::string(content);
    item["round"] = rounds;
    item["priority"] = priority;
    Json::Value body(Json::objectValue);
    body["announceList"].append(item);
    return body;
}

/// The bars hear the city's pushes once the login's show information has come.
inline void waitForLoginShowInfo(GameDriver& game) {
    game.waitUntil("the login's show information", [] { return !data().loginShowInfoPending; });
}

}  // namespace hudPushes
