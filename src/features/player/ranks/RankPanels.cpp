/*
 * Fills the leaderboard panels: a request names a ranking key and a page, the reply's records join
 * the held ones at either end, and the list gets an item for each record. RankPanel runs that path
 * and leaves the records and the building of rows to RankRowsPanel through virtual calls, while
 * TabbedRankPanel and SearchRankPanel add the choice of ranking, the times and the search. The
 * load rows follow pages_, so pages_ and the rows have to change together. bind must run before a
 * request, because it creates the list that replies fill.
 */
#include "features/player/ranks/RankPanels.h"

#include <fmt/format.h>

#include "data/stores/PlayerStore.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/Label.h"
#include "routes/Toast.h"
#include "ui/widgets/LayoutUtil.h"
#include "ui/widgets/input/EditText.h"
#include "ui/widgets/lists/DynamicVListView.h"
#include "ui/widgets/lists/EmptyListViewPanel.h"
#include "util/LocalizationManager.h"
#include "util/Saturate.h"
#include "util/ServerClock.h"
#include "util/TimeUtil.h"

using namespace engine;
using namespace VTProtocol::Rank;

namespace {

constexpr auto kLoadMore = "KarthaneUI/game_main_ui_rank_dialog_loadmore_item.json";
constexpr auto kTabOn = "KarthaneUI/common_ui/common_ui_tab_secondary_three_on.png";
constexpr auto kTabOff = "KarthaneUI/common_ui/common_ui_tab_secondary_three.png";
constexpr auto kIntroduction = "img_introduction/lbl_introduction";
constexpr auto kMyRank = "img_introduction/lbl_my_rank";
constexpr auto kMyTitle = "img_introduction/lbl_my_title";
constexpr auto kRefreshTime = "lbl_refresh_time";
/// A new panel shows no ranking yet, so that its first choice loads.
constexpr int kNoRanking = 3;
/// Wider than this, the time goes onto a line of its own below its caption.
constexpr float kOneLine = 350;
constexpr float kMyRankGap = 10;
constexpr int kLongestSearch = 15;
constexpr float kSearchFontSize = 24;

// Picks the list of a page that belongs to a record type. Only the four specialisations below have
// a body, so a further record type needs its own, ahead of insertRows, which uses it. The
// reference points into the page and lasts no longer than the page does.
template <class Record>
const std::vector<Record>& rowsOf(const RankPage& page);
template <>
const std::vector<MemRankUserItem>& rowsOf(const RankPage& page) {
    return page.userList;
}
template <>
const std::vector<MemRankUnionItem>& rowsOf(const RankPage& page) {
    return page.unionList;
}
template <>
const std::vector<MemRankHeroItem>& rowsOf(const RankPage& page) {
    return page.heroList;
}
template <>
const std::vector<MemRankCityItem>& rowsOf(const RankPage& page) {
    return page.cityList;
}

}  // namespace

// ---- Every panel

void RankPanel::bind() {
    Widget* place = child("pnl_list_pos");
    list_ = require<DynamicVListView>();
    list_->setContentSize(place->size());
    place->addChild(list_);
    if (EmptyListViewPanel* empty = list_->getEmptyPanel()) empty->setStyle(EmptyListViewPanelStyle::Light);
    // Off until a reply comes, since a list that still waits for its page must not claim that the
    // board is empty.
    list_->setEmptyPanelEnabled(false);
    auto* footer = require<GameWidget>(kLoadMore);
    footer->setText("btn_load", tr("rank_loadmore_next"));
    // Goes through the virtual askNext, because during a search the next page is one of results
    // and not of the ranking.
    footer->onTap("btn_load", [this] { askNext(); });
    // Kept in a Ref, as refreshHeadFoot takes the row out of the list and puts it back while pages
    // come; the panel's own reference keeps it alive in between.
    footer_ = footer;
    auto* header = require<GameWidget>(kLoadMore);
    header->setText("btn_load", tr("rank_loadmore_previous"));
    header->onTap("btn_load", [this] {
        if (const auto page = pages_.previousPage()) getPage(*page);
    });
    header_ = header;
    bindRows();
    refreshHeadFoot();
}

