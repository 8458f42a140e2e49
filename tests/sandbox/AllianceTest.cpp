/*
 * Plays an alliance member against the sandbox server by named requests, and checks the outcome by
 * the reply, by a refusal code or by asking for the state again. The fixture launches the
 * developed game and logs in before each test. Where a test needs a state that requests would not
 * easily give, such as another position, a sum of money or a foreign proposal, it writes it
 * straight into the player or the realm. The steps of a test build on one another, so moving one
 * usually changes what the later ones may expect.
 */
#include <cctype>

#include <gmock/gmock.h>

#include "sandbox/SandboxTest.h"
#include "sandbox/game/Alliances.h"
#include "sandbox/game/Player.h"
#include "sandbox/game/Realm.h"

namespace sandbox {
namespace {

using testing::SizeIs;

// The numbers are not a ladder: 0 is the lowest position, while 1 to 3 run downwards from the
// leader. A plain comparison would therefore put a member above the leader. Some tests also use 4,
// which the chronicle calls officer.
constexpr int kMember = 0;
constexpr int kLeader = 1;
constexpr int kViceLeader = 2;
constexpr int kElder = 3;

/// The developed player, a vice leader of the first alliance.
class SandboxAlliance : public SandboxTest {
protected:
    void SetUp() override {
        launch(Start::Developed);
        login();
    }

    // Asks for the list anew at each call, so a change of position shows at once. The pointer
    // leads into members_ and dies with the next call, so copy out what is needed before looking
    // up another name. An unknown name gives nullptr; callers that dereference the result directly
    // count on the member being there.
    const Json::Value* member(const std::string& name) {
        members_ = get("Union.loadUnionMemberList")["memberList"];
        for (const Json::Value& each : members_) {
            if (each["name"] == name) return &each;
        }
        return nullptr;
    }
    // Writes the position into the player's record, past the rules that a request would have to
    // obey.
    void setOwnPosition(int position) {
        server->withPlayer([position](Player& player) { player.user.unionPos = position; });
    }
    // Clears the id and the position together, so that no position is left over without an
    // alliance.
    void leave() {
        server->withPlayer([](Player& player) {
            player.user.unionId = 0;
            player.user.unionPos = 0;
        });
    }

