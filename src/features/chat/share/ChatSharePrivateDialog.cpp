/*
 * Shares something with one named player, as a mail or as a private chat message. prepareShow
 * stores the target, kind and id, and send() joins them with what the fields hold at that moment.
 * The name can be typed or can arrive through the RecipientsChosen event after the relation picker
 * was opened.
 */
#include "features/chat/share/ChatSharePrivateDialog.h"

#include "app/events/Chat.h"
#include "features/chat/ChatRules.h"
#include "protocol/Chat.h"
#include "protocol/Mail.h"
#include "routes/Chat.h"
#include "ui/dialog/types/Chat.h"
#include "ui/widgets/GeneralTitleBar.h"
#include "ui/widgets/input/EditText.h"
#include "util/LocalizationManager.h"

namespace {

constexpr int kLongestName = 20;
constexpr int kLongestTitle = 140;
constexpr auto kMailTitle = "panel_header/pnl_mail_back";

}  // namespace

ChatSharePrivateDialog::ChatSharePrivateDialog()
    : BaseDialog(DialogType::ChatSharePrivateDialog, "KarthaneUI/game_main_ui_chat_dlg_send_share_dialog.json",
                 DialogMotion::slide()) {}

void ChatSharePrivateDialog::bind() {
    auto* title = child<GeneralTitleBar>("pnl_title");
    title->setText(tr("chat_share_private_title"));
    title->getButtonBack()->setTapListener([this] { hideDialog(); });
    name_ = child<EditText>("panel_header/imageview_target_bg/panel_target_input/edit");
    name_->setMaxLength(kLongestName);
    content_ = child<EditText>("panel_content/imageview_content_bg/panel_content_input/edit");
    content_->setMaxLength(chat::kLongestText);
    title_ = child<EditText>("panel_header/pnl_mail_back/imageview_title_bg/panel_title_input/edit");
    title_->setMaxLength(kLongestTitle);
    child<engine::Label>("panel_content/imageview_content_bg/img_share_back/lbl_share");
    // The picker gets no callback from here; its result is expected through the RecipientsChosen
    // listener below.
    onTap("panel_header/btn_view_favorites", [] { routes::pickRelation(tr("chat_share_private_title")); });
    onTap("panel_content/btn_send", [this] { send(); });
    listen<LogicTriggerEvent::RecipientsChosen>([this](const std::vector<std::string>& names) {
        // One recipient fits, so only the first name is used: Ann and Bob give Ann. An empty list
        // leaves the typed name alone.
        if (!names.empty()) name_->setText(names.front());
    });
}

void ChatSharePrivateDialog::prepareShow(ShareTarget target, ChatShareType shareType, std::int64_t shareId,
                                         const std::string& content) {
    target_ = target;
    shareType_ = shareType;
    shareId_ = shareId;
    content_->setText(content);
    // The title field lies inside this panel, and send() reads it for mail only, so the two
    // conditions must stay alike.
    setShown(kMailTitle, target == ShareTarget::Mail);
    setText("panel_content/imageview_content_bg/img_share_back/lbl_share", chat::ownShareSummary(shareType, shareId));
}

void ChatSharePrivateDialog::send() {
    const std::string name = name_->getStringValue();
    // Without a name there is nobody to send to, so the tap does nothing. An empty comment is let
    // through.
    if (name.empty()) return;
    const std::string content = content_->getStringValue();
    if (target_ == ShareTarget::Mail) {
        // Returning here keeps the chat request below from being sent too. The mail request
        // carries the share type as an int, the chat request as the enum.
        return request(VTProtocol::Mail::ShareSth2PersonMailRequest{.toname = name,
                                                                    .title = title_->getStringValue(),
                                                                    .content = content,
                                                                    .shareType = static_cast<int>(shareType_),
                                                                    .shareId = shareId_},
                       [this] { hideDialog(); });
    }
    // Any target but Mail ends here, with the channel fixed to Private and the player given by
    // targetName.
    request(VTProtocol::Chat::ShareEthRequest{.shareType = shareType_,
                                              .shareId = shareId_,
                                              .inviteContent = content,
                                              .channel = ChatChannelType::Private,
                                              .targetName = name},
            [this] { hideDialog(); });
}
