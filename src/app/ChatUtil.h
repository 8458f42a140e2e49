#pragma once

#include <list>
#include <string>
#include <vector>

#include <json/json.h>

#include "data/records/Chat.h"

/// Keeps the last private messages with the last partners on the device, since the server forgets them. Every change
/// is written at once, and the file serves only the account that wrote it. Also keeps what the player has typed and
/// not yet sent in each channel, for this run only.
class ChatUtil {
public:
    /// A message without a sender or a receiver is not kept.
    static void addMessage(const MemChatMessageItem& message);
    /// Replaces the private talks of the chat store by the saved ones, none of them unread.
    static void loadMessages();
    /// The player has a new name, by which their side of each talk is recognised.
    static void onChangeUserName(const std::string& name);
    /// Forgets the talk with `partner`, here and in the chat store; the other talks stay as they are.
    static void deleteMessagesByName(const std::string& partner);
    /// The newest and the second newest message that the last load found, as many as there are of the two.
    static std::vector<MemChatMessageItem> getInitMainBottomMessage();
    /// Newest first; messages of one time keep their order.
    static void sortMessages(std::list<MemChatMessageItem>& messages);

    /// The unsent text of a channel: the world's, the alliance's, one for each partner and one for each group room.
    /// Other channels keep none. The drafts belong to one player: asking for another's forgets them all.
    static std::string getChatDraft(int uid, ChatChannelType channel, int roomId, const std::string& partner);
    /// An empty text removes a partner's or a room's draft.
    static void setChatDraft(int uid, ChatChannelType channel, int roomId, const std::string& partner,
                             const std::string& text);
    static void clearDraft();

private:
    static void loadLocalMessage();
    static void saveMessage();
    static Json::Value encodeMessage(const MemChatMessageItem& message);
};
