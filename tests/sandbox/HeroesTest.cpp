#include <algorithm>

#include "sandbox/SandboxTest.h"
#include "sandbox/game/Construction.h"

namespace sandbox {
namespace {

class SandboxHeroes : public SandboxTest {
protected:
    void SetUp() override {
        launch(Start::Developed);
        login();
        server->withPlayer([&](Player& player) { tavernId = buildingOf(player.city, Bid::Tavern).id; });
    }
    Json::Value heroes() { return get("Office.getHeroListWithLargessTime")["heroList"]; }
    Json::Value heroNamed(const std::string& name) {
        for (const Json::Value& hero : heroes()) {
            if (hero["name"] == name) return hero;
        }
        return {};
    }
    int offeredHeroId() { return tavern()["recruitHeros"][0]["id"].asInt(); }
    Json::Value tavern() { return get("Building.getBuildingInfo", {{"uniqueId", tavernId}}); }

    int tavernId = 0;
};

TEST_F(SandboxHeroes, TheCityListsItsCaptiveButNotItsExileAndTheRecallListTheExileUntilItsDeadline) {
    const Json::Value listed = heroes();
    EXPECT_TRUE(std::ranges::any_of(listed, [](const Json::Value& hero) { return hero["state"] == 5; }));
    EXPECT_FALSE(std::ranges::any_of(listed, [](const Json::Value& hero) { return hero["name"] == "Maelis"; }));
    EXPECT_EQ(heroNamed("Rowan")["state"], 1);
    EXPECT_EQ(heroNamed("Brienne")["state"], 2);

    const Json::Value exiles = get("Office.getCallbackHeroList")["callbackHeroList"];
    ASSERT_EQ(exiles.size(), 1u);
    EXPECT_GT(exiles[0]["time"].asInt64(), kStartTime);
    pass(3 * 24 * 60 * 60);
    EXPECT_EQ(get("Office.getCallbackHeroList")["callbackHeroList"].size(), 0u);
}

TEST_F(SandboxHeroes, PointsGoUpToTheLevelAndComeBackForAScrollAPerTenLevels) {
    const Json::Value wynne = heroNamed("Wynne");
    const int hid = wynne["hid"].asInt();
    const int affairs = wynne["affairsBase"].asInt() + wynne["affairsAdd"].asInt();
    const Json::Value added = get("Office.addHeroPoint", {{"hid", hid},
                                                          {"affairs", affairs + 3},
                                                          {"bravery", wynne["braveryBase"].asInt() + 2},
                                                          {"wisdom", wynne["wisdomBase"].asInt() + 1}});
    EXPECT_EQ(added["hero"]["affairsAdd"], 6);
    EXPECT_EQ(refusal("Office.addHeroPoint", {{"hid", hid},
                                              {"affairs", affairs + 4},
                                              {"bravery", wynne["braveryBase"].asInt() + 2},
                                              {"wisdom", wynne["wisdomBase"].asInt() + 1}}),
              Code::NotAllowed);

    const int before = get("Goods.getSingleGoods", {{"gid", 22}})["goods"]["count"].asInt();
    EXPECT_EQ(get("Office.clearHeroPoint", {{"hid", hid}})["hero"]["affairsAdd"], 0);
    EXPECT_EQ(get("Goods.getSingleGoods", {{"gid", 22}})["goods"]["count"], before - 1);
    // Brienne is away on a march.
    EXPECT_EQ(refusal("Office.clearHeroPoint", {{"hid", heroNamed("Brienne")["hid"]}}), Code::NotAllowed);
}

TEST_F(SandboxHeroes, TheTavernHiresIntoTheHallsLastRoomThenRefuses) {
    const Json::Value offer = tavern();
    EXPECT_EQ(offer["recruitHeros"].size(), 4u);
    EXPECT_GT(offer["freshLastTime"].asInt64() + offer["freshUnitTime"].asInt64(), kStartTime);

    const Json::Value hired = get("Hotel.recruitHero", {{"heroId", offeredHeroId()}});
    EXPECT_EQ(hired["recruitHeros"].size(), 3u);
    EXPECT_EQ(heroNamed(hired["newHero"]["name"].asString())["hid"], hired["newHero"]["hid"]);
    EXPECT_EQ(refusal("Hotel.recruitHero", {{"heroId", offeredHeroId()}}), Code::ConditionsNotMet);

    get("Office.dismissHero", {{"hid", heroNamed("Osric")["hid"]}});
    EXPECT_TRUE(heroNamed("Osric").isNull());
    get("Office.releaseHero", {{"hid", heroNamed("Garrick the Red")["hid"]}});
    EXPECT_TRUE(heroNamed("Garrick the Red").isNull());
}

TEST_F(SandboxHeroes, TheOfferRenewsAfterItsPeriodOrForABell) {
    const Json::Value first = tavern();
    pass(2 * 60 * 60 + 1);
    const Json::Value renewed = tavern();
    EXPECT_NE(renewed["recruitHeros"][0]["id"], first["recruitHeros"][0]["id"]);
    EXPECT_EQ(renewed["freshLastTime"].asInt64(), first["freshLastTime"].asInt64() + 2 * 60 * 60);
    const Json::Value rung = get("Hotel.resetRecruitHero");
    EXPECT_NE(rung["recruitHeros"][0]["id"], renewed["recruitHeros"][0]["id"]);
}

}  // namespace
}  // namespace sandbox
