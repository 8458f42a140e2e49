/*
 * Two pages that decide who joins the alliance: one for applications, one for invitations, both
 * listing players with the same row type. The dialogs hold the data and a row only passes its taps
 * back to the dialog that filled it, which sends the request and rebuilds the list from the reply.
 * Applications arrive page by page as the player scrolls, while the invitation list switches
 * between invited players and search results. The two join settings change on screen at once and
 * are put back if their request fails.
 */
#include "features/alliance/ManageDialogs.h"

#include "data/UnionUtil.h"
#include "data/stores/PlayerStore.h"
#include "engine/widgets/CheckBox.h"
#include "features/alliance/AllianceRows.h"
#include "features/alliance/AllianceRules.h"
#include "features/alliance/LeaderDialogs.h"
#include "protocol/Union.h"
#include "routes/Player.h"
#include "routes/Toast.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Alliance.h"
#include "ui/widgets/faces/UserFace.h"
#include "ui/widgets/input/EditText.h"
#include "ui/widgets/lists/DynamicVListView.h"
#include "ui/widgets/lists/EmptyListViewPanel.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"

using namespace alliance;
using namespace engine;
using namespace VTProtocol::Union;

namespace {

constexpr float kValueGap = 10;
/// The next page is asked for when the last row comes into view.
constexpr int kRowsBeforeEnd = 1;
constexpr int kLeastPrestigeDigits = 10;
// Title i belongs to value i in the next array, and the loop in bind() pairs them by index, so
// both need the same order and length. The rank is not among them, as it is placed by itself.
constexpr const char* kTitles[] = {"lbl_title_name", "lbl_title_nobility", "lbl_title_prestige", "lbl_title_city"};
constexpr const char* kValues[] = {"lbl_name", "lbl_nobility", "lbl_prestige", "lbl_city"};

// Turns the empty panel on before fetching it, and words it with the translation of `key`. A null
// panel just gets no text.
void showEmpty(DynamicVListView& list, const char* key) {
    list.setEmptyPanelEnabled(true);
    if (EmptyListViewPanel* empty = list.getEmptyPanel()) {
        empty->setStyle(EmptyListViewPanelStyle::Light);
        empty->setContentOnly(tr(key));
    }
}

}  // namespace

// ---- A row

void UnionPlayerRow::bind() {
    // The four values share one column, set by the widest title: if that is 80 wide, each value is
    // placed with an offset of 90, whatever the length of its own title.
    const float widest = widestText(
        {child<Label>(kTitles[0]), child<Label>(kTitles[1]), child<Label>(kTitles[2]), child<Label>(kTitles[3])});
    for (std::size_t i = 0; i < std::size(kValues); ++i)
        placeBeside(*child(kTitles[i]), *child(kValues[i]), widest + kValueGap);
    // The rank stands outside that column, so its offset comes from its own title alone.
    auto* rankTitle = child<Label>("lbl_title_rank");
    placeBeside(*rankTitle, *child("lbl_rank"), rankTitle->textSize().width + kValueGap);
    child<UserFace>("pnl_face");
    setTouchEnabled(true);
    // The listeners are set once but read uid_ and name_ when tapped, so they suit whichever
    // player show() last put in the row.
    setTapListener([this] { routes::showUserCard(uid_); });
    onTap("btn_accept", [this] {
        // A row gets only the owner of the list it is in, so the owner is checked before each use
        // and a tap without one does nothing.
        if (ManageUnionApplyDialog* dialog = applications_.get()) dialog->acceptApply(uid_);
    });
    onTap("btn_reject", [this] {
        if (ManageUnionApplyDialog* dialog = applications_.get()) dialog->rejectApply(uid_);
    });
    onTap("btn_cancel", [this] {
        if (UnionInviteDialog* dialog = invitations_.get()) dialog->cancelInvite(uid_);
    });
    onTap("btn_invite", [this] {
        // Inviting goes by name, whereas cancelling, accepting and rejecting go by uid.
        if (UnionInviteDialog* dialog = invitations_.get()) dialog->inviteUser(name_);
    });
}

