// Ways into the game, from a fresh install and after, against the sandbox over real sockets.

#include <fstream>

#include "data/stores/ChatStore.h"
#include "data/stores/Writable.h"
#include "engine/files/Files.h"
#include "features/login/dialogs/LoginDialog.h"
#include "platform/PurchasePlatform.h"
#include "sandbox/game/Player.h"
#include "sandbox/tables/Goods.h"
#include "shell/desktop/DesktopGame.h"
#include "shell/desktop/DesktopShell.h"
#include "support/game/JourneyTest.h"
#include "ui/ViewController.h"
#include "util/LocalizationManager.h"
#include "util/json/Parse.h"

namespace {

using sandbox::Start;
using sandbox::Switches;

// The version in a default Switches stands for the client's own here, so the upgrade tests add to
// it to make the sandbox announce a newer one.
const int kClientVersion = Switches{}.version;
constexpr int kVersionsBehindToForce = 100;

// Falls back to Loading while no scene exists, so a poll begun early in a launch neither follows a
// null pointer nor takes the gap for the city.
SubSceneType currentScene() {
    const BaseSubScene* scene = ViewController::getInstance().getCurrentSubScene();
    return scene ? scene->getType() : SubSceneType::Loading;
}

class LoginJourneyTest : public JourneyTest {
protected:
    explicit LoginJourneyTest(Start start = Start::Developed) : JourneyTest(start) {}

    void waitForScene(SubSceneType type) {
        game.waitUntil("the scene", [type] { return currentScene() == type; });
    }
    // Copies the uid out of the sandbox's callback. It stays 0 if nothing sets it, so a test that
    // compares two ids has to rule out 0 first, or two failures would look like a match.
    int playerId() {
        int uid = 0;
        game.sandbox().withPlayer([&](sandbox::Player& player) { uid = player.user.uid; });
        return uid;
    }
};

struct NewPlayerJourneyTest : LoginJourneyTest {
    NewPlayerJourneyTest() : LoginJourneyTest(Start::New) {}
};

// Launches twice with the same driver. The same uid both times shows that the second launch found
// the account instead of making another, and the scene is again CreateRole because no role is
// created in between.
TEST_F(NewPlayerJourneyTest, TheFirstLaunchMakesAnAccountThatTheNextOneFindsAgain) {
    game.launchAndLogIn();
    EXPECT_EQ(currentScene(), SubSceneType::CreateRole);
    const int first = playerId();
    ASSERT_NE(first, 0);
    std::string passport;
    game.sandbox().withPlayer([&](sandbox::Player& player) { passport = player.user.passport; });
    // Forgets the first launch's requests, so that the count of one below belongs to the second
    // launch alone.
    game.sandbox().clearRequests();

    game.launchAndLogIn();
    EXPECT_EQ(currentScene(), SubSceneType::CreateRole);
    EXPECT_EQ(playerId(), first);
    // The publisher's account is known on this device, so its passport goes along.
    const auto logins = game.sandbox().requests("User.loginByZKAccount");
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins.front()["passport"].asString(), passport);
}

TEST_F(LoginJourneyTest, AWrongPasswordIsSaidSoAndTheRightOneLogsIn) {
    game.sandbox().addEmailAccount("lord@valtorre.test", "portcullis");
    game.launch();
    // With the publisher silent, the launch stops at the welcome dialog instead of going on with
    // the publisher's account, which leaves room for the email login.
    game.shell().publisher().answersLogin = false;
    game.wait("WelcomeZKDialog");
    openDialog<LoginDialog>();

    game.fill("LoginDialog/panel_input_account", "lord@valtorre.test");
    game.fill("LoginDialog/panel_input_password", "drawbridge");
    game.tap("LoginDialog/btn_login");
    game.tap("LoginPasswordInvalidDialog/btn_retry");

    game.fill("LoginDialog/panel_input_account", "lord@valtorre.test");
    game.fill("LoginDialog/panel_input_password", "portcullis");
    game.tap("LoginDialog/btn_login");
    waitForScene(SubSceneType::City);
}

