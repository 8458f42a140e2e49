/*
 * Tests the armory by its requests: combining materials, forging pieces, putting them on heroes,
 * taking them off and breaking them down. The helpers ask the server afresh at every call, so a
 * test sees the effect of a request by comparing the lists before and after. Which hero wears a
 * piece is read from its "hid", where 0 means nobody.
 */
#include <algorithm>

#include "sandbox/SandboxTest.h"

namespace sandbox {
namespace {

class SandboxArmory : public SandboxTest {
protected:
    void SetUp() override {
        launch(Start::Developed);
        login();
    }
    // A material that is not in the list counts as 0, so having none and not being listed look the
    // same.
    int units(int stuffId) {
        const Json::Value reply = get("Armor.getArmorStuffList");
        for (const Json::Value& material : reply["stuffList"]) {
            if (material["cfgId"].asInt() == stuffId) return material["count"].asInt();
        }
        return 0;
    }
    Json::Value pieces() { return get("Armor.getUserArmorList")["armorList"]; }
};

TEST_F(SandboxArmory, FourOfAColourCombineIntoOneAndTheForgeTakesWhatItsSlotsName) {
    // Material 2012 is made from the one a step below it, so the four units go from 2011.
    const int plain = units(2011);
    get("Armor.synthStuff", {{"stuffId", 2012}});
    EXPECT_EQ(units(2011), plain - 4);
    EXPECT_EQ(refusal("Armor.synthStuff", {{"stuffId", 2016}}), Code::NotAllowed) << "no colour above orange";
    EXPECT_EQ(refusal("Armor.synthStuff", {{"stuffId", 2025}}), Code::NotEnoughGoods) << "there is no noble hide";
    EXPECT_EQ(get("Armor.getStuffUpgradeInfo", {{"stuffId", 2013}})["groupList"].size(), 5u);

    const auto before = pieces().size();
    // The text holds pairs of material and count: one unit each of 2013, 2023 and 2033.
    const Json::Value forged = get("Armor.synthArmor", {{"armorId", 111}, {"stuffIds", "2013,1,2023,1,2033,1"}});
    EXPECT_EQ(forged["stuffIds"], "2013,1,2023,1,2033,1");
    EXPECT_EQ(forged["armor"]["part"], 1);
    EXPECT_EQ(pieces().size(), before + 1);
    // A 0 in the first pair names no material and leaves that slot unfilled, which is a different
    // refusal from the next one: "2013,1,2023" breaks off in the middle of a pair and cannot be
    // read.
    EXPECT_EQ(refusal("Armor.synthArmor", {{"armorId", 111}, {"stuffIds", "0,1,2023,1,2033,1"}}),
              Code::ConditionsNotMet);
    EXPECT_EQ(refusal("Armor.synthArmor", {{"armorId", 111}, {"stuffIds", "2013,1,2023"}}), Code::BadRequest);
}

TEST_F(SandboxArmory, APieceGoesOnInThePlaceOfTheOneItsHeroWoreAndBreaksDownOnlyWhenFree) {
    // Copies of one worn and one free piece of the same part, so that the second can push out the
    // first. If several fit, the last one found is kept.
    Json::Value worn;
    Json::Value free;
    for (const Json::Value& piece : pieces()) {
        if (piece["part"] == 1 && piece["hid"].asInt() > 0) worn = piece;
        if (piece["part"] == 1 && piece["hid"] == 0) free = piece;
    }
    ASSERT_FALSE(worn.isNull());
    ASSERT_FALSE(free.isNull());
    const std::int64_t hid = worn["hid"].asInt();
    // The worn piece is refused here and accepted below, after the swap has freed it.
    EXPECT_EQ(refusal("Armor.brokenDown", {{"aid", worn["aid"]}}), Code::NotAllowed);
    get("Armor.putOn", {{"aid", free["aid"]}, {"hid", hid}});
    for (const Json::Value& piece : pieces()) {
        if (piece["aid"] == worn["aid"]) EXPECT_EQ(piece["hid"], 0) << "back in the bag";
        if (piece["aid"] == free["aid"]) EXPECT_EQ(piece["hid"], hid);
    }
    const Json::Value back = get("Armor.brokenDown", {{"aid", worn["aid"]}});
    EXPECT_EQ(back["aid"], worn["aid"]);
    EXPECT_EQ(back["backStuff"]["count"], 1);
    // The reply names the hero who wore the piece, not the 0 that it has from now on.
    EXPECT_EQ(get("Armor.takeOff", {{"aid", free["aid"]}})["hid"], hid);
}

TEST_F(SandboxArmory, TheStablesHorsesAreInTheListAndOneGoesIntoAHerosHorseSlotInThePlaceOfAnother) {
    std::vector<Json::Value> idle;
    int hid = 0;
    for (const Json::Value& piece : pieces()) {
        // Part 6 is the horse. A horse must have no rider and also state 0 to be of use here.
        if (piece["part"] == 6 && piece["hid"] == 0 && piece["state"] == 0) idle.push_back(piece);
        // The hero is found by another piece that he wears, which gives an id that surely exists
        // without taking a horse as the source.
        if (piece["part"] != 6 && piece["hid"].asInt() > 0) hid = piece["hid"].asInt();
    }
    ASSERT_GE(idle.size(), 2u) << "the stable's horses";
    ASSERT_GT(hid, 0);
    get("Armor.putOn", {{"aid", idle[0]["aid"]}, {"hid", hid}});
    EXPECT_EQ(refusal("Armor.putOn", {{"aid", idle[0]["aid"]}, {"hid", hid}}), Code::NotAllowed) << "ridden already";
    get("Armor.putOn", {{"aid", idle[1]["aid"]}, {"hid", hid}});
    // Putting on the second horse frees the first without a request to take it off, as with the
    // other parts.
    for (const Json::Value& piece : pieces()) {
        if (piece["aid"] == idle[0]["aid"]) EXPECT_EQ(piece["hid"], 0) << "back in the stable";
        if (piece["aid"] == idle[1]["aid"]) EXPECT_EQ(piece["hid"], hid);
    }
    EXPECT_EQ(get("Armor.takeOff", {{"aid", idle[1]["aid"]}, {"hid", hid}})["aid"], idle[1]["aid"]);
}

}  // namespace
}  // namespace sandbox