    // Keeps the last list alive for the pointers that member() hands out.
    Json::Value members_;
};

TEST_F(SandboxAlliance, PositionsChangeOnlyBelowOnesOwnAndOnlyPlainMembersAreRemoved) {
    const Json::Value* elder = member("Berengar");
    ASSERT_NE(elder, nullptr);
    EXPECT_EQ((*elder)["union_pos"], kElder);
    // The uid is copied now because the lookup of Aldwin below replaces the list that `elder`
    // points into.
    const int elderUid = (*elder)["uid"].asInt();
    const int vice = (*member("Aldwin"))["uid"].asInt();

    // The player is a vice leader himself, so he can neither raise the elder to his own position
    // nor lower Aldwin, who already holds it.
    EXPECT_EQ(refusal("Union.setUnionProvicy", {{"targetUid", elderUid}, {"position", kViceLeader}}), Code::NotAllowed);
    EXPECT_EQ(refusal("Union.setUnionProvicy", {{"targetUid", vice}, {"position", kMember}}), Code::NotAllowed);
    // The elder outranks a plain member and cannot be removed yet. The same request succeeds
    // further down, once he has been set to kMember.
    EXPECT_EQ(refusal("Union.kickMember", {{"username", "Berengar"}}), Code::NotAllowed);
    get("Union.setUnionProvicy", {{"targetUid", elderUid}, {"position", kMember}});
    EXPECT_EQ((*member("Berengar"))["union_pos"], kMember);

    const Json::Value kicked = get("Union.kickMember", {{"username", "Berengar"}});
    for (const Json::Value& each : kicked["memberList"]) EXPECT_NE(each["name"], "Berengar");

    // A plain member changes nothing.
    setOwnPosition(kMember);
    EXPECT_EQ(refusal("Union.kickMember", {{"username", "Fulk"}}), Code::NotAllowed);
    EXPECT_EQ(refusal("Union.getApplyList", {{"page", 0}}), Code::NotAllowed);
}

// Eleven applications wait: ten fill page 0 and one is left for page 1. Accepting one leaves ten,
// which fit on a single page, so the page count falls from 2 to 1.
TEST_F(SandboxAlliance, ApplicationsComeInPagesAndAnAcceptedOneJoins) {
    const Json::Value first = get("Union.getApplyList", {{"page", 0}});
    EXPECT_THAT(first["applyList"], SizeIs(10));
    EXPECT_EQ(first["pageCount"], 2);
    const Json::Value second = get("Union.getApplyList", {{"page", 1}});
    EXPECT_THAT(second["applyList"], SizeIs(1));

    const int uid = first["applyList"][0]["uid"].asInt();
    // Loaded before the application is accepted, so both ranks are read from the same state.
    const Json::Value card = get("User.loadUserDetail", {{"uid", uid}})["user"];
    EXPECT_GT(card["rank"].asInt(), 0);
    EXPECT_EQ(first["applyList"][0]["rank"], card["rank"]) << "an applicant's rank is the one on his card";
    const Json::Value after = get("Union.acceptApply", {{"page", 0}, {"applyUId", uid}});
    EXPECT_THAT(after["applyList"], SizeIs(10));
    EXPECT_EQ(after["pageCount"], 1);
    EXPECT_NE(member(first["applyList"][0]["name"].asString()), nullptr);
    // The accepted application is gone, so a second try finds nothing, rather than being refused
    // for want of a right.
    EXPECT_EQ(refusal("Union.acceptApply", {{"page", 0}, {"applyUId", uid}}), Code::NotFound);
}

// The settings are changed while the player still is a vice leader. Only then does he leave, to
// meet from outside the threshold he set himself.
TEST_F(SandboxAlliance, TheTwoSettingsToggleAndTheLeastPrestigeKeepsOutTheWeak) {
    EXPECT_EQ(get("Union.changePresitigeSetting")["presitigeSetting"], 1);
    get("Union.setLeastPresitige", {{"leastPresitige", 90'000}});
    EXPECT_EQ(get("Union.loadUnionInfo")["union"]["leastprestige"], 90'000);
    // Called twice to see the value go to 1 and back to 0; the request carries no value of its
    // own.
    EXPECT_EQ(get("Union.changeFreeAddSetting")["freeAddSetting"], 1);
    EXPECT_EQ(get("Union.changeFreeAddSetting")["freeAddSetting"], 0);

    leave();
    // The threshold of 90,000 on alliance 1 turns him away, while alliance 2 takes his
    // application.
    EXPECT_EQ(refusal("Union.applyJoin", {{"unionId", 1}}), Code::NotAllowed);
    get("Union.applyJoin", {{"unionId", 2}});
    // One application to an alliance may wait at a time. The count of 1 below shows that the
    // refused one left no second entry.
    EXPECT_EQ(refusal("Union.applyJoin", {{"unionId", 2}}), Code::NotAllowed);
    EXPECT_THAT(get("Union.getUnionApplyInvite")["applys"], SizeIs(1));
    get("Union.cancelApply", {{"unionId", 2}});
    EXPECT_THAT(get("Union.getUnionApplyInvite")["applys"], SizeIs(0));
}

TEST_F(SandboxAlliance, FoundingTakesAFreshNameAndTagAndMakesTheFounderLeader) {
    // The name and tag are free at this point; the refusal comes from the player still being in an
    // alliance. The same values succeed at the end of the test.
    EXPECT_EQ(refusal("Union.createUnion",
                      {{"unionName", "Wolves"}, {"unionTag", "WLF"}, {"unionFlag", 1}, {"language", "en"}}),
              Code::NotAllowed);
    leave();
    // Type 2 looks the text up among the names and type 3 among the tags. A duplicate of 1 means
    // taken.
    EXPECT_EQ(get("User.checkNameExist", {{"checkType", 2}, {"checkName", "Order of the Tower"}})["duplicate"], 1);
    EXPECT_EQ(get("User.checkNameExist", {{"checkType", 3}, {"checkName", "WLF"}})["duplicate"], 0);
    EXPECT_EQ(refusal("Union.createUnion",
                      {{"unionName", "Order of the Tower"}, {"unionTag", "WLF"}, {"unionFlag", 1}, {"language", "en"}}),
              Code::NameTaken);
    // The name is good here, so the refusal is for the four-letter tag. It must not reserve
    // "Wolves", as the next request founds the alliance under that name.
    EXPECT_EQ(refusal("Union.createUnion",
                      {{"unionName", "Wolves"}, {"unionTag", "WOLF"}, {"unionFlag", 1}, {"language", "en"}}),
              Code::BadName);
    get("Union.createUnion", {{"unionName", "Wolves"}, {"unionTag", "WLF"}, {"unionFlag", 1}, {"language", "en"}});
    const Json::Value info = get("Union.loadUnionInfo");
    EXPECT_EQ(info["unionPos"], kLeader);
    EXPECT_EQ(info["union"]["name"], "Wolves");
    EXPECT_EQ(info["union"]["member"], 1);
    // The tag that was free before the founding now counts as taken.
    EXPECT_EQ(get("User.checkNameExist", {{"checkType", 3}, {"checkName", "WLF"}})["duplicate"], 1);
}

TEST_F(SandboxAlliance, TheLeadGoesToAViceLeaderAndTheOldLeaderStepsDown) {
    // Aldwin is a fit successor, but the player is no leader yet. Below it is the other way round:
    // the player leads, but Berengar is only an elder.
    EXPECT_EQ(refusal("Union.changeLeader", {{"username", "Aldwin"}}), Code::NotAllowed);
    setOwnPosition(kLeader);
    EXPECT_EQ(refusal("Union.changeLeader", {{"username", "Berengar"}}), Code::NotAllowed);
    get("Union.changeLeader", {{"username", "Aldwin"}});
    EXPECT_EQ((*member("Aldwin"))["union_pos"], kLeader);
    // The old leader changes places with his successor and becomes a vice leader, not a plain
    // member. That leaves him a position to resign from in the next step.
    EXPECT_EQ(get("Union.loadUnionInfo")["unionPos"], kViceLeader);

    get("Union.demissionUnion");
    EXPECT_EQ(get("Union.loadUnionInfo")["unionPos"], kMember);
    // A plain member has nothing to resign from.
    EXPECT_EQ(refusal("Union.demissionUnion"), Code::NotAllowed);
    get("Union.leaveUnion");
    EXPECT_EQ(refusal("Union.loadUnionInfo"), Code::NotAllowed);
    // Logs in again because the login's reply carries the flag, which stays true after the player
    // has left.
    EXPECT_EQ(login()["hasUnionOnce"], true);
}

TEST_F(SandboxAlliance, AnInvitedPlayerHearsOfItAndTakesItOrDeniesIt) {
    const Json::Value invited = get("Union.inviteUser", {{"username", "Nesta"}});
    EXPECT_THAT(invited["inviteList"], SizeIs(1));
    // Two different reasons for one code: Nesta is invited already, and Aldwin is a member
    // already.
    EXPECT_EQ(refusal("Union.inviteUser", {{"username", "Nesta"}}), Code::NotAllowed);
    EXPECT_EQ(refusal("Union.inviteUser", {{"username", "Aldwin"}}), Code::NotAllowed);
    EXPECT_THAT(get("Union.searchUser", {{"searchName", "Os"}})["searchList"], SizeIs(1));
    // The uid comes from the reply to the invitation, since the invitation itself was made by
    // name.
    EXPECT_THAT(get("Union.cancelInvite", {{"targetUid", invited["inviteList"][0]["uid"]}})["inviteList"], SizeIs(0));

    leave();
    int uid = 0;
    // The uid has to be carried out of the player's callback, because the realm's callback gets no
    // player.
    server->withPlayer([&uid](Player& player) { uid = player.user.uid; });
    server->withRealm([uid](Realm& realm) {
        // The invitations are put straight into the realm, from two alliances, so that one can be
        // denied and the other taken.
        realm.parts.alliance.invitations.push_back({.uid = uid, .unionId = 1, .inviter = "Isolde"});
        realm.parts.alliance.invitations.push_back({.uid = uid, .unionId = 2, .inviter = "Hrothgar"});
    });
    EXPECT_THAT(get("Union.getUnionApplyInvite")["invites"], SizeIs(2));
    get("Union.rejectInvite", {{"unionId", 1}});
    // A denied invitation is removed, so it can no longer be accepted. The one from alliance 2 is
    // untouched by that.
    EXPECT_EQ(refusal("Union.acceptInvite", {{"unionId", 1}}), Code::NotFound);
    get("Union.acceptInvite", {{"unionId", 2}});
    EXPECT_EQ(get("Union.loadUnionInfo")["union"]["id"], 2);
    EXPECT_THAT(get("Union.getUnionApplyInvite")["invites"], SizeIs(0));
}

TEST_F(SandboxAlliance, AnAllysAnswerHastensTheWorkAndEarnsScoreUpToTheDaysCap) {
    // Godric's town hall work calls for help; the player answers it.
    server->setSwitches({.botPaceSeconds = 0});
    // Gives Godric at most eight turns and stops at the first call for help. The count is tested
    // before the request, so after the eighth turn the loop ends without looking again; the
    // assertion below then decides.
    int turns = 0;
    while (turns++ < 8 && get("Union.getUnionHelpList")["helpList"].empty()) server->botTurn("Godric");
    const Json::Value list = get("Union.getUnionHelpList");
    ASSERT_THAT(list["helpList"], SizeIs(1));
    const Json::Value call = list["helpList"][0];
    EXPECT_EQ(call["userName"], "Godric");
    EXPECT_EQ(list["myTodayScore"], 60);

    const Json::Value answered = get("Union.doUnionAllHelp", {{"helpIds", call["id"].asString()}});
    // The whole score for one answer, as today's 60 leaves room below the cap. The last step shows
    // the case where it does not.
    EXPECT_EQ(answered["addScore"], 10);
    // Each ally answers a call once.
    EXPECT_THAT(answered["helpList"], SizeIs(0));
    EXPECT_EQ(get("Union.getUnionShop", {{"goodsType", 0}})["myHelpScore"], 430);

    // At 195 an answer worth 10 would lead to 205. Only 5 are added, which brings the day to 200.
    server->withPlayer([](Player& player) { player.parts.alliance.todayHelpScore = 195; });
    server->withRealm([](Realm& realm) {
        // Forgets who has helped, so that the player may answer the same call again.
        for (auto& each : realm.parts.alliance.helpCalls) each.helpers.clear();
    });
    EXPECT_EQ(get("Union.doUnionAllHelp", {{"helpIds", call["id"].asString()}})["addScore"], 5);
}

// Fourteen gifts in all: indices 0 to 9 give ten, and 10 to 19 give the last four. lastItemIndex
// is 9 after the first page and -1 once the list has come to its end.
TEST_F(SandboxAlliance, GiftsOpenOnceBeforeTheyExpireAndOnlyOpenedOrExpiredOnesGo) {
    const Json::Value first = get("Union.getUnionGiftList", {{"startIndex", 0}, {"endIndex", 9}, {"isNeedSort", 1}});
    ASSERT_THAT(first["giftList"], SizeIs(10));
    EXPECT_EQ(first["lastItemIndex"], 9);
    const Json::Value rest = get("Union.getUnionGiftList", {{"startIndex", 10}, {"endIndex", 19}, {"isNeedSort", 0}});
    EXPECT_THAT(rest["giftList"], SizeIs(4));
    EXPECT_EQ(rest["lastItemIndex"], -1);

    // Takes for granted that the sorted list begins with a closed gift, which the refusal in the
    // next line confirms.
    const int closed = first["giftList"][0]["id"].asInt();
    EXPECT_EQ(refusal("Union.deleteUnionExpireGift", {{"giftId", closed}}), Code::NotAllowed);
    const Json::Value opened = get("Union.openUnionGift", {{"giftId", closed}});
    // An opened gift shows its contents as resources or as goods. The last check of the test uses
    // this the other way round: a gift with neither is still closed.
    EXPECT_TRUE(opened["openedGift"].isMember("res") || opened["openedGift"].isMember("goods"));
    EXPECT_GT(opened["currentLeftExp"].asInt() + opened["currentLevel"].asInt(), 1);
    // Opening a second time is refused, but the gift may now be deleted, which was refused while
    // it was closed.
    EXPECT_EQ(refusal("Union.openUnionGift", {{"giftId", closed}}), Code::NotAllowed);
    EXPECT_EQ(get("Union.deleteUnionExpireGift", {{"giftId", closed}})["giftId"], closed);
    // Deleting all takes every opened or expired gift, also of the pages that were not shown, and no closed one.
    get("Union.deleteAllUnionExpireGift", {{"giftIds", first["giftList"][1]["id"].asString()}});
    // Asks for the full range of both pages, so that nothing left on the second page is missed.
    const Json::Value left =
        get("Union.getUnionGiftList", {{"startIndex", 0}, {"endIndex", 19}, {"isNeedSort", 0}})["giftList"];
    EXPECT_THAT(left, SizeIs(8)) << "the nine closed gifts but the one opened";
    for (const Json::Value& gift : left) EXPECT_FALSE(gift.isMember("res") || gift.isMember("goods"));
}

TEST_F(SandboxAlliance, ShopStocksFromTheAlliancesScoreAndSellsFromTheMembers) {
    const Json::Value shop = get("Union.getUnionShop", {{"goodsType", 0}});
    ASSERT_FALSE(shop["goodsList"].empty());
    const Json::Value item = shop["goodsList"][0];
    const int gid = item["gid"].asInt();
    // One price serves both sides: stocking takes it from the alliance's total score and buying
    // takes it from the member's own. Two pieces stocked cost the alliance 2 * score, and one
    // piece bought costs the member score once.
    const int score = item["score"].asInt();
    const int stock = item["stockCount"].asInt();
    get("Union.stockUnionShopGoods", {{"gid", gid}, {"count", 2}});
    const Json::Value after = get("Union.getUnionShop", {{"goodsType", 0}});
    EXPECT_EQ(after["totalHelpScore"], shop["totalHelpScore"].asInt() - 2 * score);
    // Read by position, which relies on the goods keeping their order between the two requests.
    EXPECT_EQ(after["goodsList"][0]["stockCount"], stock + 2);
    EXPECT_EQ(refusal("Union.stockUnionShopGoods", {{"gid", gid}, {"count", 999}}), Code::NotEnoughResources);

    setOwnPosition(0);
    // A plain member may not buy, although the goods are in stock. With position 4 the same
    // purchase goes through.
    EXPECT_EQ(refusal("Union.buyUnionShopGoods", {{"gid", gid}, {"count", 1}}), Code::NotAllowed);
    setOwnPosition(4);
    get("Union.buyUnionShopGoods", {{"gid", gid}, {"count", 1}});
    EXPECT_EQ(get("Union.getUnionShop", {{"goodsType", 0}})["myHelpScore"], shop["myHelpScore"].asInt() - score);
    const Json::Value log = get("Union.getUnionShopLogList", {{"startIndex", 0}, {"endIndex", 9}});
    EXPECT_EQ(log["logList"][0]["type"], 1);
}

// Relation 0 is friendship, 1 is peace and 2 is hostility, so a lower number is a closer tie. The
// test turns a friend hostile, which holds at once, and then asks for the friendship back, which
// has to wait.
TEST_F(SandboxAlliance, CloserTiesWaitForTheOtherAllianceAndLooserOnesHoldAtOnce) {
    const Json::Value friends = get("Union.getUnionRelation", {{"relationType", 0}});
    ASSERT_THAT(friends["relationList"], SizeIs(1));
    const int wolves = friends["relationList"][0]["unionid"].asInt();
    const Json::Value looser =
        get("Union.addUnionRelation", {{"relationType", 2}, {"targetId", wolves}, {"name", "x"}});
    EXPECT_FALSE(looser["needTargetUnionAllow"].asBool());
    // The friend is off the list without any answer from the other side.
    EXPECT_THAT(get("Union.getUnionRelation", {{"relationType", 0}})["relationList"], SizeIs(0));

    const Json::Value before = get("Union.loadUnionInfo");
    EXPECT_EQ(before["relationApplyListCount"], 1) << "the lances' proposal waits on the tower";
    EXPECT_EQ(before["relationQueueListCount"], 0);
    const Json::Value closer =
        get("Union.addUnionRelation", {{"relationType", 0}, {"targetId", wolves}, {"name", "x"}});
    EXPECT_TRUE(closer["needTargetUnionAllow"].asBool());
    const Json::Value queue = get("Union.getUnionRelationQueueList");
    // The lists and the counts use their names crosswise. relationApplyList holds the alliance's
    // own proposal, which is cancelled below, and relationQueueList holds the lances', which is
    // allowed. In loadUnionInfo, relationApplyListCount counts the proposals that wait on the
    // alliance's answer.
    ASSERT_THAT(queue["relationApplyList"], SizeIs(1));
    ASSERT_THAT(queue["relationQueueList"], SizeIs(1));
    // The count that the alliance's badge shows is of the proposals that wait on its answer, as the push says; its
    // own proposal is counted apart.
    const Json::Value info = get("Union.loadUnionInfo");
    EXPECT_EQ(info["relationApplyListCount"], 1);
    EXPECT_EQ(info["relationQueueListCount"], 1);
    get("Union.cancelUnionRelationQueue", {{"relationId", queue["relationApplyList"][0]["relationId"]}});
    const int lances = queue["relationQueueList"][0]["unionid"].asInt();
    get("Union.allowUnionRelation", {{"relationId", queue["relationQueueList"][0]["relationId"]}});
    const Json::Value now = get("Union.getUnionRelation", {{"relationType", 0}});
    // One friend only: the lances by their allowed proposal, and not the wolves, whose proposal
    // was cancelled.
    ASSERT_THAT(now["relationList"], SizeIs(1));
    EXPECT_EQ(now["relationList"][0]["unionid"], lances);
    // An elder may not change relations, not even to a looser one that needs no consent.
    setOwnPosition(3);
    EXPECT_EQ(refusal("Union.addUnionRelation", {{"relationType", 2}, {"targetId", lances}, {"name", "x"}}),
              Code::NotAllowed);
}

TEST_F(SandboxAlliance, TheSearchFindsANameOrTagWhateverTheCaseOfItsLetters) {
    // An empty keyword lists the alliances, which gives the test a name and a tag without fixing
    // them here.
    const Json::Value all = get("Union.searchUnion", {{"page", 0}, {"keyword", ""}})["unionList"];
    ASSERT_FALSE(all.empty());
    const std::string name = all[0]["name"].asString();
    const std::string tag = all[0]["tag"].asString();
    // Turns small letters into capitals and capitals into small ones, so "WLF" becomes "wlf".
    // Other characters stay as they are.
    const auto swapped = [](std::string text) {
        for (char& c : text) {
            // std::islower and its kin are undefined for negative values, which a plain char may
            // hold for letters beyond ASCII.
            const auto letter = static_cast<unsigned char>(c);
            c = static_cast<char>(std::islower(letter) ? std::toupper(letter) : std::tolower(letter));
        }
        return text;
    };
    for (const std::string& keyword : {swapped(name), swapped(tag)}) {
        const Json::Value found = get("Union.searchUnion", {{"page", 0}, {"keyword", keyword}})["unionList"];
        ASSERT_FALSE(found.empty()) << keyword;
        // Both keywords must lead to the same alliance, so the tag's result is compared by name
        // too.
        EXPECT_EQ(found[0]["name"], name) << keyword;
    }
    EXPECT_TRUE(get("Union.searchUnion", {{"page", 0}, {"keyword", "no such alliance"}})["unionList"].empty());
}

TEST_F(SandboxAlliance, PeaceAllowedAfterHostilityIsChronicledAsPeace) {
    // The ravens, hostile to the tower, ask for peace.
    server->withRealm([](Realm& realm) {
        // A request from alliance 2 to alliance 1 to go from hostility (2) to peace (1). The id is
        // chosen here so that the answer below can name it.
        realm.parts.alliance.relationRequests.push_back(
            {.id = 9001, .from = 2, .to = 1, .relation = 2, .toRelation = 1});
    });
    get("Union.allowUnionRelation", {{"relationId", 9001}});
    EXPECT_THAT(get("Union.getUnionRelation", {{"relationType", 2}})["relationList"], SizeIs(0));
    const Json::Value events = get("Union.getUnionEvent", {{"page", 0}});
    ASSERT_FALSE(events["eventList"].empty());
    // The newest event comes first, so index 0 is the one just caused.
    EXPECT_EQ(events["eventList"][0]["content"], "Peace has been made between two alliances.");
}

TEST_F(SandboxAlliance, TheChronicleRecordsPositionsJoiningLeavingAndRelationsAsTheyHappen) {
    // Asks again at each call, so it has to be called right after the step whose line it should
    // return.
    const auto newest = [&] { return get("Union.getUnionEvent", {{"page", 0}})["eventList"][0]; };
    // The ids are gathered before the table runs, because its steps remove Berengar, accept the
    // applicant and end the friendship with the wolves.
    const int berengar = (*member("Berengar"))["uid"].asInt();
    const Json::Value applicant = get("Union.getApplyList", {{"page", 0}})["applyList"][0];
    const int wolves = get("Union.getUnionRelation", {{"relationType", 0}})["relationList"][0]["unionid"].asInt();
    const struct {
        const char* pair;
        Members members;
        std::string line;
        // Changes in membership and position are of type 1, a change of relation is of type 5.
        int type;
    } kCases[] = {
        {"Union.setUnionProvicy", {{"targetUid", berengar}, {"position", 4}}, "Berengar was made officer.", 1},
        {"Union.setUnionProvicy",
         {{"targetUid", berengar}, {"position", kMember}},
         "Berengar is a plain member again.",
         1},
        {"Union.acceptApply",
         {{"page", 0}, {"applyUId", applicant["uid"]}},
         applicant["name"].asString() + " joined the alliance.",
         1},
        {"Union.kickMember", {{"username", "Berengar"}}, "Berengar was removed from the alliance.", 1},
        {"Union.addUnionRelation",
         {{"relationType", 2}, {"targetId", wolves}, {"name", "x"}},
         "Relations with Wolves of the Marsh are hostile.",
         5},
        {"Union.demissionUnion", {}, "Edmund resigned from his position.", 1},
    };
    // The order of the rows matters. Berengar must be a plain member again before he can be
    // removed, and the resignation comes last because the rows before it need the player's
    // position.
    for (const auto& each : kCases) {
        get(each.pair, each.members);
        const Json::Value line = newest();
        EXPECT_EQ(line["content"], each.line) << each.pair;
        EXPECT_EQ(line["type"], each.type) << each.pair;
    }
    // The other side reads of the new relation in its own chronicle.
    server->withPlayer([wolves](Player& player) { player.user.unionId = wolves; });
    // The same event is worded from the reader's side: the tower's chronicle names the wolves, and
    // the wolves' chronicle names the tower.
    EXPECT_EQ(newest()["content"], "Relations with Order of the Tower are hostile.");
}

TEST_F(SandboxAlliance, TheFlagCostsGoldAndTheTextsChangeTogetherForTheLeadershipAlone) {
    // One short of the price: further down 1500 falls to 500, so a flag costs 1000.
    server->withPlayer([](Player& player) { player.user.money = 999; });
    EXPECT_EQ(refusal("Union.modifyFlag", {{"unionFlag", 312050709}}), Code::NotEnoughMoney);
    EXPECT_NE(get("Union.loadUnionInfo")["union"]["flag"], 312050709);
    // The money is still 999, yet the answer is BadRequest and not NotEnoughMoney, so the flag's
    // number is judged before the purse.
    EXPECT_EQ(refusal("Union.modifyFlag", {{"unionFlag", 619194119}}), Code::BadRequest);

    server->withPlayer([](Player& player) { player.user.money = 1500; });
    const Json::Value changed = get("Union.modifyFlag", {{"unionFlag", 312050709}});
    EXPECT_EQ(changed["userMoney"], 500);
    EXPECT_EQ(changed["unionFlag"], 312050709);
    EXPECT_EQ(get("Union.loadUnionInfo")["union"]["flag"], 312050709);

    get("Union.modifyIntro", {{"name", "Order of the Tower"}, {"intro", "We hold the pass."}, {"announce", "Gather."}});
    const Json::Value info = get("Union.loadUnionInfo")["union"];
    EXPECT_EQ(info["intro"], "We hold the pass.");
    EXPECT_EQ(info["announcement"], "Gather.");

    // An elder is shut out of both changes. For the flag, NotAllowed comes first although 500
    // would not pay for it either.
    setOwnPosition(kElder);
    EXPECT_EQ(refusal("Union.modifyIntro", {{"name", "Order of the Tower"}, {"intro", ""}, {"announce", ""}}),
              Code::NotAllowed);
    EXPECT_EQ(refusal("Union.modifyFlag", {{"unionFlag", 0}}), Code::NotAllowed);
}

TEST_F(SandboxAlliance, SharingTheAllianceLocksItsShareForAnHour) {
    const int own = get("Union.loadUnionInfo")["union"]["id"].asInt();
    const auto shared = [this](int id, const char* comment) {
        return get("Chat.ShareSth", {{"shareType", 3}, {"shareId", id}, {"inviteContent", comment}, {"channel", 0}});
    };
    const auto refused = [this](int id) {
        return refusal("Chat.ShareSth", {{"shareType", 3}, {"shareId", id}, {"inviteContent", ""}, {"channel", 0}});
    };
    // Only the player's own alliance can be shared. This refusal must not start the lock, or the
    // next share would fail.
    EXPECT_EQ(refused(own + 1), Code::NotAllowed);
    const Json::Value line = shared(own, "Join &amp; win");
    EXPECT_EQ(line["shareType"], 3);
    EXPECT_EQ(line["data"]["id"], own);
    // The text comes back as it was sent, with its "&amp;" not escaped a second time.
    EXPECT_EQ(line["inviteContent"], "Join &amp; win");
    // shareTime is the moment the lock ends, not the moment of sharing. The clock has not moved
    // since the start, hence start plus lock.
    EXPECT_EQ(get("Union.loadUnionInfo")["union"]["shareTime"].asInt64(), kStartTime + kShareLockSeconds);

    // Tests both sides of the limit: one second before the end it is still refused, and at the
    // very second it opens again.
    pass(kShareLockSeconds - 1);
    EXPECT_EQ(refused(own), Code::NotAllowed);
    pass(1);
    EXPECT_EQ(shared(own, "")["shareType"], 3);
}

}  // namespace
}  // namespace sandbox
