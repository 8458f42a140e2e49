/*
 * Opens the tour's scenes of the college: its list of technologies and the detail of one of them
 * in different states. The helpers build on openCollege, which returns the panel once its rows
 * have arrived, and then ask that panel to show a technology. States come about in two ways: by
 * altering a copy of a record, or by changing the sandbox and logging in again before the college
 * is opened.
 */
#include "data/stores/CityStore.h"
#include "data/stores/Writable.h"
#include "features/cityadmin/college/StudyInfoDialog.h"
#include "features/cityadmin/college/StudyPanel.h"
#include "routes/City.h"
#include "sandbox/game/Player.h"
#include "sandbox/game/Research.h"
#include "tour/Tour.h"

namespace {

StudyPanel& openCollege(GameDriver& game) {
    const MemBuilding* college = writableCity().getFirstBuildingInCity(BuildingKind::College);
    // Id 0 stands in when the city has no college.
    routes::showBuildingWindow(college ? college->id : 0);
    // The wait precedes the lookup so that callers get a panel whose technology list can be read.
    game.wait("StudyItem");
    return game.find<StudyPanel>("StudyPanel");
}

/// The detail of one technology, over the research tab.
void showDetail(GameDriver& game, int tid) {
    // The technology is matched by its tid in the panel's own list. If no entry has that tid, the
    // scene stays on the list with no detail opened.
    StudyPanel& panel = openCollege(game);
    for (const MemCollegeTech& tech : panel.techList())
        if (tech.tid == tid) panel.showDetail(tech);
}

/// A technology whose prerequisites are not all met: the few lines stand in the middle of their place.
void showConditions(GameDriver& game) {
    StudyPanel& panel = openCollege(game);
    // This is a copy, so the changes below reach the detail but leave the panel's list as it was.
    // The list must not be empty.
    MemCollegeTech tech = panel.techList().front();
    tech.state = 0;
    tech.canUpgrade = false;
    // One condition is met and one is not, so both kinds of line appear: Farm at level 3 passes,
    // College at level 9 does not.
    tech.conditions = {{.canUpgrade = true, .upgradeNeedLevel = 3, .upgradeNeedName = "Farm"},
                       {.canUpgrade = false, .upgradeNeedLevel = 9, .upgradeNeedName = "College"}};
    panel.showDetail(tech);
}

// The id is copied into the predicate, which therefore does not read through the running pointer
// while erase_if moves the orders. With no research running, nothing changes.
void freeTheCollege(GameDriver& game) {
    game.sandbox().withPlayer([](sandbox::Player& player) {
        if (const sandbox::Order* running = sandbox::runningResearch(player.city))
            std::erase_if(player.city.orders,
                          [id = running->id](const sandbox::Order& order) { return order.id == id; });
    });
}

const tour::Feature feature("cityadmin_college",
                            {
                                {"college", [](GameDriver& game) { openCollege(game); }},
                                {"college-detail", [](GameDriver& game) { showDetail(game, 1); }},
                                {"college-detail-running", [](GameDriver& game) { showDetail(game, 9); }},
                                {"college-detail-study",
                                 [](GameDriver& game) {
                                     freeTheCollege(game);
                                     // The new login comes after the order is removed and before
                                     // the college opens, so the client starts from the changed
                                     // city.
                                     game.launchAndLogIn();
                                     showDetail(game, 2);
                                 }},
                                {"college-detail-conditions", showConditions},
                                {"college-running", [](GameDriver& game) { showDetail(game, 1); }, {"btn_study"}},
                            });

}  // namespace
