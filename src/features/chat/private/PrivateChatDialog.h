#pragma once

#include <functional>

#include "features/chat/ChatDialogBase.h"

/// The talk with one partner, over the partner list of the private tab. It keeps the partner's name and finds the
/// messages by it, so that the list may be rebuilt under it.
class PrivateChatDialog : public ChatDialogBase {
public:
    explicit PrivateChatDialog(std::string partner);

    void prepareShow() override;
    /// Only a message between the player and the partner.
    void addMessage(const MemChatMessageItem& message, bool sent) override;
    void setOnBack(std::function<void()> back) { onBack_ = std::move(back); }
    const std::string& partner() const { return partner_; }

protected:
    void bind() override;
    void send(const std::string& text, const std::string& typed) override;
    void onExit() override;

private:
    bool isOfThisTalk(const MemChatMessageItem& message) const;

    std::function<void()> onBack_;
};
