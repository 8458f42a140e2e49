/*
 * Shows one or two buttons, depending on whether the upgrade is forced. Putting it off turns the
 * version check off and logs in again.
 */
#include "features/login/dialogs/RequireUpgradeDialog.h"

#include "app/AccountManager.h"
#include "app/Login.h"
#include "platform/SupportPlatform.h"
#include "ui/dialog/types/Login.h"
#include "util/LocalizationManager.h"

namespace {

constexpr int kTextForThisEdition = 2;

}  // namespace

RequireUpgradeDialog::RequireUpgradeDialog()
    : BaseDialog(DialogType::RequireUpgradeDialog, "KarthaneUI/game_require_upgrade_dlg.json", DialogMotion::popUp(),
                 {.backable = false}) {}

void RequireUpgradeDialog::bind() {
    upgrade_ = child("btn_upgrade");
    later_ = child("btn_upgrade_later");
    setText("text_content", trAt("ui_login_txt_require_upgrade_content", kTextForThisEdition));
    // The link is read at the tap and not while binding, so the one that prepareShow stores is
    // used.
    onTap("btn_upgrade",
          [this] { url_.empty() ? SupportPlatform::openMarketLink() : SupportPlatform::openLinkInBrowser(url_); });
    onTap("btn_upgrade_later", [this] {
        hideDialog();
        // Set before the retry, so that the new login already finds the check turned off.
        AccountManager::getInstance().setIsCheckVersion(false);
        retryLogin();
    });
}

void RequireUpgradeDialog::prepareShow(UpgradeKind kind, std::string url) {
    url_ = std::move(url);
    const bool forced = kind == UpgradeKind::Forced;
    // On a dialog 600 wide the buttons stand at 150 and 450; a forced upgrade leaves one, at 300.
    upgrade_->setPositionX(size().width * (forced ? 0.5f : 0.25f));
    later_->setPositionX(size().width * 0.75f);
    later_->setEnabled(!forced);
}
