/*
 * Shows the stored messages exchanged with one partner and sends new ones to him. The talk is
 * marked read on opening, with each message added, on going back and on exit, so nothing seen here
 * stays unread.
 */
#include "features/chat/private/PrivateChatDialog.h"

#include "data/stores/ChatStore.h"
#include "data/stores/PlayerStore.h"
#include "handlers/asks/Chat.h"
#include "protocol/Chat.h"
#include "util/LocalizationManager.h"

PrivateChatDialog::PrivateChatDialog(std::string partner)
    : ChatDialogBase("KarthaneUI/game_main_ui_chat_dlg_conversation_pnl.json", ChatChannelType::Private,
                     &MemForbidInfo::private1, std::move(partner)) {}

void PrivateChatDialog::bind() {
    ChatDialogBase::bind();
    setText("pnl_header/lbl_partner", tr("chat_private_user_title", partner_));
    onTap("pnl_header/btn_back", [this] {
        // Marked before onBack_, which takes this dialog away and refreshes the partner rows.
        asks::readTalk(partner_);
        if (onBack_) onBack_();
    });
}

void PrivateChatDialog::prepareShow() {
    showMessages(chatStore().getPrivateChatListByName(partner_));
    createInput();
    asks::readTalk(partner_);
}

bool PrivateChatDialog::isOfThisTalk(const MemChatMessageItem& message) const {
    const std::string& me = playerStore().user.name;
    // In a talk with oneself both names must match. The looser test below would let in everything
    // the player writes: for Ann, a message from Ann to Bob has Ann as its sender.
    if (partner_ == me) return message.userName == me && message.targetName == me;
    return message.userName == partner_ || message.targetName == partner_;
}

void PrivateChatDialog::addMessage(const MemChatMessageItem& message, bool sent) {
    if (!isOfThisTalk(message)) return;
    ChatDialogBase::addMessage(message, sent);
    asks::readTalk(partner_);
}

void PrivateChatDialog::send(const std::string& text, const std::string&) {
    sendRequest(VTProtocol::Chat::PrivateChatRequest{.targetName = partner_, .message = text});
}

void PrivateChatDialog::onExit() {
    asks::readTalk(partner_);
    ChatDialogBase::onExit();
}
