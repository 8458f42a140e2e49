/*
 * Shows the alliance's members in groups and keeps them current. UnionMemberPanel gets the list
 * from a reply, splits it with groupMembers and hands the chosen group to its one sub panel, which
 * is either the leader panel or the normal panel. Both fill UnionMemberItem rows and pass them the
 * tab, and a row passes it on to the card it opens. A removal or position change made on that card
 * thus comes back to the tab, whose next reply runs through show and repaints the open group.
 */
#include "features/alliance/UnionMemberPanel.h"

#include <fmt/format.h>

#include "engine/widgets/Button.h"
#include "features/alliance/AllianceRows.h"
#include "features/alliance/UnionInfoPanel.h"
#include "features/alliance/UnionMemberInfoDialog.h"
#include "protocol/Union.h"
#include "ui/ViewController.h"
#include "ui/widgets/faces/UserFace.h"
#include "ui/widgets/lists/EmptyListViewPanel.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/StringUtil.h"

using namespace alliance;
using namespace engine;
using namespace VTProtocol::Union;

namespace {

// Rows with the top band are 18 higher than a plain member's. The normal panel gives its cell the
// same height, so the grid and the rows agree.
constexpr float kRankedRowHeight = 210;
constexpr float kMemberRowHeight = 192;
constexpr float kViceLeaderGap = 4;
constexpr float kValueGap = 10;
constexpr float kEmptyCentre = 353;
constexpr float kLeaderEmptyY = 200;
constexpr float kListEmptyY = 450;
constexpr auto kTabOn = "KarthaneUI/common_ui/common_ui_tab_secondary_three_on.png";
constexpr auto kTabOff = "KarthaneUI/common_ui/common_ui_tab_secondary_three.png";
// The order follows UnionMemberPanelType, since a button's index is cast to that type.
constexpr const char* kGroupButtons[] = {"img_btn_back/btn_leader", "img_btn_back/btn_elder",
                                         "img_btn_back/btn_officer", "img_btn_back/btn_member"};
/// The top band of a row, by position from the leader to the officer.
constexpr const char* kRowBacks[] = {"leader", "vice_leader", "elder", "officer"};

EmptyListViewPanel* makeEmpty(GameWidget& owner, Vec2 centre, int z) {
    auto* empty = GameWidget::require<EmptyListViewPanel>();
    empty->setName("pnl_empty");
    empty->setStyle(EmptyListViewPanelStyle::Light);
    owner.addChild(empty, z);
    // Only x is centred: with a centre of 353 and a width of 200 the panel starts at 253, while y
    // is used as given.
    empty->setPosition({centre.x - empty->size().width / 2, centre.y});
    empty->setEnabled(false);
    return empty;
}

void showEmptyGroup(EmptyListViewPanel& empty, bool shown, UnionPosition position) {
    empty.setEnabled(shown);
    if (shown) empty.setContentOnly(tr("union_ui_member_empty", UnionUtil::getUnionPositionName(position)));
}

}  // namespace

void showRightsOf(UnionPosition position) {
    openDialog<UnionRightDetailDialog>(position);
}

// ---- A row

UnionMemberItem::UnionMemberItem(UnionPosition position)
    : GameWidget("KarthaneUI/game_main_ui_union_dlg_member_pnl_leader_item.json"), position_(position) {}

