#pragma once

#include <algorithm>
#include <vector>

#include "features/battle/control/BattleStrategyControlDialog.h"
#include "features/battle/result/BattleStrategyResultDialog.h"
#include "sandbox/game/LiveBattles.h"
#include "sandbox/game/Player.h"
#include "sandbox/game/Realm.h"
#include "support/game/GameDriver.h"
#include "ui/ViewController.h"

/// A live battle as journeys and the tour begin one: the player, who commands his plunders by hand, has his army reach
/// the city of a bot of no alliance of his in a moment, where a garrison of the same size each time defends it. Battles
/// left from before are dropped.
namespace liveBattle {

inline const sandbox::Counts kArmy{{4, 6000}, {6, 4000}, {7, 3000}};
inline const sandbox::Counts kGarrison{{2, 3000}, {4, 2000}, {6, 2000}, {10, 40}};

/// Returns the battle's id once the sandbox has opened it.
inline int marchOnABot(GameDriver& game) {
    int marchId = 0;
    game.sandbox().withRealm([&](sandbox::Realm& realm) {
        sandbox::Player& me = *realm.find(realm.lastLoginUid);
        // No lord plunders his ally.
        const auto bot = std::ranges::find_if(realm.players, [&](const sandbox::Player& player) {
            return player.bot.isBot && player.city.cid != 0 && player.user.unionId != me.user.unionId;
        });
        if (bot == realm.players.end()) return;
        // Battles left from an earlier visit would change the garrison as they end.
        realm.parts.battle.live.clear();
        std::erase_if(me.marches,
                      [](const sandbox::March& march) { return march.state == sandbox::March::State::InBattle; });
        bot->city.soldiers = kGarrison;
        me.parts.troops.battleOperation = sandbox::object({{"plunderPlayerCity", 1}});
        marchId = me.nextId();
        me.marches.push_back({.id = marchId,
                              .task = sandbox::March::Task::Plunder,
                              .uid = me.user.uid,
                              .cid = me.city.cid,
                              .targetcid = bot->city.cid,
                              .soldiers = kArmy,
                              .pathtime = 20,
                              .work = sandbox::Work::lasting(me.now, 1)});
    });
    int battleId = 0;
    game.waitUntil("the battle at the bot's city", [&] {
        game.sandbox().withRealm([&](sandbox::Realm& realm) {
            for (const sandbox::March& march : realm.find(realm.lastLoginUid)->marches) {
                if (march.id == marchId) battleId = march.battleid;
            }
        });
        return battleId != 0;
    });
    return battleId;
}

/// One bot's army at another bot's city, which the player and another lord watch, as though both had come through
/// the battle's row in chat. Returns the battle's id.
inline int botsFight(GameDriver& game) {
    int battleId = 0;
    game.sandbox().withRealm([&](sandbox::Realm& realm) {
        realm.parts.battle.live.clear();
        std::vector<sandbox::Player*> bots;
        for (sandbox::Player& player : realm.players) {
            if (player.bot.isBot && player.city.cid != 0) bots.push_back(&player);
        }
        if (bots.size() < 3) return;
        bots[1]->city.soldiers = kGarrison;
        sandbox::March& march = bots[0]->marches.emplace_back(sandbox::March{.id = bots[0]->nextId(),
                                                                             .task = sandbox::March::Task::Plunder,
                                                                             .state = sandbox::March::State::InBattle,
                                                                             .uid = bots[0]->user.uid,
                                                                             .cid = bots[0]->city.cid,
                                                                             .targetcid = bots[1]->city.cid,
                                                                             .soldiers = kArmy,
                                                                             .pathtime = 20});
        auto* battle = sandbox::openLiveBattle(realm, *bots[0], march, bots[0]->now);
        if (!battle) return;
        battleId = battle->battleId;
        sandbox::watchBattle(realm, *battle, *bots[2], true);
        sandbox::watchBattle(realm, *battle, *realm.find(realm.lastLoginUid), true);
    });
    return battleId;
}

/// A bot's army at the player's city: the player defends. Returns the battle's id.
inline int botAttacks(GameDriver& game) {
    int battleId = 0;
    game.sandbox().withRealm([&](sandbox::Realm& realm) {
        realm.parts.battle.live.clear();
        sandbox::Player& me = *realm.find(realm.lastLoginUid);
        // No lord plunders his ally.
        const auto bot = std::ranges::find_if(realm.players, [&](const sandbox::Player& player) {
            return player.bot.isBot && player.city.cid != 0 && player.user.unionId != me.user.unionId;
        });
        if (bot == realm.players.end()) return;
        sandbox::March& march = bot->marches.emplace_back(sandbox::March{.id = bot->nextId(),
                                                                         .task = sandbox::March::Task::Plunder,
                                                                         .state = sandbox::March::State::InBattle,
                                                                         .uid = bot->user.uid,
                                                                         .cid = bot->city.cid,
                                                                         .targetcid = me.city.cid,
                                                                         .soldiers = kGarrison,
                                                                         .pathtime = 20});
        if (const auto* battle = sandbox::openLiveBattle(realm, *bot, march, me.now)) battleId = battle->battleId;
    });
    return battleId;
}

/// Ends each round as soon as the player may command it, until the battle's result shows.
inline void endRoundsToResult(GameDriver& game) {
    game.waitUntil(
        "the result",
        [&] {
            auto& view = ViewController::getInstance();
            auto* control = view.getDialog<BattleStrategyControlDialog>();
            if (control && control->controlPanel()->isControlEnabled())
                game.tap("BattleStrategyBottomControlPanel/btn_endround");
            return view.getDialog<BattleStrategyResultDialog>() != nullptr;
        },
        900);
}

}  // namespace liveBattle
