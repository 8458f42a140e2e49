/*
 * Loads a packet by its chat id and shows its contents, time left and receivers. prepareShow
 * stores the id, onShowDidEnd asks the server once the dialog has appeared, and the reply fills
 * packet_, from which refresh draws everything. The list's rows and the timer go on reading
 * packet_ afterwards, so it must stay in step with what is on screen.
 */
#include "features/chat/share/MainPacketDetailDialog.h"

#include <fmt/format.h>

#include "features/chat/share/PacketRules.h"
#include "protocol/Event.h"
#include "ui/dialog/types/Chat.h"
#include "ui/widgets/lists/DynamicVListView.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/StringUtil.h"
#include "util/TimeUtil.h"

namespace {

constexpr float kTimeSeconds = 0.5f;
constexpr auto kIcon = "img_back/img_icon";

// The good's id picks the picture: 3 gives chat_ui_packet_icon_3.png, so each gid in use needs a
// file of that name.
std::string packetIcon(int gid) {
    return fmt::format("KarthaneUI/chat_ui/chat_ui_packet_icon_{}.png", gid);
}

}  // namespace

void MainPacketDetailUserItem::bind() {
    child("lbl_count");
    child("lbl_name");
    child("img_back");
    child("img_best");
}

void MainPacketDetailUserItem::prepareShow(const MemPacketReceivedUser& user, int index, int total, int gid,
                                           bool best) {
    // Null when the gid has no content key; the label then shows just the count, as " x 1,500".
    const char* content = packets::contentKey(gid);
    setText("lbl_count",
            fmt::format("{} x {}", content ? tr(content) : std::string(), StringUtil::formatIntWithComma(user.count)));
    setText("lbl_name", user.name);
    setShown("img_best", best);
    // Backs every other row, counted so that the last one always has it: of 5 rows those at 0, 2
    // and 4, of 4 rows those at 1 and 3.
    setShown("img_back", (index + total) % 2 != 0);
}

MainPacketDetailDialog::MainPacketDetailDialog()
    : BaseDialog(DialogType::MainPacketDetailDialog, "KarthaneUI/game_main_ui_chat_packet_detail_dialog.json",
                 DialogMotion::popUp()) {}

void MainPacketDetailDialog::bind() {
    closeOn("img_back/btn_close");
    child("img_back/img_close_back/img_time_back/lbl_time");
    child("img_back/img_close_back/lbl_title");
    child(kIcon);
    child("img_back/lbl_des");
    child("img_back/lbl_count_title");
    child("img_back/lbl_sender");
    users_ = child<DynamicVListView>("img_back/list_user");
    schedule("time", kTimeSeconds, [this](float) { refreshTime(); });
}

void MainPacketDetailDialog::prepareShow(const std::string& chatId) {
    chatId_ = chatId;
    // The picture depends on the gid, which comes with the reply, so the icon stays hidden until
    // refresh.
    setShown(kIcon, false);
    refreshTime();
}

void MainPacketDetailDialog::onShowDidEnd() {
    request(VTProtocol::Event::GetPacketInfoRequest{.chatId = chatId_},
            [this](const VTProtocol::Event::GetPacketInfoRespons& reply) {
                packet_ = reply.packetInfo;
                refresh();
            });
}

void MainPacketDetailDialog::refresh() {
    const MemGood& goods = packet_.goods;
    setShown(kIcon, true);
    setImage(kIcon, packetIcon(goods.gid));
    setText("img_back/img_close_back/lbl_title", goods.name);
    setText("img_back/lbl_des", goods.description);
    refreshTime();
    setText("img_back/lbl_count_title", packets::takenText(packet_));
    setText("img_back/lbl_sender", tr("chat_ui_packet_from_title") + packet_.fromName);
    // Worked out once per reply instead of once per row. The row callback captures it and the
    // total by value, as it can run after refresh has returned.
    const auto best = packets::bestLuck(packet_);
    const int total = static_cast<int>(packet_.receivedUsers.size());
    users_->setRows<MainPacketDetailUserItem>(
        packet_.receivedUsers.size(), [this, best, total](MainPacketDetailUserItem& row, int index) {
            // Tested before the cast, since a negative index would become a huge std::size_t.
            if (index < 0 || index >= total) return;
            const auto at = static_cast<std::size_t>(index);
            row.prepareShow(packet_.receivedUsers[at], index, total, packet_.goods.gid, best == at);
        });
}

void MainPacketDetailDialog::refreshTime() {
    // The signed difference goes below 0 after the end. An expiry of 1000 at server time 940
    // leaves 60 seconds; from 1000 on, the ended text shows.
    const std::int64_t left = packet_.expiredTime - static_cast<std::int64_t>(serverSeconds());
    setText("img_back/img_close_back/img_time_back/lbl_time",
            left <= 0 ? tr("main_ui_event_time_event_ended") : TimeUtil::formatTimeSecondsToHMS(left));
}
