/*
 * Offers a new attempt after a failed connection, on the same path as before or on the last
 * server. The dialog cannot be backed out of, so one of its buttons has to lead on.
 */
#include "features/login/dialogs/LoginConnectFailDialog.h"

#include "app/Login.h"
#include "features/login/dialogs/LastServer.h"
#include "platform/SupportPlatform.h"
#include "routes/Toast.h"
#include "ui/dialog/types/Login.h"
#include "util/LocalizationManager.h"

LoginConnectFailDialog::LoginConnectFailDialog()
    : BaseDialog(DialogType::LoginConnectFailDialog, "KarthaneUI/game_login_connect_fail_dlg.json",
                 DialogMotion::popUp(), {.backable = false}) {}

void LoginConnectFailDialog::bind() {
    onTap("btn_retry", [this] {
        // Without a network the dialog stays open under the toast, and the player can tap again
        // once the device is online.
        if (!SupportPlatform::isNetworkAvailable())
            return showToast(ToastType::Fail, tr("toast_message_network_unavailable"));
        hideDialog();
        retryLogin();
    });
    offerLastServer(*this, *child("btn_retry"), *child("btn_last_server"));
    onTap("btn_last_server", [this] {
        hideDialog();
        returnToLastServer();
    });
}
