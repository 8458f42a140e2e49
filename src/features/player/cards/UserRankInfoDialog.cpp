/*
 * Shows another player's profile with its buttons, and the form that reports him. Both lookups, by
 * id and by name, end in show(), which stores the reply, marks the profile as loaded and has
 * refresh() fill the widgets. The profile's actions read detail_ when they are tapped, so they are
 * wrapped to wait for that reply. The report form opens as a child of the profile, takes its own
 * copies of the id and the name, and sends its request by itself.
 */
#include "features/player/cards/UserRankInfoDialog.h"

#include <fmt/format.h>

#include "data/UnionUtil.h"
#include "data/stores/PlayerStore.h"
#include "engine/widgets/Label.h"
#include "protocol/Friend.h"
#include "protocol/Mail.h"
#include "protocol/Union.h"
#include "protocol/User.h"
#include "routes/Chat.h"
#include "routes/Toast.h"
#include "ui/ResourceUtil.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Chat.h"
#include "ui/dialog/types/Player.h"
#include "ui/widgets/LayoutUtil.h"
#include "ui/widgets/input/EditText.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"

using namespace engine;
namespace User = VTProtocol::User;

namespace {

// Icons are numbered from 0 to 11; refresh() shows icon 0 for an id outside that range.
constexpr int kNobilityIcons = 12;
constexpr float kGap = 5;
// Hidden by bind() and shown again at the end of refresh(), so that the layout's own contents are
// not taken for the player's data while the reply is awaited.
constexpr const char* kFilled[] = {"img_back/img_avatar", "img_back/img_nobility", "img_back/lbl_nobility",
                                   "img_back/lbl_city",   "img_back/lbl_prestige", "img_back/lbl_hero"};
constexpr int kReasonLength = 500;
constexpr float kReasonFontSize = 25;

std::string withComma(int value) {
    return StringUtil::formatIntWithComma(value);
}

// Does nothing when the layout lacks either widget, so a missing title leaves the value where the
// layout put it.
void placeAfter(GameWidget& card, std::string_view valuePath, std::string_view titlePath, float gap = kGap) {
    auto* value = card.find<Widget>(valuePath);
    auto* title = card.find<Widget>(titlePath);
    if (value && title) LayoutUtil::layoutBeside(*value, *title, LayoutUtil::kRight, {gap, 0});
}

}  // namespace

UserRankInfoDialog::UserRankInfoDialog()
    : BaseDialog(DialogType::UserRankInfoDialog, "KarthaneUI/game_main_ui_rank_dialog_user_info_dlg.json",
                 DialogMotion::popUp()) {}

void UserRankInfoDialog::bind() {
    // The pointers are not kept, as refresh() reaches its labels by path.
    for (const char* value : {"lbl_user", "lbl_union", "lbl_position", "lbl_rank", "lbl_prestige", "lbl_city",
                              "lbl_nobility", "lbl_hero", "lbl_uid", "lbl_big_title"}) {
        child<Label>(fmt::format("img_back/{}", value));
    }
    child("img_back/pnl_avator");
    closeOn("img_back/img_close_bg/btn_close");
    onTap("img_back/btn_email", whenLoaded([this] { routes::writeMail(detail_.name); }));
    onTap("img_back/btn_whisper", whenLoaded([this] { routes::showPrivateChatSend(detail_.name); }));
    onTap("img_back/btn_add_friend", whenLoaded([this] { addRelation(FriendListType::Friends); }));
    onTap("img_back/btn_blacklist", whenLoaded([this] { addRelation(FriendListType::BlackList); }));
    onTap("img_back/btn_invite", whenLoaded([this] { invite(); }));
    onTap("img_back/btn_report",
          whenLoaded([this] { openChildDialog<ReportUserDialog>(this, detail_.uid, detail_.name, std::string()); }));
    for (const char* path : kFilled) setShown(path, false);
    setShown("img_back/pnl_avator", false);
}

// The flag is read at the tap and not when the listener is bound, so a button bound in bind()
// comes to life by itself once show() has run. An earlier tap is dropped and not kept for later.
std::function<void()> UserRankInfoDialog::whenLoaded(std::function<void()> action) {
    return [this, action = std::move(action)] {
        if (loaded_) action();
    };
}

void UserRankInfoDialog::prepareShow(int uid) {
    request(User::LoadUserDetailRequest{.uid = uid},
            [this](const User::LoadUserDetailRespons& reply) { show(reply.user); });
}

void UserRankInfoDialog::prepareShow(const std::string& name) {
    request(User::LoadUserDetailByNameRequest{.userName = name},
            [this](const User::LoadUserDetailByNameRespons& reply) { show(reply.user); });
}

// The detail is stored before refresh(), which reads nothing but detail_. A later reply replaces
// the earlier one as a whole.
void UserRankInfoDialog::show(const MemUserDetail& detail) {
    detail_ = detail;
    loaded_ = true;
    refresh();
}

