/*
 * Checks the invitation codes between two lords who log in one after the other on connections of
 * their own. One lord's code is entered by the other, and the first is then paid gems as days go
 * by. Requests go out on the connection opened last, so the order of the logins decides who is
 * asking.
 */
#include "sandbox/SandboxTest.h"
#include "sandbox/game/Invitations.h"

namespace sandbox {
namespace {

constexpr int kDay = 24 * 60 * 60;

class SandboxInvitations : public SandboxTest {
protected:
    void SetUp() override { launch(Start::Developed); }

    /// Logs in as that account, on a connection of its own, and gives its uid.
    int logInAs(const char* passport) {
        connect();
        login(passport);
        int uid = 0;
        // Read right after the login, while withPlayer still gives the lord who has just come in.
        server->withPlayer([&uid](Player& player) { uid = player.user.uid; });
        return uid;
    }
    Json::Value info(int uid) { return get("Event.getFriendInviteInfo", {{"uid", uid}}); }
    Code use(int uid, const std::string& code) {
        return refusal("Event.useInviteCode", {{"uid", uid}, {"code", code}});
    }
};

TEST_F(SandboxInvitations, AnotherLordsCodeIsUsedOnceAndOnesOwnIsRefused) {
    const int anne = logInAs("anne");
    const Json::Value own = info(anne);
    const std::string code = own["userInvitation"]["myCode"].asString();
    EXPECT_FALSE(code.empty()) << "a developed city's Town Hall is past level 5";
    EXPECT_GE(own["maxGovernmentLevel"].asInt(), kOwnInviteCodeLevel);
    EXPECT_EQ(own["rewardList"].size(), 3u);
    EXPECT_EQ(use(anne, code), Code::NotAllowed) << "one's own code";

    const int bert = logInAs("bert");
    EXPECT_EQ(use(bert, "VTNOBODY"), Code::NotFound);
    // Sent on bert's connection with anne's uid: naming another lord in the request doesn't make
    // it his.
    EXPECT_EQ(use(anne, code), Code::NotAllowed) << "the request speaks for the lord logged in only";
    const Json::Value used = get("Event.useInviteCode", {{"uid", bert}, {"code", code}});
    EXPECT_EQ(used["userInvitation"]["friendCode"], code);
    EXPECT_EQ(use(bert, code), Code::NotAllowed) << "a code is entered once";
    EXPECT_EQ(info(bert)["userInvitation"]["friendCode"], code);

    // Back to the first lord, as both info and withPlayer below are to concern her.
    logInAs("anne");
    EXPECT_EQ(info(anne)["userInvitation"]["friendCount"], 1);
    int before = 0;
    server->withPlayer([&before](Player& player) { before = player.user.money; });
    pass(2 * kDay);
    // The days are settled by a request, so the money is read only after this one.
    info(anne);
    int after = 0;
    server->withPlayer([&after](Player& player) { after = player.user.money; });
    EXPECT_GT(after, before) << "each day's gems for the friend";
    // Two equal payments make an even sum: 5 gems a day would give 10.
    EXPECT_EQ((after - before) % 2, 0) << "the same for each of the two days";
}

}  // namespace
}  // namespace sandbox
