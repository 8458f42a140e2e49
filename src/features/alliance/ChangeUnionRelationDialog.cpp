/*
 * Lists alliances as rows and sends the player's relation changes, withdrawals and decisions to
 * the server. The dialog owns the data: rows_ for the current tab, and two request lists that
 * decide which of three panels a row shows. A reply changes these vectors first and then has the
 * list refill its widgets through fillRow(), which hands a record to the row's prepareShow(). Taps
 * go the other way, from row to dialog to request. rows_ and the list's item count must move
 * together, so rows are added, removed and cleared through small helpers.
 */
#include "features/alliance/ChangeUnionRelationDialog.h"

#include <algorithm>

#include "app/events/Alliance.h"
#include "data/UnionUtil.h"
#include "data/stores/PlayerStore.h"
#include "engine/widgets/Button.h"
#include "features/alliance/AllianceRules.h"
#include "protocol/Union.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Alliance.h"
#include "ui/widgets/input/EditText.h"
#include "ui/widgets/lists/DynamicVListView.h"
#include "util/LocalizationManager.h"

using namespace alliance;
using namespace engine;
using namespace VTProtocol::Union;

namespace {

using Tab = UnionChangeRelationPanelFilter;

constexpr auto kTabOn = "KarthaneUI/common_ui/common_ui_tab_secondary_three_on.png";
constexpr auto kTabOff = "KarthaneUI/common_ui/common_ui_tab_secondary_three.png";
constexpr auto kComboDown = "KarthaneUI/school_ui/school_ui_combo_btn_down.png";
constexpr auto kComboUp = "KarthaneUI/school_ui/school_ui_combo_btn_up.png";
/// The tab buttons by tab.
constexpr const char* kTabs[] = {"btn_apply", "btn_neutral", "btn_friendly", "btn_hostile"};
/// The drop-down's entries by relation.
constexpr const char* kEntries[] = {"pnl_normal/pnl_combo/pnl_friend", "pnl_normal/pnl_combo/pnl_neutrul",
                                    "pnl_normal/pnl_combo/pnl_jostile"};
constexpr int kRowsBeforeEnd = 2;
constexpr int kSearchLength = 20;

/// The drop-down grows and shrinks by a step each frame, its top edge staying where it is when it opens downward.
constexpr float kComboWidth = 293;
constexpr float kComboHeight = 156;
// With these numbers opening takes four frames, through heights 50, 100, 150 and 156, and closing
// takes four as well: 106, 56, 6 and then 0.
constexpr float kComboStep = 50;
// Opening downward, y is this minus the height, so it ends at 59 - 156 = -97. Opening upward, y
// stays at 106 and the height alone grows.
constexpr float kComboTopDown = 59;
constexpr float kComboBottomUp = 106;

int ownUnion() {
    return playerStore().user.unionId;
}

// Turns a request into a row record. The assignment through the base reference copies just the
// MemUnionListing part, so the id and relation are set by hand. The relation taken is the present
// one, not the toRelation being asked for.
MemUnionRelationItem asRow(const MemUnionRelationApplyItem& request) {
    MemUnionRelationItem row;
    static_cast<MemUnionListing&>(row) = request;
    row.unionid = request.unionid;
    row.relationType = request.relation;
    return row;
}

}  // namespace

// ---- A row

ChangeUnionRelationItem::ChangeUnionRelationItem()
    : UnionSummaryRow(
          "KarthaneUI/game_main_ui_union_dlg_info_pnl_relation_item.json",
          {{"lbl_leader_title", "lbl_leader"}, {"lbl_member_title", "lbl_member"}, {"lbl_rank_title", "lbl_rank"}}) {}

