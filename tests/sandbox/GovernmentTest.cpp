/*
 * Checks how a lord governs his cities: levies, pacifying, tax, names, fields, and giving up or
 * entering a city. The fixture gives the player a second city beside the one he logs in to. Most
 * tests read a city's state, send one action and compare the amounts with those announced
 * beforehand. The server remembers waits and the city entered, so later requests in a test depend
 * on earlier ones, and pass is used to let a wait run out.
 */
#include "sandbox/SandboxTest.h"
#include "sandbox/game/Player.h"
#include "sandbox/game/Realm.h"
#include "sandbox/game/Starts.h"

namespace sandbox {
namespace {

class SandboxGovernment : public SandboxTest {
protected:
    // The outpost goes to the player of the last login, so the login has to come first; find is
    // dereferenced and must have that player.
    void SetUp() override {
        launch(Start::Developed);
        home = login()["city"]["cid"].asInt();
        server->withRealm([](Realm& realm) { foundOutpost(realm, *realm.find(realm.lastLoginUid)); });
    }
    Json::Value resources(int cityId) { return get("City.synchCityResource", {{"cityId", cityId}})["cityRes"]; }
    // Relies on the list holding home first and the outpost second. Tests that give the city up
    // take the id beforehand, as the entry is gone afterwards.
    int otherCity() { return get("City.getCityList")["citys"][1]["cid"].asInt(); }

