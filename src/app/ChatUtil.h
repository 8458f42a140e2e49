#pragma once

#include <string>

#include <json/json.h>

#include "data/records/Chat.h"

/// Keeps the last private messages with the last partners on the device, since the server forgets them. Every change
/// is written at once, and the file serves only the account that wrote it.
class ChatUtil {
public:
    /// A message without a sender or a receiver is not kept.
    static void addMessage(const MemChatMessageItem& message);
    /// Replaces the private talks of `DataManager` by the saved ones, none of them unread.
    static void loadMessages();
    /// The player has a new name, by which their side of each talk is recognised.
    static void onChangeUserName(const std::string& name);

private:
    static void loadLocalMessage();
    static void saveMessage();
    static Json::Value encodeMessage(const MemChatMessageItem& message);
};