// Sets up what doesn't depend on the record. An entry's index in kEntries is also the relation
// number it sends: 0 friendly, 1 neutral, 2 hostile.
void ChangeUnionRelationItem::bind() {
    UnionSummaryRow::bind();
    combo_ = child("pnl_normal/pnl_combo");
    for (int relation = 0; relation < static_cast<int>(std::size(kEntries)); ++relation) {
        const std::string entry = kEntries[relation];
        setText(entry + "/lbl_relation", UnionUtil::getUnionRelationName(relation));
        setTextColor(entry + "/lbl_relation", UnionUtil::getUnionRelationColor(relation));
        setImage(entry + "/img_icon", UnionUtil::getUnionRelationIcon(relation));
        child(entry)->setTouchEnabled(true);
        // A choice shuts the drop-down at once, unlike hide(), which lets update() shrink it over
        // several frames.
        onTap(entry, [this, relation] {
            chooseRelationType(relation);
            opening_ = false;
            combo_->setContentSize({kComboWidth, 0});
            combo_->setEnabled(false);
        });
    }
    onTap("pnl_normal/img_select_back/lbl_show", [this] { toggleDropDown(); });
    // The three buttons share answer(): 0 withdraws the own request, 1 allows and 2 rejects the
    // other alliance's.
    onTap("pnl_apply/img_relation_back/lbl_cancel", [this] { answer(0); });
    onTap("pnl_deal_apply/btn_allow", [this] { answer(1); });
    onTap("pnl_deal_apply/btn_reject", [this] { answer(2); });
    scheduleUpdate();
}

// Resets whatever an earlier record may have left in this row: the request, the panels, the
// drop-down and its arrow. The request must be cleared before dealApplyItem(), which sets it only
// on a match; the last line reads an empty request as the Normal state.
void ChangeUnionRelationItem::prepareShow(const MemUnionRelationItem& record, ChangeUnionRelationDialog& editor) {
    record_ = record;
    editor_ = &editor;
    request_.reset();
    showSummary(record, record.unionid);
    setShown("pnl_normal", true);
    setShown("pnl_apply", false);
    setShown("pnl_deal_apply", false);
    opening_ = false;
    combo_->setEnabled(false);
    combo_->setContentSize({kComboWidth, 0});
    child<Button>("pnl_normal/img_select_back/lbl_show")->loadTextureNormal(kComboDown);
    setImage("pnl_normal/img_select_back/img_select_icon", UnionUtil::getUnionRelationIcon(record.relationType));
    setText("pnl_normal/img_select_back/lbl_selsect_relation", UnionUtil::getUnionRelationName(record.relationType));
    setTextColor("pnl_normal/img_select_back/lbl_selsect_relation",
                 UnionUtil::getUnionRelationColor(record.relationType));
    dealApplyItem();
    if (!request_) setState(ChangRelationItemState::Normal);
}

// Looks the alliance up in the dialog's two request lists. The own request wins when both sides
// have one, so such a row offers to withdraw rather than to decide.
void ChangeUnionRelationItem::dealApplyItem() {
    ChangeUnionRelationDialog* dialog = editor_.get();
    if (!dialog) return;
    if (const auto* mine = dialog->getMyApply(record_.id)) {
        // The request is copied, so the row can still answer after a reply has replaced or
        // shortened the dialog's lists.
        request_ = *mine;
        setState(ChangRelationItemState::Asked);
    } else if (const auto* theirs = dialog->getDealApply(record_.id)) {
        request_ = *theirs;
        setState(ChangRelationItemState::ToDecide);
    }
}

void ChangeUnionRelationItem::setState(ChangRelationItemState state) {
    state_ = state;
    setShown("pnl_normal", state == ChangRelationItemState::Normal);
    setShown("pnl_apply", state == ChangRelationItemState::Asked);
    setShown("pnl_deal_apply", state == ChangRelationItemState::ToDecide);
    if (state == ChangRelationItemState::Normal || !request_) {
        combo_->setEnabled(false);
        return;
    }
    // relation is what holds now and toRelation what is asked for; a request to go from neutral to
    // friendly carries 1 and 0.
    const int now = request_->relation;
    const int wanted = request_->toRelation;
    if (state == ChangRelationItemState::Asked) {
        setText("pnl_apply/img_relation_back/lbl_now", UnionUtil::getUnionRelationName(now));
        setTextColor("pnl_apply/img_relation_back/lbl_now", UnionUtil::getUnionRelationColor(now));
        setText("pnl_apply/img_relation_back/lbl_to", UnionUtil::getUnionRelationName(wanted));
        setTextColor("pnl_apply/img_relation_back/lbl_to", UnionUtil::getUnionRelationColor(wanted));
        setTextColor("pnl_apply/lbl_wait", UnionUtil::getUnionRelationColor(wanted));
        return;
    }
    setImage("pnl_deal_apply/img_relation_icon", UnionUtil::getUnionRelationIcon(now));
    setText("pnl_deal_apply/lbl_relation", UnionUtil::getUnionRelationName(now));
    setTextColor("pnl_deal_apply/lbl_relation", UnionUtil::getUnionRelationColor(now));
    setText("pnl_deal_apply/lbl_apply_des", tr("union_ui_relation_apply_des", UnionUtil::getUnionRelationName(wanted)));
    setTextColor("pnl_deal_apply/lbl_apply_des", UnionUtil::getUnionRelationColor(wanted));
}

