/*
 * Runs two players against one sandbox and checks that each can see what the other has there. The
 * fixture's own game is the first player, and a SecondClient built on the same sandbox is the
 * second. Each test logs the second one in before either side looks for the other.
 */
#include <fmt/format.h>
#include <unistd.h>

#include "protocol/World.h"
#include "sandbox/game/Realm.h"
#include "support/game/Ask.h"
#include "support/game/JourneyTest.h"
#include "support/game/SecondClient.h"

namespace {

class TwoPlayersJourneyTest : public CityJourneyTest {
protected:
    // The test body's local SecondClient is already destroyed here, so the folder is no longer in
    // its use.
    ~TwoPlayersJourneyTest() override { std::filesystem::remove_all(otherFolder); }

    // The process id keeps test processes that run at the same time out of each other's folder.
    const std::filesystem::path otherFolder =
        testing::TempDir() + "valtorre-second-client-" + std::to_string(::getpid());
};

TEST_F(TwoPlayersJourneyTest, EachPlayerSeesTheOthersCityOnTheMap) {
    const int first = game.sandbox().playerState()["city"]["cid"].asInt();
    SecondClient other(game.sandbox(), otherFolder);
    const int uid = other.logIn();
    int second = 0;
    game.sandbox().withRealm([&](sandbox::Realm& realm) {
        const sandbox::Player& newcomer = *realm.find(uid);
        EXPECT_EQ(newcomer.user.name, "Edmund2");
        second = newcomer.city.cid;
    });
    // With equal ids, both lookups below would ask for the same city and prove nothing about the
    // other player's.
    ASSERT_NE(second, first);

    const Json::Value seen = other.read(fmt::format("city {}", first));
    ASSERT_EQ(seen["blocks"].size(), 1u) << seen;
    EXPECT_EQ(seen["blocks"][0]["userName"], "Edmund");
    EXPECT_EQ(seen["blocks"][0]["cid"], first);

    const auto reply = ask(game, VTProtocol::World::GetMapGridCityInfoRequest{.cids = {second}});
    // Stops the test on an empty reply, since the checks below index the first block.
    ASSERT_EQ(reply.blocks.size(), 1u);
    EXPECT_EQ(reply.blocks[0].userName, "Edmund2");
    EXPECT_EQ(reply.blocks[0].cityName, "Highgarth");
    EXPECT_EQ(reply.blocks[0].unionTag, "TWR");
}

TEST_F(TwoPlayersJourneyTest, AMailThatOneWritesReachesTheOthersInbox) {
    SecondClient other(game.sandbox(), otherFolder);
    other.logIn();
    game.tap("MainBottomBar/btn_btm_mail");
    game.wait("MainMailDialog");
    game.tap("MainMailDialog/btn_write_mail");
    game.wait("WriteMailDialog");
    game.fill("WriteMailDialog/panel_target_input/edit", "Edmund2");
    game.fill("WriteMailDialog/panel_subject_input/edit", "Iron for grain");
    game.fill("WriteMailDialog/panel_content_input/edit", "Twenty wagons at the ford.");
    game.tap("WriteMailDialog/btn_send");
    game.waitGone("WriteMailDialog");

    other.run("tap MainBottomBar/btn_btm_mail");
    other.run("wait MainMailDialog");
    other.run("tap MainMailDialog/text=Inbox");
    // The subject is awaited first because the tap that follows names a list item without saying
    // which mail it holds.
    other.run("wait MainMailDialog/text=Iron for grain");
    other.run("tap MainMailDialog/BaseInfoItem/btn_view_detail_bg");
    other.run("wait MailDetailDialog/text=Twenty wagons at the ford.");
}

}  // namespace
