/*
 * Shows the city scene itself, each time from a logged-in city: the two grounds, the banner
 * between them, and two notices. The notices are raised by triggering events by hand, with made-up
 * values.
 */
#include "app/events/City.h"
#include "app/events/LogicMessageController.h"
#include "app/events/Troops.h"
#include "data/records/Building.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "features/city/scene/SceneBaseCity.h"
#include "routes/City.h"
#include "tour/Tour.h"

using tour::From;

namespace {

void showOuterCity() {
    routes::loadGround(CitySceneType::OutCity);
}

void showLevelUp() {
    trigger<LogicTriggerEvent::BuildingLevelGranted>(MemBuildingLevelUpInfo{.prestigeAdd = 40, .expAdd2Chief = 120});
}

void showEnemyAlert() {
    // The troop is listed before the event, so that listeners can find it. Its end time lies in
    // 2033, so it stays on the march.
    writablePlayer().attackTroopList.push_back({.troopId = 1, .endtime = 2'000'000'000, .soldierCount = 800});
    trigger<LogicTriggerEvent::EnemyTroopsChanged>(1);
}

// clang-format off
const tour::Feature feature("city-scene", {
    {"inner", [] {}, {}, From::City, 3},
    {"outer", showOuterCity, {}, From::City, 3},
    {"switch-banner", showOuterCity, {}, From::City, 0.3},
    {"level-up", showLevelUp, {}, From::City, 1.3},
    {"enemy-alert", showEnemyAlert, {}, From::City, 0.8},
});
// clang-format on

}  // namespace
