/*
 * Checks gathering on fields outside the city and the settings for marches. SetUp places two
 * staying marches straight into the player's state, since sending them by request would take
 * travel time, and notes the grid id of each field. The tests then name fields by these ids,
 * separated by commas, and the server answers with the ones on which something changed.
 */
#include "sandbox/SandboxTest.h"
#include "sandbox/game/Player.h"

namespace sandbox {
namespace {

/// Two fields east of the developed city, by tile and by grid id.
constexpr int kFieldOffsets[] = {3, 5};

class SandboxTroopInfo : public SandboxTest {
protected:
    void SetUp() override {
        launch(Start::Developed);
        login();
        server->withPlayer([&](Player& player) {
            for (const int offset : kFieldOffsets) {
                const int tile = player.city.cid + offset;
                player.marches.push_back(
                    {.id = player.nextId(), .state = March::State::Staying, .uid = player.user.uid, .targetcid = tile});
                grids.push_back(
                    std::to_string(tile / 10000 * 10000 + tile % 1000 / 10 * 100 + tile / 1000 % 10 * 10 + tile % 10));
            }
        });
    }

    // In the order of kFieldOffsets, so grids[0] is the nearer field.
    std::vector<std::string> grids;
};

TEST_F(SandboxTroopInfo, AllFieldsStartAndEndTogetherPassingThoseWithoutATroop) {
    const std::string both = grids[0] + "," + grids[1];
    const Json::Value started = get("City.gatherAllFieldsStart", {{"wids", both + ",10101"}});
    EXPECT_EQ(started["gatherList"].size(), 2u);
    EXPECT_EQ(get("City.gatherAllFieldsStart", {{"wids", both}})["gatherList"].size(), 0u) << "already gathering";

    EXPECT_EQ(get("City.gatherAllFieldsEnd", {{"wids", grids[1]}})["wids"].asString(), grids[1]);
    // Both fields are named, but the second was ended just before, so only the first is reported.
    EXPECT_EQ(get("City.gatherAllFieldsEnd", {{"wids", both}})["wids"].asString(), grids[0]);
    EXPECT_EQ(get("City.gatherAllFieldsEnd", {{"wids", ""}})["wids"].asString(), "");
}

TEST_F(SandboxTroopInfo, TheMarchSettingsAreKeptAndTheAlliesListed) {
    EXPECT_EQ(get("City.getGlobalSetting")["autoGather"].asInt(), 0);
    get("City.setGlobalSetting", {{"autoDiscardField", 1}, {"autoGather", 0}});
    const Json::Value settings = get("City.getGlobalSetting");
    EXPECT_EQ(settings["autoDiscardField"].asInt(), 1);
    EXPECT_EQ(settings["autoGather"].asInt(), 0);
    // Each switch takes 0 or 1; a 2 is refused.
    EXPECT_EQ(refusal("City.setGlobalSetting", {{"autoDiscardField", 2}, {"autoGather", 0}}), Code::BadRequest);

    const Json::Value allies = get("Report.getUnionTroops")["troops"];
    ASSERT_EQ(allies.size(), 2u);
    EXPECT_EQ(allies[0]["username"].asString(), "Godric");
}

}  // namespace
}  // namespace sandbox
