/*
 * Opens the tour's scenes of the government building: its window and tabs, the levy and pacify
 * dialogs, and the renaming of the city. The window is reached through the building's id, which
 * the levy and pacify dialogs take as well. Those dialogs get fixed figures from the constants
 * below, while the cool-down scene writes past times into the sandbox player first.
 */
#include "data/stores/CityStore.h"
#include "data/stores/Writable.h"
#include "features/cityadmin/government/ChangeCityNameDialog.h"
#include "features/cityadmin/government/GovernDialogs.h"
#include "routes/City.h"
#include "routes/CityAdmin.h"
#include "sandbox/game/Player.h"
#include "tour/Tour.h"
#include "ui/ViewController.h"

namespace {

// The id is looked up at each call, since the city is known only once a scene runs. It is 0 if the
// city has no such building.
int governmentId() {
    const MemBuilding* government = writableCity().getFirstBuildingInCity(BuildingKind::Government);
    return government ? government->id : 0;
}

void openGovernment() {
    routes::showBuildingWindow(governmentId());
}

/// A levy and a pacifying a while ago, so that both cool-downs run.
void levyAndPacify(GameDriver& game) {
    game.sandbox().withPlayer([](sandbox::Player& player) {
        auto& care = player.parts.cityAdmin.cities[player.city.cid];
        // Both times are set back from the player's own clock, 600 and 200 seconds, so the
        // cool-downs have the same time left at each run. The reference makes the writes land in
        // the player's record.
        care.levyTime = player.now - 600;
        care.pacifyTime = player.now - 200;
        care.pacifyAction = 1;
    });
    // The window opens last, after both times are in place.
    openGovernment();
}

const MemLevyInfo kLevy{.food = 9000, .gold = 2400, .iron = 3600, .morale = 3, .rock = 5400, .wood = 7200};
// Shared by the Pray and the Arm scene, which therefore differ only in the type they pass.
const MemPacifyPeopleInfo kPacify{
    .jtFood = 2400, .jtGold = 900, .qfGold = 1800, .zdFood = 6000, .zdPeople = 240, .zzFood = 4800};

const tour::Feature feature(
    "cityadmin_government",
    {
        {"government", [] { openGovernment(); }},
        {"government-cooldowns", levyAndPacify},
        {"government-fields", [] { openGovernment(); }, {"btn_tab_3"}},
        {"government-info", [] { openGovernment(); }, {"btn_tab_1"}},
        {"government-levy", [] { openDialog<LevyResourceDialog>(2, governmentId(), kLevy); }},
        {"government-pacify", [] { openDialog<PacifyDialog>(PacifyType::Pray, governmentId(), kPacify); }},
        {"government-pacify-army", [] { openDialog<PacifyDialog>(PacifyType::Arm, governmentId(), kPacify); }},
        {"government-rename", [] { routes::showChangeCityName(false); }},
        {"government-rename-goods", [] { routes::showChangeCityName(true); }},
        {"government-from-summary", [] { routes::showGovernmentCity(); }},
    });

}  // namespace
