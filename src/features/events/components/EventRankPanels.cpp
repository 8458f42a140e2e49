/*
 * Splits a ranking into a podium for the first three and a list for the rest, for players,
 * alliance battles and damage to bosses. Each kind clears the old rows, builds podium rows at once
 * and hands them to placeHigh, collects the others in lowRows_, and then tells the list how many
 * there are. The list fills its rows through a callback that reads lowRows_ by index, so the two
 * must change together. Places come from the rank field, except in alliance battles, where the
 * order of the records gives them. refreshHeight fits the podium and the list into a given height.
 */
#include "features/events/components/EventRankPanels.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "engine/widgets/Label.h"
#include "features/events/components/EventBlockBack.h"
#include "features/events/components/EventBlockRules.h"
#include "ui/widgets/faces/UserFace.h"
#include "ui/widgets/flags/UnionFlagNode.h"
#include "ui/widgets/lists/DynamicAnimateVListView.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"

using namespace engine;

namespace {

constexpr const char* kAvatarBorder = "KarthaneUI/userinfo_ui/userinfo_avatar_border.png";
/// What the header and the podium take of the panel's height.
constexpr float kPodiumRoom = 533;
constexpr float kBackInset = 10;
constexpr int kPodiumPlaces = 3;
/// The prestige line moves the name and the alliance up.
constexpr float kNameWithPrestige = 108;
constexpr float kUnionWithPrestige = 66;
constexpr float kNameAlone = 90;
constexpr float kUnionAlone = 45;
/// A value follows the end of its caption's text by this much.
constexpr float kValueGap = 5;

std::string whole(std::int64_t value) {
    return StringUtil::formatIntWithComma(value);
}

// Where a place has no medal picture, the row keeps the image it has.
void showMedal(GameWidget& row, int place) {
    const std::string medal = eventblocks::medal(place);
    if (!medal.empty()) row.setImage("img_rank_icon", medal);
}

// The holder is emptied first, so filling a row again replaces its flag instead of laying another
// on top.
void showFlag(GameWidget& row, int flag) {
    auto* holder = row.find<Widget>("pnl_face");
    if (!holder) return;
    holder->removeAllChildren();
    if (auto* node = UnionFlagNode::placeIn(*holder)) node->setFlagId(flag);
}

/// Puts each value just after the end of the widest of the captions, each from its own caption's x.
void placeAfterCaptions(GameWidget& row, std::initializer_list<std::pair<const char*, const char*>> pairs) {
    // The first pass finds the widest caption and the second places the values. Captions 60 and 90
    // wide, both at x 10, put both values at 10 + 90 + 5 = 105, in one column. A missing label is
    // passed over.
    float widest = 0;
    for (const auto& [caption, value] : pairs) {
        if (auto* label = row.find<Label>(caption)) widest = std::max(widest, label->textSize().width);
    }
    for (const auto& [caption, value] : pairs) {
        auto* label = row.find<Label>(caption);
        auto* shown = row.find<Widget>(value);
        if (label && shown) shown->setPositionX(label->position().x + widest + kValueGap);
    }
}

void stripeRow(Layout& row, int place) {
    row.setBackgroundColor(Color4(eventblocks::stripe(place)));
}

}  // namespace

// ---- The podium

EventRankPodium::EventRankPodium() : GameWidget("KarthaneUI/game_main_ui_event_detail_soldier_kill_rank_pnl.json") {}

// The layout's pnl_list marks where the list goes: the list copies its size and position and joins
// the same parent, where that position holds good. The other methods use podium_ and list_ without
// a check, so bind has to run before them.
void EventRankPodium::bind() {
    eventblocks::addBack(*this);
    podium_ = child("pnl_top/pnl_high_rank_pos");
    Widget* place = child("pnl_list");
    list_ = require<DynamicAnimateVListView>(DynamicAnimateVListView::kImmediate);
    list_->setContentSize(place->contentSize());
    list_->setPosition(place->position());
    list_->setDirection(ScrollDirection::Vertical);
    place->parent()->addChild(list_);
}

// Rows stand on the holder's bottom with first place highest: at a row height of 120, places 1, 2
// and 3 are at 240, 120 and 0. A null row or a place outside 1 to 3 is turned away before it is
// added.
void EventRankPodium::placeHigh(Widget* row, int place) {
    if (!row || place < 1 || place > kPodiumPlaces) return;
    podium_->addChild(row);
    row->setPosition({0, static_cast<float>(kPodiumPlaces - place) * row->contentSize().height});
}

void EventRankPodium::clearPodium() {
    podium_->removeAllChildren();
}

// The podium keeps its size and the list takes up the difference. A height of 900 leaves 900 - 533
// = 367 for the list and 890 for the back; below 533 the list stays at 0 instead of going
// negative.
void EventRankPodium::refreshHeight(float height) {
    setContentSize({contentSize().width, height});
    if (auto* top = find<Widget>("pnl_top")) top->setPositionY(height - top->contentSize().height);
    list_->setContentSize({list_->contentSize().width, std::max(0.f, height - kPodiumRoom)});
    eventblocks::resizeBack(*this, {contentSize().width, height - kBackInset});
}

