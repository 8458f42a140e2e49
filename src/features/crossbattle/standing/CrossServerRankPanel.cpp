/*
 * Shows the event's three rankings, one at a time, a page of fifty places after another. Choosing
 * a ranking replaces the list panel with a new one, which asks for its first page. The first three
 * entries of that page go on medal cards, and the rest are stored and added to the list, which
 * calls back to fill each row from the stored records. The row callback also decides whether the
 * control for the next page shows, by comparing the row with the end of the last page received.
 * Players have a record type of their own, while alliances and servers share one.
 */
#include "features/crossbattle/standing/CrossServerRankPanel.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/widgets/Button.h"
#include "features/crossbattle/standing/CrossServerMyInfoDialog.h"
#include "protocol/CrossBattle.h"
#include "ui/ResourceUtil.h"
#include "ui/widgets/flags/UnionFlagNode.h"
#include "ui/widgets/lists/DynamicAnimateVListView.h"
#include "util/StringUtil.h"

using namespace engine;
using namespace crossRanks;
namespace CrossBattle = VTProtocol::CrossBattle;

namespace {

constexpr auto kDir = "KarthaneUI/crossserver_ui/";
// Indexed by the value of CrossServerRankType, to choose the layout of a medal card; kButtons
// follows the same order.
constexpr const char* kKinds[] = {"person", "union", "server"};
// Medals and holders both go by place less one, so each needs kCards entries.
constexpr const char* kMedals[] = {"gold", "silver", "bronze"};
constexpr const char* kHolders[] = {"img_back/pnl_first", "img_back/pnl_second", "img_back/pnl_third"};
constexpr const char* kButtons[] = {"btn_person_rank", "btn_union_rank", "btn_server_rank"};

std::string crossPicture(std::string_view name) {
    return fmt::format("{}crossserver_ui_{}.png", kDir, name);
}

/// The stripes of the rows, odd and even, by ranking.
std::string stripe(CrossServerRankType type, int index) {
    // The index is the row's place in the whole list, not in its page, so the stripes go on
    // alternating from one page to the next. Row 0, which is the fourth place, counts as even.
    const bool odd = index % 2 == 1;
    if (type == CrossServerRankType::Alliances) return crossPicture(odd ? "pure_brown_5" : "pure_blue_2");
    return crossPicture(odd ? "pure_brown_1" : "pure_brown_4");
}

}  // namespace

namespace crossRanks {

// Not the same as crossStanding::serverText, which writes "#Server 10004". The medal cards give a
// name, and the rows leave it out to show the number alone.
std::string serverText(int serverId, const std::string& name) {
    return name.empty() ? fmt::format("#{}", serverId) : fmt::format("#{} {}", serverId, name);
}

// Rows count from 0 after the cards, so a row's index among all places is row + 3. With an end of
// 49, row 46 gives 49 and is the last; row 45 gives 48 and is not.
bool isLastAsked(int row, int endIndex) {
    return endIndex == row + kCards;
}

}  // namespace crossRanks

// ---- Cards

CrossServerRankMedalCard::CrossServerRankMedalCard(CrossServerRankType type, int place)
    : GameWidget(fmt::format("KarthaneUI/crossserver_ui_rank_{}_item_{}.json", kKinds[static_cast<int>(type)],
                             place == 1 ? "first" : "second")),
      type_(type),
      place_(std::clamp(place, 1, kCards)) {}

void CrossServerRankMedalCard::bind() {
    setImage("img_medal", crossPicture(std::string("rank_medal_") + kMedals[place_ - 1]));
}

void CrossServerRankMedalCard::prepareShow(const MemCrossServerPersonRank& entry) {
    setText("lbl_user_name", entry.userName);
    setText("lbl_server_name", serverText(entry.serverId, entry.serverName));
    setText("lbl_union", crossStanding::allianceText(entry.unionTag, entry.unionName));
    setText("lbl_score", StringUtil::formatIntWithComma(entry.battleScore));
    setImage("img_avator", ResourceUtil::getAvatarIcon(entry.face));
}

