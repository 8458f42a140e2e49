/*
 * Sends a number of flowers, with a message, to a player typed in or picked among the relations.
 * prepareShow stores the flowers, and their count is the upper limit both while the number is
 * typed and again in send(). A picked name comes back through the RecipientsChosen event.
 */
#include "features/chat/share/MainSendFlowerToFriendDialog.h"

#include "app/events/Chat.h"
#include "engine/widgets/ImageView.h"
#include "features/chat/share/PacketRules.h"
#include "protocol/Event.h"
#include "routes/Chat.h"
#include "routes/Toast.h"
#include "ui/GoodsUtil.h"
#include "ui/dialog/types/Chat.h"
#include "ui/widgets/input/EditText.h"
#include "util/LocalizationManager.h"

namespace {

constexpr int kLongestCount = 8;
constexpr int kLongestName = 15;
constexpr int kLongestMessage = 200;

}  // namespace

MainSendFlowerToFriendDialog::MainSendFlowerToFriendDialog()
    : BaseDialog(DialogType::MainSendFlowerToFriendDialog, "KarthaneUI/game_main_send_flower_dialog.json",
                 DialogMotion::slide()) {}

void MainSendFlowerToFriendDialog::bind() {
    closeOn("img_back/btn_close");
    onTap("img_back/btn_send", [this] { send(); });
    onTap("img_back/btn_add", [] { routes::pickRelation(tr("main_ui_send_flower_pick")); });
    child<engine::ImageView>("img_back/img_good_icon");
    child("img_back/lbl_des");
    count_ = child<EditText>("img_back/img_input_count/pnl_input_count/edit");
    count_->setMaxLength(kLongestCount);
    // Puts the corrected number back as the player types. The comparison matters: setting the text
    // unconditionally from its own change event could raise that event again without end.
    count_->addTextChangedEvent([this](EditTextEventType) {
        const std::string corrected = std::to_string(packets::flowerCount(count_->getStringValue(), flowers_.count));
        if (corrected != count_->getStringValue()) count_->setText(corrected);
    });
    name_ = child<EditText>("img_back/img_input_name/pnl_input_name/edit");
    name_->setMaxLength(kLongestName);
    message_ = child<EditText>("img_back/img_input/pnl_input/edit");
    message_->setMaxLength(kLongestMessage);
    listen<LogicTriggerEvent::RecipientsChosen>([this](const std::vector<std::string>& names) {
        // Only the first chosen name is used, and an empty choice leaves the field as it is.
        if (!names.empty()) name_->setText(names.front());
    });
}

void MainSendFlowerToFriendDialog::prepareShow(const MemGood& flowers) {
    // Set before the count field is written below, because that field's listener reads
    // flowers_.count.
    flowers_ = flowers;
    setText("img_back/lbl_des", flowers.description);
    GoodsUtil::loadGoodsIcon(child<engine::ImageView>("img_back/img_good_icon"), flowers.gid);
    count_->setText("1");
}

void MainSendFlowerToFriendDialog::send() {
    const std::string name = name_->getStringValue();
    // A missing name is reported to the player, while a count out of range just ends the call
    // further down.
    if (name.empty()) return showToast(ToastType::Fail, tr("toast_message_chat_insert_name"));
    // Read afresh from the field and checked against the range 1 to flowers_.count. If none are
    // held, the range is empty and nothing is sent.
    const int count = packets::flowerCount(count_->getStringValue(), flowers_.count);
    if (count < 1 || count > flowers_.count) return;
    const std::string typed = message_->getStringValue();
    // An empty message is replaced by the default text, so the request does not go out blank. The
    // toast and the closing wait for the callback.
    request(
        VTProtocol::Event::SendFlowerRequest{
            .toname = name,
            .content = typed.empty() ? tr("chat_ui_share_packet_default_content_mail") : typed,
            .gid = flowers_.gid,
            .count = count},
        [this] {
            showToast(ToastType::Success, tr("main_ui_send_flower_success"));
            hideDialog();
        });
}
