/*
 * Draws the war's ranking twice, as a board with the champion and places 2 to 9, and as a full
 * list. Both use UnionRankRow and pad short rankings with placeholder entries, which appear as
 * bare row grounds. The board requests the ranking itself and passes it on to the full list when
 * its rank area is tapped. Its log button leads to the main dialog, opened on the log tab.
 */
#include "features/nationalwar/RankDialogs.h"

#include "data/NationalWarUtil.h"
#include "features/nationalwar/MainDetailDialog.h"
#include "protocol/NationalWar.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/NationalWar.h"
#include "ui/widgets/LayoutUtil.h"
#include "ui/widgets/lists/RankRowGrounds.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/StringUtil.h"

using namespace engine;
namespace War = VTProtocol::NationalWar;

namespace {

/// Places 2 to 9 below the champion; the ninth opens the full list when there is a ninth alliance.
constexpr int kFinalPlaces = 9;
/// The full list is never shorter than this.
constexpr int kLeastRows = 13;
// Marks an entry added by padTo(); a row recognises it by this id and shows no texts.
constexpr int kPlaceholderId = -1;
constexpr float kValueGap = 5;

std::string allianceText(const std::string& tag, const std::string& name) {
    return "[" + tag + "]" + name;
}

// Four alliances padded to 9 gain five placeholders; a list that is already long enough is left
// alone.
void padTo(std::vector<MemNationalRank>& ranks, int count) {
    while (static_cast<int>(ranks.size()) < count) ranks.push_back({.unionId = kPlaceholderId});
}

}  // namespace

// ---- A row

void UnionRankRow::bind() {
    clear();
}

void UnionRankRow::clear() {
    for (const char* part : {"img_union_back/lbl_union", "img_score_back/lbl_score", "img_union_back/lbl_more",
                             "img_rank_back/img_rank", "img_rank_back/img_rank_two", "img_rank_back/img_rank_three"}) {
        setShown(part, false);
    }
}

// The place counts from 1. Grounds and colours are set before the early returns, so that
// placeholder rows keep the pattern of the list too.
void UnionRankRow::prepareShow(const MemNationalRank& rank, int place, bool more) {
    for (const char* back : {"img_rank_back", "img_union_back", "img_score_back"})
        setImage(back, rankRows::groundOf(place));
    for (const char* text : {"img_union_back/lbl_union", "img_union_back/lbl_more", "img_score_back/lbl_score"})
        setTextColor(text, rankRows::textColourOf(place));
    // Everything is hidden first, because a row prepared a second time would otherwise keep parts
    // of the alliance it showed before.
    clear();
    if (rank.unionId == kPlaceholderId) return;
    // The row then stands for the rest of the list: it shows its "more" label in place of the
    // alliance's name, score and rank.
    if (more) {
        setShown("img_union_back/lbl_more", true);
        return;
    }
    // Places 1 and 2 share one picture widget and differ by its image, place 3 has a widget of its
    // own, and from place 4 on the number is written out.
    setShown("img_rank_back/img_rank_two", place <= 2);
    setShown("img_rank_back/img_rank_three", place == 3);
    setShown("img_rank_back/img_rank", place > 3);
    if (place <= 2) {
        setImage("img_rank_back/img_rank_two", place == 1 ? "KarthaneUI/event_ui/event_ui_user_rank_1.png"
                                                          : "KarthaneUI/event_ui/event_ui_user_rank_2.png");
    }
    setText("img_rank_back/img_rank/lbl_rank", StringUtil::intToString(place));
    setShown("img_union_back/lbl_union", true);
    setShown("img_score_back/lbl_score", true);
    setText("img_union_back/lbl_union", allianceText(rank.unionTag, rank.unionName));
    setText("img_score_back/lbl_score", StringUtil::formatIntWithComma(rank.score));
}

// ---- The final ranking

NationalWarFinalRankDialog::NationalWarFinalRankDialog()
    : BaseDialog(DialogType::NationalWarFinalRankDialog, "KarthaneUI/nationalwar_ui_final_rank_dialog.json",
                 DialogMotion::popUp()) {}

void NationalWarFinalRankDialog::bind() {
    closeOn("btn_close");
    onTap("pnl_king/btn_log", [this] { showLog(); });
    // Touch stays off until refresh() finds enough alliances for a full list.
    child("pnl_rank")->setTouchEnabled(false);
    onTap("pnl_rank", [this] {
        if (hasMore_) openDialog<NationalWarAllUnionRankDialog>(ranks_);
    });
    for (const auto& [title, value] : {std::pair{"pnl_king/lbl_king_title", "pnl_king/lbl_king"},
                                       {"pnl_king/lbl_union_title", "pnl_king/lbl_union"}}) {
        LayoutUtil::layoutBeside(*child(value), *child(title), LayoutUtil::kRight, {kValueGap, 0});
    }
    // Both are hidden here; prepareShow() then reveals one of them, depending on whether the war
    // is over.
    setShown("pnl_king", false);
    setShown("lbl_des", false);
    schedule("countdown", 0.5f, [this](float) { updatePerSecond(); });
    updatePerSecond();
}

