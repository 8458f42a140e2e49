#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include <json/json.h>

#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "features/hud/bars/CityTopBar.h"
#include "features/hud/bars/MainBottomBar.h"
#include "routes/Hud.h"
#include "sandbox/Server.h"
#include "sandbox/game/Realm.h"
#include "support/game/GameDriver.h"
#include "ui/GameWidget.h"
#include "ui/OnStage.h"
#include "ui/ViewController.h"
#include "util/ServerClock.h"

/// The bars on the scene, and the bodies of the pushes that they answer.
namespace hudJourney {

/// An enemy march on the current city, arriving in `seconds`.
inline Json::Value enemyMarch(int troopId, int soldiers, int seconds) {
    constexpr int kAttack = 3;
    Json::Value body(Json::objectValue);
    body["troopId"] = troopId;
    body["endtime"] = static_cast<int>(ServerClock::getInstance().getCurrentTimeSeconds()) + seconds;
    body["soldierCount"] = soldiers;
    body["task"] = kAttack;
    body["cityId"] = writableCity().getCurrentCityId();
    return body;
}

inline Json::Value marchTurnedBack(int troopId) {
    Json::Value body(Json::objectValue);
    body["troopId"] = troopId;
    return body;
}

inline constexpr int kEnemyTurnedBackPush = 20061;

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

/// Drags the top bar's left column until the entry stands inside it, then taps the entry: the column holds more
/// entries than it shows while several events run.
inline void tapLeftEntry(GameDriver& game, std::string_view query) {
    constexpr int kDrags = 8;
    constexpr float kStep = 240;
    constexpr float kMargin = 40;
    for (int drag = 0; drag < kDrags; ++drag) {
        auto& entry = game.find<engine::Node>(query);
        auto& column = game.find<engine::Node>("CityTopBar/pnl_left_btns");
        const float y = entry.convertToWorldSpace(entry.localBounds().center()).y;
        const engine::Rect shown = column.toWorld().bounds(column.localBounds());
        if (y > shown.minY() + kMargin && y < shown.maxY() - kMargin) break;
        const engine::Vec2 from = shown.center();
        game.drag(from, {from.x, from.y + (y < shown.minY() + kMargin ? kStep : -kStep)});
        game.sleep(1);
    }
    game.tap(query);
}

/// The marches that other lords send against the player (the developed start's two among them) turn back: they are
/// called off in the realm, and the pushes that say so come to the game, which then warns of none.
inline void turnBackEnemyMarches(GameDriver& game) {
    std::vector<int> ids;
    game.sandbox().withRealm([&](sandbox::Realm& realm) {
        sandbox::Player& me = *realm.find(realm.lastLoginUid);
        for (const auto& hostile : me.parts.troops.hostiles) {
            ids.push_back(hostile.id);
            for (sandbox::Player& lord : realm.players) {
                if (&lord == &me) continue;
                std::erase_if(lord.marches, [&](const sandbox::March& march) {
                    return march.id == hostile.id && march.targetcid == hostile.targetCid;
                });
            }
        }
        me.parts.troops.hostiles.clear();
    });
    for (const int id : ids) game.sandbox().push(kEnemyTurnedBackPush, marchTurnedBack(id));
    game.waitUntil("no enemy march to warn of", [] { return writablePlayer().attackTroopList.empty(); });
}

/// The bars hear the city's pushes once the login's show information has come.
inline void waitForLoginShowInfo(GameDriver& game) {
    game.waitUntil("the login's show information", [] { return !writablePlayer().loginShowInfoPending; });
}

/// Puts a bar on the scene unless the scene shows one of its kind already.
template <class Bar>
void ensureBar(GameDriver& game, GameWidget* (*create)()) {
    game.step();
    if (OnStage<Bar>::get()) return;
    if (GameWidget* bar = create()) ViewController::getInstance().getCurrentSubScene()->getUILayer()->addChild(bar);
}

/// The city's two bars as the scene holds them, once the login's show information has come. Until the city scene
/// holds them, they go on the scene by hand.
inline void showCityBars(GameDriver& game) {
    ensureBar<CityTopBar>(game, routes::createCityTopBar);
    ensureBar<MainBottomBar>(game, routes::createMainBottomBar);
    waitForLoginShowInfo(game);
}

}  // namespace hudJourney
