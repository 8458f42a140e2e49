/*
 * Fills the card of one alliance member and acts on him. The details asked for in prepareShow land
 * in details_, which refresh paints before it sets the buttons through dealChangePositionOption;
 * the row that opens the card calls that method too, with what it already knows. That method also
 * fills targets_, from which changePosition takes the new position. Mail, whisper, friend and
 * removal requests go by the name in details_, the position request by uid_.
 */
#include "features/alliance/UnionMemberInfoDialog.h"

#include <fmt/format.h>

#include "data/stores/PlayerStore.h"
#include "engine/text/Markup.h"
#include "engine/widgets/Label.h"
#include "features/alliance/AllianceRows.h"
#include "features/alliance/AllianceRules.h"
#include "features/alliance/UnionMemberPanel.h"
#include "protocol/Friend.h"
#include "protocol/Union.h"
#include "protocol/User.h"
#include "routes/Chat.h"
#include "routes/Toast.h"
#include "ui/ResourceUtil.h"
#include "ui/dialog/types/Alliance.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"

using namespace alliance;
using namespace engine;

namespace {

constexpr int kNobilityIcons = 12;
constexpr float kValueGap = 5;
// The stacked places below lie 102 apart, so a height of 80 leaves 22 between neighbours.
constexpr Size kStackedButton{404, 80};
/// Where the friend, mail and whisper buttons go when nothing else is offered.
constexpr std::array<std::pair<const char*, Vec2>, 3> kStacked{
    {{"img_back/btn_add_friend", {0, -70}}, {"img_back/btn_email", {0, -172}}, {"img_back/btn_whisper", {0, -274}}}};
// A button's index here is also its index in targets_ and the number in its label's name.
constexpr const char* kChangeButtons[] = {"img_back/btn_change_0", "img_back/btn_change_1", "img_back/btn_change_2"};
constexpr const char* kFire = "img_back/btn_fire";

std::string withComma(int value) {
    return StringUtil::formatIntWithComma(value);
}

/// The card names positions from the alliance's own list, the one that its member tab and hall use too.
std::string positionName(UnionPosition position) {
    return trAtOrUnknown("union_position", static_cast<int>(position));
}

}  // namespace

UnionMemberInfoDialog::UnionMemberInfoDialog()
    : BaseDialog(DialogType::UnionMemberInfoDialog, "KarthaneUI/game_main_ui_union_dlg_user_info_dlg.json",
                 DialogMotion::slide()) {}

void UnionMemberInfoDialog::bind() {
    closeOn("img_back/img_close_bg/btn_close");
    onTap("img_back/btn_email", [this] { routes::writeMail(details_.name); });
    onTap("img_back/btn_whisper", [this] { routes::showPrivateChatSend(details_.name); });
    onTap("img_back/btn_add_friend", [this] { befriend(); });
    // The handler keeps the index and not the target, because targets_ is filled only later and
    // can change while the card is open.
    for (int button = 0; button < 3; ++button)
        onTap(kChangeButtons[button], [this, button] { changePosition(button); });
    onTap(kFire, [this] { fire(); });
    // Each value starts 5 past the drawn width of its own title, so titles of other lengths in
    // another language do not run into it.
    for (const char* value : {"lbl_prestige", "lbl_city", "lbl_hero"}) {
        auto* title = child<Label>(fmt::format("img_back/{}_title", value));
        placeBeside(*title, *child(fmt::format("img_back/{}", value)), title->textSize().width + kValueGap);
    }
    auto* nobilityTitle = child<Label>("img_back/lbl_nobility_title");
    auto* nobility = child("img_back/img_nobility");
    placeBeside(*nobilityTitle, *nobility, nobilityTitle->textSize().width + kValueGap);
    // The name follows the icon with no second gap: a title 100 wide and an icon 40 wide put it at
    // 145.
    placeBeside(*nobilityTitle, *child("img_back/lbl_nobility"),
                nobilityTitle->textSize().width + kValueGap + nobility->size().width);
}

void UnionMemberInfoDialog::prepareShow(int uid) {
    uid_ = uid;
    request(VTProtocol::User::LoadUserDetailRequest{.uid = uid},
            [this](const VTProtocol::User::LoadUserDetailRespons& reply) {
                details_ = reply.user;
                refresh();
            });
}