void UnionMemberItem::bind() {
    setShown("lbl_pos", position_ != UnionPosition::Member);
    if (position_ != UnionPosition::Member) setText("lbl_pos", UnionUtil::getUnionPositionName(position_));
    // The three values share one column, set by the widest title: widths of 60, 80 and 70 start
    // all of them at 90. The online line stands apart and is measured by itself.
    const float widest = widestText(
        {child<Label>("lbl_name_title"), child<Label>("lbl_prestige_title"), child<Label>("lbl_city_title")});
    for (const char* value : {"lbl_name", "lbl_prestige", "lbl_city"})
        placeBeside(*child(fmt::format("{}_title", value)), *child(value), widest + kValueGap);
    auto* onlineTitle = child<Label>("lbl_online_title");
    placeBeside(*onlineTitle, *child("lbl_online"), onlineTitle->textSize().width + kValueGap);
    child<UserFace>("pnl_face");
    setTouchEnabled(true);
    setTapListener([this] {
        // member_ is read at the tap, so a row that has been refilled opens the member it shows
        // now. The card gets the tab before it appears, and its buttons are set from the row's
        // copy without waiting for the details.
        auto* card = prepareDialog<UnionMemberInfoDialog>(member_.uid);
        if (!card) return;
        card->setMembers(members_);
        ViewController::getInstance().showDialog(card);
        card->dealChangePositionOption(member_.name, member_.union_pos);
    });
}

// Rows are refilled with other members, so everything here follows the record's own position;
// position_ serves only the first set-up in bind.
void UnionMemberItem::prepareShow(const MemUnionMemberInfo& member) {
    member_ = member;
    const UnionPosition position = member.union_pos;
    // The range check also guards the lookup in kRowBacks, which has no entry for a plain member.
    const bool ranked = position >= UnionPosition::Leader && position <= UnionPosition::Officer;
    setShown("img_leader_icon", ranked);
    setShown("img_position_top", ranked);
    // Has to be set before the normal panel places its rows, because placeRows and showVisible
    // read this height.
    setContentSize({size().width, position == UnionPosition::Member ? kMemberRowHeight : kRankedRowHeight});
    if (ranked) {
        setImage("img_leader_icon", UnionUtil::getUnionPositionIcon(position));
        // Positions count from 1 at the leader and the table from 0, hence the 1 taken away.
        setImage("img_position_top", fmt::format("KarthaneUI/union_ui/union_ui_member_item_back_{}.png",
                                                 kRowBacks[static_cast<int>(position) - 1]));
    }
    setText("lbl_name", member.name);
    if (auto* face = find<UserFace>("pnl_face")) face->refresh(member.face);
    setText("lbl_prestige", StringUtil::formatIntWithComma(member.prestige));
    setText("lbl_city", std::to_string(member.cityCount));
    setText("lbl_online", lastSeenText(member.lastupdate, serverSeconds()));
    setShown("lbl_pos", position != UnionPosition::Member);
    if (position != UnionPosition::Member) setText("lbl_pos", UnionUtil::getUnionPositionName(position));
}

// ---- The leaders

void UnionMemberLeaderPanel::bind() {
    onTap("btn_chk_leader", [] { showRightsOf(UnionPosition::Leader); });
    onTap("btn_chk_vice_leader", [] { showRightsOf(UnionPosition::ViceLeader); });
    child("pnl_pos_leader");
    child("pnl_pos_vice_leader");
    child<ScrollView>("scr_viceleader");
    empty_ = makeEmpty(*this, {kEmptyCentre, kLeaderEmptyY}, child("pnl_pos_vice_leader")->zOrder());
}