// Serves alliances and servers, whose layouts differ. A server's card shows its first user by name
// and avatar and returns early; an alliance's shows that user as leader, and there the entry's own
// face is the id of its flag.
void CrossServerRankMedalCard::prepareShow(const MemCrossServerUnionRank& entry) {
    setText("lbl_server_name", serverText(entry.serverId, entry.serverName));
    setText("lbl_score", StringUtil::formatIntWithComma(entry.battleScore));
    if (type_ == CrossServerRankType::Servers) {
        setText("lbl_user", entry.firstUser.userName);
        setImage("img_avator", ResourceUtil::getAvatarIcon(entry.firstUser.face));
        return;
    }
    setText("lbl_leader", entry.firstUser.userName);
    setText("lbl_union", crossStanding::allianceText(entry.unionTag, entry.unionName));
    Widget* holder = find<Widget>("pnl_flag");
    if (!holder) return;
    if (auto* flag = UnionFlagNode::placeIn(*holder)) flag->setFlagId(entry.face);
}

// ---- Rows

void CrossServerRankNormalItem::prepareShow(const MemCrossServerPersonRank& entry, int index) {
    setText("img_rank_back/lbl_rank", std::to_string(entry.rank));
    setText("lbl_name", entry.userName);
    setText("lbl_server", serverText(entry.serverId));
    setText("lbl_union", crossStanding::allianceText(entry.unionTag, entry.unionName));
    setText("lbl_score", StringUtil::formatIntWithComma(entry.battleScore));
    setImage("img_back", stripe(CrossServerRankType::Players, index));
}

void CrossServerRankNormalItem::prepareShow(const MemCrossServerUnionRank& entry, int index, CrossServerRankType type) {
    setText("img_rank_back/lbl_rank", std::to_string(entry.rank));
    setText("lbl_server", serverText(entry.serverId));
    // A server is listed by its name and an alliance by its tag and name, though both come in the
    // same record.
    setText("lbl_name", type == CrossServerRankType::Servers
                            ? entry.serverName
                            : crossStanding::allianceText(entry.unionTag, entry.unionName));
    setText("lbl_score", StringUtil::formatIntWithComma(entry.battleScore));
    setText("lbl_leader", entry.firstUser.userName);
    setImage("img_back", stripe(type, index));
}

// ---- One ranking

void CrossServerRankListPanel::bind() {
    for (const char* holder : kHolders) child(holder);
    onTap("img_back/btn_description", [] {});
    list_ = child<DynamicAnimateVListView>("img_back/pnl_other/list");
    child("img_back/img_loadmore/lbl_loadmore");
    onTap("img_back/img_loadmore", [this] { loadMore(); });
    // Hidden until a row shows that ends the page, so a ranking too short to fill its page does
    // not offer another.
    setLoadMoreShown(false);
    // Generic because each ranking has its own row class, while all of them are filled through
    // onRowShown. The list starts with 0 rows and grows as showPage adds them.
    const auto fill = [this](auto& row, int index) { onRowShown(row, index); };
    switch (type_) {
        case CrossServerRankType::Players: list_->setRows<CrossServerRankNormalPersonItem>(0, fill); break;
        case CrossServerRankType::Alliances:
            list_->setRows<CrossServerRankNormalUnionItem>(0, fill);
            setImage("img_back", crossPicture("pure_blue_1"));
            setImage("img_back/img_loadmore", crossPicture("pure_blue_2"));
            break;
        case CrossServerRankType::Servers: list_->setRows<CrossServerRankNormalServerItem>(0, fill); break;
    }
}

// Only one of the two vectors is used in a panel's life, as the type is fixed when it is made.
// Entries on medal cards are not counted.
int CrossServerRankListPanel::rowCount() const {
    return static_cast<int>(type_ == CrossServerRankType::Players ? people_.size() : groups_.size());
}

void CrossServerRankListPanel::prepareShow() {
    requestPage(start_, end_);
}

// Both ends are inclusive, so the pages run 0 to 49, 50 to 99 and so on.
void CrossServerRankListPanel::loadMore() {
    requestPage(start_ + kPageSize, end_ + kPageSize);
}

void CrossServerRankListPanel::requestPage(int start, int end) {
    // The indices move once the page has come, so a page that fails is asked for again, not skipped.
    const auto shown = [this, start, end](const auto& reply) {
        // Set before the rows are added, because a row that shows is compared with end_ and must
        // meet the end of its own page.
        start_ = start;
        end_ = end;
        showPage(start, reply.rankList);
    };
    // The replies differ in type but each has a rankList, so one generic handler serves all three,
    // and showPage takes its entry type from the list.
    switch (type_) {
        case CrossServerRankType::Players:
            return request(CrossBattle::GetKillRankListRequest{.startIndex = start, .endIndex = end},
                           [shown](const CrossBattle::GetKillRankListRespons& reply) { shown(reply); });
        case CrossServerRankType::Alliances:
            return request(CrossBattle::GetUnionKillRankListRequest{.startIndex = start, .endIndex = end},
                           [shown](const CrossBattle::GetUnionKillRankListRespons& reply) { shown(reply); });
        case CrossServerRankType::Servers:
            return request(CrossBattle::GetServerKillRankListRequest{.startIndex = start, .endIndex = end},
                           [shown](const CrossBattle::GetServerKillRankListRespons& reply) { shown(reply); });
    }
}

