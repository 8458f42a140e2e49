/*
 * Applies a screen's chat changes to the writable chat store. Marking something as read is wrapped
 * in `handlers::changeChat`, while filing a message, keeping a translation and dropping talks
 * write to the store directly.
 */
#include "handlers/asks/Chat.h"

#include <algorithm>

#include "data/GroupChatManager.h"
#include "data/stores/ChatStore.h"
#include "data/stores/Writable.h"
#include "handlers/Changes.h"

namespace asks {

void fileOwnMessage(const MemChatMessageItem& mine) {
    ChatStore& chat = writableChat();
    if (mine.channel == ChatChannelType::Private) {
        chat.addPrivateChatItem(mine);
    } else if (ChatChannel* filed = chat.getChatChannel(mine.channel)) {
        // A channel that the store doesn't have drops the message silently.
        filed->messages.push_back(mine);
    }
}

void readTalk(std::string_view partner) {
    handlers::changeChat([partner] { writableChat().readMessage(partner); });
}

void readChannel(ChatChannelType channel) {
    handlers::changeChat([channel] {
        if (ChatChannel* read = writableChat().getChatChannel(channel)) read->unreadCount = 0;
    });
}

void readRoom(int roomId) {
    handlers::changeChat([roomId] { GroupChatManager::getInstance().setRead(roomId); });
}

void keepTranslation(ChatChannelType channel, std::string_view partner, const std::string& id,
                     const std::string& translation) {
    ChatList* kept = writableChat().getChatList(channel, partner);
    if (!kept) return;
    for (MemChatMessageItem& each : *kept) {
        // The loop goes on after a match, so every message with this id gets the translation.
        if (each.id == id) each.translateText = translation;
    }
}

void dropUnconfirmedTalks() {
    std::erase_if(writableChat().privateChatMap, [](const auto& talk) {
        // `all_of` is true for an empty range, so a talk without messages is dropped too; one
        // confirmed message keeps a talk.
        return std::all_of(talk.second.begin(), talk.second.end(),
                           [](const MemChatMessageItem& message) { return !message.sendSuccess; });
    });
}

}  // namespace asks
