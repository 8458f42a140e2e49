/*
 * Runs the logon from connection events to the login request and its answer, without a network.
 * The test pushes events into the game controller, and the login flow, attached to the current
 * scene, reacts by sending requests that the fixture records. Answers are fed back through the
 * real handlers, which continue with a login or open a dialog. The account manager decides which
 * login is sent and whether the version is asked for first, so it has to be set before the
 * connected event.
 */
#include "app/AccountManager.h"
#include "app/GameController.h"
#include "features/login/LoginFlow.h"
#include "features/login/dialogs/CommonLoginFailDialog.h"
#include "features/login/dialogs/LoginPasswordInvalidDialog.h"
#include "features/login/dialogs/RequireUpgradeDialog.h"
#include "net/NetMessageController.h"
#include "platform/SupportPlatform.h"
#include "support/game/HandlerTest.h"
#include "ui/overlay/GlobalMaskLayer.h"
#include "util/LocalizationManager.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The last field is the server's id, which the login requests are expected to carry as a string.
const ServerAddress kServer{"game.valtorre.test", 8000, "12"};

/// The logon's steps on a connection that the test opens and closes by hand, with the server's answers going through
/// the real handlers.
class LogonFlowTest : public HandlerTest {
protected:
    LogonFlowTest() {
        // The flow lives as a child of the scene. Its callback is the only writer of `connecting`,
        // which is how the tests see the connecting panel come and go.
        view().getCurrentSubScene()->addChild(engine::create<LoginFlow>([this](bool shown) { connecting = shown; }));
        // The starting point is a login by ZK account with the version check on. The account
        // manager is a singleton, so this also replaces what an earlier test chose.
        accounts.setZKLoginInfo(kServer, "pass-1", "zk-lord");
        accounts.setIsCheckVersion(true);
    }

    void report(std::initializer_list<NetControlEvent> events) {
        for (const NetControlEvent event : events) {
            GameController::getInstance().pushNetControlEvent(event);
            // A frame after each event lets it be handled before the next is pushed, which keeps a
            // sequence such as ClosedNormally, Closed in separate steps.
            step();
        }
    }
    static bool busy() { return view().getRunningScene()->globalMask()->isRequestingShown(); }

    AccountManager& accounts = AccountManager::getInstance();
    bool connecting = false;
};

}  // namespace

