/*
 * Feeds JSON replies for User actions into the client and checks what they leave behind in the
 * stores, the login state, the saved passport, the events, the toasts and the shell calls. Replies
 * go in through receive, except in the dropped connection test, which queues a message and the
 * connection events by hand and handles them with step. The stores and singletons are shared
 * state, so a test first sets the values its checks depend on. Recorders and listeners are
 * registered before the reply that should raise their events, as they cannot hear what came
 * earlier.
 */
#include "app/AccountManager.h"
#include "app/GameController.h"
#include "app/events/App.h"
#include "app/events/Login.h"
#include "app/events/Player.h"
#include "app/events/Shop.h"
#include "app/events/Troops.h"
#include "app/settings/Settings.h"
#include "data/ConfigManager.h"
#include "data/EventUtil.h"
#include "data/stores/AllianceStore.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/QueueStore.h"
#include "data/stores/Writable.h"
#include "net/NetMessageController.h"
#include "platform/ZKSDKManager.h"
#include "protocol/AppMessageFactory.h"
#include "protocol/User.h"
#include "support/CapturedLog.h"
#include "support/game/HandlerTest.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/json/Parse.h"

using namespace LogicTriggerEvent;
using namespace testing;

namespace {

class UserHandlerTest : public HandlerTest {
protected:
    static AccountManager& account() { return AccountManager::getInstance(); }
    static LoginState loginState() { return GameController::getInstance().getLoginState(); }

    // Builds the reply and hands it in under the given action. The doubled braces are fmt's escape
    // for literal ones, and the lone pair takes the passport, so logIn("doLogin", "mine") delivers
    // User/doLogin with "passport": "mine". The passport goes in unescaped and must hold no quote
    // or backslash.
    static void logIn(const std::string& action, const std::string& passport) {
        receive("User/" + action, fmt::format(R"({{"user": {{"uid": 8, "passport": "{}"}}, "city": {{"cid": 3003}},
                                                  "serverTime": 5000}})",
                                              passport));
    }

    // Given to both kinds of login info, and compared as a whole with getLastServerLogined() once
    // the logins are through.
    const ServerAddress server{"game.test", 4000, "12"};
};

TEST_F(UserHandlerTest, EveryLoginFillsTheStateAndKeepsItsPassportOutOfTheLog) {
    // The replies name no server, so the address expected from getLastServerLogined() below comes
    // from here.
    account().setPassportLoginInfo(server, "");
    const CapturedLog log;
    for (const std::string action :
         {"doLogin", "loginByZKAccount", "loginByEmail", "loginByFacebook", "loginByGoogleService"}) {
        SCOPED_TRACE(action);
        // Without this reset the second action would pass on the LoggedIn that the first one left
        // behind.
        GameController::getInstance().setLoginState(LoginState::LoggedOut);
        // A passport of its own for each action shows that this very reply was saved, not the one
        // before it.
        logIn(action, "secret-" + action);
        EXPECT_EQ(loginState(), LoginState::LoggedIn);
        EXPECT_EQ(account().getPassportFromFile(), "secret-" + action);
    }
    EXPECT_EQ(writableCity().getCurrentCityId(), 3003);
    EXPECT_EQ(serverSeconds(), 5000);
    EXPECT_EQ(account().getLastServerLogined(), server);
    // Exactly two of the five logins may report to the shell; the other three must not.
    EXPECT_THAT(shell.calls, Contains("summitUserData(1)").Times(2));
    // All five passports begin with "secret", so one search of the captured log covers them all.
    EXPECT_THAT(log.text(), Not(HasSubstr("secret")));
}