void UnionMemberLeaderPanel::prepareShow(const MemberGroups& groups) {
    if (groups.leader) {
        // The leader's row is made once, at the place marked in the layout, and later calls only
        // refill it.
        if (!leaderRow_) {
            leaderRow_ = create<UnionMemberItem>(UnionPosition::Leader);
            if (!leaderRow_) return;
            leaderRow_->setMembers(members_);
            leaderRow_->setPosition(find<Widget>("pnl_pos_leader")->position());
            addChild(leaderRow_);
        }
        leaderRow_->prepareShow(*groups.leader);
    }
    auto* scroll = find<ScrollView>("scr_viceleader");
    const Widget* cell = find<Widget>("pnl_pos_vice_leader");
    const int count = static_cast<int>(groups.viceLeaders.size());
    const float height = gridHeight(count, cell->size().height, scroll->size().height);
    scroll->setInnerSize({scroll->size().width, height});
    for (int i = 0; i < count; ++i) {
        // Existing rows are refilled and new ones made only past their end: with 2 rows and 3 vice
        // leaders, rows 0 and 1 are reused and the third is created.
        if (i == static_cast<int>(rows_.size())) {
            auto* row = create<UnionMemberItem>(UnionPosition::ViceLeader);
            if (!row) return;
            row->setMembers(members_);
            scroll->addChild(row);
            const Vec2 at = gridCell(i, cell->size(), cell->position().x, height);
            row->setPosition({at.x + kViceLeaderGap, at.y});
            rows_.push_back(row);
        }
        rows_[static_cast<std::size_t>(i)]->prepareShow(groups.viceLeaders[static_cast<std::size_t>(i)]);
    }
    // Surplus rows go from the end, so row i still shows vice leader i. Going from 3 rows to 1
    // vice leader drops the last two.
    while (static_cast<int>(rows_.size()) > count) {
        rows_.back()->removeFromParent();
        rows_.pop_back();
    }
    showEmptyGroup(*empty_, count == 0, UnionPosition::ViceLeader);
}

// ---- The other groups

void UnionMemberNormalPanel::bind() {
    scroll_ = child<ScrollView>("scr_back");
    cell_ = child("scr_back/pnl_pos");
    top_ = child("scr_back/pnl_top");
    onTap("scr_back/pnl_top/btn_chk_leader", [this] { showRightsOf(position_); });
    empty_ = makeEmpty(*this, {kEmptyCentre, kListEmptyY}, scroll_->zOrder());
    scroll_->setScrollListener([this](ScrollEvent) { showVisible(); });
    // Without this update would not run each frame, and the queued rows would never be made.
    scheduleUpdate();
}

void UnionMemberNormalPanel::prepareShow(const std::vector<MemUnionMemberInfo>& members, UnionPosition position) {
    // Kept as a copy because update builds rows from it in later frames, after this call has
    // returned.
    members_ = members;
    position_ = position;
    scroll_->jumpToTop();
    const float rowHeight = position == UnionPosition::Member ? kMemberRowHeight : kRankedRowHeight;
    cell_->setContentSize({cell_->size().width, rowHeight});
    // Indexes queued for the previous list must not survive, or rows would be made for them again.
    // With 4 rows and 6 members, 0 to 3 are refilled at once and 4 and 5 are queued.
    waiting_.clear();
    for (std::size_t i = 0; i < members_.size(); ++i) {
        if (i < rows_.size()) {
            rows_[i]->prepareShow(members_[i]);
        } else {
            waiting_.push_back(i);
        }
    }
    // Counts all members and not just the rows made so far, so the content does not grow while
    // rows are still coming. A grid of 960 and a band of 60 make 1020, or the view's height if
    // that is larger.
    const float height = std::max(gridHeight(static_cast<int>(members_.size()), rowHeight, 0) + top_->size().height,
                                  scroll_->size().height);
    scroll_->setInnerSize({scroll_->size().width, height});
    while (rows_.size() > members_.size()) {
        rows_.back()->removeFromParent();
        rows_.pop_back();
    }
    // Positions run upwards from the bottom: in a content of 1020 a band of 60 sits at 960. This
    // comes before placeRows, which hangs the grid from the band's lower edge.
    top_->setPositionY(height - top_->size().height);
    placeRows();
    showEmptyGroup(*empty_, members_.empty(), position);
}

void UnionMemberNormalPanel::placeRows() {
    for (std::size_t k = 0; k < rows_.size(); ++k) {
        const Vec2 at = gridCell(static_cast<int>(k), {cell_->size().width, rows_[k]->size().height},
                                 cell_->position().x, top_->position().y);
        rows_[k]->setPosition(at);
    }
    // Moved rows may have entered or left the view without any scroll event, so visibility is
    // worked out again.
    showVisible();
}