// An enabled combo_ isn't enough, as it stays enabled while it shrinks. During that time this
// returns false, so another tap opens it again.
bool ChangeUnionRelationItem::isDropDownOpen() const {
    return combo_ && combo_->isEnabled() && opening_;
}

void ChangeUnionRelationItem::toggleDropDown() {
    auto* button = child<Button>("pnl_normal/img_select_back/lbl_show");
    if (isDropDownOpen()) {
        hide();
        button->loadTextureNormal(kComboDown);
        return;
    }
    ChangeUnionRelationDialog* dialog = editor_.get();
    if (dialog) {
        // The order matters. The refresh refills this row too, which closes its drop-down and
        // resets its arrow and z-order, so raising the row, changing the arrow and calling show()
        // have to come after it.
        dialog->refreshAllWithApply();
        dialog->refreshListItemsZorder(*this);
    }
    button->loadTextureNormal(kComboUp);
    show(convertToWorldSpace({0, 0}).y >= kDropDownwardFrom);
}

// Starts the opening from height 0 and leaves the growing to update(). combo_ must be enabled
// here, because update() skips a disabled one.
void ChangeUnionRelationItem::show(bool downward) {
    downward_ = downward;
    opening_ = true;
    combo_->setEnabled(true);
    combo_->setContentSize({kComboWidth, 0});
    combo_->setPositionY(downward ? kComboTopDown : kComboBottomUp);
}

void ChangeUnionRelationItem::hide() {
    opening_ = false;
}

void ChangeUnionRelationItem::update(float) {
    if (!combo_ || !combo_->isEnabled()) return;
    const float height = combo_->size().height;
    if (opening_) {
        if (height >= kComboHeight) return;
        const float next = std::min(height + kComboStep, kComboHeight);
        combo_->setContentSize({kComboWidth, next});
        if (downward_) combo_->setPositionY(kComboTopDown - next);
        return;
    }
    const float next = height - kComboStep;
    // The last step would overshoot, 6 - 50 = -44, so the height is set to 0 and combo_ disabled,
    // which ends the work in update().
    if (next < 0) {
        combo_->setContentSize({kComboWidth, 0});
        combo_->setEnabled(false);
        return;
    }
    combo_->setContentSize({kComboWidth, next});
    if (downward_) combo_->setPositionY(kComboTopDown - next);
}

void ChangeUnionRelationItem::chooseRelationType(int relation) {
    if (relation == record_.relationType) return;
    if (ChangeUnionRelationDialog* dialog = editor_.get()) dialog->addRelation(record_, relation);
}

// Passes on the relationId, which names the request and not the alliance. Without a request or a
// dialog the tap does nothing.
void ChangeUnionRelationItem::answer(int answer) {
    ChangeUnionRelationDialog* dialog = editor_.get();
    if (!dialog || !request_) return;
    const int id = request_->relationId;
    if (answer == 0) return dialog->withdraw(id);
    if (answer == 1) return dialog->allow(id);
    dialog->reject(id);
}

// ---- The editor

ChangeUnionRelationDialog::ChangeUnionRelationDialog()
    : BaseDialog(DialogType::ChangeUnionRelationDialog, "KarthaneUI/game_main_ui_union_dlg_info_pnl_relation_dlg.json",
                 DialogMotion::slide(DialogSlideDirection::Right), {.needsMask = false}) {}

