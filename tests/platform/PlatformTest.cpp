/*
 * Plays the platform shell and the game server around the real managers. A test hands in what the
 * shell would report, lets game time pass with step() or advance(), and then checks the calls made
 * to the shell, the requests sent or the settings stored. The managers are singletons reached
 * through getInstance(), so what a test sets in one of them is seen by the others.
 */
#include "app/AccountManager.h"
#include "app/GameController.h"
#include "app/events/Login.h"
#include "app/settings/Settings.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "net/NetMessageController.h"
#include "platform/CountlyPlatform.h"
#include "platform/GPQuestManager.h"
#include "platform/GPServiceManager.h"
#include "platform/PurchasePlatform.h"
#include "platform/ShellCallbacks.h"
#include "platform/SupportPlatform.h"
#include "platform/TimePlatform.h"
#include "platform/ZKSDKManager.h"
#include "protocol/PurchaseResult.h"
#include "support/game/HandlerTest.h"
#include "util/LocalizationManager.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr auto kVerify = "User/userPayMoneyVerifyByMe";

class PlatformTest : public HandlerTest {
protected:
    void logIn() {
        game.pushNetControlEvent(NetControlEvent::Connected);
        // Lets the game handle the connection event before the login state is set.
        step();
        game.setLoginState(LoginState::LoggedIn);
    }

    GameController& game = GameController::getInstance();
    AccountManager& account = AccountManager::getInstance();
    PurchasePlatform& purchases = PurchasePlatform::getInstance();
};

TEST_F(PlatformTest, OnlyUnknownPricesAreAskedForAndTheFirstPriceStays) {
    shellCallbacks::setLoadedProductInfo("[not json");
    shellCallbacks::setLoadedProductInfo(R"({"priceList": [{"productKey": "b", "price": {}},
        {"productKey": "a", "price": "$1"}, {"productKey": "a", "price": "$2"}]})");
    // The price of "b" is an object and not text, so it still counts as unknown and is asked for
    // with "c". The second price of "a" is ignored.
    purchases.loadStore({"a", "b", "c"});
    purchases.loadStore({"a"});
    EXPECT_THAT(shell.calls, ElementsAre("setNeedLoadProductKeys(b;c)", "setNeedLoadProductKeys()"));
    EXPECT_EQ(purchases.getProductPriceByProductKeyAndUSDPrice("a", 499), "$1");
    // Without a price from the shop the given one is used, cut to whole units: 499 gives 4, not 5.
    EXPECT_EQ(purchases.getProductPriceByProductKeyAndUSDPrice("b", 499), "4" + tr("rmb_unit"));
}

TEST_F(PlatformTest, PurchasesWaitForALoginAndAreAllForwardedInOrder) {
    purchases.init({.purchaseCheckPrefix = "abc"});
    account.changeLoginInfoServer({.serverId = "9"});
    shellCallbacks::verifyPurchase("first", "1");
    logIn();
    shellCallbacks::verifyPurchase("second", "2");
    advance(1.1f);
    EXPECT_THAT(requests, IsEmpty());

    // A login is not enough: the two purchases, one from before it and one from after, go out when
    // loading is complete.
    purchases.setGameLoadComplete();
    EXPECT_THAT(requests, ElementsAre(kVerify, kVerify));
    EXPECT_EQ(lastRequest["signedData"], "second");
    // The signed text is the prefix "abc" followed by the server id "9".
    EXPECT_EQ(lastRequest["timeCheck"], "signed abc9");

    forget();
    game.pushNetControlEvent(NetControlEvent::Closed);
    step();
    shellCallbacks::verifyPurchase("third", "3");
    EXPECT_THAT(requests, IsEmpty());
    // After a lost connection the login alone releases the purchase; loading is not reported a
    // second time.
    logIn();
    advance(2.1f);
    EXPECT_THAT(requests, ElementsAre(kVerify));
}

TEST_F(PlatformTest, APurchaseStaysStoredAndGoesAgainAtEachLoginUntilTheServerAnswersIt) {
    logIn();
    purchases.setGameLoadComplete();
    shellCallbacks::verifyPurchase("kept", "1");
    shellCallbacks::verifyPurchase("paid", "2");
    shellCallbacks::verifyPurchase("refused", "3");
    receive(kVerify, R"({"signedData": "paid", "dollar": 499})");
    // A refusal settles a purchase just as a payment does, so neither "paid" nor "refused" is sent
    // again below.
    receive(kVerify, R"({"ret": 1, "signedData": "refused"})");
    // "kept" is never answered: its wait runs out.
    advance(21);
    EXPECT_THAT(Settings::kPendingPurchases.get(), testing::HasSubstr("kept"));

    forget();
    // Stands for the next login. The stored entry holds the signature as well as the data, so the
    // request can be made again in full.
    purchases.setGameLoadComplete();
    EXPECT_THAT(requests, ElementsAre(kVerify));
    EXPECT_EQ(lastRequest["signedData"], "kept");
    EXPECT_EQ(lastRequest["signature"], "1");

    receive(kVerify, R"({"signedData": "kept", "dollar": 99})");
    forget();
    purchases.setGameLoadComplete();
    EXPECT_THAT(requests, IsEmpty());
    EXPECT_EQ(Settings::kPendingPurchases.get(), "");
}

