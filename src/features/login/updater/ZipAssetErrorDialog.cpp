/*
 * Sets the dialog up so that it cannot be backed out of, which leaves its close button, tied to
 * exitGame, as the way on.
 */
#include "features/login/updater/ZipAssetErrorDialog.h"

#include "app/GameController.h"
#include "ui/dialog/types/Login.h"

ZipAssetErrorDialog::ZipAssetErrorDialog()
    : BaseDialog(DialogType::ZipAssetErrorDialog, "KarthaneUI/game_zipasset_fail_dlg.json", DialogMotion::popUp(),
                 {.backable = false}) {}

void ZipAssetErrorDialog::bind() {
    child("img_back/text_title");
    child("img_back/text_content");
    onTap("img_back/btn_close", [] { GameController::getInstance().exitGame(); });
}
