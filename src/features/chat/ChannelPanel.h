#pragma once

#include "features/chat/ChatDialogBase.h"

/// The public channels' panel of the chat dialog: the world's, the alliance's, or inside the cross-server battle the
/// cross-server one, which shares the world's ban. Without an alliance the alliance's panel says so and sends nothing.
class ChannelPanel : public ChatDialogBase {
public:
    explicit ChannelPanel(ChatChannelType channel);

    void prepareShow() override;

protected:
    void send(const std::string& text) override;
    bool maySend() override;
};
