#include "app/events/World.h"

#include "app/events/LogicMessageController.h"
#include "routes/City.h"
#include "tour/Tour.h"

using tour::From;

namespace {

void showWorld() {
    routes::loadGround(CitySceneType::World);
}

/// The middle of the world, where the capital stands among provinces and shires.
void showCapital() {
    showWorld();
    trigger<LogicTriggerEvent::WorldMovedToTile>(250'250);
}

/// Away from home, with the arrow at the edge that points back.
void showAway() {
    showWorld();
    trigger<LogicTriggerEvent::WorldMovedToTile>(185'190);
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
});
// clang-format on

}  // namespace
