/*
 * Leads from a refused password back to the login dialog, or to the support by e-mail.
 */
#include "features/login/dialogs/LoginPasswordInvalidDialog.h"

#include "features/login/dialogs/LoginDialog.h"
#include "platform/SupportPlatform.h"
#include "ui/dialog/types/Login.h"

LoginPasswordInvalidDialog::LoginPasswordInvalidDialog()
    : BaseDialog(DialogType::LoginPasswordInvalidDialog, "KarthaneUI/game_login_password_invalid_dlg.json",
                 DialogMotion::popUp()) {}

void LoginPasswordInvalidDialog::bind() {
    onTap("btn_retry", LoginDialog::openAlone);
    onTap("btn_forget_password", SupportPlatform::sendReportEMail);
}

// Covers a close that did not come from the retry button, so that the player is not left without a
// login dialog.
void LoginPasswordInvalidDialog::onHideDidEnd() {
    LoginDialog::openAlone();
}
