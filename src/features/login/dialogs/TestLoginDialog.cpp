/*
 * Collects a host, a port and a passport and triggers a developer's login with them. The fields
 * start from the last server and the stored passport, so repeating a login needs no typing. Both
 * buttons stay locked until the connection opens, closes or a request times out.
 */
#include "features/login/dialogs/TestLoginDialog.h"

#include "app/AccountManager.h"
#include "app/events/App.h"
#include "app/events/Login.h"
#include "features/login/dialogs/LoginDialog.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Login.h"
#include "util/StringUtil.h"

using namespace LogicTriggerEvent;

TestLoginDialog::TestLoginDialog()
    : BaseDialog(DialogType::TestLoginDialog, "KarthaneUI/game_test_login_dialog.json", DialogMotion::slide(),
                 {.backable = false}) {}

void TestLoginDialog::bind() {
    host_ = child<EditText>("panel_input_ip");
    port_ = child<EditText>("panel_input_port");
    passport_ = child<EditText>("panel_input_passport");
    onTap("btn_test_login", [this] {
        setButtonsUsable(false);
        // The port is typed as text and goes into the event as a number.
        trigger<LoginAsDeveloper>(host_->getStringValue(), StringUtil::toInt(port_->getStringValue()),
                                  passport_->getStringValue());
    });
    onTap("btn_backtonormal", [this] {
        hideDialog();
        openDialog<LoginDialog>();
    });
    listenToAll<NetConnected, NetClosed, RequestTimedOut>([this] { setButtonsUsable(true); });
}

// Writes into the fields that bind has looked up, so it must run after bind.
void TestLoginDialog::prepareShow() {
    const ServerAddress server = AccountManager::getInstance().getLastServerLogined();
    host_->setText(server.host);
    port_->setText(std::to_string(server.port));
    passport_->setText(AccountManager::getInstance().getPassportFromFile());
}

void TestLoginDialog::setButtonsUsable(bool usable) {
    setUsable("btn_test_login", usable);
    // The way back is locked too, so the dialog cannot be swapped for the normal login while an
    // attempt is under way.
    setUsable("btn_backtonormal", usable);
}
