/*
 * Checks the rule of the capital through the requests that a client would send: naming a king,
 * handing out offices, finding lords, claiming packages and giving bounties. The player begins as
 * a leader without office, and becomeKing lifts him to the throne where a test needs the king's
 * rights. The order of the steps matters, because many requests are refused before that and
 * allowed after it. Money and battle reports are set or read directly in the server's state.
 */
#include <gmock/gmock.h>

#include "sandbox/SandboxTest.h"
#include "sandbox/game/Player.h"
#include "sandbox/game/Realm.h"

namespace sandbox {
namespace {

using testing::SizeIs;

/// The developed player, a vice leader of the first alliance, which holds the capital.
class SandboxCapital : public SandboxTest {
protected:
    void SetUp() override {
        launch(Start::Developed);
        login();
    }

    Json::Value roma() { return get("NationalWar.getRomaInfo")["romaInfo"]; }
    int ownUid() {
        int uid = 0;
        server->withPlayer([&](Player& player) { uid = player.user.uid; });
        return uid;
    }
    // The player names himself, which works only while no king has been chosen. A failed assertion
    // leaves just this helper, not the test that called it.
    void becomeKing() {
        ASSERT_TRUE(roma()["canAppoint"].asBool());
        get("NationalWar.appointKing", {{"targetUid", ownUid()}});
    }
    // An unknown position gives a null value. A vacant office is different: it is listed, with a
    // uid of 0.
    Json::Value office(int pos) {
        const Json::Value offices = get("NationalWar.getOfficeList")["officeInfoList"];
        for (const Json::Value& each : offices) {
            if (each["officepos"] == pos) return each;
        }
        return {};
    }
};

TEST_F(SandboxCapital, TheHoldersLeadersNameAKingFromTheirMembersWhoEntersTheHallOfFame) {
    const Json::Value before = roma();
    EXPECT_TRUE(before["canAppoint"].asBool());
    EXPECT_GT(before["appointEndtime"].asInt64(), kStartTime);
    ASSERT_FALSE(before["unionUserList"].empty());
    EXPECT_EQ(before["myOfficepos"], 0);
    const std::size_t reigns = get("NationalWar.getHallOfFame")["hallOfFameList"].size();
    // Asked while a king may still be named, so the refusal is about the unknown lord and not
    // about the right to appoint.
    EXPECT_EQ(refusal("NationalWar.appointKing", {{"targetUid", 999'999}}), Code::NotFound);

    const Json::Value chosen = before["unionUserList"][0];
    get("NationalWar.appointKing", {{"targetUid", chosen["uid"]}});
    const Json::Value after = roma();
    EXPECT_FALSE(after["canAppoint"].asBool());
    EXPECT_EQ(after["kingName"], chosen["name"]);
    EXPECT_NE(after["kingUnionName"], "");
    const Json::Value hall = get("NationalWar.getHallOfFame")["hallOfFameList"];
    ASSERT_THAT(hall, SizeIs(reigns + 1));
    EXPECT_EQ(hall[0]["userName"], chosen["name"]) << "the latest reign first";
    // Naming the same lord again is refused too: the choice is closed, whoever is asked for.
    EXPECT_EQ(refusal("NationalWar.appointKing", {{"targetUid", chosen["uid"]}}), Code::NotAllowed);
}

TEST_F(SandboxCapital, OnlyTheKingHandsOutOfficesOneToALord) {
    const Json::Value members = roma()["unionUserList"];
    ASSERT_GE(members.size(), 2U);
    // Picks a member who is not the player, wherever he stands in the list: if he is second, the
    // first is taken, otherwise the second. This is why two members are needed.
    const int other = members[1]["uid"].asInt() == ownUid() ? members[0]["uid"].asInt() : members[1]["uid"].asInt();
    EXPECT_EQ(refusal("NationalWar.appointOffice", {{"officepos", 1}, {"targetUid", other}}), Code::NotAllowed);
    becomeKing();
    EXPECT_EQ(roma()["myOfficepos"], 13);
    EXPECT_THAT(get("NationalWar.getOfficeList")["officeInfoList"], SizeIs(13));

    get("NationalWar.appointOffice", {{"officepos", 7}, {"targetUid", other}});
    EXPECT_EQ(office(7)["uid"], other);
    EXPECT_EQ(refusal("NationalWar.appointOffice", {{"officepos", 2}, {"targetUid", other}}), Code::NotAllowed)
        << "one office to a lord";
    // Position 13 is the king's own, as the check above shows. Asking for it is a malformed
    // request, not a missing right.
    EXPECT_EQ(refusal("NationalWar.appointOffice", {{"officepos", 13}, {"targetUid", other}}), Code::BadRequest);
    EXPECT_EQ(get("NationalWar.cancelAppointOffice", {{"targetUid", other}})["officepos"], 7);
    EXPECT_EQ(office(7)["uid"], 0);
}

TEST_F(SandboxCapital, APublicIdFindsItsLordWithOrWithoutItsLetters) {
    const int uid = ownUid();
    // The public number is 100,000 plus 37 times the uid, so uid 5 would be 100185.
    const std::string digits = std::to_string(100'000 + uid * 37);
    EXPECT_EQ(get("NationalWar.searchUserByUUID", {{"uuid", digits}})["user"]["uid"], uid);
    EXPECT_EQ(get("NationalWar.searchUserByUUID", {{"uuid", "VT-" + digits}})["user"]["uid"], uid);
    // 100001 is 1 above the base and no multiple of 37, 12 lies below the base, "VT-" has no
    // digits, the long one does not fit in 64 bits, and "abc" is no number. None is refused: the
    // reply carries uid 0.
    for (const char* nobody : {"100001", "12", "VT-", "99999999999999999999", "abc"}) {
        EXPECT_EQ(get("NationalWar.searchUserByUUID", {{"uuid", nobody}})["user"]["uid"], 0) << nobody;
    }
}

TEST_F(SandboxCapital, PackagesAreClaimedUpToTheirNumberAndFavoursCostTheKingGold) {
    const std::size_t given = get("NationalWar.getEventLog")["eventLogList"].size();
    const Json::Value info = get("NationalWar.getPrivilegeInfo");
    const int packages = info["maxCount"].asInt();
    const auto pieces = [&] { return get("Armor.getUserArmorList")["armorList"].size(); };
    const std::size_t piecesBefore = pieces();
    for (int claim = 0; claim < packages; ++claim) get("NationalWar.receiveGifts");
    // Three packages showing four pieces would add twelve.
    EXPECT_EQ(pieces(), piecesBefore + static_cast<std::size_t>(packages) * info["armorList"].size())
        << "a package holds the armour that it shows";
    EXPECT_EQ(refusal("NationalWar.receiveGifts"), Code::NotAllowed);
    EXPECT_EQ(get("NationalWar.getPrivilegeInfo")["curCount"], packages);

    const Members favour{{"minNobility", 1}, {"maxNobility", 11}, {"gold", 10'000}, {"content", "For the realm"}};
    EXPECT_EQ(refusal("NationalWar.sendGifts", favour), Code::NotAllowed) << "only the king gives";
    becomeKing();
    EXPECT_GT(get("NationalWar.getNobilityRangeCount", {{"minNobility", 1}, {"maxNobility", 11}})["rangeCount"].asInt(),
              0);
    EXPECT_EQ(refusal("NationalWar.getNobilityRangeCount", {{"minNobility", 5}, {"maxNobility", 3}}), Code::BadRequest);
    EXPECT_EQ(refusal("NationalWar.sendGifts", favour), Code::NotEnoughMoney);
    server->withPlayer([](Player& player) { player.user.money = 30'000; });
    // The king has 30,000 by now, so it is the amount itself that is not accepted, not his purse.
    EXPECT_EQ(refusal("NationalWar.sendGifts", {{"minNobility", 1}, {"maxNobility", 11}, {"gold", 12'345}}),
              Code::BadRequest);
    EXPECT_EQ(get("NationalWar.sendGifts", favour)["money"], 20'000);
    const Json::Value log = get("NationalWar.getEventLog")["eventLogList"];
    // One entry for each package claimed and one for the bounty, on top of those there at the
    // start. The refused requests left none.
    ASSERT_THAT(log, SizeIs(given + packages + 1));
    EXPECT_EQ(log[0]["type"], 1) << "the bounty, latest first";
}

TEST_F(SandboxCapital, TheWarLogListsOnlyTheBattlesForTheCapitalNotTheLordsOtherReports) {
    int reports = 0;
    server->withPlayer([&](Player& player) { reports = static_cast<int>(player.parts.battle.battles.size()); });
    // Without earlier battles an empty war log would prove nothing.
    ASSERT_GT(reports, 0) << "the developed player has fought elsewhere";
    EXPECT_EQ(get("NationalWar.getNationalWarLog")["logList"].size(), 0u) << "no battle of the war yet";
}

}  // namespace
}  // namespace sandbox
