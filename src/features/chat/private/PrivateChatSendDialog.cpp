/*
 * Sends one private message to a player given by name and closes once the server echoes it. send
 * files the message as unconfirmed, sends it, blocks the button and starts two waits, one for the
 * echo and one on a timer. The echo, an error or the timer gives the button back, but the echo
 * alone hides the dialog.
 */
#include "features/chat/private/PrivateChatSendDialog.h"

#include "app/events/Chat.h"
#include "data/stores/ChatStore.h"
#include "data/stores/PlayerStore.h"
#include "features/chat/ChatRules.h"
#include "handlers/asks/Chat.h"
#include "protocol/Chat.h"
#include "routes/Chat.h"
#include "routes/Toast.h"
#include "ui/dialog/types/Chat.h"
#include "ui/widgets/input/EditText.h"
#include "util/LocalizationManager.h"

using namespace VTProtocol::Chat;

namespace {

constexpr int kLongestName = 15;
constexpr auto kSend = "img_back/btn_send";
/// No busy overlay waits for the echo, so the button comes back by itself after this long.
constexpr float kPatienceSeconds = 20;

}  // namespace

PrivateChatSendDialog::PrivateChatSendDialog()
    : BaseDialog(DialogType::PrivateChatSendDialog, "KarthaneUI/game_main_ui_chat_dlg_send_dialog.json",
                 DialogMotion::slide()) {}

void PrivateChatSendDialog::bind() {
    name_ = child<EditText>("img_back/img_name_back/pnl_name/edit");
    name_->setMaxLength(kLongestName);
    message_ = child<EditText>("img_back/img_message_back/pnl_msg_size/edit");
    message_->setMaxLength(chat::kLongestText);
    closeOn("img_back/img_title_back/btn_back");
    onTap("img_back/img_name_back/btn_clear", [this] { name_->setText(""); });
    onTap(kSend, [this] { send(); });
    onTap("img_back/btn_choose", [] { routes::pickRelation(tr("mail_select_target_title")); });
    listen<LogicTriggerEvent::RecipientsChosen>([this](const std::vector<std::string>& names) {
        // Only the first chosen name is used, and an empty choice leaves the field as it was.
        if (!names.empty()) name_->setText(names.front());
    });
}

void PrivateChatSendDialog::prepareShow(const std::string& name) {
    name_->setText(name);
}

void PrivateChatSendDialog::send() {
    const std::string name = name_->getStringValue();
    const std::string typed = message_->getStringValue();
    if (name.empty()) return showToast(ToastType::Fail, tr("toast_message_chat_insert_name"));
    if (typed.empty()) return showToast(ToastType::Fail, tr("toast_message_chat_insert_content"));
    // The same converted text is filed and sent, so the player's own copy agrees with what the
    // receiver gets.
    const std::string text = chat::sendableText(typed);
    MemChatMessageItem mine = chat::createMyMessage(text, ChatChannelType::Private, name);
    // Filed before the request and as not yet sent, so the message counts as unconfirmed until the
    // server answers.
    mine.sendSuccess = false;
    asks::fileOwnMessage(mine);
    sendRequest(PrivateChatRequest{.targetName = name, .message = text});
    setUsable(kSend, false);
    awaitEcho(name);
    // The timer frees the button but does not end the wait for the reply, so an echo that comes
    // later still closes the dialog.
    scheduleOnce("patience", kPatienceSeconds, [this](float) { allowSending(); });
}

/// Another player's private message has the same reply, so the wait goes on until the echo names the receiver.
void PrivateChatSendDialog::awaitEcho(const std::string& name) {
    await<PrivateChatResponse>(
        [this, name](const PrivateChatResponse& reply) {
            // Both names are needed. While waiting on a message to Bob, one from Bob has the
            // player as its target and fails the first test, and the wait is set up again with the
            // same name.
            if (reply.item.targetName != name || reply.item.userName != playerStore().user.name) return awaitEcho(name);
            allowSending();
            hideDialog();
        },
        {.busy = false, .onError = [this](const auto&) { allowSending(); }});
}

void PrivateChatSendDialog::allowSending() {
    // Stops the timer when the echo or an error came first, so that it does not run on past the
    // send it was started for.
    unschedule("patience");
    setUsable(kSend, true);
}
