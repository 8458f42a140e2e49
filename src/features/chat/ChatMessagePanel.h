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

/// One message of a chat list: the writer's face and name, the time since, a bubble with the text or what is shared,
/// a button to translate another's text, and a spinner while the player's own message waits for the server's echo.
/// The list fills it again for each entry that it shows.
class ChatMessagePanel : public GameWidget {
public:
    ChatMessagePanel() : GameWidget("KarthaneUI/game_main_ui_chat_dlg_content_pnl_msg_item.json") {}

    /// Lays the row out for the entry, which outlives it, and returns its height.
    float prepareShow(const ChatEntry& entry);
    void setOnTranslate(std::function<void()> translate) { onTranslate_ = std::move(translate); }

protected:
    void bind() override;

private:
    void refreshTime();
    void refreshSpinner();
    /// Places the parts inside a bubble of `height` and returns that of the row.
    float layOut(bool own, float contentHeight);
    /// The text, or the emotion that it names playing; returns its height.
    float showContent(const ChatEntry& entry);

    const ChatEntry* entry_ = nullptr;
    std::function<void()> onTranslate_;
    UserFace* face_ = nullptr;
    engine::Widget* avatar_ = nullptr;
    engine::ImageView* bubble_ = nullptr;
    engine::Label* name_ = nullptr;
    engine::Label* time_ = nullptr;
    engine::Label* content_ = nullptr;
    engine::Button* translate_ = nullptr;
    engine::Widget* unionIcon_ = nullptr;
    engine::Widget* spinner_ = nullptr;
    engine::Sprite* emotion_ = nullptr;
};