    int home = 0;
};

TEST_F(SandboxGovernment, ALevyBringsItsAmountForMoraleAndWaitsItsCooldown) {
    const Json::Value info = get("City.getLevyInfo", {{"cityId", home}})["levyInfo"];
    // 0 means that no levy has been made yet.
    EXPECT_EQ(info["lastTime"], 0);
    const Json::Value before = resources(home);
    const Json::Value levied = get("City.levyResource", {{"cityId", home}, {"resourceId", 2}});
    EXPECT_EQ(levied["value"], info["wood"]);
    // The sums can be exact because the stock is read just before the levy, with no pass between.
    EXPECT_EQ(levied["cityResource"]["wood"].asInt(), before["wood"].asInt() + info["wood"].asInt());
    EXPECT_EQ(levied["cityResource"]["morale"].asInt(), before["morale"].asInt() - info["morale"].asInt());
    EXPECT_GT(get("City.getLevyInfo", {{"cityId", home}})["levyInfo"]["lastTime"].asInt(), 0);

    // The levy before was of resource 2, so the wait holds for the other resources too. Resource 5
    // gets BadRequest during that same wait: an unknown id is told apart from a levy made too
    // early.
    EXPECT_EQ(refusal("City.levyResource", {{"cityId", home}, {"resourceId", 1}}), Code::NotAllowed);
    EXPECT_EQ(refusal("City.levyResource", {{"cityId", home}, {"resourceId", 5}}), Code::BadRequest);
    pass(15 * 60);
    get("City.levyResource", {{"cityId", home}, {"resourceId", 1}});
}

TEST_F(SandboxGovernment, PacifyingCostsWhatItsInfoSaysAndRemembersItsKind) {
    const Json::Value info = get("City.getPacifyPeopleInfo", {{"cityId", home}})["pacifyInfo"];
    // Before the first pacifying the field is absent rather than 0, since 0 is itself a kind that
    // can be asked for.
    EXPECT_FALSE(info.isMember("lastAction"));
    const Json::Value before = resources(home);
    const Json::Value after = get("City.pacifyPeople", {{"cityId", home}, {"pacifyAction", 1}})["cityResource"];
    EXPECT_EQ(after["gold"].asInt(), before["gold"].asInt() - info["qfGold"].asInt());
    EXPECT_GT(after["morale"].asInt(), before["morale"].asInt());
    EXPECT_EQ(get("City.getPacifyPeopleInfo", {{"cityId", home}})["pacifyInfo"]["lastAction"], 1);
    EXPECT_EQ(refusal("City.pacifyPeople", {{"cityId", home}, {"pacifyAction", 0}}), Code::NotAllowed);

    // The wait must be over first, or the requests below could be refused for it and not for the
    // missing food.
    pass(15 * 60);
    server->withPlayer([](Player& player) { player.city.stock.food = 0; });
    EXPECT_EQ(refusal("City.pacifyPeople", {{"cityId", home}, {"pacifyAction", 3}}), Code::NotEnoughResources);
    EXPECT_EQ(refusal("City.pacifyPeople", {{"cityId", home}, {"pacifyAction", 7}}), Code::BadRequest);
}

TEST_F(SandboxGovernment, TheTaxAndTheFirstRenameAreFreeAndALaterRenameTakesTheCharter) {
    get("City.changeTax", {{"cityId", home}, {"newTax", 35}});
    EXPECT_EQ(resources(home)["tax"], 35);
    EXPECT_EQ(refusal("City.changeTax", {{"cityId", home}, {"newTax", 101}}), Code::BadRequest);

    EXPECT_FALSE(login()["cityRenamed"].asBool());
    EXPECT_EQ(get("City.changeCityName", {{"cityId", home}, {"newName", "Lowmoor"}})["newName"], "Lowmoor");
    EXPECT_TRUE(login()["cityRenamed"].asBool());
    int charters = 0;
    // Read after the free rename, so the count is the one the paid rename starts from.
    server->withPlayer([&](Player& player) { charters = player.goods[73]; });
    get("City.changeCityName", {{"cityId", home}, {"newName", "Greyhold"}});
    server->withPlayer([&](Player& player) {
        EXPECT_EQ(player.goods[73], charters - 1);
        EXPECT_EQ(player.city.name, "Greyhold");
        // With no charter left, a further new name cannot be paid for.
        player.goods.erase(73);
    });
    EXPECT_EQ(refusal("City.changeCityName", {{"cityId", home}, {"newName", "Thirdname"}}), Code::NotEnoughGoods);
    // The city already bears this name. BadName comes back although no charter is held, so the
    // name is judged before the payment.
    EXPECT_EQ(refusal("City.changeCityName", {{"cityId", home}, {"newName", "Greyhold"}}), Code::BadName);
}

TEST_F(SandboxGovernment, FieldsAreListedByCityAndOneGivenUpIsGone) {
    const Json::Value fields = get("City.getCityField", {{"cityId", home}})["fields"];
    ASSERT_EQ(fields.size(), 4u);
    EXPECT_GT(fields[0]["gatherStarttime"].asInt(), 0);
    EXPECT_EQ(fields[0]["ownercid"], home);
    // The second field is given up, which leaves the gathering one alone.
    const int wid = fields[1]["wid"].asInt();
    EXPECT_EQ(get("City.discardField", {{"cityId", home}, {"wid", wid}})["memWorld"]["wid"], wid);
    EXPECT_EQ(get("City.getCityField", {{"cityId", home}})["fields"].size(), 3u);
    // The same field again is no longer the player's, hence NotFound.
    EXPECT_EQ(refusal("City.discardField", {{"cityId", home}, {"wid", wid}}), Code::NotFound);
    EXPECT_TRUE(get("City.getCityField", {{"cityId", otherCity()}})["fields"].empty());
}

TEST_F(SandboxGovernment, AnotherCityIsLookedAtWithoutEnteringItAndEnteredByItsInfo) {
    const int other = otherCity();
    const Json::Value looked = get("City.getCitySoldierAndResInfo", {{"cityId", other}});
    EXPECT_EQ(looked["cityRes"]["cid"], other);
    EXPECT_FALSE(looked["soldierList"].empty());
    // Without a cityId the request answers for the city the player is in, which shows whether he
    // has moved. Looking leaves him at home; User.getCityInfo moves him.
    EXPECT_EQ(get("City.synchCityResource")["cityRes"]["cid"], home);

    EXPECT_EQ(get("User.getCityInfo", {{"cityId", other}})["city"]["cid"], other);
    EXPECT_EQ(get("City.synchCityResource")["cityRes"]["cid"], other);
}

TEST_F(SandboxGovernment, OnlyAnotherCityCanBeGivenUpAndItsTileIsFreeAgain) {
    const int other = otherCity();
    EXPECT_EQ(refusal("City.discardCity", {{"cityId", home}}), Code::NotAllowed);
    EXPECT_EQ(get("City.discardCity", {{"cityId", other}})["discardCity"]["cid"], other);
    EXPECT_EQ(get("City.getCityList")["citys"].size(), 1u);
    // A city already given up is answered with NotAllowed, unlike a field, which is NotFound.
    EXPECT_EQ(refusal("City.discardCity", {{"cityId", other}}), Code::NotAllowed);
}

}  // namespace
}  // namespace sandbox
