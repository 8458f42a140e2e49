/*
 * Collects the newcomer's daily gifts at both ends of their run, first from the top bar and then
 * from the menu. The days between are skipped by setting the counter in the sandbox, and that same
 * counter, read back through `daysCollected`, tells when a collection has gone through. The last
 * part follows the seventh day's hero from the dialog to the recruit hall.
 */
#include <algorithm>

#include "features/heroes/RecruitHall.h"
#include "journeys/CityTouches.h"
#include "sandbox/game/Player.h"
#include "support/game/JourneyTest.h"
#include "ui/ViewController.h"

namespace {

class NewcomerSignJourneyTest : public CityJourneyTest {
protected:
    // The count comes from the sandbox, not from the dialog, so a wait on it ends only when the
    // collection has been booked there.
    int daysCollected() {
        int count = 0;
        game.sandbox().withPlayer([&](sandbox::Player& player) { count = player.parts.dailies.newcomerCount; });
        return count;
    }
};

TEST_F(NewcomerSignJourneyTest, TheFirstDayFromTheTopBarTheSeventhFromTheMenuAndItsHero) {
    game.tap(game.wait("CityTopBar/pnl_newcommer_sign"));
    game.wait("NewCommerSignDialog/NewCommerSignItem");
    game.sleep(0.4);
    game.tap("NewCommerSignDialog/btn_collect");
    game.waitUntil("the first day collected", [&] { return daysCollected() == 1; });
    game.waitGone("CityTopBar/pnl_newcommer_sign_scale_pnl");
    game.back();
    game.waitGone("NewCommerSignDialog");

    // Six days on, the seventh is due: the menu opens it, and its hero is one tap away.
    game.sandbox().withPlayer([](sandbox::Player& player) {
        // With six days booked the next collection is the seventh. The day is set to -1, which no
        // real day matches, so the first collection made moments ago does not stand in its way.
        player.parts.dailies.newcomerCount = 6;
        player.parts.dailies.newcomerDay = -1;
    });
    game.tap("MainBottomBar/btn_open_dialog");
    game.tap("MainBottomBarDialog/sign_btn_new_commer_sign/btn_item");
    game.waitGone("MainBottomBarDialog");
    game.wait("NewCommerSignDialog/NewCommerSignItem");
    game.sleep(0.4);
    game.tap("NewCommerSignDialog/btn_collect");
    game.waitUntil("the seventh day collected", [&] { return daysCollected() == 7; });
    game.tap("NewCommerSignDialog/btn_hero");
    game.wait("HeroRankInfoDialog");

    // The day's hero has joined the city: the recruit hall lists it among the heroes.
    game.tap("HeroRankInfoDialog/img_back/btn_close");
    game.waitGone("HeroRankInfoDialog");
    game.back();
    game.waitGone("NewCommerSignDialog");
    journeys::tapPlace(game, journeys::placeOf(game, BuildingKind::Office));
    game.wait("ManageHeroPanel/ManageHeroItem");
    // The cast gives null while the hall shows another panel, and the wait then simply tries
    // again.
    game.waitUntil("the day's hero in the hall", [] {
        auto* hall = ViewController::getInstance().getDialog<RecruitHallDialog>();
        auto* panel = hall ? dynamic_cast<ManageHeroPanel*>(hall->currentPanel()) : nullptr;
        return panel && std::ranges::any_of(panel->heroes(),
                                            [](const MemHero& hero) { return hero.name == "Isolde of the Marches"; });
    });
}

}  // namespace
