/*
 * Runs the friends dialog and the black-list dialog, which ask for the same relations and keep
 * different types of them. Each dialog holds its relations in a vector whose order matches the
 * list's rows, so an index into the vector is also a row number. Changes are made when the
 * server's reply arrives: the entry leaves the vector first and its row second. The friends dialog
 * uses one list for both friends and search results, and searchMode_ tells which of the two
 * vectors the rows stand for.
 */
#include "features/mail/FriendDialog.h"

#include <algorithm>
#include <array>

#include "engine/widgets/Label.h"
#include "features/mail/WriteMailDialog.h"
#include "protocol/Friend.h"
#include "routes/Chat.h"
#include "routes/Player.h"
#include "routes/Toast.h"
#include "ui/ResourceUtil.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Chat.h"
#include "ui/widgets/GeneralTitleBar.h"
#include "ui/widgets/input/EditText.h"
#include "ui/widgets/lists/DynamicAnimateVListView.h"
#include "ui/widgets/lists/EmptyListViewPanel.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"

using namespace engine;
using namespace VTProtocol;

namespace {

// kFriend and kBlackListed are compared with a relation's type, whereas kStranger is compared with
// its relationId.
constexpr int kFriend = 0;
constexpr int kBlackListed = 1;
constexpr int kStranger = -1;
constexpr int kShortestSearch = 3;
constexpr int kLongestSearch = 20;
constexpr float kSearchFontSize = 24;
constexpr float kTitleBarY = 962;
constexpr std::array<std::pair<const char*, const char*>, 3> kLabels{
    {{"lbl_user_title", "lbl_user"}, {"lbl_nobility_title", "lbl_nobility"}, {"lbl_union_title", "lbl_union"}}};
constexpr auto kNothing = "--";
// The black list writes this where the friends' rows write kNothing.
constexpr auto kNoAlliance = "NUL";

/// Fills a list with `count` rows of `Row`, each from `relations`.
template <class Row>
void showRelations(RecyclingListView& list, const std::vector<MemFriendInfo>& relations, auto bindRow) {
    // The list keeps a reference to the vector, not a copy, so callers must pass one that outlives
    // the rows; the dialogs pass their own members. The range check covers a row that is bound
    // after the vector has shrunk.
    list.setRows<Row>(relations.size(), [&relations, bindRow](Row& row, int index) {
        if (index < 0 || index >= static_cast<int>(relations.size())) return;
        bindRow(row, relations[static_cast<std::size_t>(index)]);
    });
}

// Makes a list as large as the named panel and adds it there as a child. The panel must exist in
// the layout, because it is used without a test.
RecyclingListView* addList(GameWidget& dialog, const char* panel) {
    Widget* place = dialog.child(panel);
    auto* list = GameWidget::require<DynamicAnimateVListView>(DynamicAnimateVListView::kImmediate);
    list->setContentSize(place->size());
    place->addChild(list);
    return list;
}

}  // namespace

// ---- Rules

std::string friends::allianceText(const MemFriendInfo& relation) {
    // The name alone decides: tag "ABC" and name "Wolves" give "[ABC] Wolves", while an empty name
    // gives "--" whatever the tag.
    return relation.unionName.empty() ? kNothing : "[" + relation.unionTag + "] " + relation.unionName;
}

std::string friends::nobilityText(const MemFriendInfo& relation) {
    return relation.nobility.empty() ? kNothing : relation.nobility;
}

// Keeps the candidates of type 0 whose relationId is -1, in the order they came. One with
// relationId 7 is already related to the player and drops out, as does a black-listed one.
std::vector<MemFriendInfo> friends::strangers(const std::vector<MemFriendInfo>& candidates) {
    std::vector<MemFriendInfo> found;
    std::copy_if(candidates.begin(), candidates.end(), std::back_inserter(found), [](const MemFriendInfo& candidate) {
        return candidate.type == kFriend && candidate.relationId == kStranger;
    });
    return found;
}

// Counts characters, not bytes: two Chinese characters take six bytes in UTF-8 and are still too
// short.
bool friends::isLongEnough(const std::string& word) {
    return StringUtil::countUTF8(word) >= kShortestSearch;
}

// ---- Rows

void FriendRow::bind() {
    // Places the value by the measured width of its title, so a longer title pushes it further
    // right. A title at x 100 with a text 60 wide and a gap of 5 puts the value at 165.
    for (const auto& [title, value] : kLabels) {
        const auto* label = child<Label>(title);
        child(value)->setPositionX(label->position().x + label->textSize().width + gap_);
    }
    child("pnl_avator");
    setTouchEnabled(true);
    setTapListener([this] { routes::showPlayerCard(relation_.tname); });
}

// Rows can be bound again to another relation, so the tap handlers set in bind read relation_ and
// owner_ at the moment of the tap. Both must therefore be replaced here along with the texts.
void FriendRow::show(const MemFriendInfo& relation, FriendDialog& owner) {
    relation_ = relation;
    owner_ = &owner;
    ResourceUtil::setUserFacePanel(child("pnl_avator"), relation.face);
    setText("lbl_user", relation.tname);
    setText("lbl_nobility", friends::nobilityText(relation));
    setText("lbl_union", friends::allianceText(relation));
}

