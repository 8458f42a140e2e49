/*
 * Runs one channel's message view: the newest messages go into the list, older ones wait in
 * hidden_ until a pull at the top fetches them, and typed text is shown, filed and sent in that
 * order. Derived views supply the sending, the permission check and the echo rules. The list
 * exists from bind on, so bind must run before messages are shown; the input exists only after
 * createInput.
 */
#include "features/chat/ChatDialogBase.h"

#include "app/events/Chat.h"
#include "data/stores/ChatStore.h"
#include "features/chat/ChatMessageInputPanel.h"
#include "features/chat/ChatMessageListView.h"
#include "features/chat/ChatRules.h"
#include "handlers/asks/Chat.h"

namespace {

constexpr int kInputZ = 10;
constexpr int kBanned = 1;

}  // namespace

ChatDialogBase::ChatDialogBase(std::string layout, ChatChannelType channel, int MemForbidInfo::*ban,
                               std::string partner)
    : GameWidget(std::move(layout)), partner_(std::move(partner)), channel_(channel), ban_(ban) {}

void ChatDialogBase::bind() {
    listArea_ = child("pnl_list_size");
    list_ = require<ChatMessageListView>(listArea_->size());
    listArea_->addChild(list_);
    list_->setOnPullAtTop([this] { pullOlder(); });
    listen<LogicTriggerEvent::ChatBanTold>([this] {
        // The event can come before createInput has made the input, and ban_ is null where no ban
        // applies, so both are tested.
        if (input_ && ban_) input_->setForbid(chatStore().forbidInfo.*ban_ == kBanned);
    });
}

void ChatDialogBase::showMessages(const ChatList* messages) {
    hidden_.clear();
    if (!messages) return;
    // Capping at the list's size keeps the subtraction below from wrapping around. With 15
    // messages and 12 rows, the first 3 go to hidden_ and the last 12 are shown.
    const std::size_t shown = std::min<std::size_t>(messages->size(), chat::kFirstRows);
    std::vector<MemChatMessageItem> newest;
    std::size_t index = 0;
    for (const MemChatMessageItem& message : *messages) {
        if (index++ < messages->size() - shown) {
            // The list runs oldest first, so pushing to the front leaves the newest hidden message
            // first, next in line for a pull.
            hidden_.push_front(message);
        } else {
            newest.push_back(message);
        }
    }
    list_->addBtmMessages(newest);
}

void ChatDialogBase::createInput() {
    input_ = engine::create<ChatMessageInputPanel>();
    if (!input_) return;
    input_->setEventCallFunc([this](const std::string& text) { onSendMessage(text); });
    input_->prepareShow(channel_, roomId_, partner_);
    // A ban already in force has to be applied here, since the listener only reacts to later
    // events.
    input_->setForbid(ban_ && chatStore().forbidInfo.*ban_ == kBanned);
    addChild(input_, kInputZ);
}

void ChatDialogBase::pullOlder() {
    std::vector<MemChatMessageItem> older;
    // With 8 hidden and 6 per pull, the first pull takes 6 and the second the remaining 2. The
    // batch runs newest first.
    while (!hidden_.empty() && older.size() < static_cast<std::size_t>(chat::kRowsPerPull)) {
        older.push_back(std::move(hidden_.front()));
        hidden_.pop_front();
    }
    list_->addTopMessages(older);
}

void ChatDialogBase::addMessage(const MemChatMessageItem& message, bool) {
    list_->addBtmMessages({message});
}

void ChatDialogBase::onSendMessage(const std::string& typed) {
    // Refusing before anything else leaves neither a row in the list nor an entry in the store.
    if (!maySend()) return;
    const std::string text = chat::sendableText(typed);
    MemChatMessageItem mine = chat::createMyMessage(showsTyped() ? typed : text, channel_,
                                                    channel_ == ChatChannelType::Private ? partner_ : "");
    // A message that waits for the server's echo starts out as not yet sent.
    mine.sendSuccess = !awaitsEcho();
    addMessage(mine, true);
    asks::fileOwnMessage(mine);
    send(text, typed);
}
