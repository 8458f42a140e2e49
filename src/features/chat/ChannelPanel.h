#pragma once

#include "data/Kinds.h"
#include "features/chat/ChatDialogBase.h"

/// The public channels' panel of the chat dialog: the world's, the alliance's, or inside the cross-server battle the
/// cross-server one, which shares the world's ban. Without an alliance the alliance's panel says so and sends nothing.
class ChannelPanel : public ChatDialogBase {
public:
    explicit ChannelPanel(ChatChannelType channel);

    void prepareShow() override;

protected:
    void send(const std::string& text, const std::string& typed) override;
    bool maySend() override;
};

/// The world's channel.
class MainChatWorldPanel : public ChannelPanel {
public:
    MainChatWorldPanel() : ChannelPanel(ChatChannelType::World) {}
};

/// The alliance's channel.
class MainChatUnionPanel : public ChannelPanel {
public:
    MainChatUnionPanel() : ChannelPanel(ChatChannelType::Union) {}
};

/// The channel of the cross-server battle, in place of the world's while the player is there.
class CrossBattleGlobalChatPanel : public ChannelPanel {
public:
    CrossBattleGlobalChatPanel() : ChannelPanel(ChatChannelType::CrossServer) {}
};
