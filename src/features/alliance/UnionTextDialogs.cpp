/*
 * Runs three dialogs over one layout: the base class shows a text, unlocks it for typing and
 * counts its characters, while the subclasses say which text is shown and how it is saved. bind()
 * locks the field, prepareShow fills it, and readyToType unlocks it, after a tap on btn_edit or,
 * for sharing, straight from bind(). A tap on btn_save passes the typed text to the subclass's
 * save, whose reply ends in saved(). The alliance's data is the copy in info_, so prepareShow must
 * come before any save.
 */
#include "features/alliance/UnionTextDialogs.h"

#include "app/settings/Settings.h"
#include "features/alliance/AllianceRows.h"
#include "features/alliance/LeaderDialogs.h"
#include "protocol/Chat.h"
#include "protocol/Union.h"
#include "routes/Toast.h"
#include "ui/dialog/types/Alliance.h"
#include "ui/widgets/input/EditText.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"

using namespace engine;
using namespace VTProtocol::Union;

namespace {

constexpr auto kLayout = "KarthaneUI/game_main_ui_union_dlg_info_pnl_edit_dlg.json";
constexpr auto kReadBack = "KarthaneUI/chat_ui/chat_ui_share_input_back_disable.png";
constexpr auto kTypeBack = "KarthaneUI/chat_ui/chat_ui_share_input_back.png";
constexpr Color3 kWithin{255, 255, 255};
constexpr Color3 kOver{255, 0, 0};
constexpr float kFontSize = 22;

}  // namespace

InfoUnionEditDialog::InfoUnionEditDialog(DialogKind kind, Look look)
    : BaseDialog(kind, kLayout, DialogMotion::slide(), {.needsMask = false}), look_(look) {}

void InfoUnionEditDialog::bind() {
    alliance::dressPage(*this, alliance::Ground::Dark, UnionUtil::getUnionRightTitle(look_.right));
    setImage("img_title_back/img_icon", UnionUtil::getUnionRightIcon(look_.right));
    setText("img_title_back/lbl_title", UnionUtil::getUnionRightTitle(look_.right));
    setText("pnl_info/img_des/lbl_des", tr(look_.description));
    input_ = child<EditText>("pnl_info/img_edit_back/pnl_edit");
    input_->setAttr(HorizontalAlignment::Left, VerticalAlignment::Top, true, kMaxLength, EditTextFilterType::None,
                    EditTextIMEOption::Done);
    input_->setFontSize(kFontSize);
    // The field starts read-only, with the save button and the counter disabled to match;
    // readyToType turns all three on.
    input_->setEditEnable(false);
    input_->addTextChangedEvent([this](EditTextEventType) { refreshCount(); });
    setImage("pnl_info/img_edit_back", kReadBack);
    setText("btn_edit", tr("union_change_btn_edit"));
    setText("btn_save", tr("union_change_btn_save"));
    child<Widget>("btn_save")->setEnabled(false);
    child<Widget>("pnl_info/lbl_count")->setEnabled(false);
    onTap("btn_edit", [this] { startEditing(); });
    onTap("btn_save", [this] { save(input_->getStringValue()); });
}

void InfoUnionEditDialog::prepareShow(const MemLoadUnionInfo& info) {
    info_ = info;
    // shownText is the subclass's choice and may read info_, so info_ has to be set first.
    input_->setText(shownText());
    refreshCount();
}

void InfoUnionEditDialog::startEditing() {
    // The field must accept input before showEdit opens it.
    readyToType();
    input_->showEdit();
}

void InfoUnionEditDialog::readyToType() {
    child<Widget>("btn_edit")->setEnabled(false);
    child<Widget>("btn_save")->setEnabled(true);
    child<Widget>("pnl_info/lbl_count")->setEnabled(true);
    setImage("pnl_info/img_edit_back", kTypeBack);
    input_->setEditEnable(true);
}

void InfoUnionEditDialog::refreshCount() {
    // Counts characters, not bytes: "é" takes two bytes in UTF-8 and counts as one. At 200 the
    // counter is still white, and at 201 it turns red.
    const int typed = StringUtil::countUTF8(input_->getStringValue());
    setText("pnl_info/lbl_count", fmt::format("{}/{}", typed, kMaxLength));
    setTextColor("pnl_info/lbl_count", typed > kMaxLength ? kOver : kWithin);
}

// Called from the replies to save, so the success text appears after the server has answered. The
// reload then fetches the alliance's data again.
void InfoUnionEditDialog::saved() {
    showToast(ToastType::Success, tr(look_.success));
    hideDialog();
    reloadUnionInfo();
}

ModifyUnionIntroDialog::ModifyUnionIntroDialog()
    : InfoUnionEditDialog(DialogType::ModifyUnionIntroDialog,
                          {UnionRight::ChangeIntro, "union_info_intro_des", "union_info_modify_intro_success"}) {}

void ModifyUnionIntroDialog::save(const std::string& text) {
    // The request carries the name and both texts together, so the announcement goes back as
    // prepareShow received it; left out, it would be sent empty. ModifyUnionAnnounceDialog does
    // the same with the intro.
    request(ModifyIntroRequest{.name = info_.name, .intro = text, .announce = info_.announcement},
            [this](const ModifyIntroRespons&) { saved(); });
}

ModifyUnionAnnounceDialog::ModifyUnionAnnounceDialog()
    : InfoUnionEditDialog(
          DialogType::ModifyUnionAnnounceDialog,
          {UnionRight::ChangeAnnouncement, "union_info_announce_des", "union_info_modify_announce_success"}) {}

void ModifyUnionAnnounceDialog::save(const std::string& text) {
    request(ModifyIntroRequest{.name = info_.name, .intro = info_.intro, .announce = text},
            [this](const ModifyIntroRespons&) { saved(); });
}

ShareUnionDialog::ShareUnionDialog()
    : InfoUnionEditDialog(DialogType::ShareUnionDialog,
                          {UnionRight::Share, "union_info_share_des", "union_info_share_success"}) {}

void ShareUnionDialog::bind() {
    // The base bind must come first: it sets input_, which readyToType uses, and it writes the
    // save label that is replaced here.
    InfoUnionEditDialog::bind();
    setText("btn_save", tr("union_change_btn_send"));
    // Unlocks the field at once, without the showEdit of startEditing, so typing begins when the
    // player touches the field.
    readyToType();
}

std::string ShareUnionDialog::shownText() const {
    return Settings::kLastUnionShareText.get();
}

void ShareUnionDialog::save(const std::string& text) {
    // Stored before the request goes out, so the text is offered again even if the share fails.
    Settings::kLastUnionShareText.set(text);
    request(VTProtocol::Chat::ShareEthRequest{.shareType = ChatShareType::UnionIntro,
                                              .shareId = info_.id,
                                              .inviteContent = text,
                                              .channel = ChatChannelType::World},
            [this](const VTProtocol::Chat::ShareEthRespons&) { saved(); });
}