TEST_F(PlatformTest, EveryOpenShopHearsThePaymentAndNoWaitIsLeft) {
    engine::Lifetime open;
    std::vector<int> paid;
    const auto watcher = [&](const VTProtocol::PurchaseResult* result) {
        paid.push_back(result ? result->dollar : -1);
    };
    purchases.watchPayments(open, watcher);
    purchases.watchPayments(open, watcher);
    // This lifetime is a temporary that ends with the statement, so its watcher is not called. The
    // same watcher registered twice under the open lifetime is called twice for each payment.
    purchases.watchPayments(engine::Lifetime(), watcher);
    logIn();
    purchases.setGameLoadComplete();

    shellCallbacks::verifyPurchase("{}", "1");
    receive(kVerify, R"({"dollar": 499})");
    shellCallbacks::verifyPurchase("{}", "2");
    receive(kVerify, R"({"ret": 1})");
    // A refused purchase reaches the watchers as a null result, noted here as -1.
    EXPECT_THAT(paid, ElementsAre(499, 499, -1, -1));
    EXPECT_EQ(game.messages().listenerCount(), 0);
}

TEST_F(PlatformTest, AnAcceptedPurchaseIsConsumedEvenIfItCannotBeRead) {
    purchases.verifySuccess(R"({"productId":"a"})", 4.5f);
    // Text that cannot be parsed gives no events to record, but the purchase is still consumed and
    // reported as successful.
    purchases.verifySuccess("?", 0.5f);
    EXPECT_THAT(shell.calls,
                ElementsAre("recordEvent(IAP)", "recordEvent(IAP_PAY_SUCCESS)", R"(consumePurchase({"productId":"a"}))",
                            "verifyPurchaseSuccess(4.5)", "consumePurchase(?)", "verifyPurchaseSuccess(0.5)"));
}

TEST_F(PlatformTest, AnotherPublisherAccountLogsOutUnlessALoginIsAwaited) {
    account.setZKLoginInfo({}, "", "mine");
    const BaseSubScene* playing = view().getCurrentSubScene();
    std::string awaited;
    {
        // While this lifetime lasts, a login goes to its watcher and the game stays where it is,
        // even though the account differs.
        const engine::Lifetime dialog;
        ZKSDKManager::getInstance().watchLogin(dialog, [&](const std::string& name) { awaited = name; });
        shellCallbacks::onPublisherLogin("other");
    }
    shellCallbacks::onPublisherLogin("mine");
    advance(1.1f);
    EXPECT_EQ(awaited, "other");
    ASSERT_EQ(view().getCurrentSubScene(), playing);

    // The same name as before, but with no watcher left it ends the session.
    shellCallbacks::onPublisherLogin("other");
    advance(1.1f);
    EXPECT_TRUE(view().isInScene(SubSceneType::Loading) || view().isInScene(SubSceneType::Logon));
}

TEST_F(PlatformTest, APushRegistrationIsSentOnceAfterLogin) {
    Settings::kPushRegisterId.set("device");
    shellCallbacks::notifyGameRegister();
    advance(1.1f);
    EXPECT_THAT(requests, IsEmpty());
    logIn();
    // The second advance would show a repeated request; storing the user id marks the registration
    // as done.
    advance(2.1f);
    EXPECT_THAT(requests, ElementsAre("Event/saveGcmReg"));
    EXPECT_EQ(Settings::kPushRegisteredUserId.get(), kUserId);
}

TEST_F(PlatformTest, QuestsAreAcceptedAndAdvancedOnlyForAGoogleAccount) {
    const std::string quests = R"({"questList": [{"questId": "open", "state": 2}, {"questId": "odd", "state": 9},
        {"questId": "run", "eventId": "e", "state": 3, "currCount": 7},
        {"questId": "run", "eventId": "e", "state": 3, "currCount": 5}]})";
    shellCallbacks::onGoogleConnected("ada");
    shellCallbacks::onQuestsLoaded(quests);
    EXPECT_THAT(shell.calls, IsEmpty());

    writablePlayer().accountBinding.googleBound = true;
    // The server has counted 10 for "run" and the first entry 7, so the difference of 3 is
    // submitted. The second "run" entry, which would give 5, adds nothing. "odd" has a count too,
    // but its state is neither of the two that are acted on.
    GPQuestManager::getInstance().setServerQuest(
        {{.questId = "run", .curCount = 10}, {.questId = "odd", .curCount = 1}});
    shellCallbacks::onQuestsLoaded(quests);
    EXPECT_THAT(shell.calls, ElementsAre("loadQuest()", "submitEvent(e, 3)", "acceptQuest(open)"));
}

