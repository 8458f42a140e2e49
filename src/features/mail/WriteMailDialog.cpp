/*
 * Provides the form for writing a mail and the picker that supplies its receiver. The two dialogs
 * hold no pointer to each other: the form opens the picker, a touched row triggers
 * RecipientsChosen with the player's name, and the form's listener puts that name into the
 * receiver field. Sending checks the fields, locks the button and closes the form on success. The
 * allianceMail_ flag chooses between the two requests and shuts out picks.
 */
#include "features/mail/WriteMailDialog.h"

#include "app/events/Chat.h"
#include "engine/widgets/CheckBox.h"
#include "protocol/Friend.h"
#include "protocol/Mail.h"
#include "routes/Toast.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Chat.h"
#include "ui/widgets/GeneralTitleBar.h"
#include "ui/widgets/faces/UserFace.h"
#include "ui/widgets/input/EditText.h"
#include "ui/widgets/lists/DynamicVListView.h"
#include "ui/widgets/lists/EmptyListViewPanel.h"
#include "util/LocalizationManager.h"

using namespace engine;
using namespace LogicTriggerEvent;
using namespace VTProtocol;

namespace {

constexpr float kFontSize = 25;
constexpr Color3 kInk{74, 44, 10};
// Limits handed to the fields as their maximum length: the receiver and the subject share this
// one, the content has the larger one below.
constexpr int kLongestLine = 50;
constexpr int kLongestText = 1000;
constexpr auto kSend = "btn_send";

// Gives the three fields one look. multiLine also settles the vertical alignment: text starts at
// the top of the tall content field and is centred in the single-line ones.
void setUp(EditText& field, bool multiLine, int maxLength, EditTextIMEOption option) {
    field.setAttr(HorizontalAlignment::Left, multiLine ? VerticalAlignment::Top : VerticalAlignment::Center, multiLine,
                  maxLength, EditTextFilterType::None, option);
    field.setFontSize(kFontSize);
    field.setFontColor(kInk);
}

}  // namespace

// ---- The form

WriteMailDialog::WriteMailDialog()
    : SlideDialog(DialogType::WriteMailDialog, "KarthaneUI/game_main_ui_mail_dlg_write_mail_dlg.json") {}

void WriteMailDialog::bind() {
    setSlideDirection(DialogSlideDirection::Bottom);
    auto* title = child<GeneralTitleBar>("pnl_title");
    title->setText(tr("mail_write_txt_title"));
    title->toggleInAppPurchaseBtn(false);
    title->getButtonBack()->setTapListener([this] { hideDialog(); });
    receiver_ = child<EditText>("panel_header/imageview_target_bg/panel_target_input/edit");
    subject_ = child<EditText>("panel_header/imageview_subject_bg/panel_subject_input/edit");
    content_ = child<EditText>("panel_content/imageview_content_bg/panel_content_input/edit");
    setUp(*receiver_, false, kLongestLine, EditTextIMEOption::Plain);
    setUp(*subject_, false, kLongestLine, EditTextIMEOption::Plain);
    setUp(*content_, true, kLongestText, EditTextIMEOption::Done);
    onTap("panel_header/btn_view_favorites", [] { openDialog<SelectMailTargetsDialog>(); });
    onTap(kSend, [this] { send(); });
    // The event carries a list, but a mail goes to one player, so only the first name is taken. An
    // empty list changes nothing, and the alliance form ignores picks because its receiver is
    // fixed.
    listen<RecipientsChosen>([this](const std::vector<std::string>& names) {
        if (!allianceMail_ && !names.empty()) receiver_->setText(names.front());
    });
}

// Writes straight into the fields that bind() looked up, so bind() must have run before. Empty
// strings give a blank form.
void WriteMailDialog::prepareShow(const std::string& receiver, const std::string& subject, const std::string& content) {
    receiver_->setText(receiver);
    subject_->setText(subject);
    content_->setText(content);
}

void WriteMailDialog::prepareShow(bool allianceMail, const std::string&) {
    // send() reads this flag to choose the request, and the listener in bind() reads it to leave
    // the receiver alone.
    allianceMail_ = allianceMail;
    setShown("panel_header/btn_view_favorites", false);
    receiver_->setEditEnable(false);
    // The field gets a label instead of a player's name. It also gets the form past the check for
    // an empty receiver in send(), though the alliance request does not carry it.
    receiver_->setText(tr("union_ui_union_mail_target"));
    subject_->setText("");
    content_->setText("");
}

bool WriteMailDialog::checkValidMail(const std::string& receiver, const std::string& subject,
                                     const std::string& content) {
    // The first gap wins, in the order receiver, subject, content: with a receiver but neither
    // subject nor content, only the toast about the title appears. Just the empty string counts as
    // missing, so a single space passes.
    const char* missing = receiver.empty()  ? "toast_message_mail_toname_empty"
                          : subject.empty() ? "toast_message_mail_title_empty"
                          : content.empty() ? "toast_message_mail_content_empty"
                                            : nullptr;
    if (missing) showToast(ToastType::Fail, tr(missing));
    return !missing;
}

