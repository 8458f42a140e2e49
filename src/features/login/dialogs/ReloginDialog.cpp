/*
 * Stores the typed e-mail and password together with the last server's address, then connects. The
 * button is locked from the tap until the connection opens, closes or a request times out.
 */
#include "features/login/dialogs/ReloginDialog.h"

#include "app/AccountManager.h"
#include "app/Login.h"
#include "app/events/App.h"
#include "ui/dialog/types/Login.h"

using namespace LogicTriggerEvent;

ReloginDialog::ReloginDialog()
    : BaseDialog(DialogType::ReloginDialog, "KarthaneUI/game_relogin_dialog.json", DialogMotion::slide(),
                 {.backable = false}) {}

void ReloginDialog::bind() {
    email_ = child<EditText>("input_email");
    password_ = child<EditText>("input_password");
    onTap("btn_login", [this] { logIn(); });
    listenToAll<NetConnected, NetClosed, RequestTimedOut>([this] { setUsable("btn_login", true); });
}

void ReloginDialog::logIn() {
    setUsable("btn_login", false);
    AccountManager& accounts = AccountManager::getInstance();
    // Has to come before the connection, since connectToLoginServer takes no arguments and is not
    // handed the typed login.
    accounts.setEmailLoginInfo(accounts.getLastServerLogined(), {}, email_->getStringValue(),
                               password_->getStringValue());
    connectToLoginServer();
}