// The base bind comes first, as it places the labels and sets the tap for the player's card.
// Deleting goes through the dialog, which owns the vector and the list; when the owner is gone,
// the tap does nothing.
void FriendItem::bind() {
    FriendRow::bind();
    onTap("btn_mail", [this] { routes::writeMail(relation().tname); });
    onTap("btn_del", [this] {
        if (FriendDialog* dialog = owner_.get()) dialog->removeFriend(relation().relationId);
    });
}

// In this row btn_mail adds the player as a friend, whereas in FriendItem the button of the same
// name writes a mail.
void SearchItem::bind() {
    FriendRow::bind();
    onTap("btn_mail", [this] {
        if (FriendDialog* dialog = owner_.get()) dialog->addFriend(relation().tname);
    });
}

// ---- Friends

FriendDialog::FriendDialog()
    : SlideDialog(DialogType::FriendDialog, "KarthaneUI/game_main_ui_friend_dlg.json", {.needsMask = false}) {}

void FriendDialog::bind() {
    setSlideDirection(DialogSlideDirection::Bottom);
    auto* title = child<GeneralTitleBar>("pnl_title");
    title->setText(tr("friend_txt_title"));
    title->setPositionY(kTitleBarY);
    title->getButtonBack()->setTapListener([this] { hideDialog(); });
    input_ = child<EditText>("img_input_back/pnl_name_size/edit");
    input_->setAttr(HorizontalAlignment::Left, VerticalAlignment::Center, false, kLongestSearch,
                    EditTextFilterType::None, EditTextIMEOption::Done);
    input_->setDefaultText(tr("friend_txt_search_conditon"));
    input_->setFontSize(kSearchFontSize);
    onTap("btn_add", [this] { search(); });
    onTap("img_input_back/btn_clear", [this] { backToFriends(); });
    // prepareShow uses list_ without a test, so the list has to be made here.
    list_ = addList(*this, "pnl_llist_back");
    if (EmptyListViewPanel* empty = list_->getEmptyPanel()) empty->setStyle(EmptyListViewPanelStyle::Light);
}

void FriendDialog::prepareShow() {
    getList();
}

void FriendDialog::getList() {
    // The panel for an empty list stays off until the reply, or it would claim that there are no
    // friends while they are still being fetched.
    list_->setEmptyPanelEnabled(false);
    request(Friend::GetUserRelationRequest{}, [this](const Friend::GetUserRelationRespons& reply) {
        friends_.clear();
        std::copy_if(reply.realtionList.begin(), reply.realtionList.end(), std::back_inserter(friends_),
                     [](const MemFriendInfo& relation) { return relation.type == kFriend; });
        // If a search has begun in the meantime, the rows belong to results_. The friends are then
        // stored and shown when the search is left.
        if (!searchMode_) showFriends();
    });
}

void FriendDialog::showFriends() {
    showRelations<FriendItem>(*list_, friends_,
                              [this](FriendItem& row, const MemFriendInfo& relation) { row.show(relation, *this); });
    if (EmptyListViewPanel* empty = list_->getEmptyPanel()) {
        empty->setTitleContent(tr("friend_empty_txt_title"), tr("friend_empty_txt_content"));
    }
    list_->setEmptyPanelEnabled(true);
}

void FriendDialog::showResults() {
    showRelations<SearchItem>(*list_, results_,
                              [this](SearchItem& row, const MemFriendInfo& relation) { row.show(relation, *this); });
    if (EmptyListViewPanel* empty = list_->getEmptyPanel()) {
        empty->setContentOnly(tr("friend_search_empty_txt_content"));
    }
    list_->setEmptyPanelEnabled(true);
}

// Returns true when the word was refused, which tells the caller to stop.
bool FriendDialog::refuseShortWord(const std::string& word) {
    if (friends::isLongEnough(word)) return false;
    showToast(ToastType::Fail, tr("friend_add_less_than_three"));
    input_->setText("");
    return true;
}

void FriendDialog::search() {
    const std::string word = input_->getStringValue();
    constexpr int kNoSearchBelow = 2;
    if (StringUtil::countUTF8(word) < kNoSearchBelow) {
        refuseShortWord(word);
        return;
    }
    // Pressing the button again with the same word keeps the results on screen and sends no second
    // request.
    if (word == lastSearch_) return;
    lastSearch_ = word;
    results_.clear();
    // Set before the request, because the reply is dropped unless the dialog is still searching.
    // The old rows go at once, and the empty panel stays off until there is an answer.
    searchMode_ = true;
    list_->removeAllItems();
    list_->setEmptyPanelEnabled(false);
    searchName(word);
}

void FriendDialog::searchName(const std::string& text) {
    if (refuseShortWord(text)) return;
    request(Friend::SearchUserRequest{.searchName = text}, [this](const Friend::SearchUserRespons& reply) {
        // The player may have gone back to the friends while the request was under way, and the
        // results must not replace them.
        if (!searchMode_) return;
        results_ = friends::strangers(reply.candidateList);
        showResults();
    });
}

