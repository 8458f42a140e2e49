/*
 * Greets the player with a countdown of about five seconds and starts a new game when it runs out.
 */
#include "features/login/dialogs/FirstOpenWelcomeDialog.h"

#include "app/events/Login.h"
#include "features/login/dialogs/LoginDialog.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Login.h"
#include "util/LocalizationManager.h"

namespace {

void startNewGame() {
    ViewController::getInstance().removeAllDialogs();
    trigger<LogicTriggerEvent::LoginAsNewAccount>();
}

}  // namespace

FirstOpenWelcomeDialog::FirstOpenWelcomeDialog()
    : BaseDialog(DialogType::FirstOpenWelcomeDialog, "KarthaneUI/game_new_welcome.json", DialogMotion::popUp(),
                 {.backable = false}) {}

void FirstOpenWelcomeDialog::bind() {
    onTap("btn_login", startNewGame);
    onTap("btn_newgame", LoginDialog::openAlone);
    schedule("countdown", 0, [this](float dt) { countDown(dt); });
}

void FirstOpenWelcomeDialog::countDown(float dt) {
    // The time left is cut to whole seconds and raised by one, so 4.88 shows as 5 and 0.3 as 1,
    // and the label does not reach 0.
    secondsLeft_ -= dt;
    // Returns without touching the label, since startNewGame has taken this dialog off the screen
    // too.
    if (secondsLeft_ <= 0) return startNewGame();
    setText("lbl_count_down", tr("ui_login_new_count_down", static_cast<int>(secondsLeft_) + 1));
}