// ---- Players

void EventComponentSoldierKillUserRank::prepareShow(const std::vector<MemSoliderKillRankItemInfo>& ranks,
                                                    const std::vector<MemSoliderKillSoldierItemInfo>&,
                                                    const MemEventItem&, std::int64_t, int) {
    // Without these two calls, podium rows of an earlier ranking would remain among the new ones
    // and lowRows_ would grow at each call.
    clearPodium();
    lowRows_.clear();
    for (const MemSoliderKillRankItemInfo& rank : ranks) {
        if (rank.rank > kPodiumPlaces) {
            lowRows_.push_back(rank);
        } else if (auto* row = create<EventSoldierKillHighRankItem>()) {
            row->prepareShow(rank);
            placeHigh(row, rank.rank);
        }
    }
    // The callback reads lowRows_ and not ranks, because ranks belongs to the caller and may be
    // gone when a row is filled later.
    list_->setRows<EventSoldierKillLowRankItem>(
        lowRows_.size(), [this](EventSoldierKillLowRankItem& row, int index) { row.prepareShow(lowRows_[index]); });
}

void EventComponentSoldierKillUserRank::prepareShow(const std::vector<MemUserWarPrestigeRank>& ranks,
                                                    const MemEventItem& event, int myRank) {
    // Recasts these records so that both rankings share the same rows, with rankValue shown as the
    // battle score. The prestige of -1 hides the prestige line, which the podium row shows from 1
    // up. The local vector may end with this call, since lowRows_ takes copies of what the list
    // needs.
    std::vector<MemSoliderKillRankItemInfo> rows;
    rows.reserve(ranks.size());
    for (const MemUserWarPrestigeRank& rank : ranks) {
        rows.push_back({.rank = rank.rank,
                        .face = rank.face,
                        .uid = rank.uid,
                        .userName = rank.name,
                        .unionName = rank.unionName,
                        .unionTag = rank.unionTag,
                        .prestige = -1,
                        .battleScore = rank.rankValue});
    }
    prepareShow(rows, {}, event, 0, myRank);
}

EventSoldierKillHighRankItem::EventSoldierKillHighRankItem()
    : GameWidget("KarthaneUI/game_main_ui_event_detail_soldier_kill_rank_pnl_high_item.json") {}

void EventSoldierKillHighRankItem::bind() {
    // Once is enough, because prepareShow changes the values and leaves the captions' text alone.
    // The prestige caption is measured even if it is hidden later, so the alliance's x does not
    // depend on the record.
    placeAfterCaptions(*this, {{"lbl_union_title", "lbl_union"}, {"lbl_prestige_title", "lbl_prestige"}});
}

void EventSoldierKillHighRankItem::prepareShow(const MemSoliderKillRankItemInfo& rank) {
    if (auto* holder = find<Widget>("pnl_face")) {
        holder->removeAllChildren();
        if (auto* face = create<UserFace>()) {
            face->setBorder(kAvatarBorder);
            face->setFaceSize(holder->contentSize());
            face->refresh(rank.face);
            holder->addChild(face);
        }
    }
    showMedal(*this, rank.rank);
    setText("lbl_name", rank.userName);
    setText("lbl_union", eventblocks::unionLabel(rank.unionTag, rank.unionName, "--"));
    // Visibility and heights are set for both cases, so a row filled again does not keep the
    // earlier arrangement. A prestige of 5 puts the name at 108 and the alliance at 66; a prestige
    // of 0 hides that line and puts them at 90 and 45.
    const bool prestige = rank.prestige >= 1;
    setShown("lbl_prestige", prestige);
    setShown("lbl_prestige_title", prestige);
    if (prestige) setText("lbl_prestige", whole(rank.prestige));
    if (auto* name = find<Widget>("lbl_name")) name->setPositionY(prestige ? kNameWithPrestige : kNameAlone);
    for (const char* part : {"lbl_union", "lbl_union_title"}) {
        if (auto* label = find<Widget>(part)) label->setPositionY(prestige ? kUnionWithPrestige : kUnionAlone);
    }
    setText("lbl_score", whole(rank.battleScore));
}

EventSoldierKillLowRankItem::EventSoldierKillLowRankItem()
    : GameWidget("KarthaneUI/game_main_ui_event_detail_soldier_kill_rank_pnl_low_item.json") {}

void EventSoldierKillLowRankItem::bind() {
    placeAfterCaptions(*this, {{"lbl_score_title", "lbl_score"}});
}

void EventSoldierKillLowRankItem::prepareShow(const MemSoliderKillRankItemInfo& rank) {
    setText("lbl_rank", std::to_string(rank.rank));
    setText("lbl_name", rank.userName);
    setText("lbl_union", eventblocks::unionLabel(rank.unionTag, rank.unionName, " "));
    setText("lbl_score", whole(rank.battleScore));
    // The colour follows the place and is set at each fill, since a recycled row still has the
    // colour of the place it showed before.
    stripeRow(*this, rank.rank);
}