void WriteMailDialog::send() {
    const std::string& receiver = receiver_->getStringValue();
    const std::string& subject = subject_->getStringValue();
    const std::string& content = content_->getStringValue();
    if (!checkValidMail(receiver, subject, content)) return;
    // The form waits for the answer, so that a refusal (a name that nobody bears) leaves what was typed.
    setUsable(kSend, false);
    // Only a failure gives the button back. After a success the form closes with the button still
    // locked, so one mail cannot be sent twice by tapping again.
    const ReplyOptions options{.onFailure = [this] { setUsable(kSend, true); }};
    if (allianceMail_) {
        request(
            Mail::SendUnionMailRequest{.title = subject, .content = content}, [this] { hideDialog(); }, options);
        return;
    }
    request(
        Mail::SendPersonMailRequest{.toname = receiver, .title = subject, .content = content},
        [this](const Mail::SendPersonMailResponse&) { hideDialog(); }, options);
}

// ---- The picker

void SelectMailTargetItem::bind() {
    child<UserFace>("panel_hero_icon");
    child("text_name");
    child("text_union");
    setTouchEnabled(true);
    // The handlers read pick_ and relation_ when touched, not when bound, so a row filled again
    // reports the player it shows now. Until prepareShow() has run, pick_ is empty and a touch
    // does nothing.
    setTapListener([this] {
        if (pick_) pick_(relation_);
    });
    // The box is a second way to pick, not a lasting choice: its new state is ignored, and
    // switching it either way picks the player.
    child<CheckBox>("checkbox_select")->setToggleListener([this](bool) {
        if (pick_) pick_(relation_);
    });
}

void SelectMailTargetItem::prepareShow(const MemFriendInfo& relation, std::function<void(const MemFriendInfo&)> pick) {
    // The row keeps its own copy of the relation, so a later touch does not depend on the caller's
    // record.
    relation_ = relation;
    pick_ = std::move(pick);
    setText("text_name", relation.tname);
    setText("text_union", relation.unionName);
    find<UserFace>("panel_hero_icon")->refresh(relation.face);
}

SelectMailTargetsDialog::SelectMailTargetsDialog()
    : SlideDialog(DialogType::SelectMailTargetsDialog,
                  "KarthaneUI/game_main_ui_mail_dlg_select_mail_targets_dlg.json") {}

void SelectMailTargetsDialog::bind() {
    setSlideDirection(DialogSlideDirection::Right);
    titleBar_ = child<GeneralTitleBar>("pnl_title");
    titleBar_->setText(tr("mail_select_target_title"));
    titleBar_->getButtonBack()->setTapListener([this] { hideDialog(); });
    Widget* panel = child("panel_friends");
    list_ = require<DynamicVListView>();
    // The list takes the panel's size, so the panel in the layout decides how much room the rows
    // get.
    list_->setContentSize(panel->size());
    panel->addChild(list_);
    if (EmptyListViewPanel* empty = list_->getEmptyPanel()) {
        empty->setStyle(EmptyListViewPanelStyle::Light);
        empty->setContentOnly(tr("game_txt_listview_empty"));
    }
}

void SelectMailTargetsDialog::prepareShow() {
    // Keeps the notice of an empty list away while the answer is pending; otherwise the player
    // would be told there is nobody before that is known.
    list_->setEmptyPanelEnabled(false);
    request(Friend::GetUserRelationRequest{}, [this](const Friend::GetUserRelationRespons& reply) {
        // Stored before the rows are set, because the callback that fills a row reads relations_
        // by index.
        relations_ = reply.realtionList;
        list_->setEmptyPanelEnabled(true);
        list_->setRows<SelectMailTargetItem>(relations_.size(), [this](SelectMailTargetItem& row, int index) {
            // The index is checked while still signed: cast first, -1 would become a huge
            // position. With three relations, 0 to 2 are filled and any other index leaves the row
            // untouched.
            if (index < 0 || index >= static_cast<int>(relations_.size())) return;
            row.prepareShow(relations_[static_cast<std::size_t>(index)],
                            [this](const MemFriendInfo& relation) { onMailTargetSelectEvent(relation); });
        });
    });
}

// Replaces the title that bind() has set, so it takes effect only when called after binding.
void SelectMailTargetsDialog::setTitle(const std::string& title) {
    titleBar_->setText(title);
}

void SelectMailTargetsDialog::onMailTargetSelectEvent(const MemFriendInfo& relation) {
    // The pick is copied: the rows go with the picker.
    const std::vector<std::string> names{relation.tname};
    // The names go out before the picker hides. The list holds exactly one name, which the mail
    // form takes as the front element.
    trigger<RecipientsChosen>(names);
    hideDialog();
}
