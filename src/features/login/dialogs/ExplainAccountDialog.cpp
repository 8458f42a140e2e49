/*
 * Loads the explanation from its layout and lets btn_ok close it.
 */
#include "features/login/dialogs/ExplainAccountDialog.h"

#include "ui/ViewController.h"
#include "ui/dialog/types/Login.h"

ExplainAccountDialog::ExplainAccountDialog()
    : PopupDialog(DialogType::ExplainAccountDialog, "KarthaneUI/game_explain_open_account_dlg.json") {}

void ExplainAccountDialog::bind() {
    closeOn("btn_ok");
}
