#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/Kinds.h"
#include "data/records/Goods.h"
#include "ui/GameWidget.h"

namespace engine {
class ScrollView;
}

/// A red packet of the picker: its picture and how many the player holds, grey when none.
class ChatSharePacketItem : public GameWidget {
public:
    ChatSharePacketItem() : GameWidget("KarthaneUI/game_main_ui_chat_dlg_send_packet_item.json") {}

    void prepareShow(const MemGood& packet);
    const MemGood& getGoodInfo() const { return packet_; }

protected:
    void bind() override;

private:
    MemGood packet_;
};

/// The picker above a chat input: in the world's and the alliance's channels first a choice of asking the alliance
/// for help, emotions or red packets; elsewhere the emotions at once. A touch beside its tiles puts it away.
class ChatEmotionPanel : public GameWidget {
public:
    using SendEmotion = std::function<void(const std::string& name)>;

    ChatEmotionPanel() : GameWidget("KarthaneUI/game_main_ui_chat_choose_emotion_panel.json") {}

    void setSendEmotion(SendEmotion send) { sendEmotion_ = std::move(send); }
    /// Builds the emotion page for the channel's picker.
    void prepareShow(ChatChannelType channel);
    void show();
    void hide();
    bool isShowing() const { return showing_; }

    void showEmojiOnly();
    void showPacketOnly();
    void showOptionOnly();
    /// The packet tiles again, from the player's packets as they are now.
    void refreshPacketPanel();

    const std::vector<ChatSharePacketItem*>& packetTiles() const { return packets_; }

protected:
    void bind() override;

private:
    void showPage(engine::Widget* page);
    void pickPacket(const MemGood& packet);

    engine::Widget* emotionPage_ = nullptr;
    engine::ScrollView* emotions_ = nullptr;
    engine::Widget* packetPage_ = nullptr;
    engine::ScrollView* packetScroll_ = nullptr;
    engine::Widget* optionPage_ = nullptr;
    std::vector<ChatSharePacketItem*> packets_;
    ChatChannelType channel_ = ChatChannelType::World;
    bool showing_ = false;
    SendEmotion sendEmotion_;
};