void UserRankInfoDialog::refresh() {
    const MemUserDetail& user = detail_;
    setText("img_back/lbl_user", user.name);
    // An empty alliance name stands for a player without an alliance. It turns the name and the
    // position into "--" and leaves the invite button usable.
    const bool inAlliance = !user.unionName.empty();
    if (auto* alliance = find<Label>("img_back/lbl_union")) {
        // Markup goes on only for the tagged name, which is built as markup; the "--" is plain
        // text.
        alliance->setMarkupEnabled(inAlliance);
        alliance->setText(inAlliance ? UnionUtil::getTaggedNameMarkup(user.unionTag, user.unionName) : "--");
    }
    setText("img_back/lbl_position",
            inAlliance ? trAtOrUnknown("union_position", static_cast<int>(user.unionPos)) : "--");
    setUsable("img_back/btn_invite", !inAlliance);
    // Rank 0 means no rank and is shown as "--", not as a number.
    setText("img_back/lbl_rank", user.rank == 0 ? "--" : withComma(user.rank));
    setText("img_back/lbl_prestige", withComma(user.prestige));
    setText("img_back/lbl_city", withComma(user.cityCount));
    setText("img_back/lbl_hero", withComma(user.heroCount));
    setText("img_back/lbl_nobility", user.nobilityName);
    setText("img_back/lbl_uid", "UID: " + user.uuid);
    if (auto* face = find<Widget>("img_back/pnl_avator")) ResourceUtil::setUserFacePanel(face, user.face);
    // Keeps the icon's path within the numbered pictures: id 11 gives icon 11, while 12 or -1
    // gives icon 0.
    const int nobility = user.nobilityId >= 0 && user.nobilityId < kNobilityIcons ? user.nobilityId : 0;
    setImage("img_back/img_nobility",
             fmt::format("KarthaneUI/nobility_ui/nobilityicon/nobility_ui_icon_{}.png", nobility));
    // A player can't whisper to himself; he is told apart by name, not by id.
    setUsable("img_back/btn_whisper", user.name != playerStore().user.name);
    // Each value has its title under the same name with "_title" added: "lbl_city" goes beside
    // "lbl_city_title".
    for (const char* value : {"lbl_prestige", "lbl_city", "lbl_hero"})
        placeAfter(*this, fmt::format("img_back/{}", value), fmt::format("img_back/{}_title", value));
    // The icon has to be placed before the rank's name, since the name is placed against the icon.
    // The other way round, the name would follow the icon's old place.
    placeAfter(*this, "img_back/img_nobility", "img_back/lbl_nobility_title");
    placeAfter(*this, "img_back/lbl_nobility", "img_back/img_nobility", 0);
    for (const char* path : kFilled) setShown(path, true);
    setShown("img_back/pnl_avator", true);
}

// The toast follows the type that the reply carries, not the one asked for: 0 for a friend, 1 for
// the black list. Another type shows nothing.
void UserRankInfoDialog::addRelation(FriendListType type) {
    request(VTProtocol::Friend::AddUserRelationRequest{.tName = detail_.name, .friendType = type},
            [](const VTProtocol::Friend::AddUserRelationRespons& reply) {
                if (reply.friendInfo.type == 0) showToast(ToastType::Success, tr("friend_add_success"));
                if (reply.friendInfo.type == 1) showToast(ToastType::Success, tr("blacklist_add_success"));
            });
}

// Closes at once without waiting for an answer, so nothing here tells whether the invitation was
// accepted.
void UserRankInfoDialog::invite() {
    sendRequest(VTProtocol::Union::InviteUserRequest{.username = detail_.name});
    hideDialog();
}

// ---- Reporting

ReportUserDialog::ReportUserDialog()
    : BaseDialog(DialogType::ReportUserDialog, "KarthaneUI/game_main_ui_rank_dialog_report_user_dlg.json",
                 DialogMotion::popUp()) {}

void ReportUserDialog::bind() {
    auto* title = child<Label>("lbl_name_title");
    auto* name = child<Label>("lbl_name");
    LayoutUtil::layoutBeside(*name, *title, LayoutUtil::kRight, {kGap, 0});
    // The input field is not part of the layout: it is made here and laid over the reason panel.
    // It has to exist before prepareShow() can put a text into it.
    reason_ = require<EditText>();
    reason_->setName("edit_reason");
    reason_->setParentRect(child("img_reason_back/pnl_reason"));
    reason_->setAttr(HorizontalAlignment::Left, VerticalAlignment::Center, true, kReasonLength,
                     EditTextFilterType::None, EditTextIMEOption::Done);
    reason_->setFontSize(kReasonFontSize);
    reason_->setDefaultText(tr("report_ui_edit_default"));
    closeOn("btn_cancel");
    closeOn("img_close_back/btn_close");
    onTap("btn_report", [this] { report(); });
}

// Keeps the id for report(). The given reason is only a start, which the player may change before
// he sends it.
void ReportUserDialog::prepareShow(int uid, const std::string& name, const std::string& reason) {
    uid_ = uid;
    name_ = name;
    setText("lbl_name", name);
    if (reason_) reason_->setText(reason);
}

void ReportUserDialog::report() {
    const std::string reason = reason_ ? reason_->getStringValue() : std::string();
    // An empty reason is refused before any request goes out, and a missing field counts as empty.
    if (reason.empty()) return showToast(ToastType::Fail, tr("report_ui_toast_no_reason"));
    // Locked before the request leaves, so that a second tap can't send the same report twice.
    // Success closes the dialog, so only the failure handler has to unlock it.
    setUsable("btn_report", false);
    // A refusal or silence gives the button back, for another try.
    request(VTProtocol::Mail::ComplainSomeoneRequest{.toUid = uid_, .reason = reason},
            [this](const VTProtocol::Mail::ComplainSomeoneRespons&) { hideDialog(); },
            {.onFailure = [this] { setUsable("btn_report", true); }});
}