void ChangeUnionRelationDialog::bind() {
    dressPage(*this, Ground::Dark, "");
    list_ = child<DynamicVListView>("pnl_list_pos/list_relation");
    search_ = child<EditText>("img_input_back/pnl_input_size");
    search_->setDefaultText(tr("union_ui_input_default_relation"));
    search_->setMaxLength(kSearchLength);
    onTap("btn_apply", [this] { switchToPanel(Tab::Requests); });
    onTap("btn_neutral", [this] { switchToPanel(Tab::Search); });
    onTap("btn_search", [this] { switchToPanel(Tab::Search); });
    onTap("btn_friendly", [this] { switchToPanel(Tab::Friendly); });
    onTap("btn_hostile", [this] { switchToPanel(Tab::Hostile); });
    // The field is emptied by hand because switchToPanel() leaves it alone for the Search tab, and
    // the search that follows reads it.
    onTap("img_input_back/btn_clear", [this] {
        search_->setText("");
        switchToPanel(Tab::Search);
    });
    // A touch anywhere on the list closes an open drop-down.
    list_->setTouchListener([this](Widget*, TouchEvent event) {
        if (event == TouchEvent::Began) hideAllCombo();
    });
    refreshNumber(0);
}

void ChangeUnionRelationDialog::prepareShow() {
    switchToPanel(Tab::Requests);
}

// The current tab gets no early return, so tapping it runs the same steps again. tab_ has to be
// set before refreshTitle() and before a request goes out, because both the title and the reply
// handlers read it.
void ChangeUnionRelationDialog::switchToPanel(Tab tab) {
    list_->setEmptyPanelEnabled(false);
    tab_ = tab;
    if (tab != Tab::Search) search_->setText("");
    refreshTitle();
    switch (tab) {
        case Tab::Requests: return askRequests();
        case Tab::Search: return searchPage(search_->getStringValue(), 0);
        case Tab::Friendly:
        case Tab::Hostile: {
            clearRows();
            // Tabs and relations are numbered differently: Friendly is tab 2 but relation 0,
            // Hostile is tab 3 but relation 2.
            const int relation = tab == Tab::Friendly ? 0 : 2;
            request(GetUnionRelationRequest{.relationType = relation}, [this](const GetUnionRelationRespons& reply) {
                for (const MemUnionRelationItem& row : reply.relationList) appendRow(row);
                afterReply();
            });
            return;
        }
    }
}

// Replaces both request lists whichever tab is open, as rows on other tabs also take their state
// from them. The player may have left the Requests tab before the reply arrives, so the rows are
// rebuilt only if it is still shown.
void ChangeUnionRelationDialog::askRequests() {
    request(GetUnionRelationQueueListRequest{}, [this](const GetUnionRelationQueueListRespons& reply) {
        waitingRequests_ = reply.relationQueueList;
        ownRequests_ = reply.relationApplyList;
        list_->refreshItems();
        if (tab_ == Tab::Requests) {
            clearRows();
            for (const auto* requests : {&waitingRequests_, &ownRequests_}) {
                for (const MemUnionRelationApplyItem& each : *requests) appendRow(asRow(each));
            }
        }
        // The badge counts both sides: 2 requests to decide and 1 own give 3.
        refreshNumber(static_cast<int>(waitingRequests_.size() + ownRequests_.size()));
        refreshInfoPanel();
        afterReply();
    });
}

// Page 0 starts a new search: it drops the rows and stores the keyword. Later pages add to the
// rows and are asked for by fillRow() with the stored keyword, so typing in the field meanwhile
// doesn't mix two searches. When pages_ refuses the page, nothing is sent or cleared.
void ChangeUnionRelationDialog::searchPage(const std::string& keyword, int page) {
    if (!pages_.ask(page)) return;
    if (page == 0) {
        clearRows();
        keyword_ = keyword;
    }
    request(SearchUnionRequest{.page = page, .keyword = keyword},
            [this](const SearchUnionRespons& reply) {
                pages_.received(reply.page, reply.pageCount);
                for (const MemSearchUnionListItem& found : reply.unionList) {
                    MemUnionRelationItem row;
                    row.refresh(found);
                    appendRow(row);
                }
                afterReply();
            },
            {.onFailure = [this] { pages_.failed(); }});
}

