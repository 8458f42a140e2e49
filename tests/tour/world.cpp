#include "app/events/World.h"

#include "app/events/LogicMessageController.h"
#include "routes/City.h"
#include "sandbox/game/Realm.h"
#include "sandbox/game/WorldBoss.h"
#include "tour/Tour.h"

using tour::From;

namespace {

void showWorld() {
    routes::loadGround(CitySceneType::World);
}

/// The capital, near the middle of the world among provinces and shires.
void showCapital() {
    showWorld();
    trigger<LogicTriggerEvent::WorldMovedToTile>(225'230);
}

/// Away from home, with the arrow at the edge that points back.
void showAway() {
    showWorld();
    trigger<LogicTriggerEvent::WorldMovedToTile>(185'190);
}

/// The boss of the event on its square, alive.
void showBoss() {
    showWorld();
    trigger<LogicTriggerEvent::WorldMovedToTile>(sandbox::kBossTile);
}

/// The boss has just fallen: its gate burns and counts down to the next wave.
void showBossGate(GameDriver& game) {
    constexpr int kBossKilled = 1018;
    const std::int64_t now = game.sandbox().nowMillis() / 1000;
    Json::Value killed;
    game.sandbox().withRealm([&](sandbox::Realm& realm) {
        realm.parts.world.boss.damage = sandbox::kBossFullBlood;
        realm.parts.world.boss.fellAt = now;
        killed = sandbox::object(
            {{"boss", sandbox::describeBoss(realm, now)}, {"nextBossFreshTime", sandbox::nextBossWave(realm, now)}});
    });
    game.sandbox().push(kBossKilled, killed);
    showBoss();
}

void showLocations() {
    showWorld();
    trigger<LogicTriggerEvent::WorldLocationsToggled>();
}

// clang-format off
const tour::Feature feature("world", {
    {"ground", showWorld, {}, From::City, 4},
    {"capital", showCapital, {}, From::City, 4},
    {"locations", showLocations, {}, From::City, 4},
    {"away", showAway, {}, From::City, 4},
    {"boss", showBoss, {}, From::City, 4},
    {"boss-gate", showBossGate, {}, From::City, 4},
});
// clang-format on

}  // namespace
