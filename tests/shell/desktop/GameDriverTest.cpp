/*
 * Checks the timing that the journey tests rely on: replies come a frame after their request, and
 * the client's clock and the sandbox's move together.
 */
#include "app/Subscriber.h"
#include "protocol/User.h"
#include "support/game/JourneyTest.h"
#include "util/ServerClock.h"

namespace {

using GameDriverTest = CityJourneyTest;

TEST_F(GameDriverTest, EveryReplyArrivesOnTheNextFrameAlsoAfterARestart) {
    for (int launch = 0; launch < 2; ++launch) {
        Subscriber subscriber;
        int replies = 0;
        for (int requests = 1; requests <= 50; ++requests) {
            subscriber.request(VTProtocol::User::GetCnServerVersionRequest{}, [&] { ++replies; });
            game.step();
            // Checked after each single step, so a reply that is late, lost or doubled fails at
            // its own request.
            ASSERT_EQ(replies, requests);
        }
        game.launchAndLogIn();
    }
}

TEST_F(GameDriverTest, ClientAndSandboxKeepOneTime) {
    const auto start = game.sandbox().nowMillis();
    game.sleep(90);
    // Time in the background counts too: 90 and 30 seconds make 120,000 ms.
    game.background(30);
    EXPECT_EQ(game.sandbox().nowMillis() - start, 120'000);
    EXPECT_NEAR(ServerClock::getInstance().getCurrentTimeMillis(), game.sandbox().nowMillis(), 1100);
}

}  // namespace