template <class Entry>
void CrossServerRankListPanel::showPage(int start, const std::vector<Entry>& page) {
    // Counts the entries that go on cards. A full first page gives 3 cards and rows 0 to 46; the
    // next starts at 50, makes no cards and adds rows 47 to 96. A first page of two entries gives
    // two cards and no rows.
    std::size_t first = 0;
    if (start == 0) {
        for (; first < page.size() && first < static_cast<std::size_t>(kCards); ++first) {
            auto* card = engine::create<CrossServerRankMedalCard>(type_, static_cast<int>(first) + 1);
            Widget* holder = find<Widget>(kHolders[first]);
            // The count still moves on, so an entry whose card cannot be placed is left out and
            // does not slip into the rows as fourth place.
            if (!card || !holder) continue;
            card->prepareShow(page[first]);
            card->setPosition({0, 0});
            holder->addChild(card);
        }
    }
    for (std::size_t i = first; i < page.size(); ++i) {
        // Chosen at compile time, since the record of one kind would not compile as an element of
        // the other vector.
        if constexpr (std::is_same_v<Entry, MemCrossServerPersonRank>) {
            people_.push_back(page[i]);
        } else {
            groups_.push_back(page[i]);
        }
        // Comes after the record is stored, because onRowShown ignores an index that has no record
        // yet.
        list_->pushBackItem();
    }
}

void CrossServerRankListPanel::onRowShown(GameWidget& widget, int index) {
    if (index < 0 || index >= rowCount()) return;
    // Holds because bind gives the list only row classes derived from CrossServerRankNormalItem; a
    // new row class must derive from it too.
    auto& row = static_cast<CrossServerRankNormalItem&>(widget);
    if (type_ == CrossServerRankType::Players) {
        row.prepareShow(people_[static_cast<std::size_t>(index)], index);
    } else {
        row.prepareShow(groups_[static_cast<std::size_t>(index)], index, type_);
    }
    // Each row that shows sets the control anew, so one from further up, shown again on scrolling
    // back, hides it.
    setLoadMoreShown(isLastAsked(index, end_));
}

// Touch goes with visibility, so that a hidden control does not take a tap and ask for a page.
void CrossServerRankListPanel::setLoadMoreShown(bool shown) {
    if (auto* control = find<Widget>("img_back/img_loadmore")) {
        control->setVisible(shown);
        control->setTouchEnabled(shown);
    }
}

// ---- The tab

void CrossServerRankPanel::bind() {
    // The button's index is cast to the ranking, so kButtons must keep the order of
    // CrossServerRankType.
    for (int type = 0; type < 3; ++type) {
        onTap(kButtons[type], [this, type] { selectButton(static_cast<CrossServerRankType>(type)); });
    }
    child("pnl_concrete");
    setShown("img_time_back/lbl_time", false);
}

void CrossServerRankPanel::prepareShow() {
    selectButton(CrossServerRankType::Players);
}

// Choosing the ranking already shown also builds it anew, which drops the pages loaded so far and
// starts again from the first.
void CrossServerRankPanel::selectButton(CrossServerRankType type) {
    const int chosen = static_cast<int>(type);
    if (chosen < 0 || chosen > 2) return;
    for (int button = 0; button < 3; ++button) {
        if (auto* found = find<Button>(kButtons[button])) {
            // All three buttons are set each time, so the one chosen before loses its mark without
            // being remembered.
            found->loadTextureNormal(crossPicture(button == chosen ? "rank_btn_select" : "rank_btn_unselect"));
        }
    }
    if (current_) current_->removeFromParent();
    current_ = engine::create<CrossServerRankListPanel>(type);
    Widget* holder = find<Widget>("pnl_concrete");
    // Without a holder the new panel is not shown and asks for nothing.
    if (!current_ || !holder) return;
    holder->addChild(current_);
    current_->prepareShow();
}
