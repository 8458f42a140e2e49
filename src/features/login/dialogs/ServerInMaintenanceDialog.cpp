#include "features/login/dialogs/ServerInMaintenanceDialog.h"

#include "app/GameController.h"
#include "app/Login.h"
#include "net/NetHttpManager.h"
#include "platform/SupportPlatform.h"
#include "platform/WebView.h"
#include "ui/dialog/types/Login.h"
#include "util/StringUtil.h"

ServerInMaintenanceDialog::ServerInMaintenanceDialog()
    : BaseDialog(DialogType::ServerInMaintenanceDialog, "KarthaneUI/game_server_in_maintenance_dlg.json",
                 DialogMotion::popUp(), {.backable = false, .containsWebView = true}) {}

namespace {

/// With a third button between them, the two of every server move out to the sides.
constexpr float kOuterButtonsApart = 404;

}  // namespace

void ServerInMaintenanceDialog::bind() {
    content_ = child("text_content");
    onTap("btn_confirm", [] { GameController::getInstance().exitGame(); });
    onTap("btn_contact_us", SupportPlatform::sendReportEMail);
    // A server newly chosen that is closed must not leave the player at its gate with only the way out of the game:
    // the last server that let him in is offered beside it.
    const bool offered = canReturnToLastServer();
    child("btn_last_server")->setEnabled(offered);
    onTap("btn_last_server", [this] {
        hideDialog();
        returnToLastServer();
    });
    if (!offered) return;
    const float middle = size().width / 2;
    child("btn_contact_us")->setPositionX(middle - kOuterButtonsApart / 2);
    child("btn_confirm")->setPositionX(middle + kOuterButtonsApart / 2);
}

void ServerInMaintenanceDialog::onShowDidEnd() {
    if (serverId_.empty()) return;
    content_->setEnabled(false);
    setShown("imageview_icon", false);
    const std::string url = NetHttpManager::getInstance().getMaintenanceNoticeUrl(StringUtil::toInt(serverId_));
    WebView::showUrl(url, content_->toWorld().bounds(content_->localBounds()), /*document=*/false);
}

void ServerInMaintenanceDialog::onHideWillBegin() {
    WebView::hide();
}

void ServerInMaintenanceDialog::onExit() {
    WebView::remove();
    BaseDialog::onExit();
}
