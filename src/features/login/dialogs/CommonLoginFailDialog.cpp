/*
 * Wires the two ways on from a login that failed. Either button hides the dialog before it starts
 * the next login, so the old message does not stand over the new attempt.
 */
#include "features/login/dialogs/CommonLoginFailDialog.h"

#include "app/Login.h"
#include "features/login/dialogs/LastServer.h"
#include "ui/dialog/types/Login.h"

CommonLoginFailDialog::CommonLoginFailDialog()
    : BaseDialog(DialogType::CommonLoginFailDialog, "KarthaneUI/game_common_login_fail_dlg.json", DialogMotion::popUp(),
                 {.backable = false}) {}

void CommonLoginFailDialog::bind() {
    onTap("btn_retry", [this] {
        hideDialog();
        retryLogin();
    });
    offerLastServer(*this, *child("btn_retry"), *child("btn_last_server"));
    onTap("btn_last_server", [this] {
        hideDialog();
        returnToLastServer();
    });
}
