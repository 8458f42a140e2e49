#pragma once

// The places beyond the developed city where play goes on for long, as rounds that play there arrive at them.

#include "routes/City.h"
#include "routes/CrossBattle.h"
#include "routes/Troops.h"
#include "sandbox/game/NationalWar.h"
#include "sandbox/game/Player.h"
#include "sandbox/game/Realm.h"
#include "support/game/GameDriver.h"
#include "support/game/LiveBattle.h"

namespace journeys {

/// Where the cross-server map opens, among the provinces of the north, and how long the national war goes on.
inline constexpr int kCrossMapTile = 20'020;
inline constexpr int kWarSeconds = 4 * 3600;

struct PlaceBeyondTheCity {
    const char* name;
    /// Goes there from the city, without waiting for it to settle.
    void (*go)(GameDriver&);
    /// The game time that it takes to settle once there.
    double settleSeconds;
};

inline const PlaceBeyondTheCity kWorldMap{"the world map",
                                          [](GameDriver&) { routes::loadGround(CitySceneType::World); }, 2};
inline const PlaceBeyondTheCity kCrossServerBattle{"the cross-server battle",
                                                   [](GameDriver&) { routes::showCrossBattleMap(kCrossMapTile); }, 4};
inline const PlaceBeyondTheCity kLiveBattle{
    "a live battle", [](GameDriver& game) { routes::showBattleControl(liveBattle::marchOnABot(game)); }, 2};
/// A war is declared and under way, and the player's alliance has entered it; the game logs in again to hear of it.
inline const PlaceBeyondTheCity kNationalWar{"the national war",
                                             [](GameDriver& game) {
                                                 game.sandbox().withRealm([](sandbox::Realm& realm) {
                                                     sandbox::Player& player = *realm.find(realm.lastLoginUid);
                                                     sandbox::war::scheduleWar(realm, player.now - 60,
                                                                               player.now + kWarSeconds);
                                                     sandbox::war::runWar(realm, player.now);
                                                     sandbox::war::enter(realm, player.user.unionId, player.now);
                                                 });
                                                 game.launchAndLogIn();
                                                 routes::loadGround(CitySceneType::World);
                                             },
                                             2};

inline const PlaceBeyondTheCity* const kPlacesBeyondTheCity[] = {&kWorldMap, &kCrossServerBattle, &kLiveBattle,
                                                                 &kNationalWar};

}  // namespace journeys