void RankPanel::onExit() {
    if (list_) {
        list_->removeHeaderView();
        list_->removeFooterView();
    }
    GameWidget::onExit();
}

int RankPanel::rowCount() const {
    return heldRows();
}

void RankPanel::getPage(int page) {
    list_->setEmptyPanelEnabled(false);
    // The key is read when the request goes out and may no longer be the one on show when the
    // reply comes, which is why applyPage compares them.
    request(GetRankPageRequest{.rankType = currentKey(), .page = page},
            [this](const GetRankPageRespons& reply) { applyPage(reply); });
}

void RankPanel::applyPage(const GetRankPageRespons& reply) {
    allowEmptyNotice();
    // A reply for "user" that arrives when "RankSoldier" is already on show is dropped here, so
    // its rows don't mix with the other ranking's.
    if (!checksPageKind() || reply.rankType == currentKey()) {
        onPageShown(reply);
        // take notes the page and tells by its result which end the rows join. It has to run
        // before refreshHeadFoot, which reads the noted pages.
        takeRows(reply, pages_.take(reply.page, reply.totalPage));
        refreshHeadFoot();
    }
    searching_ = false;
}

void RankPanel::askNext() {
    if (const auto page = pages_.nextPage()) getPage(*page);
}

// Brings both load rows in line with pages_. Call it after the held pages change, or the list
// offers a page that is not there or hides one that is.
void RankPanel::refreshHeadFoot() {
    if (pages_.hasFooter()) {
        list_->setFooterView(footer_.get());
    } else {
        list_->removeFooterView();
    }
    if (pages_.hasHeader()) {
        list_->setHeaderView(header_.get());
    } else {
        list_->removeHeaderView();
    }
}

void RankPanel::allowEmptyNotice() {
    if (EmptyListViewPanel* empty = list_->getEmptyPanel()) empty->setContentOnly(tr("rank_empty_txt_content"));
    list_->setEmptyPanelEnabled(true);
}

void RankPanel::takeRows(const RankPage& page, bool atBack) {
    insertRows(page, atBack);
}

// Empties records and items together, as item i shows record i. pages_ is left alone, so callers
// reset it themselves.
void RankPanel::dropRows() {
    clearRows();
    list_->removeAllItems();
}

template <class Record, class Row>
void RankRowsPanel<Record, Row>::bindRows() {
    this->list_->template setRows<Row>(0, [this](Row& row, int index) {
        if (index >= 0 && index < static_cast<int>(rows_.size()))
            row.prepareShow(rows_[static_cast<std::size_t>(index)], this->ranking_);
    });
}

template <class Record, class Row>
void RankRowsPanel<Record, Row>::insertRows(const RankPage& page, bool atBack) {
    const std::vector<Record>& arrived = rowsOf<Record>(page);
    if (atBack) {
        for (const Record& record : arrived) {
            // The record goes in before its item, so that an item built at once finds it.
            rows_.push_back(record);
            this->list_->pushBackItem();
        }
        return;
    }
    // Inserting at i and not at 0 keeps the page's own order: A and B arriving before C, D give A,
    // C, D and then A, B, C, D.
    for (std::size_t i = 0; i < arrived.size(); ++i) {
        rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(i), arrived[i]);
        this->list_->insertItemAt(static_cast<int>(i));
    }
}

// ---- Lords and alliances

template <class Record, class Row>
TabbedRankPanel<Record, Row>::TabbedRankPanel(const ranks::TabbedRankings& rankings, std::array<int, 3> myRanks)
    : RankRowsPanel<Record, Row>(rankings.layout), rankings_(rankings), myRanks_(myRanks) {
    this->ranking_ = kNoRanking;
}