TEST_F(UserHandlerTest, NeitherATestLoginNorAReplyWithoutOneReplacesThePassport) {
    account().savePassportToFile("mine");
    // From here the login counts as a test login: its passport "other" must not reach the file
    // that holds "mine", and it must not count as the last server either.
    account().setTestLoginInfo(server, "other");
    logIn("doLogin", "other");
    EXPECT_FALSE(account().isLastServerLogined());
    account().setPassportLoginInfo(server, "mine");
    // An ordinary login this time, whose reply has an empty passport. The one check after it
    // covers both logins, since either of them overwriting the file would lose "mine".
    logIn("doLogin", "");
    EXPECT_EQ(account().getPassportFromFile(), "mine");
}

TEST_F(UserHandlerTest, ALoginThatArrivedJustBeforeTheConnectionDroppedEndsLoggedOut) {
    GameController& game = GameController::getInstance();
    account().setPassportLoginInfo(server, "");
    // Recorded from before the connection opens, so that the single NetClosed expected at the end
    // is the only one of the whole run.
    record<NetClosed>();
    game.pushNetControlEvent(NetControlEvent::Connected);
    // A pushed event takes effect in step, so the state can be asserted only after it.
    step();
    ASSERT_EQ(game.getNetState(), NetState::Connected);

    // Both reach the main thread in the same frame.
    game.messages().putMessage(AppMessageFactory::createFromJson(
        *json::parse(R"({"type": "User", "action": "doLogin", "user": {"uid": 8, "passport": "kept"}})")));
    // Queued behind the login and before the next step, so that one step has to deal with both.
    game.pushNetControlEvent(NetControlEvent::Closed);
    step();
    // The saved passport proves that the login was handled and not dropped with the connection.
    // The state below must still end as LoggedOut, which it would not if the login had the last
    // word.
    EXPECT_EQ(account().getPassportFromFile(), "kept");
    EXPECT_EQ(game.getNetState(), NetState::Closed);
    EXPECT_EQ(loginState(), LoginState::LoggedOut);
    EXPECT_FALSE(game.isOnline());
    EXPECT_THAT(events, Are<NetClosed>());
}

TEST_F(UserHandlerTest, AnUnreadableStateIsAFailedLogin) {
    bool failed = false;
    // Success fails the test on the spot and failure only sets a flag, so a reply that calls
    // neither is caught by the check on the flag.
    listener.await<VTProtocol::User::DoLoginResponse>([] { FAIL(); }, {.onFailure = [&] { failed = true; }});
    // The name is a list where a text belongs, which makes the user unreadable, while the building
    // row beside it is well formed. The reply must be refused as a whole: neither uid 8 nor the
    // building may get into the stores.
    receive("User/doLogin", R"({"user": {"uid": 8, "name": []}, "cfgBuilding": [{"bid": 1}], "cfgHeroLevel": [],
                                "cfgTrick": []})");
    EXPECT_TRUE(failed);
    EXPECT_EQ(loginState(), LoginState::LoggedOut);
    EXPECT_EQ(writablePlayer().user.uid, kUserId);
    EXPECT_FALSE(ConfigManager::getInstance().hasCfgBuilding(BuildingKind::Farmland));
}

TEST_F(UserHandlerTest, AnUnreadableCatchUpKeepsTheTables) {
    // The same broken user in a message that no listener awaits. With no failure to hear, the
    // untouched uid and building table are the evidence that nothing was taken over in part.
    receive("User/syncGame2LongWait", R"({"user": {"uid": 8, "name": []}, "cfgBuilding": [{"bid": 1}],
                                          "cfgHeroLevel": [], "cfgTrick": []})");
    EXPECT_EQ(writablePlayer().user.uid, kUserId);
    EXPECT_FALSE(ConfigManager::getInstance().hasCfgBuilding(BuildingKind::Farmland));
}

