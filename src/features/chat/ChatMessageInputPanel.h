#pragma once

#include <functional>
#include <optional>
#include <string>

#include "data/Kinds.h"
#include "ui/GameWidget.h"

class ChatEditText;
class ChatEmotionPanel;

/// The line at the bottom of every chat view: the text being typed (140 characters at most), its count once it runs
/// long, and the send button. It refuses while the player is banned from the channel, sends at most once a second,
/// keeps the unsent text as the channel's draft, and grows with the text. Its key opens the picker of emotions and red
/// packets above it. The view that owns it sends.
class ChatMessageInputPanel : public GameWidget {
public:
    using Send = std::function<void(const std::string& text)>;

    ChatMessageInputPanel() : GameWidget("KarthaneUI/game_main_ui_chat_dlg_input_panel.json") {}

    void setEventCallFunc(Send send) { send_ = std::move(send); }
    /// Puts the channel's draft back.
    void prepareShow(ChatChannelType channel, int roomId, const std::string& partner);
    void setForbid(bool banned) { banned_ = banned; }
    /// The emotion of that name, as "[name]"; the ban is the server's to check.
    void sendEmotion(const std::string& name);
    /// Lays the panel out for a text of that height.
    void manageHeight(float height);

    const std::string& text() const;
    /// The picker of emotions and red packets, once the panel has been prepared.
    ChatEmotionPanel* emotionPanel() const { return picker_; }

protected:
    void bind() override;
    void onExit() override;

private:
    /// Whether the second since the last send has passed, which it then starts again.
    bool takeTurn();
    void send();
    void onTextChanged();

    void togglePicker();

    ChatEditText* edit_ = nullptr;
    ChatEmotionPanel* picker_ = nullptr;
    engine::Widget* back_ = nullptr;
    engine::Widget* textBack_ = nullptr;
    engine::Widget* top_ = nullptr;
    Send send_;
    bool banned_ = false;
    ChatChannelType channel_ = ChatChannelType::World;
    int roomId_ = 0;
    std::string partner_;
    std::optional<int> lastSend_;
    float least_ = 0;
};
