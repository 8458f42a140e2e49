#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "features/chat/ChatMessagePanel.h"
#include "ui/GameWidget.h"

class DynamicAnimateVListView;
class Translator;

/// The messages of one chat view, newest at the bottom. It keeps its own copies, so that what the chat store forgets
/// (a channel emptied as the player leaves the alliance, the private talks read again at a login) never pulls a row
/// from under it. One row is made each frame, the list follows new messages while the player reads near the bottom
/// and always after the player's own, and it confirms the player's pending messages as their echoes come.
class ChatMessageListView : public GameWidget {
public:
    explicit ChatMessageListView(engine::Size size) : size_(size) {}

    /// Oldest first, below the rows there are.
    void addBtmMessages(const std::vector<MemChatMessageItem>& messages);
    /// Newest first, above the rows there are.
    void addTopMessages(const std::vector<MemChatMessageItem>& messages);
    /// Heard when the player pulls past the first row.
    void setOnPullAtTop(std::function<void()> pull) { onPullAtTop_ = std::move(pull); }

    int count() const { return static_cast<int>(entries_.size()); }
    const ChatEntry& entry(int index) const { return entries_[static_cast<std::size_t>(index)]; }
    DynamicAnimateVListView* list() const { return list_; }

protected:
    void bind() override;

private:
    void fill(ChatMessagePanel& row, int index);
    bool isNearBottom() const;
    void confirm(const MemChatMessageItem& echo);
    void toggleTranslation(int index);
    void onTranslated(const std::string& id, const std::optional<std::string>& translation);
    /// The channel's own message keeps its translation, so that the next view of it switches at once.
    static void keepTranslation(const MemChatMessageItem& message, const std::string& translation);
    void refreshWhere(const std::function<bool(ChatEntry&)>& change);
    /// Runs a change of the rows and keeps the content where it was from the bottom, so that the rows in view stay.
    void keepBottom(const std::function<void()>& change);

    engine::Size size_;
    std::deque<ChatEntry> entries_;
    DynamicAnimateVListView* list_ = nullptr;
    Translator* translator_ = nullptr;
    std::function<void()> onPullAtTop_;
};
