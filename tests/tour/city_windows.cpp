/*
 * Opens the windows of the city's buildings, one per tour scene. Most openers look up a building
 * or an empty place in the client's city store and hand it to a route or a dialog. Scenes that
 * need a different city take the GameDriver instead: they change the sandbox's player first and
 * only then launch and log in, so that the client meets the changed city. After login they go on
 * like the others.
 */
#include "data/MemBuildingPos.h"
#include "data/stores/CityStore.h"
#include "data/stores/Writable.h"
#include "features/city/windows/BuildingBoostDialog.h"
#include "features/city/windows/CitySceneSwitchDialog.h"
#include "features/city/windows/ConstructDetailDialog.h"
#include "features/city/windows/DestroyDialog.h"
#include "features/city/windows/WindowSupport.h"
#include "routes/City.h"
#include "sandbox/game/Player.h"
#include "tour/Tour.h"

namespace {

// Does not fail for a kind that the city lacks: it returns one shared empty record, which is
// static so that the reference stays valid. Otherwise the reference points at the store's own
// record, so don't hold it while the store's buildings change.
const MemBuilding& buildingOf(BuildingKind kind) {
    static const MemBuilding none;
    const MemBuilding* building = writableCity().getFirstBuildingInCity(kind);
    return building ? *building : none;
}

/// A building that is being worked on, or the government.
const MemBuilding& busyBuilding() {
    // The first in the store's order wins when several are being worked on. Without a government
    // to fall back on, the result is the empty record of buildingOf().
    for (const MemBuilding& building : writableCity().buildings) {
        if (building.state != BuildingState::Idle) return building;
    }
    return buildingOf(BuildingKind::Government);
}

void showWindow(BuildingKind kind) {
    routes::showBuildingWindow(buildingOf(kind).id);
}

/// The first empty place of a region.
MemBuildingPos emptyPlace(int inner) {
    // Goes along x before y, through 10 by 10 places: with (0, 0) and (1, 0) taken, the answer is
    // (2, 0).
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            const MemBuildingPos place{inner, x, y};
            // The wall's place is kept for the wall, so it is passed over even when nothing stands
            // on it.
            if (place == MemBuildingPos::wall()) continue;
            bool taken = false;
            for (const MemBuilding& building : writableCity().buildings)
                taken = taken || MemBuildingPos::of(building) == place;
            if (!taken) return place;
        }
    }
    // In a full region the first place is returned although it is taken, so callers get no sign
    // that there was none.
    return {inner, 0, 0};
}

void switchTo(const char* key) {
    BundleData bundle;
    bundle.addBool(key, true);
    // The two scenes that use this differ only in the key set to true in the bundle.
    ViewController::getInstance().gotoScene(SubSceneType::CityLost, bundle, true);
}

