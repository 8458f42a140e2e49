/*
 * Shows alliance members with their scores, in a panel of a few rows and in the rows of a
 * full-list dialog. Both row types take their texts from showMember and ask isOwn whether to stand
 * out. A member's place is the position in the given list; nothing here sorts it, so it must
 * arrive in ranking order. The panel keeps the whole list, because its button hands that list to
 * the dialog.
 */
#include "features/events/components/EventUnionMemberRank.h"

#include <algorithm>

#include "data/UnionUtil.h"
#include "data/stores/PlayerStore.h"
#include "features/events/components/EventBlockBack.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Alliance.h"
#include "util/StringUtil.h"

using namespace engine;

namespace {

constexpr std::size_t kInlineRows = 6;
constexpr float kBottomRoom = 25;
constexpr Color3 kInlineOdd{40, 25, 20};
constexpr Color3 kInlineEven{85, 65, 56};
constexpr Color3 kInlineOwn{143, 108, 50};
constexpr Color4 kDetailOwn{Color3{27, 148, 55}, 150};

// Compares names only, so the player's row is found just when the list carries the same name as
// the player store.
bool isOwn(const MemSoldierKillUnionMemberItem& member) {
    return member.name == playerStore().user.name;
}

// Fills both row types, so their layouts have to keep the same names for these four labels. The
// place counts from 1.
void showMember(GameWidget& row, int place, const MemSoldierKillUnionMemberItem& member) {
    row.setText("lbl_rank", std::to_string(place));
    row.setText("lbl_name", member.name);
    row.setText("lbl_position", UnionUtil::getUnionPositionName(member.unionPos));
    row.setText("lbl_score", StringUtil::formatIntWithComma(member.battleScore));
}

}  // namespace

EventComponentSoldierKillUnionRankPanel::EventComponentSoldierKillUnionRankPanel()
    : GameWidget("KarthaneUI/game_main_ui_event_detail_soldier_kill_union_reward_pnl.json") {}

void EventComponentSoldierKillUnionRankPanel::bind() {
    eventblocks::addBack(*this);
    for (const char* part : {"pnl_rank", "img_rank_title_back/lbl_rank_title_name"}) child(part);
    // members_ is read at the tap, so the dialog gets the list of the latest prepareShow, and not
    // the one from the time of binding.
    onTap("btn_more", [this] { openDialog<EventComponentKillUnionRankDetailDialog>(members_); });
}

void EventComponentSoldierKillUnionRankPanel::prepareShow(const std::vector<MemSoldierKillUnionMemberItem>& members) {
    members_ = members;
    auto* holder = find<Widget>("pnl_rank");
    auto* band = find<Widget>("img_rank_title_back");
    auto* more = find<Widget>("btn_more");
    if (!holder || !band || !more) return;
    // Lets the panel be filled again: the rows of the last call go before new ones are stacked.
    holder->removeAllChildren();
    std::vector<Widget*> rows;
    for (std::size_t i = 0; i < std::min(members.size(), kInlineRows); ++i) {
        auto* row = create<EventSoldierKillUnionRankItem>();
        // The place comes from the member's index, so a row that could not be made does not shift
        // the places after it.
        if (!row) continue;
        row->prepareShow(static_cast<int>(i) + 1, members[i]);
        rows.push_back(row);
    }
    const float height = eventblocks::stackDown(*holder, rows);
    // Six members fit inline and need no button; a seventh brings it.
    const bool hasMore = members.size() > kInlineRows;
    setShown("btn_more", hasMore);
    const float bandHeight = band->contentSize().height;
    // From the top: band, rows, button if shown, bottom room. A band of 50, rows of 240 in all and
    // a button of 30 give 50 + 240 + 30 + 25 = 345. The holder then stands at 345 - 50 - 240 = 55,
    // which leaves the button and the bottom room below it.
    const float total = bandHeight + height + (hasMore ? more->contentSize().height : 0) + kBottomRoom;
    setContentSize({contentSize().width, total});
    band->setPositionY(total);
    holder->setPositionY(total - bandHeight - height);
    eventblocks::resizeBack(*this, contentSize());
}

void EventComponentSoldierKillUnionRankPanel::refreshTitle(std::string_view title) {
    setText("img_rank_title_back/lbl_rank_title_name", title);
}

EventSoldierKillUnionRankItem::EventSoldierKillUnionRankItem()
    : GameWidget("KarthaneUI/game_main_ui_event_detail_soldier_kill_union_reward_rank_item.json") {}

void EventSoldierKillUnionRankItem::prepareShow(int place, const MemSoldierKillUnionMemberItem& member) {
    showMember(*this, place, member);
    // The own colour goes before the stripes. Places count from 1, so the first row takes the odd
    // colour.
    const Color3 colour = isOwn(member) ? kInlineOwn : place % 2 != 0 ? kInlineOdd : kInlineEven;
    setBackgroundColor(Color4(colour));
}

EventComponentKillUnionRankDetailDialog::EventComponentKillUnionRankDetailDialog()
    : EventFullListDialog(DialogType::EventComponentKillUnionRankDetailDialog,
                          "KarthaneUI/game_main_ui_event_detail_group_kill_detail.json") {}

EventComponentKillUnionRankDetailItem::EventComponentKillUnionRankDetailItem()
    : GameWidget("KarthaneUI/game_main_ui_event_detail_group_kill_detail_item.json") {}

// The index counts from 0, so the striped picture falls on places 2, 4 and so on, except the
// player's own. Both the picture and the colour are set on each call, so a row filled again keeps
// nothing of its last member.
void EventComponentKillUnionRankDetailItem::prepareShow(const MemSoldierKillUnionMemberItem& member, int index) {
    showMember(*this, index + 1, member);
    const bool own = isOwn(member);
    setShown("img_back", index % 2 != 0 && !own);
    setBackgroundColor(own ? kDetailOwn : Color4(Color3{0, 0, 0}, 0));
}