template <class Record, class Row>
void TabbedRankPanel<Record, Row>::bind() {
    RankPanel::bind();
    for (int i = 0; i < 3; ++i)
        this->onTap(rankings_.buttons[static_cast<std::size_t>(i)], [this, i] { switchToTab(i); });
    for (const char* path : {kIntroduction, kMyRank, kMyTitle}) this->template child<Label>(path);
    this->setText(kMyTitle, tr("rank_union_btn_myrank") + ":");
    // Each run works the countdown out anew from the stored reset time, so no error adds up. The
    // refresh time is passed as 0 because the kill ranking's branch does not read it.
    this->schedule("rank_time", 1, [this](float) {
        if (this->ranking_ == rankings_.killIndex) refreshShowTime(0, nextResetTime_);
    });
}

template <class Record, class Row>
void TabbedRankPanel<Record, Row>::switchToTab(int index) {
    if (index < 0 || index > 2) return;
    // A tap on the open tab sends nothing and only sets the button pictures again. On a change,
    // ranking_ is set first because getPage takes its key from it, and rows and pages are emptied
    // at once, so that the old ranking's load rows go too.
    if (index != this->ranking_) {
        this->ranking_ = index;
        this->dropRows();
        this->pages_.clear();
        this->refreshHeadFoot();
        this->getPage(0);
    }
    for (int i = 0; i < 3; ++i) {
        if (auto* button = this->template find<Button>(rankings_.buttons[static_cast<std::size_t>(i)]))
            button->loadTextureNormal(i == index ? kTabOn : kTabOff);
    }
}

template <class Record, class Row>
std::string TabbedRankPanel<Record, Row>::currentKey() const {
    const int index = this->ranking_;
    return index >= 0 && index < 3 ? rankings_.keys[static_cast<std::size_t>(index)] : rankings_.fallbackKey;
}

template <class Record, class Row>
int TabbedRankPanel<Record, Row>::myRank() const {
    const int index = this->ranking_;
    return index >= 0 && index < 3 ? myRanks_[static_cast<std::size_t>(index)] : 0;
}

template <class Record, class Row>
void TabbedRankPanel<Record, Row>::onPageShown(const GetRankPageRespons& reply) {
    refreshMyRank(reply.myRank);
    nextResetTime_ = reply.nextResetTime;
    refreshShowTime(reply.refreshTime, reply.nextResetTime);
}

template <class Record, class Row>
void TabbedRankPanel<Record, Row>::refreshMyRank(int rank) {
    const int index = this->ranking_;
    if (index < 0 || index > 2) return;
    int& stored = myRanks_[static_cast<std::size_t>(index)];
    stored = ranks::keptRank(stored, rank);
    // A place below 1 counts as unranked: 0 shows the text for no rank, 1 shows the number.
    this->setText(kMyRank, stored < 1 ? tr("union_joinunion_item_rank_no") : std::to_string(stored));
    auto* title = this->template find<Label>(kMyTitle);
    auto* value = this->template find<Label>(kMyRank);
    if (title && value) LayoutUtil::layoutBeside(*value, *title, LayoutUtil::kRight, {kMyRankGap, 0});
}

template <class Record, class Row>
void TabbedRankPanel<Record, Row>::refreshShowTime(std::int64_t refreshTime, std::int64_t nextResetTime) {
    auto* label = this->template find<Label>(kIntroduction);
    if (!label) return;
    std::string caption;
    std::string value;
    std::int64_t shown = 0;
    if (this->ranking_ == rankings_.killIndex) {
        const auto now = static_cast<std::int64_t>(ServerClock::getInstance().getCurrentTimeSeconds());
        // The gap is saturated, since the reset time comes from the server and a plain 64-bit
        // subtraction could overflow. A reset at 1000 with the clock at 940 gives 60.
        shown = saturatedInt64(difference(nextResetTime, now));
        caption = tr("rank_txt_next_reset_time");
        value = TimeUtil::getDurationStringSeconds(shown);
    } else {
        shown = refreshTime;
        caption = tr("rank_txt_refreshtime");
        value = TimeUtil::formatTimeSecondsToDataTime(refreshTime);
    }
    label->setText(caption + value);
    // The width is known only once the text is in, so the single line is set first and split if it
    // measures 350 or more.
    if (label->textSize().width >= kOneLine) label->setText(caption + "\n" + value);
    // A refresh time of 0 and a countdown that has run out both disable the label.
    label->setEnabled(shown > 0);
}