void UnionMemberNormalPanel::update(float) {
    if (waiting_.empty()) return;
    const std::size_t index = waiting_.front();
    waiting_.pop_front();
    if (index >= members_.size()) return;
    auto* row = create<UnionMemberItem>(members_[index].union_pos);
    if (!row) return;
    // The tab is in tab_ here, since members_ holds the list in this class.
    row->setMembers(tab_);
    scroll_->addChild(row);
    // Filling the row sets its height, which placeRows needs, so it comes before the row joins
    // rows_.
    row->prepareShow(members_[index]);
    rows_.push_back(row);
    placeRows();
}

void UnionMemberNormalPanel::showVisible() {
    const float offset = scroll_->innerOffset().y;
    const float view = scroll_->size().height;
    for (UnionMemberItem* row : rows_) {
        const float y = row->position().y + offset;
        // A row counts as in view when any part of it overlaps. In a view of 800, a row 192 high
        // at -100 reaches up to 92 and is drawn; at -200 it ends at -8 and is hidden, as is one at
        // 801.
        row->setVisible(y <= view && y + row->size().height >= 0);
    }
}

// ---- The tab

void UnionMemberPanel::bind() {
    darkenPanel(*this);
    for (int type = 0; type < static_cast<int>(std::size(kGroupButtons)); ++type) {
        onTap(kGroupButtons[type], [this, type] { switchToPanel(static_cast<UnionMemberPanelType>(type)); });
    }
}

void UnionMemberPanel::prepareShow() {
    request(LoadUnionMemberListRequest{}, [this](const LoadUnionMemberListRespons& reply) { show(reply.memberList); });
}

void UnionMemberPanel::kickMember(const std::string& name) {
    // The reply holds the whole new list, so no second load follows as it does after a position
    // change.
    request(KickMemberRequest{.username = name}, [this](const KickMemberRespons& reply) { show(reply.memberList); });
}

void UnionMemberPanel::show(const std::vector<MemUnionMemberInfo>& list) {
    list_ = list;
    groups_ = groupMembers(list_);
    // The first list opens the leaders. Once a sub panel exists the group in type_ stays open
    // across reloads, and groups_ is filled beforehand because both ways end in refresh.
    if (!sub_) return switchToPanel(UnionMemberPanelType::Leaders);
    refresh();
}

void UnionMemberPanel::switchToPanel(UnionMemberPanelType type) {
    const int index = static_cast<int>(type);
    if (index < 0 || index >= static_cast<int>(std::size(kGroupButtons))) return;
    type_ = type;
    const bool leaders = type == UnionMemberPanelType::Leaders;
    // Elders, officers and members share one kind of panel, so moving among them only refills it.
    // Crossing to or from the leaders replaces it, and with no sub panel yet the cast gives null
    // and one is made.
    const bool reuse = leaders ? dynamic_cast<UnionMemberLeaderPanel*>(sub_) != nullptr
                               : dynamic_cast<UnionMemberNormalPanel*>(sub_) != nullptr;
    if (!reuse) {
        if (sub_) sub_->removeFromParent();
        if (leaders) {
            auto* group = create<UnionMemberLeaderPanel>();
            // The tab is handed over before refresh below, because rows take it only when they are
            // created.
            if (group) group->setMembers(this);
            sub_ = group;
        } else {
            auto* group = create<UnionMemberNormalPanel>();
            if (group) group->setMembers(this);
            sub_ = group;
        }
        if (!sub_) return;
        addChild(sub_);
    }
    for (int button = 0; button < static_cast<int>(std::size(kGroupButtons)); ++button) {
        if (auto* tab = find<Button>(kGroupButtons[button])) tab->loadTextureNormal(button == index ? kTabOn : kTabOff);
    }
    refresh();
}

void UnionMemberPanel::refresh() {
    if (auto* leaders = dynamic_cast<UnionMemberLeaderPanel*>(sub_)) return leaders->prepareShow(groups_);
    if (auto* others = dynamic_cast<UnionMemberNormalPanel*>(sub_))
        others->prepareShow(groups_.of(type_), positionOf(type_));
}