// The caller must set kind_ first, since it decides the buttons.
void UnionPlayerRow::show(int uid, const std::string& name, int rank, int prestige, int cityCount,
                          const std::string& nobility, int face) {
    uid_ = uid;
    name_ = name;
    setText("lbl_name", name);
    setText("lbl_rank", StringUtil::formatIntWithComma(rank));
    setText("lbl_prestige", StringUtil::formatIntWithComma(prestige));
    setText("lbl_city", std::to_string(cityCount));
    setText("lbl_nobility", nobility);
    if (auto* avatar = find<UserFace>("pnl_face")) avatar->refresh(face);
    // All four buttons are set each time, not just the wanted ones, because a row may have shown
    // another kind before, as when search results replace the invited players.
    setShown("btn_accept", kind_ == Kind::Applicant);
    setShown("btn_reject", kind_ == Kind::Applicant);
    setShown("btn_cancel", kind_ == Kind::Invited);
    setShown("btn_invite", kind_ == Kind::Found);
}

void UnionPlayerRow::showApplicant(const MemUnionApplyListItem& applicant, ManageUnionApplyDialog& owner) {
    kind_ = Kind::Applicant;
    applications_ = &owner;
    show(applicant.uid, applicant.name, applicant.rank, applicant.prestige, applicant.cityCount, applicant.nobilityName,
         applicant.face);
}

void UnionPlayerRow::showInvited(const MemUnionInviteListItem& player, bool invited, UnionInviteDialog& owner) {
    kind_ = invited ? Kind::Invited : Kind::Found;
    invitations_ = &owner;
    show(player.uid, player.name, player.rank, player.prestige, player.cityCount, player.nobilityName, player.face);
}

// ---- Applications

ManageUnionApplyDialog::ManageUnionApplyDialog()
    : BaseDialog(DialogType::ManageUnionApplyDialog, "KarthaneUI/game_main_ui_union_dlg_info_pnl_manage_apply_dlg.json",
                 DialogMotion::slide(DialogSlideDirection::Right), {.needsMask = false}) {}

void ManageUnionApplyDialog::bind() {
    dressPage(*this, Ground::Dark, tr("union_info_txt_dealapply"));
    list_ = child<DynamicVListView>("pnl_list_back/list_apply");
    input_ = child<EditText>("img_input_back/pnl_input_size");
    input_->setMaxLength(kLeastPrestigeDigits);
    input_->addTextChangedEvent([this](EditTextEventType event) {
        // Only the end of editing counts, so a number is sent once and not at every keystroke.
        if (event != EditTextEventType::Ended) return;
        leastPrestige_ = leadingNumber(input_->getStringValue());
        sendLeastPrestige(leastPrestige_);
    });
    limit_ = child<CheckBox>("chk_limit");
    free_ = child<CheckBox>("chk_free_jion");
    limit_->setToggleListener([this](bool on) { toggleLimit(on); });
    free_->setToggleListener([this](bool on) { toggleFreeJoin(on); });
    free_->setSelected(false);
}

// Shows the alliance's settings as passed in, and lets the player change only those his position
// gives a right to. The least prestige and its switch hang on one right, free joining on another.
void ManageUnionApplyDialog::prepareShow(int prestigeLimitOn, int leastPrestige, int freeJoin) {
    const UnionPosition position = playerStore().user.unionPos;
    const bool setsPrestige = UnionUtil::isMeetRight(position, UnionRight::SetMinimumPrestige);
    limit_->setTouchEnabled(setsPrestige);
    input_->setEditEnable(setsPrestige);
    free_->setTouchEnabled(UnionUtil::isMeetRight(position, UnionRight::SetFreeJoin));
    limitOn_ = prestigeLimitOn;
    leastPrestige_ = leastPrestige;
    freeJoin_ = freeJoin;
    input_->setText(std::to_string(leastPrestige));
    showLimit();
    free_->setSelected(freeJoin != 0);
    // Page 0 starts the list afresh: when it arrives, showPage() drops the pages kept from an
    // earlier showing.
    getApplyListByPage(0);
}