// The store gives the place in the first ranking only; the other two start at 0, which counts as
// unranked.
UserRankPanel::UserRankPanel() : TabbedRankPanel(ranks::kUserRankings, {playerStore().user.rank, 0, 0}) {}

UnionRankPanel::UnionRankPanel() : TabbedRankPanel(ranks::kUnionRankings, {0, 0, 0}) {}

// ---- Heroes and cities

template <class Record, class Row>
SearchRankPanel<Record, Row>::SearchRankPanel(const ranks::SearchRankings& rankings)
    : RankRowsPanel<Record, Row>(rankings.layout), rankings_(rankings) {}

template <class Record, class Row>
void SearchRankPanel<Record, Row>::bind() {
    RankPanel::bind();
    this->template child<Label>(kRefreshTime);
    field_ = this->template require<EditText>();
    field_->setParentRect(this->child("img_input_back/pnl_input"));
    field_->setAttr(HorizontalAlignment::Left, VerticalAlignment::Center, false, kLongestSearch,
                    EditTextFilterType::None, EditTextIMEOption::Done);
    field_->setFontSize(kSearchFontSize);
    field_->setDefaultText(tr(rankings_.hintKey));
    this->onTap("btn_search", [this] { search(); });
    this->onTap("img_input_back/btn_clear", [this] { clearSearch(); });
}

template <class Record, class Row>
std::string SearchRankPanel<Record, Row>::currentKey() const {
    const int index = this->ranking_;
    return index >= 0 && index < static_cast<int>(rankings_.keys.size())
               ? rankings_.keys[static_cast<std::size_t>(index)]
               : rankings_.keys.front();
}

template <class Record, class Row>
void SearchRankPanel<Record, Row>::chooseRanking(int index) {
    // The old rows stay on show while the page is on its way, and this flag makes applyPage drop
    // them when it comes.
    rankingChanged_ = true;
    for (std::size_t i = 0; i < rankings_.boxes.size(); ++i) {
        // Sets every box, not just the tapped one, so that the boxes work as a single choice.
        if (auto* box = this->template find<CheckBox>(rankings_.boxes[i]))
            box->setSelected(static_cast<int>(i) == index);
    }
    this->ranking_ = index;
    this->pages_.first = this->pages_.last = 0;
    this->getPage(0);
}

template <class Record, class Row>
void SearchRankPanel<Record, Row>::applyPage(const GetRankPageRespons& reply) {
    // Only a panel with a single key checks the kind: the cities' panel does, the heroes' with its
    // five keys takes any reply.
    if (this->checksPageKind() && reply.rankType != currentKey()) {
        this->allowEmptyNotice();
        this->searching_ = false;
        return;
    }
    if (auto* time = this->template find<Label>(kRefreshTime))
        time->setText(tr("rank_txt_refreshtime") + TimeUtil::formatTimeSecondsToDataTime(reply.refreshTime));
    // Has to come before RankPanel::applyPage, which clears searching_ and adds the new rows. The
    // restart lets that call take the page into an empty run instead of joining it to search
    // results or to another ranking.
    if (this->searching_ || rankingChanged_) {
        this->dropRows();
        this->pages_.restart(reply.page, reply.totalPage);
        rankingChanged_ = false;
    }
    RankPanel::applyPage(reply);
}

template <class Record, class Row>
void SearchRankPanel<Record, Row>::askNext() {
    if (!this->searching_) return RankPanel::askNext();
    // Pages count from 0: with 3 in all, a reply for page 1 leads to page 2, and after page 2
    // nothing is sent.
    if (this->pages_.replyPage < this->pages_.totalPages - 1) getSearchPage(this->pages_.replyPage + 1, shownKey_);
}

