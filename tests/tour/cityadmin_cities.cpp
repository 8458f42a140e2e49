/*
 * Opens the tour's scenes about a player with several cities: the list of cities, its guide, the
 * assign tab and two warnings. Scenes that need the list first make sure in the sandbox that a
 * second city exists, then open the dialog, then wait for a row to appear. The warning scenes open
 * their dialog directly and need no second city.
 */
#include "features/cityadmin/cities/AssignPanel.h"
#include "features/cityadmin/cities/CityWarnings.h"
#include "features/cityadmin/cities/SwitchCityDialog.h"
#include "routes/CityAdmin.h"
#include "sandbox/game/Player.h"
#include "sandbox/game/Realm.h"
#include "sandbox/game/Starts.h"
#include "tour/Tour.h"
#include "ui/ViewController.h"
#include "ui/dialog/DiscardCityWarningDialog.h"

namespace {

/// The player holds a second city, which the lists of his cities show.
void withOutpost(GameDriver& game) {
    // The player is the one who logged in last, so a login must have taken place before this runs.
    game.sandbox().withRealm([](sandbox::Realm& realm) {
        sandbox::Player& player = *realm.find(realm.lastLoginUid);
        // The check makes the helper repeatable: a player who already holds another city gets no
        // further one.
        if (player.otherCities.empty()) sandbox::foundOutpost(realm, player);
    });
}

void openCities(GameDriver& game) {
    withOutpost(game);
    routes::showSwitchCity();
    game.wait("SwitchCityItem");
}

// The tab is switched only after the first rows are there, and a second wait follows because this
// tab is filled with CityCarryItem rows instead of SwitchCityItem rows.
void openAssign(GameDriver& game) {
    withOutpost(game);
    routes::showSwitchCity();
    game.wait("SwitchCityItem");
    if (auto* dialog = ViewController::getInstance().getDialog<SwitchCityDialog>())
        dialog->switchTo(SwitchCityDialog::Tab::Assign);
    game.wait("CityCarryItem");
}

const tour::Feature feature(
    "cityadmin_cities",
    {
        {"cities", openCities},
        {"cities-guide",
         [](GameDriver& game) {
             // openCities returns once a row exists, so the guide effect is shown over a filled
             // list.
             openCities(game);
             routes::showSwitchCityGuideEffect();
         },
         {},
         tour::From::City,
         2},
        {"cities-discard", openCities, {"SwitchCityItem/btn_discard_city"}},
        {"cities-empty", openCities, {"SwitchCityItem/btn_emptycity"}},
        {"cities-moving", [] { openDialog<SwitchCityWarningDialog>(SwitchCityWarningDialog::Kind::MoveCity); }},
        {"cities-normal", [] { openDialog<SwitchCityWarningDialog>(SwitchCityWarningDialog::Kind::Normal); }},
        {"cities-assign", openAssign},
        {"cities-assign-choose", openAssign, {"panel_target_select/panel_source_city"}},
    });

}  // namespace
