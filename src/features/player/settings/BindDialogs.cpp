/*
 * Runs the dialogs that bind the player's account to an e-mail address, Facebook or Google Play.
 * The e-mail form sends its request directly, while a tap on Facebook or Google only starts the
 * platform's side, whose outcome arrives later as an event. A Facebook event leads to a request to
 * the game server, and in the choice dialog the reply marks the button; the Google event marks its
 * button at once. The choice dialog takes its starting state from playerStore().accountBinding
 * each time it is prepared.
 */
#include "features/player/settings/BindDialogs.h"

#include "app/AccountManager.h"
#include "app/events/Login.h"
#include "data/stores/PlayerStore.h"
#include "engine/widgets/Button.h"
#include "platform/FacebookManager.h"
#include "platform/GPServiceManager.h"
#include "protocol/User.h"
#include "routes/Toast.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Player.h"
#include "ui/widgets/input/EditText.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"

using namespace engine;
using namespace VTProtocol;

namespace {

constexpr auto kGoogleIcon = "KarthaneUI/setting_ui/setting_ui_bind_google.png";

std::string loginServerId() {
    return AccountManager::getInstance().getLoginInfo().serverId;
}

void markBound(Button& button, const std::string& caption) {
    button.setTouchEnabled(false);
    button.setBright(false);
    button.setTitleText(caption);
}

/// Sends the Facebook account that the shell connected, from whichever dialog asked for it.
void bindFacebookOn(Subscriber& dialog, const std::string& account, std::function<void()> bound) {
    // The callback runs only on the server's reply, so a failed bind shows the toast and leaves
    // the button as it was, ready for another try.
    dialog.request(
        User::BindFacebookRequest{.username = account, .serverId = loginServerId()},
        [bound = std::move(bound)](const User::BindFacebookResponse&) { bound(); },
        {.onError = [](const ErrorResponse&) { showToast(ToastType::Fail, tr("toast_message_bind_facebook_fail")); }});
}

// Both handlers drop every kind but Bind, so a Facebook connect made for another purpose neither
// sends a bind request nor shows the bind failure. The subscriptions belong to the dialog passed
// in, so a dialog that offers Facebook calls this once from its bind().
void listenForFacebook(Subscriber& dialog, std::function<void(const std::string&)> connected) {
    using namespace LogicTriggerEvent;
    dialog.listen<FacebookConnected>(
        [connected = std::move(connected)](FacebookConnectKind kind, const std::string& account, const std::string&) {
            if (kind == FacebookConnectKind::Bind) connected(account);
        });
    dialog.listen<FacebookConnectFailed>([](FacebookConnectKind kind) {
        if (kind == FacebookConnectKind::Bind) showToast(ToastType::Fail, tr("toast_message_bind_facebook_fail"));
    });
}

}  // namespace

BindChooseDialog::BindChooseDialog()
    : BaseDialog(DialogType::BindChooseDialog, "KarthaneUI/game_main_ui_setting_dialog_bind_choose_dialog.json",
                 DialogMotion::slide(DialogSlideDirection::Right)) {}

void BindChooseDialog::bind() {
    closeOn("img_back/btn_close");
    // This dialog goes away before the mail dialog opens. MainBindBenefitDialog does not hide
    // itself, and the mail dialog closes it after a successful bind.
    onTap("img_back/btn_bind_mail", [this] {
        instantHideDialog();
        openDialog<BindMailDialog>();
    });
    onTap("img_back/btn_bind_facebook", FacebookManager::bindFacebook);
    onTap("img_back/btn_bind_platformgame", [] { GPServiceManager::getInstance().loginGPService(false); });
    listenForFacebook(*this, [this](const std::string& account) { onFacebookConnected(account); });
    // The event reports a finished binding, so no request is sent from here and only the button
    // changes.
    listen<LogicTriggerEvent::GoogleBound>([this](const MemAccountBinding&) {
        markBound(*child<Button>("img_back/btn_bind_platformgame"), tr("setting_btn_already_bind"));
    });
}