void NationalWarFinalRankDialog::prepareShow() {
    request(War::getNationalWarRankRequest{}, [this](const War::getNationalWarRankResponse& reply) {
        ranks_ = reply.rankList;
        refresh();
    });
    request(War::GetRomaInfoRequest{}, [this](const War::GetRomaInfoRespons& reply) {
        const MemNationalWarRomaInfo& roma = reply.romaInfo;
        setText("pnl_king/lbl_king", roma.kingName.empty() ? "--" : roma.kingName);
        setText("pnl_king/lbl_union",
                roma.kingUnionName.empty() ? "--" : allianceText(roma.kingUnionTag, roma.kingUnionName));
    });
    // The comparison is strict: with an end time of 1000 the war still counts as running at 1000
    // and as over at 1001.
    const bool over = nationalWar::currentWar().endTime < serverSeconds();
    setShown("pnl_king", over);
    setShown("lbl_des", !over);
}

void NationalWarFinalRankDialog::refresh() {
    const bool none = ranks_.empty();
    for (const char* part : {"img_champion", "lbl_champion_union", "lbl_champion_score"}) setShown(part, !none);
    // Counted on ranks_ before padding; the padded copy has at least nine entries, so it would
    // always claim that there are more.
    hasMore_ = static_cast<int>(ranks_.size()) >= kFinalPlaces;
    // A copy is padded, so that ranks_ keeps real alliances only for the full list, which does its
    // own padding.
    std::vector<MemNationalRank> shown = ranks_;
    padTo(shown, kFinalPlaces);
    if (!none) {
        setText("lbl_champion_union", allianceText(shown[0].unionTag, shown[0].unionName));
        setText("lbl_champion_score", StringUtil::formatIntWithComma(shown[0].score));
    }
    Widget* area = child("pnl_rank");
    // Rows of an earlier reply are taken out first, or the new ones would lie on top of them.
    for (UnionRankRow* row : rows_) row->removeFromParent();
    rows_.clear();
    for (int place = 2; place <= kFinalPlaces; ++place) {
        auto* row = create<UnionRankRow>();
        if (!row) return;
        // Place 2 is entry 1. With nine or more alliances the last row turns into the "more" row;
        // with eight, place 9 is a placeholder.
        row->prepareShow(shown[static_cast<std::size_t>(place - 1)], place, place == kFinalPlaces && hasMore_);
        // In an area 400 high with rows of 40, place 2 is set at 360 and place 9 at 80.
        row->setPosition({0, area->size().height - static_cast<float>(place - 1) * row->size().height});
        area->addChild(row);
        rows_.push_back(row);
    }
    area->setTouchEnabled(hasMore_);
}

void NationalWarFinalRankDialog::updatePerSecond() {
    const nationalWar::Countdown countdown = nationalWar::countdown(nationalWar::currentWar(), serverSeconds());
    setShown("lbl_time_title", !countdown.ended);
    setShown("lbl_time", !countdown.ended);
    setShown("lbl_end", countdown.ended);
    if (countdown.ended) return;
    setText("lbl_time_title", countdown.title);
    setText("lbl_time", countdown.time);
    setTextColor("lbl_time", countdown.color);
}

void NationalWarFinalRankDialog::showLog() {
    // When the main dialog is already among the open ones, the tap does nothing, so a second one
    // is never stacked on it.
    if (ViewController::getInstance().getDialog(DialogType::NationalWarMainDetailDialog)) return;
    // The wish is set right after opening because the main dialog reads it when its first war info
    // arrives.
    openDialog<NationalWarMainDetailDialog>()->setPreferShowLog(true);
}

// ---- All alliances

NationalWarAllUnionRankDialog::NationalWarAllUnionRankDialog()
    : BaseDialog(DialogType::NationalWarAllUnionRankDialog, "KarthaneUI/nationalwar_ui_all_player_rank_dialog.json",
                 DialogMotion::popUp()) {}

void NationalWarAllUnionRankDialog::bind() {
    closeOn("img_back/panel_header/btn_close");
    list_ = child<DynamicVListView>("img_back/img_rank_back/pnl_rank");
}

// Needs list_, which bind() fetches, so the dialog must be bound before this runs.
void NationalWarAllUnionRankDialog::prepareShow(std::vector<MemNationalRank> ranks) {
    ranks_ = std::move(ranks);
    // Nine alliances become 13 rows, the last four of them blank; twenty stay twenty.
    padTo(ranks_, kLeastRows);
    // The filler reads ranks_ by index whenever a row is filled, so the member has to keep the
    // size given here.
    list_->setRows<UnionRankRow>(ranks_.size(), [this](UnionRankRow& row, int index) {
        // The list's index starts at 0 and places at 1. The last argument is false, so the ninth
        // alliance, hidden behind "more" on the board, is written out here.
        row.prepareShow(ranks_[static_cast<std::size_t>(index)], index + 1, false);
    });
}
