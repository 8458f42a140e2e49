/*
 * Holds a player on vacation at the login and checks the time every half second. The server's
 * times are moved to the device's clock once, in prepareShow, and are compared with that clock
 * from then on. Both the timer and the request to end the vacation lead to routes::logOnAgain.
 */
#include "features/login/dialogs/LoginVacationDialog.h"

#include "app/GameController.h"
#include "protocol/User.h"
#include "routes/Player.h"
#include "routes/Screen.h"
#include "ui/dialog/types/Login.h"
#include "util/LocalizationManager.h"
#include "util/TimeUtil.h"

namespace {

/// How long a vacation lasts before the player may end it.
constexpr int64_t kSecondsBeforeItCanBeEnded = 86'400;
constexpr float kStepSeconds = 0.5f;

/// Nobody is logged in, so there is no server clock to go by.
int64_t localSeconds() {
    // Milliseconds are cut to whole seconds, the unit of the times that prepareShow takes.
    return TimeUtil::getCurrTimeMillis() / 1000;
}

}  // namespace

LoginVacationDialog::LoginVacationDialog()
    : BaseDialog(DialogType::LoginVacationDialog, "KarthaneUI/game_login_vacation_dialog.json", DialogMotion::popUp(),
                 {.backable = false}) {}

void LoginVacationDialog::bind() {
    onTap("img_back/btn_quit_game", [] { GameController::getInstance().exitGame(); });
    onTap("img_back/btn_change_server", routes::showSelectServerFullDialog);
    onTap("img_back/btn_end_vacation", [this] { request(VTProtocol::User::EndVacationRequest{}, routes::logOnAgain); });
}

void LoginVacationDialog::prepareShow(int64_t start, int64_t end, int64_t serverTime) {
    // The gap between the two clocks: with the server at 1000 and the device at 1300 it is 300, so
    // a start of 900 becomes 1200 here.
    const int64_t toLocal = localSeconds() - serverTime;
    localStart_ = start + toLocal;
    localEnd_ = end + toLocal;
    setText("img_back/lbl_start_time",
            tr("loading_ui_vacation_starttime", TimeUtil::formatTimeSecondsToDataTime(localStart_)));
    setText("img_back/lbl_end_time",
            tr("loading_ui_vacation_endtime", TimeUtil::formatTimeSecondsToDataTime(localEnd_)));
    // Sets the button and its label now, without waiting for the timer's first step.
    showWhenItCanBeEnded();
    schedule("step", kStepSeconds, [this] { step(); });
}

void LoginVacationDialog::step() {
    // The end itself counts as over, so the login starts in the first step at or after it.
    if (localSeconds() < localEnd_) return showWhenItCanBeEnded();
    // Over: the player logs in again, once.
    unschedule("step");
    routes::logOnAgain();
}

void LoginVacationDialog::showWhenItCanBeEnded() {
    // A vacation that began 80,000 seconds ago leaves 6,400 to wait. At 0 or below, the button
    // becomes usable and the label changes its text.
    const int64_t wait = localStart_ + kSecondsBeforeItCanBeEnded - localSeconds();
    setUsable("img_back/btn_end_vacation", wait <= 0);
    setText("img_back/lbl_end_vacation",
            wait <= 0 ? tr("loading_ui_vacation_manual_end_des2")
                      : tr("loading_ui_vacation_manual_end_des", TimeUtil::getDurationStringSeconds(wait)));
}