// Brings the switch and the prestige field in line with limitOn_, on opening and after either
// outcome of toggleLimit().
void ManageUnionApplyDialog::showLimit() {
    limit_->setSelected(limitOn_ != 0);
    setShown("img_input_back", limitOn_ != 0);
}

// pageAsked_ holds the page being waited for, or -1 for none. A repeated call for that page is
// ignored, which matters because drawing the last row can ask for it again and again.
void ManageUnionApplyDialog::getApplyListByPage(int page) {
    if (page == pageAsked_) return;
    pageAsked_ = page;
    request(GetApplyListRequest{.page = page},
            [this](const GetApplyListRespons& reply) {
                // This has to come before showPage(): filling the rows may ask for the next page,
                // and a later reset would wipe out the mark of that new request.
                pageAsked_ = -1;
                showPage(reply.page, reply.pageCount, reply.applyList, false);
            },
            {.onFailure = [this] { pageAsked_ = -1; }});
}

// Sends page_, the page last received, along with the applicant. The reply brings a page without a
// further load, and showPage() puts it in place of the one held.
void ManageUnionApplyDialog::acceptApply(int uid) {
    request(AcceptApplyRequest{.page = page_, .applyUId = uid}, [this](const AcceptApplyRespons& reply) {
        reloadUnionInfo();
        showPage(reply.page, reply.pageCount, reply.applyList, true);
    });
}

void ManageUnionApplyDialog::rejectApply(int uid) {
    request(RejectApplyRequest{.page = page_, .applyUId = uid}, [this](const RejectApplyRespons& reply) {
        reloadUnionInfo();
        showPage(reply.page, reply.pageCount, reply.applyList, true);
    });
}

// Keeps pages_ indexed by page number. With pages 0, 1 and 2 held, a new page 1 cuts the list back
// to page 0 and is then added, leaving 0 and 1. A negative page is ignored, as it would become a
// huge index.
void ManageUnionApplyDialog::showPage(int page, int pageCount, const std::vector<MemUnionApplyListItem>& applicants,
                                      bool replaces) {
    if (page < 0) return;
    page_ = page;
    pageCount_ = pageCount;
    const auto at = static_cast<std::size_t>(page);
    // A page that came before the ones shown, or again, takes the place of what was there.
    if (replaces || pages_.size() > at) pages_.resize(at);
    // Fills a gap with empty pages, so that the page added next lands at its own number: page 2
    // after page 0 alone gets an empty page 1 before it.
    if (pages_.size() < at) pages_.resize(at);
    pages_.push_back(applicants);
    // The rows need one flat list, while the pages stay apart so that the tail can be cut at a
    // page's edge.
    shown_.clear();
    for (const auto& each : pages_) shown_.insert(shown_.end(), each.begin(), each.end());
    // The filler reads shown_ whenever a row is drawn, so it checks the index against the present
    // size and not the one at the time of this call.
    list_->setRows<UnionPlayerRow>(shown_.size(), [this](UnionPlayerRow& row, int index) {
        const int count = static_cast<int>(shown_.size());
        if (index < 0 || index >= count) return;
        row.showApplicant(shown_[static_cast<std::size_t>(index)], *this);
        if (nextPageDue(index, count, page_, pageCount_, kRowsBeforeEnd)) getApplyListByPage(page_ + 1);
    });
    showEmpty(*list_, "union_ui_deal_apply_empty_apply");
}

// Shows the new state at once and remembers the old one for a failure. The request carries no
// value, so the setting in the reply has the last word over `on`.
void ManageUnionApplyDialog::toggleLimit(bool on) {
    const int before = limitOn_;
    limitOn_ = on ? 1 : 0;
    setShown("img_input_back", on);
    // Turning the limit on also sends the number in force, before the switch itself.
    if (on) sendLeastPrestige(leastPrestige_);
    request(ChangePrestigeSettingRequest{},
            [this](const ChangePrestigeSettingRespons& reply) {
                limitOn_ = reply.presitigeSetting;
                showLimit();
                reloadUnionInfo();
            },
            {.onFailure = [this, before] {
                limitOn_ = before;
                showLimit();
            }});
}