void UnionMemberInfoDialog::refresh() {
    const MemUserDetail& user = details_;
    setText("img_back/lbl_user", user.name);
    if (auto* alliance = find<Label>("img_back/lbl_union")) {
        // Markup is on only for a real name, which is escaped so that its special characters show
        // as typed. The "--" goes in as plain text.
        alliance->setMarkupEnabled(!user.unionName.empty());
        alliance->setText(user.unionName.empty() ? "--" : escapeMarkup(user.unionName));
    }
    // Rank 0 means no rank here, whereas the counts below print a 0 as it is.
    setText("img_back/lbl_rank", user.rank == 0 ? "--" : withComma(user.rank));
    setText("img_back/lbl_prestige", withComma(user.prestige));
    setText("img_back/lbl_city", withComma(user.cityCount));
    setText("img_back/lbl_hero", withComma(user.heroCount));
    setText("img_back/lbl_nobility", user.nobilityName);
    if (auto* face = find<Widget>("img_back/pnl_avator")) ResourceUtil::setUserFacePanel(face, user.face);
    // Icon files are taken for ids 0 to 11; an id of -1 or 12 falls back to icon 0.
    const int nobility = user.nobilityId >= 0 && user.nobilityId < kNobilityIcons ? user.nobilityId : 0;
    setImage("img_back/img_nobility",
             fmt::format("KarthaneUI/nobility_ui/nobilityicon/nobility_ui_icon_{}.png", nobility));
    setText("img_back/lbl_position", positionName(user.unionPos));
    setUsable("img_back/btn_whisper", user.name != playerStore().user.name);
    // Repeats the row's earlier call with the server's answer, so a position that has changed
    // since the list was loaded corrects the buttons.
    dealChangePositionOption(user.name, user.unionPos);
}

void UnionMemberInfoDialog::dealChangePositionOption(const std::string& name, UnionPosition position) {
    // The method can run twice for one card, so it first undoes whatever an earlier run hid or
    // dimmed.
    for (const char* button : kChangeButtons) setShown(button, true), setUsable(button, true);
    setShown(kFire, true);
    setUsable(kFire, true);
    // Nobody changes or removes himself or the leader. The three remaining buttons then take over
    // the room, and targets_ is left alone because nothing on show reads it.
    if (name == playerStore().user.name || position == UnionPosition::Leader) {
        for (const char* button : kChangeButtons) setShown(button, false);
        setShown(kFire, false);
        for (const auto& [path, at] : kStacked) {
            if (auto* button = find<Widget>(path)) {
                button->setContentSize(kStackedButton);
                button->setPosition(at);
            }
        }
        return;
    }
    const UnionPosition mine = playerStore().user.unionPos;
    if (const auto changes = positionChanges(position, mine)) {
        for (std::size_t i = 0; i < changes->size(); ++i) {
            const PositionChange& change = (*changes)[i];
            targets_[i] = change.target;
            setText(fmt::format("{}/lbl_change_{}", kChangeButtons[i], i),
                    tr(change.promotion ? "union_ui_member_promote_to" : "union_ui_member_demote_to",
                       positionName(change.target)));
        }
    }
    // A position that offers no changes keeps the buttons' last targets, and the player's rank still dims them.
    const bool above = mayActOn(position, mine);
    // Two conditions hold for each button: the player may act on the member, and his own position
    // compares above the target. A tie gives 0 and dims the button, so nobody raises another to
    // his own level.
    for (std::size_t i = 0; i < targets_.size(); ++i)
        setUsable(kChangeButtons[i], above && UnionUtil::compareUnionPosition(mine, targets_[i]) > 0);
    // Removal stays usable for an officer or elder below the player too; fire turns those down
    // when tapped.
    setUsable(kFire, above);
}

void UnionMemberInfoDialog::changePosition(int button) {
    const UnionPosition target = targets_[static_cast<std::size_t>(button)];
    request(VTProtocol::Union::SetUnionProvicyRequest{.targetUid = uid_, .position = static_cast<int>(target)},
            [this](const VTProtocol::Union::SetUnionProvicyRespons&) {
                // The reply carries no list that is used here, so the tab loads its own again. It
                // is looked up when the reply comes, and without one the card just closes.
                if (UnionMemberPanel* members = members_.get()) members->changePosition();
                hideDialog();
            });
}

void UnionMemberInfoDialog::fire() {
    // Only a plain member can be removed; anyone of higher position has to be demoted to member
    // first.
    if (details_.unionPos != UnionPosition::Member) {
        return showToast(ToastType::Fail, tr("union_member_kick_member_fail"));
    }
    // The tab sends the removal because the reply brings the new list it shows. With no tab
    // nothing is sent and the card stays open; otherwise it closes at once, without waiting for
    // the reply.
    UnionMemberPanel* members = members_.get();
    if (!members) return;
    members->kickMember(details_.name);
    hideDialog();
}

void UnionMemberInfoDialog::befriend() {
    request(VTProtocol::Friend::AddUserRelationRequest{.tName = details_.name, .friendType = FriendListType::Friends},
            [](const VTProtocol::Friend::AddUserRelationRespons& reply) {
                // The reply's type picks the message, and a value other than 0 or 1 shows none.
                if (reply.friendInfo.type == 0) showToast(ToastType::Success, tr("friend_add_success"));
                if (reply.friendInfo.type == 1) showToast(ToastType::Success, tr("blacklist_add_success"));
            });
}