// ---- Alliance battles

void EventComponentPvpUnionRank::bind() {
    // The base comes first, as it creates the list and finds the podium that prepareShow relies
    // on.
    EventRankPodium::bind();
    setText("pnl_top/img_title_back/lbl_title", tr("event_ui_pvp_union_rank_tab"));
}

void EventComponentPvpUnionRank::prepareShow(const std::vector<MemPvpUnionRankItemInfo>& ranks, const MemEventItem&,
                                             std::int64_t, int) {
    clearPodium();
    lowRows_.clear();
    for (std::size_t i = 0; i < ranks.size(); ++i) {
        // The place is the position in ranks, so the records must arrive best first. ranks[2]
        // becomes place 3 on the podium, and ranks[3] becomes place 4 in the list.
        const int place = static_cast<int>(i) + 1;
        if (place > kPodiumPlaces) {
            lowRows_.push_back(ranks[i]);
        } else if (auto* row = create<EventPvpUnionHighRankItem>()) {
            row->prepareShow(ranks[i], place);
            placeHigh(row, place);
        }
    }
    list_->setRows<EventPvpUnionLowRankItem>(lowRows_.size(), [this](EventPvpUnionLowRankItem& row, int index) {
        // Turns the list's index back into a place: lowRows_[0] was ranks[3], and 0 + 3 + 1 = 4.
        row.prepareShow(lowRows_[index], index + kPodiumPlaces + 1);
    });
}

EventPvpUnionHighRankItem::EventPvpUnionHighRankItem()
    : GameWidget("KarthaneUI/game_main_ui_event_detail_pvp_rank_pnl_high_item.json") {}

void EventPvpUnionHighRankItem::bind() {
    placeAfterCaptions(*this, {{"lbl_leader_title", "lbl_leader"}});
}

void EventPvpUnionHighRankItem::prepareShow(const MemPvpUnionRankItemInfo& rank, int place) {
    showFlag(*this, rank.flag);
    showMedal(*this, place);
    setText("lbl_name", "[" + rank.tag + "] " + rank.name);
    setText("lbl_leader", rank.leader);
    setText("lbl_score", whole(rank.totalScore));
}

EventPvpUnionLowRankItem::EventPvpUnionLowRankItem()
    : GameWidget("KarthaneUI/game_main_ui_event_detail_pvp_pnl_low_item.json") {}

void EventPvpUnionLowRankItem::prepareShow(const MemPvpUnionRankItemInfo& rank, int place) {
    setText("lbl_name", "[" + rank.tag + "] " + rank.name);
    setText("lbl_score", whole(rank.totalScore));
    setText("lbl_rank", std::to_string(place));
    stripeRow(*this, place);
}

// ---- Damage to the bosses

void EventComponentBossUnionRankList::prepareShow(const std::vector<MemUnionRank>& ranks, const MemEventItem&) {
    clearPodium();
    lowRows_.clear();
    // As with the players, the record's own rank decides between podium and list, so the order of
    // ranks matters just for the order of the list.
    for (const MemUnionRank& rank : ranks) {
        if (rank.rank > kPodiumPlaces) {
            lowRows_.push_back(rank);
        } else if (auto* row = create<EventBossUnionHighRankItem>()) {
            row->prepareShow(rank);
            placeHigh(row, rank.rank);
        }
    }
    list_->setRows<EventBossUnionLowRankItem>(
        lowRows_.size(), [this](EventBossUnionLowRankItem& row, int index) { row.prepareShow(lowRows_[index]); });
}

EventBossUnionHighRankItem::EventBossUnionHighRankItem()
    : GameWidget("KarthaneUI/boss_event_ui_all_union_rank_pnl_high_item.json") {}

void EventBossUnionHighRankItem::prepareShow(const MemUnionRank& rank) {
    showFlag(*this, rank.flag);
    showMedal(*this, rank.rank);
    setText("lbl_union", eventblocks::unionLabel(rank.unionTag, rank.unionName, "--"));
    // Caption and name share one label, so nothing has to be placed after a measured caption, as
    // the leader's name in alliance battles is.
    setText("lbl_leader_name", tr("rank_union_txt_leader") + " " + rank.leaderName);
    setText("lbl_score", whole(rank.damage));
}

EventBossUnionLowRankItem::EventBossUnionLowRankItem()
    : GameWidget("KarthaneUI/game_main_ui_event_detail_soldier_kill_rank_pnl_low_item.json") {}

void EventBossUnionLowRankItem::prepareShow(const MemUnionRank& rank) {
    // The layout is the one of the players' low rows. This ranking is of alliances, so the label
    // for a player's name is hidden.
    setShown("lbl_name", false);
    setText("lbl_union", eventblocks::unionLabel(rank.unionTag, rank.unionName, " "));
    setText("lbl_score", whole(rank.damage));
    setText("lbl_rank", std::to_string(rank.rank));
    stripeRow(*this, rank.rank);
}