void BindChooseDialog::prepareShow() {
    const MemAccountBinding& binding = playerStore().accountBinding;
    setBound("img_back/btn_bind_mail", binding.emailBound, "setting_ui_bind_btn_email_already_bind",
             "setting_ui_bind_btn_email_bind");
    setBound("img_back/btn_bind_facebook", binding.facebookBound, "setting_ui_bind_btn_facebook_already_bind",
             "setting_ui_bind_btn_facebook_bind");
    setBound("img_back/btn_bind_platformgame", binding.googleBound, "setting_ui_bind_btn_googleplay_already_bind",
             "setting_ui_bind_btn_googleplay_bind");
    setImage("img_back/btn_bind_platformgame/imageview_bindicon", kGoogleIcon);
}

// Touch, brightness and caption are set for both outcomes, so preparing the dialog again follows
// the store in either direction, whatever markBound left behind.
void BindChooseDialog::setBound(const char* path, bool bound, const char* boundCaption, const char* freeCaption) {
    auto* button = child<Button>(path);
    button->setTouchEnabled(!bound);
    button->setBright(!bound);
    button->setTitleText(tr(bound ? boundCaption : freeCaption));
}

void BindChooseDialog::onFacebookConnected(const std::string& account) {
    bindFacebookOn(*this, account,
                   [this] { markBound(*child<Button>("img_back/btn_bind_facebook"), tr("setting_btn_already_bind")); });
}

BindMailDialog::BindMailDialog()
    : BaseDialog(DialogType::BindMailDialog, "KarthaneUI/game_main_ui_setting_dialog_bindmail_dialog.json",
                 DialogMotion::slide()) {}

void BindMailDialog::bind() {
    email_ = child<EditText>("img_back/panel_input_mail");
    password_ = child<EditText>("img_back/panel_input_password_confirm");
    repeated_ = child<EditText>("img_back/panel_input_password");
    closeOn("img_back/btn_close");
    onTap("img_back/btn_submit", [this] { submit(); });
}

void BindMailDialog::submit() {
    const std::string email = email_->getStringValue();
    if (!StringUtil::isValidEmail(email)) {
        return showToast(ToastType::Fail, tr("toast_message_invalid_emailpassword"));
    }
    // Once the two fields are equal it makes no difference which of them is sent.
    if (password_->getStringValue() != repeated_->getStringValue()) {
        return showToast(ToastType::Fail, tr("toast_message_password_mismatch"));
    }
    request(
        User::BindEmailRequest{.email = email, .password = password_->getStringValue(), .serverId = loginServerId()},
        [this](const User::BindEmailResponse&) {
            showToast(ToastType::Success, tr("toast_message_bind_success"));
            hideDialog();
            // The benefit prompt may still be open beneath this dialog, or absent when the player
            // came through BindChooseDialog, hence the null check. It is looked up by type, so
            // nothing here needs a pointer kept between the two dialogs.
            if (auto* prompt = ViewController::getInstance().getDialog(DialogType::MainBindBenefitDialog)) {
                prompt->hideDialog();
            }
        });
}

MainBindBenefitDialog::MainBindBenefitDialog()
    : BaseDialog(DialogType::MainBindBenefitDialog, "KarthaneUI/game_main_ui_bind_account_dialog.json",
                 DialogMotion::slide(DialogSlideDirection::Left)) {}

void MainBindBenefitDialog::bind() {
    auto* email = child("img_back/btn_email_bind");
    auto* facebook = child("img_back/btn_facebook_bind");
    facebook->setEnabled(false);
    // With the Facebook button switched off, the e-mail button takes the middle of the two places:
    // at heights 300 and 200 it moves to 250.
    email->setPositionY((email->position().y + facebook->position().y) / 2);
    closeOn("img_back/btn_close");
    onTap("img_back/btn_email_bind", [] { openDialog<BindMailDialog>(); });
    onTap("img_back/btn_facebook_bind", FacebookManager::bindFacebook);
    // No button here shows a bound state, so success has nothing to update; a failure still shows
    // the toast from bindFacebookOn.
    listenForFacebook(*this, [this](const std::string& account) { bindFacebookOn(*this, account, [] {}); });
}
