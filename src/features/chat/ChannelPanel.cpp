/*
 * Ties the shared chat view to the channels open to a whole world, alliance or cross-server
 * battle, choosing by channel type the ban flag, the opening content and the request to send.
 * Opening shows either the stored messages or a notice for players without an alliance, then adds
 * the input in both cases. Sending starts in the base class, which asks maySend first and calls
 * send last.
 */
#include "features/chat/ChannelPanel.h"

#include "data/stores/ChatStore.h"
#include "features/chat/ChatRules.h"
#include "protocol/Chat.h"
#include "routes/Toast.h"
#include "ui/widgets/lists/EmptyListViewPanel.h"
#include "util/LocalizationManager.h"

using namespace VTProtocol::Chat;

namespace {

constexpr auto kLayout = "KarthaneUI/game_main_ui_chat_dlg_content_pnl.json";

// Channels other than the alliance's read public1, so one flag closes both the world's and the
// cross-server one.
int MemForbidInfo::*banOf(ChatChannelType channel) {
    return channel == ChatChannelType::Union ? &MemForbidInfo::union1 : &MemForbidInfo::public1;
}

}  // namespace

ChannelPanel::ChannelPanel(ChatChannelType channel) : ChatDialogBase(kLayout, channel, banOf(channel)) {}

void ChannelPanel::prepareShow() {
    const bool closed = channel() == ChatChannelType::Union && !chat::hasAlliance();
    if (closed) {
        auto* empty = engine::create<EmptyListViewPanel>();
        if (!empty) return;
        empty->setTitleContent(tr("chat_ui_nounion_msg_title"), tr("chat_ui_nounion_msg_content"));
        empty->setSize(listArea()->size());
        addChild(empty, 1);
        // The first line of an alliance that the player has joined meanwhile takes the notice away.
        await<UnionChatResponse>(
            [empty = engine::Ref<EmptyListViewPanel>(empty)](const UnionChatResponse&) { empty->removeFromParent(); },
            {.busy = false});
    } else {
        showMessages(chatStore().getChatList(channel(), ""));
    }
    createInput();
}

void ChannelPanel::send(const std::string& text, const std::string&) {
    switch (channel()) {
        case ChatChannelType::World: return sendRequest(GlobalChatRequest{.message = text});
        case ChatChannelType::Union: return sendRequest(UnionChatRequest{.message = text});
        case ChatChannelType::CrossServer: return sendRequest(CrossServerChatRequest{.message = text});
        // By this point onSendMessage has already shown and filed the message, so a further
        // channel type needs its own case here.
        default: return;
    }
}

// Alliance membership is tested at each send, not remembered from prepareShow.
bool ChannelPanel::maySend() {
    if (channel() != ChatChannelType::Union || chat::hasAlliance()) return true;
    showToast(ToastType::Fail, tr("chat_ui_nounion_toast_msg"));
    return false;
}
