/*
 * Opens the login dialogs over a running scene and checks what their buttons and timers do. The
 * fixture replaces the wall clock with one that follows the director's time, so advancing the
 * frames also lets a vacation run on. Results are read from the current scene, the open dialogs,
 * the toasts and the calls recorded by the platform shell.
 */
#include "app/Subscriber.h"
#include "app/events/App.h"
#include "app/events/Login.h"
#include "engine/base/Clock.h"
#include "features/login/dialogs/LoginConnectFailDialog.h"
#include "features/login/dialogs/LoginDialog.h"
#include "features/login/dialogs/LoginVacationDialog.h"
#include "features/login/dialogs/WelcomeZKDialog.h"
#include "platform/ZKSDKManager.h"
#include "support/game/UiTest.h"
#include "ui/widgets/input/EditText.h"
#include "util/LocalizationManager.h"

namespace {

constexpr int64_t kDay = 24 * 60 * 60;
/// The server's clock runs an hour behind the device's, which the notice has to make up for.
constexpr int64_t kServerNow = 1'700'000'000;
constexpr int64_t kDeviceNow = kServerNow + 3600;

class LoginDialogsTest : public UiTest {
protected:
    LoginDialogsTest() {
        // The engine takes milliseconds, while the constants and the director's time are in
        // seconds. Adding the director's time makes each advance() move this clock as well.
        engine::setWallClock([this] { return kDeviceNow * 1000 + static_cast<int64_t>(director.time() * 1000); });
    }

    bool canEnd() const { return dialog->find<engine::Widget>("img_back/btn_end_vacation")->isTouchEnabled(); }
    static SubSceneType scene() { return view().getCurrentSubScene()->getType(); }

    // The dialog that canEnd() looks into. It has to be assigned from openDialog() first, and
    // again once the dialogs were removed.
    LoginVacationDialog* dialog = nullptr;
};

}  // namespace

TEST_F(LoginDialogsTest, AVacationCanBeEndedByHandOnlyAfterItsFirstDay) {
    // The boundary is inclusive: two seconds short of a day is refused, and exactly one day is
    // enough.
    for (const auto& [lasted, can] : {std::pair{kDay - 2, false}, {kDay, true}}) {
        dialog = openDialog<LoginVacationDialog>(kServerNow - lasted, kServerNow + kDay, kServerNow);
        EXPECT_EQ(canEnd(), can) << lasted;
        view().removeAllDialogs();
    }
    // The server time given on opening stays fixed, so only the local clock can complete the day.
    // It is one second short after the first advance and half a second over after the next.
    dialog = openDialog<LoginVacationDialog>(kServerNow - kDay + 2, kServerNow + kDay, kServerNow);
    advance(1);
    EXPECT_FALSE(canEnd());
    advance(1.5f);
    EXPECT_TRUE(canEnd()) << "on the local clock, a day has passed";
}

TEST_F(LoginDialogsTest, OnceTheVacationIsOverThePlayerLogsInAgain) {
    const SubSceneType before = scene();
    // The vacation ends one second ahead: at 0.6 seconds nothing has changed, and at 1.2 the
    // dialog is gone and loading has begun.
    dialog = openDialog<LoginVacationDialog>(kServerNow - kDay, kServerNow + 1, kServerNow);
    advance(0.6f);
    EXPECT_EQ(scene(), before);
    EXPECT_EQ(view().getDialogCount(), 1);
    advance(0.6f);
    EXPECT_EQ(scene(), SubSceneType::Loading);
    EXPECT_EQ(view().getDialogCount(), 0);
}

TEST_F(LoginDialogsTest, APublisherThatSwitchedAccountsSendsThePlayerToItsAccountPageOnce) {
    ZKSDKManager::getInstance().onSwitchAccount();
    advance(1.1f);
    EXPECT_EQ(scene(), SubSceneType::Loading);
    // Loading goes on by frames, so the textures are awaited before each step. The limit of 100
    // frames turns a scene that gets stuck into a failed assertion.
    for (int frame = 0; frame < 100 && scene() == SubSceneType::Loading; ++frame) {
        director.textures().waitForLoads();
        step();
    }
    ASSERT_EQ(scene(), SubSceneType::Logon);
    // Two more seconds give a repeated switch the time to show itself, as a return to the loading
    // scene or as a second call for the page.
    advance(2);
    EXPECT_EQ(scene(), SubSceneType::Logon);
    EXPECT_NE(view().getDialog<WelcomeZKDialog>(), nullptr);
    // Other calls to the shell are allowed, but exactly one may open the account page.
    EXPECT_THAT(shell.takeCalls(), testing::Contains("loginByPage()").Times(1));
}

TEST_F(LoginDialogsTest, AnEmailLoginGoesOutOnlyWithAnAddressAndAPasswordAndWaitsForTheConnection) {
    std::vector<std::string> sent;
    Subscriber logon;
    logon.listen<LogicTriggerEvent::LoginByEmail>(
        [&](const std::string& email, const std::string& password) { sent.push_back(email + " " + password); });
    auto* login = openDialog<LoginDialog>();
    advance(0.6f);
    const auto attempt = [&](const char* email, const char* password) {
        login->find<EditText>("panel_input_account")->setText(email);
        login->find<EditText>("panel_input_password")->setText(password);
        tapOn(login, "btn_login");
        advance(0.1f);
    };
    // This address has no dot after the at sign, which is enough to refuse it.
    attempt("lord@valtorre", "gate");
    attempt("lord@valtorre.test", "");
    EXPECT_THAT(sent, testing::IsEmpty());
    EXPECT_EQ(toasts().size(), 2u);
    EXPECT_THAT(toasts(), testing::Each(tr("toast_message_invalid_emailpassword")));

    // A single character passes as a password, so its length is not checked here. The list still
    // holds every event since the start, which shows that the refused attempts sent none.
    attempt("lord@valtorre.test", "g");
    EXPECT_THAT(sent, testing::ElementsAre("lord@valtorre.test g"));
    // All the ways in are locked while the attempt is pending, so that a second login cannot be
    // started beside it. A connection closed by an error opens them again.
    for (const char* button : {"btn_login", "btn_facebook_login", "btn_google_login", "btn_newgame"}) {
        EXPECT_FALSE(usable(login, button)) << button;
    }
    trigger<LogicTriggerEvent::NetClosed>(NetCloseReason::Error);
    for (const char* button : {"btn_login", "btn_facebook_login", "btn_google_login", "btn_newgame"}) {
        EXPECT_TRUE(usable(login, button)) << button;
    }
}

TEST_F(LoginDialogsTest, WithoutANetworkTheRetryOnlySaysSo) {
    shell.networkAvailable = false;
    auto* dialog = openDialog<LoginConnectFailDialog>();
    advance(0.6f);
    tapOn(dialog, "btn_retry");
    advance(0.1f);
    // Comparing the pointers shows that the same dialog stayed open, rather than being closed and
    // opened anew.
    EXPECT_EQ(view().getDialog<LoginConnectFailDialog>(), dialog);
    EXPECT_THAT(toasts(), testing::ElementsAre(tr("toast_message_network_unavailable")));
}
