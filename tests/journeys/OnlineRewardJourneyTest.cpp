/*
 * Sets the last online gift to open two seconds from now, watches the dialog count down to it, and
 * collects it until the sandbox reports no further step.
 */
#include "features/events/sign/OnlineRewardDialog.h"
#include "routes/Events.h"
#include "sandbox/game/Player.h"
#include "support/game/JourneyTest.h"

namespace {

class OnlineRewardJourneyTest : public CityJourneyTest {
protected:
    int step() {
        int shown = 0;
        game.sandbox().withPlayer([&](sandbox::Player& player) { shown = player.parts.dailies.onlineStep; });
        return shown;
    }
};

TEST_F(OnlineRewardJourneyTest, TheTopBarBoxWaitsOpensAndIsCollectedToTheLast) {
    // The box of the last step opens in two seconds.
    game.sandbox().withPlayer([](sandbox::Player& player) {
        auto& own = player.parts.dailies;
        // The day is the number of whole days in the player's clock: 172,900 seconds give day 2.
        // It has to be today's for the step below to belong to today.
        own.onlineDay = player.now / (24 * 60 * 60);
        own.onlineStep = 3;
        own.onlineOpens = player.now + 2;
    });
    routes::showOnlineReward();
    game.wait("OnlineRewardDialog/RewardItem");
    auto& dialog = game.find<OnlineRewardDialog>("OnlineRewardDialog");
    // This must be read within the two seconds, before the box opens.
    EXPECT_GT(dialog.remaining(), 0);
    game.waitUntil(
        "the box open", [&] { return dialog.remaining() == 0; }, 10);
    game.tap("OnlineRewardDialog/btn_getgift");
    game.waitUntil("the last box collected", [&] { return step() == -1; });
    game.wait("OnlineRewardDialog/lbl_over");
}

}  // namespace
