/*
 * Stages the logon screen and the dialogs around it as stops of the `login` feature. A stop from
 * `From::Logon` finds the game launched, the publisher silent and earlier dialogs removed, so it
 * only has to open its own. The two stops with unreadable secrets start from `From::Nothing`,
 * because their damaged file must exist before the launch; they launch the game themselves, and
 * open-and-close runs skip them.
 */
#include <filesystem>
#include <fstream>

#include "app/AccountManager.h"
#include "features/login/dialogs/CommonLoginFailDialog.h"
#include "features/login/dialogs/ExplainAccountDialog.h"
#include "features/login/dialogs/FirstOpenWelcomeDialog.h"
#include "features/login/dialogs/LoginConnectFailDialog.h"
#include "features/login/dialogs/LoginDialog.h"
#include "features/login/dialogs/LoginPasswordInvalidDialog.h"
#include "features/login/dialogs/LoginVacationDialog.h"
#include "features/login/dialogs/ReloginDialog.h"
#include "features/login/dialogs/RequireUpgradeDialog.h"
#include "features/login/dialogs/ServerInMaintenanceDialog.h"
#include "features/login/dialogs/TestLoginDialog.h"
#include "features/login/dialogs/WelcomeZKDialog.h"
#include "tour/Tour.h"

namespace {

using tour::From;

// A fixed moment in seconds, not the clock's, so that the vacation stop hands its dialog the same
// three times on each run: a day before, two days after, and this moment itself.
constexpr int64_t kNow = 1'767'000'000;
constexpr int64_t kDay = 24 * 60 * 60;

/// The dialog of a login that failed on a server other than the last one that let the player in.
template <class Dialog>
void failOnNewServer() {
    AccountManager& accounts = AccountManager::getInstance();
    accounts.saveSuccessLoginServer({"127.0.0.1", 1, "1"});
    // Only the third field differs from the server saved above, "10002" against "1", and that
    // makes this server a new one. Both are stored before the dialog opens.
    accounts.setPassportLoginInfo({"127.0.0.1", 1, "10002"}, "passport");
    openDialog<Dialog>();
}

/// A launch on which the secure strings cannot be read.
void launchWithSecrets(GameDriver& game, const char* damaged) {
    // An `ofstream` creates no folders and fails silently, so without this the launch could find
    // no damaged file.
    std::filesystem::create_directories(game.options().dataDir);
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // launch reads it.
    std::ofstream(game.options().dataDir / "secure.json") << damaged;
    game.launch();
    game.wait("CommonWarningDialog/btn_ok");
}

// clang-format off
const tour::Feature feature("login", {
    {.name = "logon", .open = [] {}, .from = From::Logon},
    {"accounts", [] { openDialog<LoginDialog>(); }, {}, From::Logon},
    {"relogin", [] { openDialog<ReloginDialog>(); }, {}, From::Logon},
    {"test-login", [] { openDialog<TestLoginDialog>(); }, {}, From::Logon},
    {"welcome", [] { openDialog<FirstOpenWelcomeDialog>(); }, {}, From::Logon},
    {"welcome-publisher", [] { openDialog<WelcomeZKDialog>(false); }, {}, From::Logon},
    {"explain-account", [] { openDialog<ExplainAccountDialog>(); }, {}, From::Logon},
    {"wrong-password", [] { openDialog<LoginPasswordInvalidDialog>(); }, {}, From::Logon},
    {"login-failed", [] { openDialog<CommonLoginFailDialog>(); }, {}, From::Logon},
    {"no-connection", [] { openDialog<LoginConnectFailDialog>(); }, {}, From::Logon},
    {"no-connection-new-server", [] { failOnNewServer<LoginConnectFailDialog>(); }, {}, From::Logon},
    {"login-failed-new-server", [] { failOnNewServer<CommonLoginFailDialog>(); }, {}, From::Logon},
    {"account-found", [](GameDriver& game) { launchWithSecrets(game, R"({"desktop_account_zk": "zk-1", "cach)"); }, {},
     From::Nothing},
    {"account-lost", [](GameDriver& game) { launchWithSecrets(game, "\x01\x02"); }, {}, From::Nothing},
    {"upgrade", [] { openDialog<RequireUpgradeDialog>(UpgradeKind::Optional, "https://example.org/valtorre"); }, {},
     From::Logon},
    {"upgrade-forced", [] { openDialog<RequireUpgradeDialog>(UpgradeKind::Forced, "https://example.org/valtorre"); },
     {}, From::Logon},
    {"maintenance", [] { openDialog<ServerInMaintenanceDialog>("1"); }, {}, From::Logon},
    {"vacation", [] { openDialog<LoginVacationDialog>(kNow - kDay, kNow + 2 * kDay, kNow); }, {}, From::Logon},
});
// clang-format on

}  // namespace