// Asks for a new relation toward the record's alliance. A second request then fetches the request
// lists again, since the change may now be waiting there; the rows are repainted at once and again
// when those lists arrive.
void ChangeUnionRelationDialog::addRelation(const MemUnionRelationItem& record, int relation) {
    request(AddUnionRelationRequest{.relationType = relation, .targetId = record.id, .name = record.name},
            [this](const AddUnionRelationRespons& reply) {
                request(GetUnionRelationQueueListRequest{}, [this](const GetUnionRelationQueueListRespons& lists) {
                    waitingRequests_ = lists.relationQueueList;
                    ownRequests_ = lists.relationApplyList;
                    refreshAllWithApply();
                    refreshNumber(static_cast<int>(waitingRequests_.size() + ownRequests_.size()));
                    refreshInfoPanel();
                });
                // When no consent is needed the relation holds already, so the rows are corrected.
                // On the Friendly tab a change from 0 to 2 removes the row; on the Search tab the
                // row stays and shows 2.
                if (!reply.needTargetUnionAllow) {
                    const int target = reply.targetUnionId;
                    if (tab_ == Tab::Friendly && reply.toRelation != 0) {
                        removeFirstOf(target);
                    } else {
                        for (MemUnionRelationItem& row : rows_) {
                            if (row.unionid == target) row.relationType = reply.toRelation;
                        }
                    }
                }
                refreshAllWithApply();
                afterReply();
            });
}

void ChangeUnionRelationDialog::allow(int relationId) {
    request(AllowUnionRelationRequest{.relationId = relationId}, [this](const AllowUnionRelationRespons& reply) {
        const auto found = std::find_if(waitingRequests_.begin(), waitingRequests_.end(),
                                        [&](const auto& each) { return each.relationId == reply.relationId; });
        // Both values are read before the erase, which invalidates found. The fallback for wanted
        // is -1 because 0 is a real relation, friendly, and the test below must tell the two
        // apart.
        const int unionId = found == waitingRequests_.end() ? 0 : found->unionid;
        const int wanted = found == waitingRequests_.end() ? -1 : found->toRelation;
        if (found != waitingRequests_.end()) waitingRequests_.erase(found);
        if (tab_ == Tab::Search) {
            if (wanted >= 0) {
                for (MemUnionRelationItem& row : rows_) {
                    if (row.unionid == unionId) row.relationType = wanted;
                }
            }
        } else {
            removeFirstOf(unionId);
        }
        refreshAllWithApply();
        refreshNumber(static_cast<int>(waitingRequests_.size() + ownRequests_.size()));
        refreshInfoPanel();
        afterReply();
    });
}

void ChangeUnionRelationDialog::reject(int relationId) {
    request(RejectUnionRelationRequest{.relationId = relationId},
            [this](const RejectUnionRelationRespons& reply) { settled(waitingRequests_, reply.relationId, true); });
}

void ChangeUnionRelationDialog::withdraw(int relationId) {
    request(CancelUnionRelationQueueRequest{.relationId = relationId},
            [this](const CancelUnionRelationQueueRespons& reply) { settled(ownRequests_, reply.relationId, true); });
}

// Shared ending of reject() and withdraw(); list is one of the dialog's two request vectors and is
// changed in place. The row goes only on the Requests tab, where it stands for the request.
// Elsewhere the alliance stays and the refresh works out its state anew.
void ChangeUnionRelationDialog::settled(std::vector<MemUnionRelationApplyItem>& list, int relationId, bool removeRow) {
    const auto found =
        std::find_if(list.begin(), list.end(), [&](const auto& each) { return each.relationId == relationId; });
    const int unionId = found == list.end() ? 0 : found->unionid;
    if (found != list.end()) list.erase(found);
    if (removeRow && tab_ == Tab::Requests) removeFirstOf(unionId);
    refreshAllWithApply();
    refreshNumber(static_cast<int>(waitingRequests_.size() + ownRequests_.size()));
    refreshInfoPanel();
    afterReply();
}