// Tries two distances. One version behind, the dialog has a button for later and the launch
// reaches the city; 100 behind, that button is missing and the game stays at the logon scene even
// after the link is opened.
TEST_F(LoginJourneyTest, AnOptionalUpgradeCanWaitAndAForcedOneCannot) {
    game.sandbox().setSwitches({.version = kClientVersion + 1, .upgradeUrl = "https://valtorre.test/new"});
    game.launch();
    game.tap("RequireUpgradeDialog/btn_upgrade_later");
    waitForScene(SubSceneType::City);

    game.sandbox().setSwitches(
        {.version = kClientVersion + kVersionsBehindToForce, .upgradeUrl = "https://valtorre.test/new"});
    game.launch();
    game.wait("RequireUpgradeDialog");
    EXPECT_FALSE(game.isShown("RequireUpgradeDialog/btn_upgrade_later"));
    game.tap("RequireUpgradeDialog/btn_upgrade");
    EXPECT_THAT(game.openedLinks(), testing::ElementsAre("https://valtorre.test/new"));
    EXPECT_EQ(currentScene(), SubSceneType::Logon);
}

TEST_F(LoginJourneyTest, AServerInMaintenanceSaysSo) {
    game.sandbox().setSwitches({.maintenance = true});
    game.launch();
    game.wait("ServerInMaintenanceDialog");
    EXPECT_EQ(currentScene(), SubSceneType::Logon);
}

TEST_F(LoginJourneyTest, AVacationCanBeEndedAtTheGateOnceADayHasPassed) {
    constexpr int kDay = 24 * 60 * 60;
    game.sandbox().setSwitches({.vacationSeconds = 3 * kDay});
    game.launch();
    game.tap("LoginVacationDialog/btn_end_vacation");
    // A refusal leaves nothing new to wait for, so the test gives the answer a moment and then
    // checks that the dialog still stands.
    game.sleep(1);
    EXPECT_TRUE(game.isShown("LoginVacationDialog")) << "a vacation lasts a day at least";

    // Moves the start of the vacation back by 86,400 seconds instead of waiting a day. kDay needs
    // no capture, being a constant of which just the value is read.
    game.sandbox().withPlayer([](sandbox::Player& player) { player.vacationStart -= kDay; });
    game.launch();
    game.tap("LoginVacationDialog/btn_end_vacation");
    waitForScene(SubSceneType::City);
}

TEST_F(LoginJourneyTest, WithNoServerToBeFoundTheGameOffersToTryAgain) {
    game.sandbox().setSwitches({.httpAvailable = false});
    game.launch();
    game.wait("LoginConnectFailDialog");
    // Puts the default switches back before the retry is tapped, since this time the server has to
    // be found.
    game.sandbox().setSwitches({});
    game.tap("LoginConnectFailDialog/btn_retry");
    waitForScene(SubSceneType::City);
}

TEST_F(LoginJourneyTest, AStepOfTheLoginThatIsNeverAnsweredOffersToTryAgain) {
    // Neither waits behind the busy overlay, so each keeps a time of its own.
    for (const char* step : {"User.getCnServerVersion", "User.loginByZKAccount"}) {
        SCOPED_TRACE(step);
        // Set before the launch, or the step might already have been sent. One request is
        // swallowed, so the one sent by the retry gets its answer.
        game.sandbox().swallowNext(step);
        game.launch();
        game.wait("LoginConnectFailDialog", 40);
        EXPECT_EQ(game.sandbox().requests(step).size(), 1u);
        game.tap("LoginConnectFailDialog/btn_retry");
        waitForScene(SubSceneType::City);
        // The first round may already have sent the login that the second one counts; kept, it
        // would spoil the expected count of one.
        game.sandbox().clearRequests();
    }
}

TEST_F(LoginJourneyTest, ALastServerOfTheWrongTypeOnTheDeviceIsAskedForAndTheLaunchGoesStraightIn) {
    game.launchAndLogIn();
    game.shutDown();
    const std::filesystem::path file = game.options().dataDir / "preferences.json";
    Json::Value preferences = json::parse(engine::readFile(file).value()).value();
    preferences["last_server_ip"] = 5;
    // The unnamed stream closes at the end of the statement, so the whole text is in the file
    // before the launch reads it.
    std::ofstream(file) << preferences.toStyledString();

    game.launch();
    // Remembers the failure dialog from poll to poll. It could come and go before the city is
    // reached, and a single look at the end would miss it.
    bool failed = false;
    game.waitUntil("the city", [&] {
        failed = failed || game.isShown("LoginConnectFailDialog");
        return currentScene() == SubSceneType::City;
    });
    EXPECT_FALSE(failed) << "the launch said there was no connection";
}

