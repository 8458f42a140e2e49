#pragma once

#include <string>

#include "data/records/Chat.h"
#include "ui/GameWidget.h"
#include "ui/dialog/BaseDialog.h"

class DynamicVListView;

/// One who opened the packet, what he received, and the mark of the best luck.
class MainPacketDetailUserItem : public GameWidget {
public:
    MainPacketDetailUserItem() : GameWidget("KarthaneUI/game_main_ui_chat_packet_detail_user_item.json") {}

    void prepareShow(const MemPacketReceivedUser& user, int index, int total, int gid, bool best);

protected:
    void bind() override;
};

/// Who shared a red packet, what it holds, how long it lasts, and who opened it for how much.
class MainPacketDetailDialog : public BaseDialog {
public:
    MainPacketDetailDialog();

    void prepareShow(const std::string& chatId);

    const MemPacketInfo& packet() const { return packet_; }

protected:
    void bind() override;
    void onShowDidEnd() override;

private:
    void refresh();
    void refreshTime();

    std::string chatId_;
    MemPacketInfo packet_;
    DynamicVListView* users_ = nullptr;
};
