#include "features/login/dialogs/ServerInMaintenanceDialog.h"

#include "app/GameController.h"
#include "net/NetHttpManager.h"
#include "platform/SupportPlatform.h"
#include "platform/WebView.h"
#include "ui/dialog/types/Login.h"
#include "util/StringUtil.h"

ServerInMaintenanceDialog::ServerInMaintenanceDialog()
    : PopupDialog(DialogType::ServerInMaintenanceDialog, "KarthaneUI/game_server_in_maintenance_dlg.json",
                  {.backable = false, .containsWebView = true}) {}

void ServerInMaintenanceDialog::bind() {
    content_ = child("text_content");
    onTap("btn_confirm", [] { GameController::getInstance().exitGame(); });
    onTap("btn_contact_us", SupportPlatform::sendReportEMail);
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
    PopupDialog::onExit();
}
