/*
 * Plays the daily sign-in with real touches and checks it against the sandbox's record of the
 * player. Twice the test writes a starting state into that record, opens the window, taps, and
 * polls until the record shows the result: first from the top bar, for a day and a stage, then
 * from the bottom bar's menu, for the end of a cycle.
 */
#include "features/events/sign/SignDialog.h"
#include "sandbox/game/Player.h"
#include "support/game/JourneyTest.h"

namespace {

class SignJourneyTest : public CityJourneyTest {
protected:
    sandbox::parts::dailies::OfPlayer signs() {
        // A copy taken inside the callback, so each call in a polling condition sees the sandbox's
        // state of that moment.
        sandbox::parts::dailies::OfPlayer own;
        game.sandbox().withPlayer([&](sandbox::Player& player) { own = player.parts.dailies; });
        return own;
    }
};

TEST_F(SignJourneyTest, TheTopBarSignsTheDayCollectsAStageAndAFullCycleBeginsAgain) {
    // Two days short of a stage, so that the day signed reaches it.
    game.sandbox().withPlayer([](sandbox::Player& player) {
        player.parts.dailies.signCount = 2;
        player.parts.dailies.signDay = -1;
    });
    game.tap(game.wait("CityTopBar/pnl_sign"));
    game.wait("SignDialog/SignDayItem");
    game.sleep(0.6);
    game.tap("SignDialog/btn_sign");
    game.waitUntil("the day signed", [&] { return signs().signCount == 3; });
    game.sleep(0.3);
    game.tap("SignDialog/btn_get");
    game.waitUntil("the stage collected", [&] { return signs().signStages.size() == 1; });

    // The 25th stage of a full cycle clears the calendar, and the sandbox begins the next.
    game.back();
    game.waitGone("SignDialog");
    game.sandbox().withPlayer([](sandbox::Player& player) {
        // Written while the window is closed; with 25 days and four stages taken, one more
        // collection empties both.
        player.parts.dailies.signCount = 25;
        player.parts.dailies.signStages = {3, 7, 12, 18};
    });
    game.tap("MainBottomBar/btn_open_dialog");
    game.tap("MainBottomBarDialog/sign_btn_sign/btn_item");
    game.waitGone("MainBottomBarDialog");
    game.wait("SignDialog/SignDayItem");
    game.sleep(0.6);
    game.tap("SignDialog/btn_get");
    game.waitUntil("the next cycle", [&] { return signs().signCount == 0 && signs().signStages.empty(); });
    game.waitUntil("the calendar emptied", [&] {
        return game.find<SignDialog>("SignDialog").circles() == 0 && game.isShown("SignDialog/btn_sign");
    });
}

}  // namespace