// The box has already changed by the player's tap, so it is touched again only to undo a failed
// request.
void ManageUnionApplyDialog::toggleFreeJoin(bool on) {
    const int before = freeJoin_;
    freeJoin_ = on ? 1 : 0;
    request(ChangeFreeAddSettingRequest{}, [](const ChangeFreeAddSettingRespons&) { reloadUnionInfo(); },
            {.onFailure = [this, before] {
                freeJoin_ = before;
                free_->setSelected(before != 0);
            }});
}

void ManageUnionApplyDialog::sendLeastPrestige(int value) {
    request(SetLeastPrestigeRequest{.leastPresitige = value},
            [](const SetLeastPrestigeRespons&) { reloadUnionInfo(); });
}

// ---- Invitations

UnionInviteDialog::UnionInviteDialog()
    : BaseDialog(DialogType::UnionInviteDialog, "KarthaneUI/game_main_ui_union_dlg_info_pnl_invite_dlg.json",
                 DialogMotion::slide(DialogSlideDirection::Right)) {}

void UnionInviteDialog::bind() {
    dressPage(*this, Ground::Dark, tr("union_info_txt_dealinvitation"));
    list_ = child<DynamicVListView>("pnl_list_back/list_invite");
    input_ = child<EditText>("img_input_back/pnl_input_size");
    input_->setDefaultText(tr("union_ui_input_default_invite"));
    // Clearing the field also leaves the search results, since the reply to getInviteList() brings
    // back the invited players.
    onTap("img_input_back/btn_clear", [this] {
        input_->setText("");
        getInviteList();
    });
    onTap("btn_invite", [this] { doSearch(input_->getStringValue()); });
}

void UnionInviteDialog::getInviteList() {
    request(GetInviteListRequest{}, [this](const GetInviteListRespons& reply) { showInvited(reply.inviteList); });
}

void UnionInviteDialog::inviteUser(const std::string& name) {
    // Off while the request runs, so that no word of an empty list shows before the answer;
    // refresh() turns it on again.
    list_->setEmptyPanelEnabled(false);
    request(InviteUserRequest{.username = name},
            [this](const InviteUserRespons& reply) { showInvited(reply.inviteList); });
}

void UnionInviteDialog::cancelInvite(int uid) {
    list_->setEmptyPanelEnabled(false);
    request(CancelInviteRequest{.targetUid = uid},
            [this](const CancelInviteRespons& reply) { showInvited(reply.inviteList); });
}

// An empty keyword stops here and leaves the list as it was. Otherwise the old results go before
// the request is sent, so they do not stand under the new search.
void UnionInviteDialog::doSearch(const std::string& keyword) {
    if (keyword.empty()) return showToast(ToastType::Fail, tr("common_txt_error_key_word_empty"));
    found_.clear();
    list_->setRows<UnionPlayerRow>(0, {});
    list_->setEmptyPanelEnabled(false);
    request(SearchUserRequest{.searchName = keyword}, [this](const SearchUserRespons& reply) {
        // Must be set before refresh(), because rows() picks the results or the invited players by
        // it.
        searching_ = true;
        found_ = reply.searchList;
        refresh("union_ui_deal_invite_sraech_empty");
    });
}

// Loading, inviting and cancelling all end here with the full list of the invited, so inviting
// someone from the search results also leaves the search.
void UnionInviteDialog::showInvited(const std::vector<MemUnionInviteListItem>& invited) {
    invited_ = invited;
    searching_ = false;
    refresh("union_ui_deal_invite_empty");
}

// The rows are read through rows() when drawn, and `!searching_` gives them cancel or invite to
// match. `emptyKey` tells an empty search from an empty invitation list.
void UnionInviteDialog::refresh(const char* emptyKey) {
    list_->setRows<UnionPlayerRow>(rows().size(), [this](UnionPlayerRow& row, int index) {
        if (index >= 0 && index < static_cast<int>(rows().size()))
            row.showInvited(rows()[static_cast<std::size_t>(index)], !searching_, *this);
    });
    showEmpty(*list_, emptyKey);
}
