#pragma once

#include <string>
#include <vector>

#include "data/records/Chat.h"
#include "ui/GameWidget.h"

class DynamicAnimateVListView;
class PrivateChatDialog;

/// The private tab of the chat dialog: a row for each partner, a talk opened over them, and a bar that opens the
/// dialog for writing to anyone by name.
class MainChatPrivatePanel : public GameWidget {
public:
    MainChatPrivatePanel() : GameWidget("KarthaneUI/game_main_ui_chat_dlg_private_pnl.json") {}

    /// Lists the partners again. One whose messages were all refused or never echoed goes.
    void prepareShow();
    void openTalk(const std::string& partner);
    /// The talk on show, or null.
    PrivateChatDialog* conversation() const { return conversation_; }
    const std::vector<std::string>& partners() const { return partners_; }

protected:
    void bind() override;

private:
    /// The bar that opens the writing dialog, above the partners.
    void addHeader();
    void onMessage(const MemChatMessageItem& message);
    void closeTalk();
    void remove(const std::string& partner);

    DynamicAnimateVListView* list_ = nullptr;
    PrivateChatDialog* conversation_ = nullptr;
    std::vector<std::string> partners_;
};
