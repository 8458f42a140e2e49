#pragma once

#include <deque>
#include <string>

#include "data/stores/ChatStore.h"
#include "ui/GameWidget.h"

class ChatMessageInputPanel;
class ChatMessageListView;

/// What every view of one channel's messages shares: the list with the newest twelve, six older ones at each pull
/// past the top, the input below it, the player's own message shown at once as pending, and the ban checked every
/// 0.8 s. A view says how its channel sends.
class ChatDialogBase : public GameWidget {
public:
    virtual void prepareShow() {}
    /// Shows a message below the others.
    virtual void addMessage(const MemChatMessageItem& message, bool sent);

    /// Up to six older messages above the others, as a pull past the top brings them.
    void pullOlder();

    ChatChannelType channel() const { return channel_; }
    ChatMessageListView* list() const { return list_; }
    ChatMessageInputPanel* input() const { return input_; }

protected:
    /// `ban` is the flag of `MemForbidInfo` that closes the channel; null where no ban applies.
    ChatDialogBase(std::string layout, ChatChannelType channel, int MemForbidInfo::*ban, std::string partner = {});

    void bind() override;
    /// Shows the newest of `messages`, oldest first, and keeps the older ones for the pulls. None may be null.
    void showMessages(const ChatList* messages);
    void createInput();
    /// Shows the player's message as pending and files it in the chat store; then `send` sends it.
    void onSendMessage(const std::string& typed);
    /// Sends `text`, the typed text made safe for the server; `typed` is what the player wrote.
    virtual void send(const std::string& text, const std::string& typed) = 0;
    /// Whether the player may write here at all.
    virtual bool maySend() { return true; }
    /// Whether the player's own message waits for the server's echo, or counts as sent at once.
    virtual bool awaitsEcho() const { return true; }
    /// Whether the player's own message shows as typed rather than as sent.
    virtual bool showsTyped() const { return false; }
    engine::Widget* listArea() const { return listArea_; }

    std::string partner_;
    /// The group room whose draft the input keeps; 0 elsewhere.
    int roomId_ = 0;

private:
    ChatChannelType channel_;
    int MemForbidInfo::*ban_;
    engine::Widget* listArea_ = nullptr;
    ChatMessageListView* list_ = nullptr;
    ChatMessageInputPanel* input_ = nullptr;
    /// Newest first.
    std::deque<MemChatMessageItem> hidden_;
};
