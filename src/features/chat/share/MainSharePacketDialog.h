#pragma once

#include "data/Kinds.h"
#include "data/records/Goods.h"
#include "features/chat/share/ShareChoice.h"
#include "ui/dialog/BaseDialog.h"

class EditText;

/// Shares one red packet in the world's channel or the alliance's, with a few words or the usual ones.
class MainSharePacketDialog : public BaseDialog {
public:
    MainSharePacketDialog();

    /// `channel` is the chat that the player came from: the alliance's is chosen when he may share there.
    void prepareShow(const MemGood& packet, ChatChannelType channel = ChatChannelType::World);

protected:
    void bind() override;

private:
    void send();

    MemGood packet_;
    EditText* comment_ = nullptr;
    ShareChoice channel_;
};
