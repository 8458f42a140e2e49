/*
 * Turns the player's choice of account into a login event. E-mail and new accounts trigger theirs
 * straight from the tap, while Facebook and Google answer later through events that are passed on
 * as logins. A tap that locks the buttons relies on a later network or sign-in event to unlock
 * them.
 */
#include "features/login/dialogs/LoginDialog.h"

#include "app/events/App.h"
#include "app/events/Login.h"
#include "platform/FacebookManager.h"
#include "platform/GPServiceManager.h"
#include "routes/Toast.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Login.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"

using namespace LogicTriggerEvent;

namespace {

constexpr const char* kButtons[] = {"btn_login", "btn_facebook_login", "btn_google_login", "btn_gamecenter_login",
                                    "btn_newgame"};

}  // namespace

LoginDialog::LoginDialog()
    : BaseDialog(DialogType::LoginDialog, "KarthaneUI/game_login_dialog.json", DialogMotion::slide(),
                 {.backable = false, .needsMask = false}) {}

void LoginDialog::openAlone() {
    // Must come before the opening, or the new login dialog would be removed with the others.
    ViewController::getInstance().removeAllDialogs();
    openDialog<LoginDialog>();
}

void LoginDialog::bind() {
    email_ = child<EditText>("panel_input_account");
    password_ = child<EditText>("panel_input_password");
    onTap("btn_login", [this] { logInByEmail(); });
    onTap("btn_google_login", [] { GPServiceManager::getInstance().loginGPService(/*automatic=*/false); });
    onTap("btn_facebook_login", [this] {
        setButtonsUsable(false);
        FacebookManager::loginFacebook();
    });
    onTap("btn_newgame", [this] {
        setButtonsUsable(false);
        trigger<LoginAsNewAccount>();
    });

    // The name and token arrive by event and not as a result of loginFacebook, so the login is
    // triggered here and not in the tap.
    listen<FacebookConnected>([](FacebookConnectKind, const std::string& name, const std::string& token) {
        trigger<LoginByFacebook>(name, token);
    });
    listen<FacebookConnectFailed>([] { showToast(ToastType::Fail, tr("toast_message_login_facebook_fail")); });
    listen<GoogleSignedIn>([](const std::string& name) { trigger<LoginByGoogle>(name); });
    // A further way to log in needs its outcomes in this list, or its tap would leave the buttons
    // locked in a dialog that cannot be backed out of.
    listenToAll<NetConnected, NetClosed, RequestTimedOut, FacebookConnected, FacebookConnectFailed, GoogleSignedIn,
                GoogleSignInFailed>([this] { setButtonsUsable(true); });
}

void LoginDialog::logInByEmail() {
    // Checked before the buttons are locked, so a mistyped address or an empty password costs a
    // toast and can be corrected at once.
    if (!StringUtil::isValidEmail(email_->getStringValue()) || password_->getStringValue().empty()) {
        return showToast(ToastType::Fail, tr("toast_message_invalid_emailpassword"));
    }
    setButtonsUsable(false);
    trigger<LoginByEmail>(email_->getStringValue(), password_->getStringValue());
}

void LoginDialog::setButtonsUsable(bool usable) {
    for (const char* button : kButtons) setUsable(button, usable);
}