// Takes out one row and no more, because an alliance with a request on both sides has two on the
// Requests tab. The list drops its last item whichever record went, since items are filled by
// index: after erasing record 0 of 3, items 0 and 1 must show the former records 1 and 2. The
// caller therefore has to refresh afterwards.
void ChangeUnionRelationDialog::removeFirstOf(int unionId) {
    const auto found =
        std::find_if(rows_.begin(), rows_.end(), [unionId](const auto& row) { return row.unionid == unionId; });
    if (found == rows_.end()) return;
    rows_.erase(found);
    list_->removeLastItem();
}

// Empties records and list together and hands the list its fill callback, so this comes before the
// first appendRow() of a tab.
void ChangeUnionRelationDialog::clearRows() {
    rows_.clear();
    list_->setRows<ChangeUnionRelationItem>(0,
                                            [this](ChangeUnionRelationItem& row, int index) { fillRow(row, index); });
    list_->removeFooterView();
}

// Leaves out the player's own alliance. The record goes in before the item, as the fill callback
// looks its index up in rows_.
void ChangeUnionRelationDialog::appendRow(const MemUnionRelationItem& row) {
    if (row.unionid == ownUnion()) return;
    rows_.push_back(row);
    list_->pushBackItem();
}

void ChangeUnionRelationDialog::afterReply() {
    list_->refreshItems();
    if (!rows_.empty()) return list_->setEmptyPanelEnabled(false);
    // The search has no text of its own and keeps the one of the tab shown before.
    if (tab_ == Tab::Requests) emptyKey_ = "union_ui_change_relation_empty_apply";
    if (tab_ == Tab::Friendly) emptyKey_ = "union_ui_change_relation_empty_friend";
    if (tab_ == Tab::Hostile) emptyKey_ = "union_ui_change_relation_empty_hostile";
    emptyText(*list_, tr(emptyKey_));
}

// Fills one item for the list; an index outside rows_ is left alone. Setting zOrder_ undoes an
// earlier raise, so a row lifted for its drop-down sinks back.
void ChangeUnionRelationDialog::fillRow(ChangeUnionRelationItem& row, int index) {
    const int count = static_cast<int>(rows_.size());
    if (index < 0 || index >= count) return;
    row.prepareShow(rows_[static_cast<std::size_t>(index)], *this);
    row.setZOrder(zOrder_);
    // Filling a row near the end of the search results also asks for the next page. The other tabs
    // get their rows in one reply.
    if (tab_ == Tab::Search && pages_.dueAt(index, count, kRowsBeforeEnd)) searchPage(keyword_, pages_.next());
}

void ChangeUnionRelationDialog::refreshAllWithApply() {
    for (int index = 0; index < list_->getItemCount(); ++index) list_->forceRefreshItem(index);
}

// Raises a row so that its drop-down covers its neighbours. From 0, zOrder_ becomes 1 and the row
// gets 2; rows filled after that get 1 and stay below.
void ChangeUnionRelationDialog::refreshListItemsZorder(Widget& row) {
    row.setZOrder(++zOrder_ + 1);
}

const MemUnionRelationApplyItem* ChangeUnionRelationDialog::getMyApply(int unionId) const {
    return requestAbout(ownRequests_, unionId);
}

const MemUnionRelationApplyItem* ChangeUnionRelationDialog::getDealApply(int unionId) const {
    return requestAbout(waitingRequests_, unionId);
}

void ChangeUnionRelationDialog::refreshNumber(int count) {
    setShown("img_deal_number_back", count > 0);
    if (count > 0) setText("img_deal_number_back/lbl_deal_number", badgeText(count));
}

// The position in kTabs is compared with tab_ as a number, so that array has to keep the order of
// the enum. A button that isn't found is skipped.
void ChangeUnionRelationDialog::refreshTitle() {
    for (int tab = 0; tab < static_cast<int>(std::size(kTabs)); ++tab) {
        if (auto* button = find<Button>(kTabs[tab]))
            button->loadTextureNormal(tab == static_cast<int>(tab_) ? kTabOn : kTabOff);
    }
}

void ChangeUnionRelationDialog::refreshInfoPanel() {
    trigger<LogicTriggerEvent::UnionHallOutdated>();
}