TEST_F(LogonFlowTest, TheVersionIsAskedForOnceConnectedAndDecidesWhetherTheLoginGoesOn) {
    report({NetControlEvent::Connecting});
    EXPECT_TRUE(connecting);
    EXPECT_THAT(requests, IsEmpty()) << "nothing goes out before the connection stands";

    // Versions 5600 and 5661 let the login go on, and 5760 offers an upgrade that can wait. 5761,
    // only one higher, forces it. Rows that leave out `forced` get false.
    const struct {
        int serverVersion;
        const char* login;  // null for an upgrade
        bool forced;
    } cases[] = {{5600, "User/loginByZKAccount"},
                 {5661, "User/loginByZKAccount"},
                 {5760, nullptr, false},
                 {5761, nullptr, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.serverVersion);
        // The list of requests is compared whole, so those of the previous row have to be cleared
        // first. Its dialog has to go too, or the lookup below could find it.
        forget();
        view().removeAllDialogs();
        report({NetControlEvent::Connected});
        ASSERT_THAT(requests, ElementsAre("User/getCnServerVersion"));
        // The request is checked before any answer is given: at this point the login must not have
        // been sent yet.
        EXPECT_EQ(lastRequest["marketId"].asInt(), 2);
        EXPECT_EQ(lastRequest["phoneOs"].asString(), getDeviceOsName());
        EXPECT_EQ(lastRequest["packageChannel"].asString(), SupportPlatform::getPackageChannel());
        EXPECT_FALSE(busy());

        // The doubled braces are literal ones for the formatter, and the single pair takes the
        // version.
        receive("User/getCnServerVersion",
                fmt::format(R"({{"version": {}, "marketApkUrl": "https://valtorre.test/new"}})", c.serverVersion));
        advance(0.6f);
        auto* upgrade = view().getDialog<RequireUpgradeDialog>();
        if (c.login) {
            // The version request is still in the list, so this checks the order as well: first
            // the version, then the login.
            EXPECT_THAT(requests, ElementsAre("User/getCnServerVersion", c.login));
            EXPECT_EQ(upgrade, nullptr);
        } else {
            EXPECT_THAT(requests, ElementsAre("User/getCnServerVersion"));
            ASSERT_NE(upgrade, nullptr);
            // A forced upgrade is told apart only by its button for later, which cannot be used.
            EXPECT_EQ(usable(upgrade, "btn_upgrade_later"), !c.forced);
        }
    }
}

TEST_F(LogonFlowTest, EachKindOfLoginSendsItsOwnRequestWithTheClientsFacts) {
    // These lambdas capture nothing, which lets them convert to the plain function pointers of the
    // table; kServer needs no capture because it has static storage.
    const auto passport = [](AccountManager& a) { a.setPassportLoginInfo(kServer, "pass-1"); };
    const auto email = [](AccountManager& a) { a.setEmailLoginInfo(kServer, "pass-1", "lord@valtorre.test", "gate"); };
    const auto facebook = [](AccountManager& a) { a.setFacebookLoginInfo(kServer, "pass-1", "fb-lord"); };
    const auto google = [](AccountManager& a) { a.setGooglePlayLoginInfo(kServer, "pass-1", "gp-lord"); };
    const auto zk = [](AccountManager& a) { a.setZKLoginInfo(kServer, "pass-1", "zk-lord"); };
    const auto developer = [](AccountManager& a) { a.setTestLoginInfo(kServer, "pass-1"); };
    // A passport login and a developer's login send the same request, so only the overlay tells
    // those two rows apart. Having no account name to compare, they look at the password field
    // instead.
    const struct {
        void (*set)(AccountManager&);
        const char* request;
        const char* nameField;
        const char* name;
        bool busy;
    } cases[] = {
        {passport, "User/doLogin", "password", "", false},
        {email, "User/loginByEmail", "email", "lord@valtorre.test", false},
        {facebook, "User/loginByFacebook", "username", "fb-lord", false},
        {google, "User/loginByGoogleService", "username", "gp-lord", false},
        {zk, "User/loginByZKAccount", "username", "zk-lord", false},
        {developer, "User/doLogin", "password", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request + std::string(" ") + c.name);
        c.set(accounts);
        // With the check off, connecting sends the login as the first and only request.
        accounts.setIsCheckVersion(false);
        forget();
        report({NetControlEvent::Connected});
        ASSERT_THAT(requests, ElementsAre(c.request));
        EXPECT_EQ(lastRequest[c.nameField].asString(), c.name);
        EXPECT_EQ(lastRequest["passport"].asString(), "pass-1");
        EXPECT_EQ(lastRequest["locale"].asString(), LocalizationManager::getInstance().getCurrentLocaleString());
        EXPECT_EQ(lastRequest["version"].asInt(), GameController::kGameVersion);
        EXPECT_EQ(lastRequest["phoneOs"].asString(), getDeviceOsName());
        EXPECT_EQ(lastRequest["serverId"].asString(), "12");
        EXPECT_EQ(busy(), c.busy) << "only a developer's login waits behind the overlay";
        // No row answers its login, so the listener waiting for the response is dropped before the
        // next row sends another.
        GameController::getInstance().messages().clearResponseEventListener();
    }
}

TEST_F(LogonFlowTest, ARefusedLoginClosesAndSaysWhy) {
    // The request and the code decide together: 3021 and 3023 mean a wrong password only for a
    // login by email. The same 3023 after User/doLogin leads to the common failure dialog, as code
    // 1 does.
    const struct {
        const char* login;
        int code;
        bool wrongPassword;
    } cases[] = {{"User/loginByEmail", 3021, true},
                 {"User/loginByEmail", 3023, true},
                 {"User/loginByEmail", 1, false},
                 {"User/doLogin", 3023, false},
                 {"User/loginByZKAccount", 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.login + std::string(" ") + std::to_string(c.code));
        view().removeAllDialogs();
        // The kind of login has to match the row, because the flow picks its request from the
        // account and the answer is delivered under that request's name.
        if (std::string_view(c.login) == "User/loginByEmail") {
            accounts.setEmailLoginInfo(kServer, "", "lord@valtorre.test", "gate");
        } else if (std::string_view(c.login) == "User/doLogin") {
            accounts.setPassportLoginInfo(kServer, "pass-1");
        } else {
            accounts.setZKLoginInfo(kServer, "pass-1", "zk-lord");
        }
        accounts.setIsCheckVersion(false);
        report({NetControlEvent::Connected});
        receive(c.login, fmt::format(R"({{"ret": {}, "msg": "no"}})", c.code));
        advance(0.6f);
        // Both dialogs are checked in each row, so exactly one of them may be open.
        EXPECT_EQ(view().getDialog<LoginPasswordInvalidDialog>() != nullptr, c.wrongPassword);
        EXPECT_EQ(view().getDialog<CommonLoginFailDialog>() != nullptr, !c.wrongPassword);
    }
}

TEST_F(LogonFlowTest, ANormalCloseLeavesTheLogonAsItIs) {
    report({NetControlEvent::Connecting});
    forget();
    // The plain Closed that follows a normal close must not be taken for a failure, so no dialog
    // opens and nothing is sent.
    report({NetControlEvent::ClosedNormally, NetControlEvent::Closed});
    EXPECT_TRUE(connecting) << "the connecting panel stays";
    EXPECT_EQ(view().getDialogCount(), 0);
    EXPECT_THAT(requests, IsEmpty());
    // The check stays on, so the next connection would begin with the version again.
    EXPECT_TRUE(accounts.isCheckVersion());
}