template <class Record, class Row>
void SearchRankPanel<Record, Row>::setSearchText(const std::string& text) {
    if (field_) field_->setText(text);
}

template <class Record, class Row>
void SearchRankPanel<Record, Row>::search() {
    const std::string text = field_ ? field_->getStringValue() : std::string();
    if (text.empty()) return showToast(ToastType::Fail, tr("common_txt_error_key_word_empty"));
    // The search already on show is not sent again.
    if (text == shownKey_) return;
    requestedKey_ = text;
    getSearchPage(0, text);
}

template <class Record, class Row>
void SearchRankPanel<Record, Row>::getSearchPage(int page, const std::string& key) {
    if (key.empty()) return showToast(ToastType::Fail, tr("common_txt_error_key_word_empty"));
    this->list_->setEmptyPanelEnabled(false);
    this->request(SearchRankRequest{.rankType = currentKey(), .searchKey = key, .page = page},
                  [this](const SearchRankRespons& reply) { applySearch(reply); });
}

template <class Record, class Row>
void SearchRankPanel<Record, Row>::applySearch(const SearchRankRespons& reply) {
    this->allowEmptyNotice();
    if (!this->checksPageKind() || reply.rankType == currentKey()) {
        // True for the first search after a ranking and for a changed key. A further page of the
        // same search gives false, and its rows join those held. It must be worked out before
        // shownKey_ is overwritten on the next line.
        const bool newSearch = !this->searching_ || requestedKey_ != shownKey_;
        shownKey_ = field_ ? field_->getStringValue() : requestedKey_;
        // A new search starts its own run of pages, whatever the board held before.
        if (newSearch) {
            this->dropRows();
            this->pages_.restart(reply.page, reply.totalPage);
        }
        this->pages_.take(reply.page, reply.totalPage);
        this->refreshHeadFoot();
        if (reply.totalPage < 2) this->list_->removeFooterView();
        this->takeRows(reply, true);
    }
    this->searching_ = true;
}

template <class Record, class Row>
void SearchRankPanel<Record, Row>::clearSearch() {
    shownKey_.clear();
    if (field_) field_->setText("");
    // With no results on show, clearing the field is enough. Otherwise searching_ stays set until
    // the ranking's first page arrives, which is what makes applyPage drop the found rows.
    if (!this->searching_) return;
    this->getPage(0);
    this->pages_.first = this->pages_.last = 0;
}

HeroRankPanel::HeroRankPanel() : SearchRankPanel(ranks::kHeroRankings) {}

void HeroRankPanel::bind() {
    SearchRankPanel::bind();
    const auto& boxes = ranks::kHeroRankings.boxes;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        auto* box = child<CheckBox>(boxes[i]);
        // Marked before the listener is attached, so the starting choice can't send a request of
        // its own.
        box->setSelected(i == 0);
        box->setToggleListener([this, i](bool) { chooseRanking(static_cast<int>(i)); });
    }
}

CityRankPanel::CityRankPanel() : SearchRankPanel(ranks::kCityRankings) {}

// The templates' longer members are defined in this .cpp, so other code can link only against the
// types instantiated here. A new pair of record and row needs its lines as well.
template class RankRowsPanel<MemRankUserItem, UserRankItem>;
template class RankRowsPanel<MemRankUnionItem, UnionRankItem>;
template class RankRowsPanel<MemRankHeroItem, HeroRankItem>;
template class RankRowsPanel<MemRankCityItem, CityRankItem>;
template class TabbedRankPanel<MemRankUserItem, UserRankItem>;
template class TabbedRankPanel<MemRankUnionItem, UnionRankItem>;
template class SearchRankPanel<MemRankHeroItem, HeroRankItem>;
template class SearchRankPanel<MemRankCityItem, CityRankItem>;