TEST_F(PlatformTest, GoogleSignInStartsAFrameLaterAndIsRetriedEveryOtherTime) {
    record<LogicTriggerEvent::GoogleSignInStarted>();
    game.loginGPServiceNextFrame();
    EXPECT_THAT(shell.calls, IsEmpty());
    step(3);
    EXPECT_THAT(shell.calls, ElementsAre("connectGoogle(true)"));
    EXPECT_FALSE(game.getAndSetReleadWhenResumeNextTimeToTrue());
    // One event came from the first sign-in. Of these four calls two start another, which makes
    // three.
    for (int i = 0; i < 4; ++i) GPServiceManager::getInstance().logoutAndReloginGPService();
    EXPECT_EQ(events.size(), 3);
}

TEST_F(PlatformTest, OnlyTheFirstStepsAreRecorded) {
    // 25 is the last goal step that is recorded, and 16 the last guide step.
    for (const int step : {25, 26}) CountlyPlatform::sendEventGoalStep(step);
    for (const int step : {16, 17}) CountlyPlatform::sendEventGuideStep(step);
    EXPECT_THAT(shell.calls, ElementsAre("recordEvent(GOAL_STEP_25)", "recordEvent(TUTORIAL_STEP_16)"));
}

TEST_F(PlatformTest, OnlyWebLinksAreOpened) {
    for (const char* link :
         {"file:///etc/passwd", "intent://x", " http://a", "http://a b", "http://a\n", "HTTPS://a"}) {
        // The scheme is compared without regard to case, but a blank or line break anywhere in the
        // link rejects it.
        SupportPlatform::openLinkInBrowser(link);
    }
    EXPECT_THAT(shell.calls, ElementsAre("openLinkInBrowser(HTTPS://a)"));
}

TEST_F(PlatformTest, TheTimeZoneIsTheDevicesOwn) {
    EXPECT_EQ(TimePlatform::getTimeZoneRawOffset(), 0);
    shell.timeZoneRawOffset = -5 * 3'600'000;
    EXPECT_EQ(TimePlatform::getTimeZoneRawOffset(), -5 * 3'600'000);
}

TEST_F(PlatformTest, ALostPassportComesBackFromTheBackup) {
    const std::string passport = AccountManager::createPassport();
    // The fixed 4 and the choice of 8, 9, a or b are the version and variant marks of a random
    // UUID.
    EXPECT_THAT(passport, testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(passport, AccountManager::createPassport());

    struct : MemoryPreferences {
        void recoverFromSdCard() override { Settings::kPassport.set("restored"); }
    } preferences;
    // This store starts without a passport, so init() has to fetch one through the recovery above.
    LocalStoreManager::getInstance().init(preferences);
    account.init();
    EXPECT_EQ(account.getPassportFromFile(), "restored");

    account.savePassportToFile(passport);
    // A stored passport wins: another recovery would bring "restored" back.
    account.init();
    EXPECT_EQ(account.getPassportFromFile(), passport);
    EXPECT_THAT(shell.calls, Contains("onSaveNativeUUID(" + passport + ")"));
    // Puts the fixture's store back before the local one goes out of scope.
    LocalStoreManager::getInstance().init(shell.preferences());
}

TEST_F(PlatformTest, TheLastServerCountsOnlyWhenWhole) {
    // Port 0 makes the address incomplete, so it is not taken as a last server.
    account.saveSuccessLoginServer({"host", 0, "9"});
    EXPECT_FALSE(account.isLastServerLogined());
    account.saveSuccessLoginServer({"host", 80, "9"});
    EXPECT_TRUE(account.isLastServerLogined());
    EXPECT_EQ(account.getLastServerLogined(), (ServerAddress{"host", 80, "9"}));
}

TEST_F(PlatformTest, AnotherServerKeepsTheLoginsKindAndCredentials) {
    account.setEmailLoginInfo({"a", 1, "1"}, "pass", "lord@example.com", "secret");
    account.changeLoginInfoServer({"b", 2, "2"});
    // A reference, so the checks after the Facebook login see the new values through it.
    const LoginInfo& login = account.getLoginInfo();
    EXPECT_TRUE(account.isLoginInfoSet());
    EXPECT_EQ(login.kind, LoginKind::Email);
    EXPECT_EQ(static_cast<const ServerAddress&>(login), (ServerAddress{"b", 2, "2"}));
    EXPECT_EQ(login.email, "lord@example.com");
    EXPECT_EQ(login.password, "secret");
    EXPECT_EQ(login.passport, "pass");
    // A login of another kind leaves the e-mail's credentials as they were.
    account.setFacebookLoginInfo({"c", 3, "3"}, "", "Aldric");
    EXPECT_EQ(login.kind, LoginKind::Facebook);
    EXPECT_EQ(login.facebookName, "Aldric");
    EXPECT_EQ(login.email, "lord@example.com");
    // Unlike the e-mail, the passport is replaced by what the new login gives, even when that is
    // empty.
    EXPECT_EQ(login.passport, "");
}

}  // namespace
