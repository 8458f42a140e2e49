#pragma once

#include <functional>

#include "data/records/Chat.h"
#include "ui/GameWidget.h"

namespace engine {
class Button;
class ImageView;
class Label;
class Sprite;
}  // namespace engine
class UserFace;

/// One message as a chat list keeps it: a copy of its own, which stays valid when the channel that it came from is
/// emptied, and what its row shows of it.
struct ChatEntry {
    MemChatMessageItem message;
    /// The row shows `message.translateText` in place of the text.
    bool translated = false;
    bool translating = false;
};

/// A red packet in its row: its icon, which shows who has opened it, and the sender's words or else its name. It hears
/// the translations of its packet's words, and their undoing, by itself.
class ChatPacketContentPanel : public GameWidget {
public:
    ChatPacketContentPanel() : GameWidget("KarthaneUI/game_main_ui_chat_dlg_content_pnl_msg_content_packet.json") {}

    void prepareShow(const std::string& text, const std::string& chatId, const MemGood& goods);
    /// Shows a translation of the sender's words, which it keeps for the way back. A packet that came without words
    /// keeps its name.
    void showTranslation(const std::string& translation);

protected:
    void bind() override;

private:
    void showKeptText();

    std::string text_;
    std::string chatId_;
    std::string goodsName_;
};

/// One resource of a call for the alliance's help in its row: the resource's icon and the amount asked for.
class ChatUnionRequestResourceItem : public GameWidget {
public:
    ChatUnionRequestResourceItem() : GameWidget("KarthaneUI/game_main_ui_chat_union_request_reource_item.json") {}

    void prepareShow(ResourceType type, int amount);
};

/// One message of a chat list: the writer's face and name, the time since, a bubble with the text or what is shared,
/// a button that opens what is shared, a button to translate another's text, and a spinner while the player's own
/// message waits for the server's echo. The list fills it again for each entry that it shows.
class ChatMessagePanel : public GameWidget {
public:
    ChatMessagePanel() : GameWidget("KarthaneUI/game_main_ui_chat_dlg_content_pnl_msg_item.json") {}

    /// Lays the row out for the entry, which outlives it, and returns its height.
    float prepareShow(const ChatEntry& entry);
    void setOnTranslate(std::function<void()> translate) { onTranslate_ = std::move(translate); }

protected:
    void bind() override;

private:
    /// What the option button does for the row's share.
    void onOption();
    /// Opens the row's red packet, or shows who opened it once the player has had his part.
    void openPacket();
    void refreshTime();
    /// A battle shared in chat: watched while it goes on, else its sharer's report, which the chat dialog opens.
    void watchSharedBattle(int sharerUid, int battleId);
    void refreshSpinner();
    /// The writer's face, name and time, shown for a message and hidden for a notice.
    void showWriter(bool shown);
    /// A notice of the server's: a band across the list with its text and, for some, the option button.
    float showNotice(const MemChatMessageItem& message);
    /// The resources that a call for help asks for, in a line under its text; returns the line's height.
    float showRequestedResources(const MemChatMessageItem& message);
    /// Places the parts inside a bubble of `height` and returns that of the row. A shared thing that may be translated
    /// is given a higher bubble at least.
    float layOut(bool own, float contentHeight, bool translatableShare);
    /// The text, or the emotion that it names playing, or a packet's card; returns its height.
    float showContent(const ChatEntry& entry);
    /// A packet's card in place of the text.
    float showPacket(const ChatEntry& entry);

    const ChatEntry* entry_ = nullptr;
    std::function<void()> onTranslate_;
    UserFace* face_ = nullptr;
    engine::Widget* avatar_ = nullptr;
    engine::ImageView* bubble_ = nullptr;
    engine::Label* name_ = nullptr;
    engine::Label* time_ = nullptr;
    engine::Label* content_ = nullptr;
    engine::Button* translate_ = nullptr;
    engine::Button* option_ = nullptr;
    engine::Widget* unionIcon_ = nullptr;
    engine::ImageView* office_ = nullptr;
    engine::Widget* translateShadow_ = nullptr;
    /// Holds the requested resources of a call for help.
    engine::Widget* resources_ = nullptr;
    engine::Widget* spinner_ = nullptr;
    engine::Sprite* emotion_ = nullptr;
    ChatPacketContentPanel* packet_ = nullptr;
};