TEST_F(UserHandlerTest, QueuesFollowTheCity) {
    // A leftover from before, which the city's arrival must clear away.
    writableQueues().barrackQueues.add({.qid = 1});
    // Building 1 has a state and building 2 has none; that difference decides which of them gets a
    // queue below.
    receive("User/getCityInfo", R"({"city": {"cid": 3003}, "sysBuildings": [{"id": 1, "state": 1}, {"id": 2}]})");
    EXPECT_TRUE(writableQueues().barrackQueues.empty());

    // No body is passed here, so the building queue that appears follows from the city just
    // stored: 1 is in it, 2 is not.
    receive("User/getAllQueue");
    EXPECT_TRUE(writableQueues().buildingQueues.contains(1));
    EXPECT_FALSE(writableQueues().buildingQueues.contains(2));

    // Finishing the queue has two effects to check: building 1 takes the level from the reply, and
    // its entry leaves the building queues.
    receive("User/checkAQueue", R"({"queueType": 3, "queueId": 1, "building": {"id": 1, "bid": 5, "level": 2}})");
    EXPECT_EQ(writableCity().getBuilding(1)->level, 2);
    EXPECT_TRUE(writableQueues().buildingQueues.empty());
}

TEST_F(UserHandlerTest, OnlyAChangedNobilityIsAnnounced) {
    record<NobilityInfoChanged, NobilityChanged>();
    receive("User/getNobilityInfo", R"({"nobilityInfo": {"id": 2}, "realNobilityInfo": {"id": 1}})");
    receive("User/levelUpNobility", R"({"nobilityInfo": {"id": 2}, "realNobilityInfo": {"id": 2}})");
    // Checked after both replies, so it fixes the total and the order across them: nobilityInfo
    // has id 2 both times and is announced once. The extra parentheses keep the macro from
    // splitting the template arguments at their commas.
    EXPECT_THAT(events, (Are<NobilityInfoChanged, NobilityChanged, NobilityChanged>()));
    // ElementsAre allows no other shell call, so two replies lead to one report.
    EXPECT_THAT(shell.calls, ElementsAre("summitUserData(5)"));
}

TEST_F(UserHandlerTest, AVerifiedPurchaseIsShownOnceAndConsumed) {
    EventUtil::setShowFirstTopup(true);
    writablePlayer().purchaseGoods = {{.name = "Banner", .gid = 3, .count = 1}};
    // 2998 must leave the first top-up offer standing, and 2999 below must end it, so the two
    // amounts sit on either side of the limit.
    receive("User/userPayMoneyVerifyByMe", R"({"user": {"uid": 7, "money": 5000}, "dollar": 2998, "signedData": "a"})");
    EXPECT_TRUE(EventUtil::showFirstTopup());
    receive("User/userPayMoneyVerifyByApple", R"({"dollar": 2999, "receipt": "b"})");
    EXPECT_FALSE(EventUtil::showFirstTopup());

    EXPECT_EQ(writablePlayer().user.money, 5000);
    // Two purchases give two toasts, and only the first names the goods that were waiting; the
    // second has the general text.
    EXPECT_THAT(toasts(), ElementsAre(HasSubstr("Banner"), HasSubstr("Purchase complete")));
    // The token comes from signedData in one reply and from receipt in the other. Other shell
    // calls and any order are allowed.
    EXPECT_THAT(shell.calls, IsSupersetOf({"consumePurchase(a)", "consumePurchase(b)"}));
}

TEST_F(UserHandlerTest, AMidasPaymentCountsOnlyWhenThePublisherSaysSo) {
    record<PaymentConfirmed>();
    // getResp is a JSON text inside a JSON string, so its quotes keep their backslashes in the raw
    // literal. For pay(0) the inner text reads {"ret": 0, "balance": 40}.
    const auto pay = [](int ret) {
        receive("User/midasPay", fmt::format(R"({{"getResp": "{{\"ret\": {}, \"balance\": 40}}", "price": 60,
                                                 "user": {{"uid": 7, "money": 5000}}}})",
                                             ret));
    };
    // Both refusals carry the same user with 5000 money as the success does, so money that stays
    // at kMoney shows that the whole reply was ignored.
    pay(1004);
    pay(7);
    EXPECT_EQ(writablePlayer().user.money, kMoney);
    pay(0);
    EXPECT_EQ(writablePlayer().user.money, 5000);
    EXPECT_EQ(ZKSDKManager::getInstance().midasBalance, 40);
    // Covers all three payments: one event in total means that the refused ones raised none.
    EXPECT_THAT(events, Are<PaymentConfirmed>());
    EXPECT_THAT(shell.calls, Contains("recordEvent(UMENG_PAY)"));
}