const tour::Feature feature(
    "city_windows",
    {
        {"government", [] { showWindow(BuildingKind::Government); }},
        {"government-upgrade",
         [](GameDriver& game) {
             // The level has to change before the login below; a change made afterwards would
             // leave the client with the city it had already received.
             game.sandbox().withPlayer([](sandbox::Player& player) {
                 for (sandbox::Building& building : player.city.buildings) {
                     if (building.bid == sandbox::Bid::TownHall) building.level = 9;
                 }
             });
             game.launchAndLogIn();
             showWindow(BuildingKind::Government);
         },
         // A grand government opens on its city; its upgrade is on the first tab.
         {"btn_tab_1"}},
        {"government-wall-missing",
         [](GameDriver& game) {
             // A young town hall whose next level needs a wall that the city lacks, below its four resources.
             game.sandbox().withPlayer([](sandbox::Player& player) {
                 for (sandbox::Building& building : player.city.buildings) {
                     if (building.bid == sandbox::Bid::TownHall) building.level = 2;
                 }
                 // Removes every wall, not just the first one found, so that none is left to meet
                 // the condition.
                 std::erase_if(player.city.buildings,
                               [](const sandbox::Building& building) { return building.bid == sandbox::Bid::Wall; });
             });
             game.launchAndLogIn();
             showWindow(BuildingKind::Government);
         },
         {"btn_tab_1"}},
        {"farm", [] { showWindow(BuildingKind::Farmland); }},
        {"at-work", [] { routes::showBuildingWindow(busyBuilding().id); }},
        {"construct-inner", [] { routes::showConstruct(emptyPlace(1)); }},
        {"construct-outer", [] { routes::showConstruct(emptyPlace(0)); }},
        {"construct-detail", [] { routes::showConstruct(emptyPlace(1)); }, {"BuildItem"}},
        {"construct-wall",
         [](GameDriver& game) {
             // The city must have no wall, or the place opened below would already be built on.
             // That place is named directly because emptyPlace() skips it.
             game.sandbox().withPlayer([](sandbox::Player& player) {
                 std::erase_if(player.city.buildings,
                               [](const sandbox::Building& building) { return building.bid == sandbox::Bid::Wall; });
             });
             game.launchAndLogIn();
             routes::showConstruct(MemBuildingPos::wall());
         }},
        {"construct-unmet",
         [] {
             // Written by hand, so that the mix of conditions does not depend on the sandbox's
             // city: the town hall at 12 and the title at 5 are unmet, while the barracks at 3 are
             // met. Only the place comes from the store.
             const BuildingInfo stable{
                 .bid = BuildingKind::Stable,
                 .name = "Stable",
                 .description = "Breeds and trains the horses of your cavalry.|Level 1. Horses at one time: 2",
                 .level = 1,
                 .woodNeed = 1200,
                 .rockNeed = 800,
                 .upgradeTime = 240,
                 .canUpgrade = 1,
                 .conditions = {
                     {.canUpgrade = false, .type = 0, .upgradeNeedLevel = 12, .upgradeNeedName = "Town Hall"},
                     {.canUpgrade = true, .type = 0, .upgradeNeedLevel = 3, .upgradeNeedName = "Barracks"},
                     {.canUpgrade = false, .type = 3, .upgradeNeedLevel = 5, .upgradeNeedName = "Viscount"}}};
             openDialog<ConstructDetailDialog>(stable, emptyPlace(1));
         }},
        {"demolish",
         [] {
             const MemBuilding& house = buildingOf(BuildingKind::House);
             openDialog<DestroyDialog>(house, windows::kindName(house.bid), 420.0);
         }},
        {"boost",
         [] {
             // When nothing is being worked on this is the government, and the state passed on is
             // then Idle.
             const MemBuilding& busy = busyBuilding();
             openDialog<BuildingBoostDialog>(busy, windows::kindName(busy.bid), busy.state);
         }},
        {"wall", [] { showWindow(BuildingKind::Wall); }},
        {"wall-info", [] { showWindow(BuildingKind::Wall); }, {"btn_tab_1"}},
        {"wall-queue", [] { showWindow(BuildingKind::Wall); }, {"btn_tab_3"}},
        {"embassy", [] { showWindow(BuildingKind::HongluTemple); }},
        {"embassy-no-alliance",
         [](GameDriver& game) {
             // A union id of 0 means no alliance. It is set before the login, so that the embassy
             // opens for a player who has none.
             game.sandbox().withPlayer([](sandbox::Player& player) { player.user.unionId = 0; });
             game.launchAndLogIn();
             showWindow(BuildingKind::HongluTemple);
         }},
        {"embassy-info", [] { showWindow(BuildingKind::HongluTemple); }, {"btn_tab_1"}},
        {.name = "scene-switch",
         .open = [] { openDialog<CitySceneSwitchDialog>(static_cast<int>(CitySceneType::OutCity)); },
         .seconds = 0.5},
        {"create-role", [] {}, {}, tour::From::NewPlayer},
        {"city-lost", [] { switchTo("current_city_lost"); }},
        {"last-city-lost", [] { switchTo("last_city_lost"); }},
    });

}  // namespace