TEST_F(LoginJourneyTest, AnAccountThatCannotBeReadIsSaidSoAndWhatIsLeftOfItIsOfferedBack) {
    game.launchAndLogIn();
    const int lord = playerId();
    game.shutDown();
    const std::filesystem::path file = game.options().dataDir / "secure.json";
    // Read whole while the game is closed, to be cut below from its last closing brace on:
    // `{"a":1}` would become `{"a":1`.
    const std::string written = engine::readFile(file).value();

    // Cut short, it still shows the account, and asks again at each launch that ends before the answer; taken back,
    // the same lord comes in.
    std::ofstream(file) << written.substr(0, written.rfind('}'));
    for (int launch = 0; launch < 3; ++launch) {
        game.launch();
        game.wait("CommonWarningDialog/text=" + tr("login_account_found"));
        // The first two rounds close the game with the question still open; the third leaves it up
        // to be answered.
        if (launch < 2) game.shutDown();
    }
    game.tap("CommonWarningDialog/btn_ok");
    waitForScene(SubSceneType::City);
    EXPECT_EQ(playerId(), lord);
    game.shutDown();

    // With nothing left, the player is told before a new account is made.
    std::ofstream(file) << "\x01\x02";
    game.launch();
    game.wait("CommonWarningDialog/text=" + tr("login_account_lost"));
    EXPECT_NE(currentScene(), SubSceneType::City);
    game.tap("CommonWarningDialog/btn_ok");
    waitForScene(SubSceneType::City);
    EXPECT_NE(playerId(), lord) << "a new account, in the sandbox's developed start";
}

/// As the desktop game is started on a data folder whose files were damaged while it was closed.
TEST(DamagedFilesJourneyTest, ThePlayerIsToldOnceInTheCityWhatWasLostAndWhatWasKept) {
    const std::filesystem::path folder = testing::TempDir() + "valtorre-damaged-" + std::to_string(::getpid());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "sandbox");
    std::filesystem::create_directories(folder / "files");
    std::ofstream(folder / "preferences.json") << R"({"is_show_flag": tr)";
    std::ofstream(folder / "sandbox" / "sandbox.json") << R"({"players":[{"user")";
    // The first lord of a realm begun afresh is 1.
    std::ofstream(folder / "files" / "PrivateMessage.json")
        << R"({"msg": [{"chatMessage": "Meet at dawn", "chatTime": 5, "userName": "Bea", "targetName": "Anne",
                         "targetUid": 1, "uid": 950}, {"chatMessage": "and bri)";
    {
        // This driver lives in a block of its own, so that it is gone before the second one opens
        // the same folder.
        GameDriver game({.dataDir = folder, .start = Start::Developed});
        game.launchAndLogIn();
        // The three warnings share one dialog name, so the text tells them apart, and each is
        // closed to let the next one come. The order of this list is the order in which they must
        // appear.
        for (const std::string& told :
             {tr("storage_settings_reset"), tr("storage_realm_reset"), tr("storage_chats_damaged", 1)}) {
            game.wait("CommonWarningDialog/text=" + told);
            game.sleep(1);
            game.tap("CommonWarningDialog/btn_ok");
            game.sleep(1);
        }
        game.waitGone("CommonWarningDialog");
        ASSERT_NE(writableChat().getPrivateChatListByName("Bea"), nullptr);
        // The second message was cut off in the file, so the complete first one must now be the
        // last in the list.
        EXPECT_EQ(writableChat().getPrivateChatListByName("Bea")->back().chatMessage, "Meet at dawn");
        game.launchAndLogIn();
        game.sleep(2);
        EXPECT_FALSE(game.isShown("CommonWarningDialog")) << "told once";
    }
    GameDriver again({.dataDir = folder, .start = Start::Developed});
    again.launchAndLogIn();
    again.sleep(2);
    EXPECT_FALSE(again.isShown("CommonWarningDialog")) << "what was set aside stays aside";
    std::filesystem::remove_all(folder);
}

TEST_F(LoginJourneyTest, APurchaseIsForwardedVerifiedAndDeliveredOnce) {
    game.launchAndLogIn();
    const sandbox::MoneyPack& pack = sandbox::moneyPacks().front();
    int before = 0;
    game.sandbox().withPlayer([&](sandbox::Player& player) { before = player.user.money; });
    PurchasePlatform::getInstance().startPurchase(pack.productId);
    // The balance must match exactly: with 100 before and a pack of 60 the wait is for 160, while
    // a pack credited twice at once would give 220 and never match.
    game.waitUntil("the pack", [&] {
        int money = 0;
        game.sandbox().withPlayer([&](sandbox::Player& player) { money = player.user.money; });
        return money == before + pack.money;
    });
    // Leaves time for a second verification to arrive, which the count below would then show.
    game.sleep(2);
    EXPECT_EQ(game.sandbox().requests("User.userPayMoneyVerifyByMe").size(), 1u);
}

}  // namespace
