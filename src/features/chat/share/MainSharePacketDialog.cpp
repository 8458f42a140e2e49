/*
 * The dialog is wired once by bind, filled by prepareShow and read out again by send. Which
 * channel gets the packet is kept in channel_ alone. Because choose passes over an index that has
 * no box, bind must have run before prepareShow.
 */
#include "features/chat/share/MainSharePacketDialog.h"

#include "data/PacketGoodsManager.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/ImageView.h"
#include "features/chat/ChatRules.h"
#include "protocol/Chat.h"
#include "routes/Toast.h"
#include "ui/GoodsUtil.h"
#include "ui/dialog/types/Chat.h"
#include "ui/widgets/input/EditText.h"
#include "util/LocalizationManager.h"

using namespace VTProtocol::Chat;

namespace {

// Positions in the list of boxes that bind hands to setBoxes; the two orders must stay the same.
constexpr int kWorld = 0;
constexpr int kUnion = 1;

}  // namespace

MainSharePacketDialog::MainSharePacketDialog()
    : BaseDialog(DialogType::MainSharePacketDialog, "KarthaneUI/game_main_ui_chat_share_packet_dialog.json",
                 DialogMotion::slide(DialogSlideDirection::Right)) {}

void MainSharePacketDialog::bind() {
    closeOn("img_back/btn_close");
    onTap("img_back/btn_send", [this] { send(); });
    comment_ = child<EditText>("img_back/img_input/pnl_input/edit");
    comment_->setMaxLength(chat::kLongestText);
    child<engine::ImageView>("img_back/img_good_icon");
    child("img_back/lbl_des");
    channel_.setBoxes(
        {child<engine::CheckBox>("img_back/chk_share_world"), child<engine::CheckBox>("img_back/chk_share_union")},
        [](int index) {
            // Runs when a box is toggled: without an alliance its box is refused, and the toast
            // tells the player why.
            if (index != kUnion || chat::hasAlliance()) return true;
            showToast(ToastType::Fail, tr("ui_common_txt_nounion"));
            return false;
        });
}

void MainSharePacketDialog::prepareShow(const MemGood& packet, ChatChannelType channel) {
    packet_ = packet;
    // choose does not ask the rule given to setBoxes, so the alliance is checked here again;
    // without one the choice falls back to the world.
    channel_.choose(channel == ChatChannelType::Union && chat::hasAlliance() ? kUnion : kWorld);
    setText("img_back/lbl_des", packet.description);
    GoodsUtil::loadGoodsIcon(child<engine::ImageView>("img_back/img_good_icon"), packet.gid);
}

void MainSharePacketDialog::send() {
    const std::string typed = comment_->getStringValue();
    // Copied for the callback, which then uses up the packet that was sent even if packet_ has
    // changed meanwhile.
    const int gid = packet_.gid;
    request(ShareEthRequest{.shareType = ChatShareType::RedPacket,
                            .shareId = gid,
                            .inviteContent = typed.empty() ? tr("chat_ui_share_packet_default_content") : typed,
                            .channel = channel_.chosen() == kUnion ? ChatChannelType::Union : ChatChannelType::World},
            [this, gid] {
                PacketGoodsManager::getInstance().useGood(gid);
                hideDialog();
            });
}