TEST_F(UserHandlerTest, BindingsTheFaceTheGarrisonAndTheNobilityRewardAreStoredAndAnnouncedWithTheirValues) {
    std::vector<std::string> heard;
    // Makes a listener that writes down which event came and what binding it carried. After
    // bindFacebook this gives "facebook ald.fb//true", with nothing between the slashes as Google
    // is not bound yet.
    const auto hearBinding = [&](const char* kind) {
        return [&heard, kind](const MemAccountBinding& binding) {
            heard.push_back(fmt::format("{} {}/{}/{}", kind, binding.facebook, binding.google, binding.facebookBound));
        };
    };
    // No reply here binds an e-mail address; this listener is present so that a stray EmailBound
    // would show up as an extra line.
    listener.listen<EmailBound>(hearBinding("mail"));
    listener.listen<FacebookBound>(hearBinding("facebook"));
    listener.listen<GoogleBound>(hearBinding("google"));
    listener.listen<UserFaceChanged>([&](int face) { heard.push_back(fmt::format("face {}", face)); });
    listener.listen<UnionTroopCountChanged>([&] { heard.emplace_back("garrison"); });
    listener.listen<NobilityRewardCollected>([&] { heard.emplace_back("nobility reward"); });

    receive("User/bindFacebook", R"({"username": "ald.fb"})");
    receive("User/bindGoogle", R"({"username": "ald.gp"})");
    receive("User/changeUserFace", R"({"face": 6, "money": 300})");
    receive("User/getUnionTroopCountWithMe", R"({"totalUnionTroopCount": 4})");
    // Set so that the reply has something to clear.
    writablePlayer().couldGetNobilityReward = true;
    receive("User/getNobilityReward");
    // The order is that of the replies. The Google line still has ald.fb in it, so the second
    // binding is added to the first and does not replace it.
    EXPECT_THAT(heard, ElementsAre("facebook ald.fb//true", "google ald.fb/ald.gp/true", "face 6", "garrison",
                                   "nobility reward"));
    EXPECT_TRUE(writablePlayer().accountBinding.googleBound);
    EXPECT_TRUE(Settings::kGoogleBound.get());
    EXPECT_EQ(writablePlayer().user.face, 6);
    EXPECT_EQ(writablePlayer().user.money, 300);
    EXPECT_EQ(writableAlliance().totalUnionTroopCount, 4);
    EXPECT_FALSE(writablePlayer().couldGetNobilityReward);
    // Of the six replies' worth of work, one request in all may go out, the one for the resources.
    EXPECT_THAT(requests, ElementsAre(kSyncResources));
    EXPECT_THAT(toasts(), ElementsAre(tr("toast_message_user_change_face_success")));
}

TEST_F(UserHandlerTest, OnlyTheFirstRenamingIsFree) {
    std::vector<bool> spent;
    listener.listen<UserRenamed>([&](bool spentGoods) { spent.push_back(spentGoods); });
    // The free renaming must still be open. The first reply uses it up and announces false, and
    // the second finds it spent and announces true.
    writablePlayer().userRenamed = false;
    receive("User/changeUserName", R"({"newName": "Aldous"})");
    receive("User/changeUserName", R"({"newName": "Bertram"})");
    EXPECT_THAT(spent, ElementsAre(false, true));
    EXPECT_EQ(writablePlayer().user.name, "Bertram");
    EXPECT_TRUE(writablePlayer().userRenamed);
}

}  // namespace
