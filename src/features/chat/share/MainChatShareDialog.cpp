/*
 * Sends a share to the world's or the alliance's channel, or hands it on to ChatSharePrivateDialog
 * when one player is chosen. The index of the ticked box serves as the ShareTarget and, for the
 * two channels, as the channel number too. prepareShow must set the kind and id before send() uses
 * them.
 */
#include "features/chat/share/MainChatShareDialog.h"

#include "engine/widgets/CheckBox.h"
#include "engine/widgets/Label.h"
#include "features/chat/ChatRules.h"
#include "features/chat/share/ChatSharePrivateDialog.h"
#include "protocol/Chat.h"
#include "routes/Toast.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Chat.h"
#include "ui/widgets/input/EditText.h"
#include "util/LocalizationManager.h"

using namespace VTProtocol::Chat;

namespace {

constexpr float kOrnamentGap = 10;

}  // namespace

MainChatShareDialog::MainChatShareDialog()
    : BaseDialog(DialogType::MainChatShareDialog, "KarthaneUI/game_main_ui_share_dialog.json", DialogMotion::popUp()) {}

void MainChatShareDialog::bind() {
    closeOn("img_back/btn_close");
    // The two ornaments flank the title, 10 from either end of its words.
    auto* title = child<engine::Label>("img_back/lbl_title_share");
    // Measures the words and not the label, whose box may be wider than its text.
    const float middle = title->boundingBox().center().x, half = title->textSize().width / 2;
    auto* left = child<engine::Widget>("img_back/img_left");
    auto* right = child<engine::Widget>("img_back/img_right");
    // The anchor term turns the wanted edge into a position. With middle 200, words 100 wide and
    // ornaments 40 wide anchored at 0.5, the left one goes to 120 and ends at 140, the right one
    // to 280 and starts at 260.
    left->setPositionX(middle - half - kOrnamentGap - (1 - left->anchorPoint().x) * left->size().width);
    right->setPositionX(middle + half + kOrnamentGap + right->anchorPoint().x * right->size().width);
    onTap("img_back/btn_send", [this] { send(); });
    comment_ = child<EditText>("img_back/img_extra_back/pnl_extra_size/edit");
    comment_->setMaxLength(chat::kLongestText);
    child<engine::Label>("img_back/lbl_share");
    // The order of the boxes must follow ShareTarget, because their index is cast to it.
    target_.setBoxes({child<engine::CheckBox>("img_back/chk_global"), child<engine::CheckBox>("img_back/chk_union"),
                      child<engine::CheckBox>("img_back/chk_person")},
                     [](int index) {
                         if (static_cast<ShareTarget>(index) != ShareTarget::Union || chat::hasAlliance()) return true;
                         showToast(ToastType::Fail, tr("chat_ui_nounion_toast_msg"));
                         return false;
                     });
}

void MainChatShareDialog::prepareShow(ChatShareType shareType, std::int64_t shareId, const std::string& text) {
    shareType_ = shareType;
    shareId_ = shareId;
    setText("img_back/lbl_share", text);
    // The world needs no alliance, so this first choice suits every player.
    target_.choose(static_cast<int>(ShareTarget::World));
}

void MainChatShareDialog::send() {
    const auto target = static_cast<ShareTarget>(target_.chosen());
    const std::string comment = comment_->getStringValue();
    if (target == ShareTarget::Person) {
        // The comment goes along so that it need not be typed again, and the return keeps the
        // channel request from being sent.
        openDialog<ChatSharePrivateDialog>(ShareTarget::Person, shareType_, shareId_, comment);
        return hideDialog();
    }
    // The cast holds because Person has left above and no box offers Mail, leaving World, 0, and
    // Union, 1.
    request(ShareEthRequest{.shareType = shareType_,
                            .shareId = shareId_,
                            .inviteContent = comment,
                            .channel = static_cast<ChatChannelType>(target)},
            [this] { hideDialog(); });
}