// Rebuilds the rows from friends_ without asking the server, so friends added during the search
// appear now. Forgetting lastSearch_ lets the same word be searched again.
void FriendDialog::backToFriends() {
    lastSearch_.clear();
    input_->setText("");
    searchMode_ = false;
    results_.clear();
    showFriends();
}

void FriendDialog::addFriend(const std::string& name) {
    if (name.empty()) return showToast(ToastType::Fail, tr("common_txt_error_key_word_empty"));
    request(Friend::AddUserRelationRequest{.tName = name, .friendType = FriendListType::Friends},
            [this](const Friend::AddUserRelationRespons& reply) {
                friends_.push_back(reply.friendInfo);
                if (reply.friendInfo.type != kFriend) return;
                showToast(ToastType::Success, tr("friend_add_success"));
                // Results are matched by name, since strangers keeps only candidates whose
                // relationId is -1 and that number cannot tell them apart.
                const auto found = std::find_if(results_.begin(), results_.end(), [&](const MemFriendInfo& result) {
                    return result.tname == reply.friendInfo.tname;
                });
                if (found == results_.end()) return;
                // Worked out before the erase, which makes the iterator invalid. When the second
                // of three results is befriended, row is 1 and that row leaves the list.
                const auto row = static_cast<int>(found - results_.begin());
                results_.erase(found);
                if (searchMode_) list_->removeItemAt(row);
            });
}

// Nothing is removed until the server confirms, and the reply's relationId, not the argument,
// picks the entry. During a search the rows show results_, so the vector alone changes. An id that
// is not found leaves both as they are.
void FriendDialog::removeFriend(int relationId) {
    request(Friend::RemoveRelationRequest{.relationId = relationId},
            [this](const Friend::RemoveRelationRespons& reply) {
                const auto found = std::find_if(friends_.begin(), friends_.end(), [&](const MemFriendInfo& relation) {
                    return relation.relationId == reply.relationId;
                });
                if (found == friends_.end()) return;
                const auto row = static_cast<int>(found - friends_.begin());
                friends_.erase(found);
                if (!searchMode_) list_->removeItemAt(row);
            });
}

// ---- The black list

void BlackListItem::bind() {
    child("img_back/lbl_name");
    child("img_back/lbl_union");
    onTap("img_back/btn_delete", [this] {
        // Empty until prepareShow has run, and calling an empty std::function would throw.
        if (release_) release_(relation_.relationId);
    });
}

// Keeps its own copy of the relation, so the button can pass on the relationId without looking
// into the dialog's vector.
void BlackListItem::prepareShow(const MemFriendInfo& relation, std::function<void(int)> release) {
    relation_ = relation;
    release_ = std::move(release);
    setText("img_back/lbl_name", relation.tname);
    setText("img_back/lbl_union", relation.unionName.empty() ? kNoAlliance : relation.unionName);
}

BlackListDialog::BlackListDialog()
    : SlideDialog(DialogType::BlackListDialog, "KarthaneUI/game_main_ui_chat_dlg_blacklist_dlg.json") {}

void BlackListDialog::bind() {
    setSlideDirection(DialogSlideDirection::Bottom);
    closeOn("img_title_bg/btn_close");
    list_ = addList(*this, "pnl_back");
    list_->setEmptyPanelEnabled(false);
}

// Asks afresh each time the dialog is prepared and replaces what it held. The empty panel gets its
// style and text before it is switched on, and it is switched on only now that the answer is
// known.
void BlackListDialog::prepareShow() {
    request(Friend::GetUserRelationRequest{}, [this](const Friend::GetUserRelationRespons& reply) {
        blackListed_.clear();
        std::copy_if(reply.realtionList.begin(), reply.realtionList.end(), std::back_inserter(blackListed_),
                     [](const MemFriendInfo& relation) { return relation.type == kBlackListed; });
        if (EmptyListViewPanel* empty = list_->getEmptyPanel()) {
            empty->setStyle(EmptyListViewPanelStyle::Dark);
            empty->setContentOnly(tr("chat_ui_black_list_empty_content"));
        }
        list_->setEmptyPanelEnabled(true);
        showRows();
    });
}

// Each row receives a callback with the dialog's deleteItem behind it, so the row itself needs no
// pointer to the dialog.
void BlackListDialog::showRows() {
    showRelations<BlackListItem>(*list_, blackListed_, [this](BlackListItem& row, const MemFriendInfo& relation) {
        row.prepareShow(relation, [this](int relationId) { deleteItem(relationId); });
    });
}

// The entry is looked up when the reply arrives, not when the button is tapped, because other
// removals may have shifted the rows in between.
void BlackListDialog::deleteItem(int relationId) {
    request(
        Friend::RemoveRelationRequest{.relationId = relationId}, [this](const Friend::RemoveRelationRespons& reply) {
            const auto found =
                std::find_if(blackListed_.begin(), blackListed_.end(),
                             [&](const MemFriendInfo& relation) { return relation.relationId == reply.relationId; });
            if (found == blackListed_.end()) return;
            const auto row = static_cast<int>(found - blackListed_.begin());
            blackListed_.erase(found);
            list_->removeItemAt(row);
        });
}
