/*
 * Shows a ranking of shared or received packets page by page, with the player's own rank and score
 * beside it. prepareShow picks the kind, empties the list and asks for the first page. Each reply
 * is appended to rows_, and showing the last row asks for the next page, so loading follows the
 * player's scrolling. The page state in pages_ decides which places are asked for next and has to
 * be told of both success and failure.
 */
#include "features/events/festival/ShareAndReceiveRank.h"

#include "features/events/boss/BossRankDialogs.h"
#include "features/events/components/EventBlockBack.h"
#include "protocol/Event.h"
#include "ui/widgets/lists/DynamicAnimateVListView.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"

using namespace engine;
namespace Event = VTProtocol::Event;

namespace {

constexpr auto kTitle = "img_top/lbl_title";
constexpr auto kMyRank = "img_my_rank/lbl_my_rank_count";
constexpr auto kMyScore = "img_my_rank/lbl_my_score_count";
constexpr auto kNotRanked = "---";

}  // namespace

EventComponentShareAndReceiveRank::EventComponentShareAndReceiveRank()
    : GameWidget("KarthaneUI/special_event_pnl.json") {}

void EventComponentShareAndReceiveRank::bind() {
    child(kTitle);
    auto* top = child("img_top");
    auto* content = child("pnl_content");
    ranking_ = require<GameWidget>("KarthaneUI/special_event_share_and_receive_rank_pnl.json");
    for (const char* path : {kMyRank, kMyScore}) ranking_->child(path);
    auto* holder = ranking_->child("pnl_list");
    ranking_->setName("pnl_ranking");
    ranking_->setPosition({0, 0});
    content->addChild(ranking_);
    // The content takes the ranking's size before the block's height is worked out from it below.
    content->setContentSize(ranking_->contentSize());
    content->setPosition({0, 0});

    list_ = require<DynamicAnimateVListView>(DynamicAnimateVListView::kImmediate);
    list_->setContentSize(holder->contentSize());
    list_->setItemModel(require<BossEventRankItem>());
    list_->setEmptyPanelEnabled(true);
    holder->addChild(list_);

    const float height = content->contentSize().height + top->contentSize().height;
    setContentSize({contentSize().width, height});
    top->setPositionY(height);
    // Added last, once the block has its final size, because nothing here resizes the back later.
    eventblocks::addBack(*this);
}

void EventComponentShareAndReceiveRank::prepareShow(RankType kind) {
    kind_ = kind;
    switch (kind) {
        case RankType::Share: setText(kTitle, tr("event_ui_share_rank_title")); break;
        case RankType::Receive: setText(kTitle, tr("event_ui_receive_rank_title")); break;
    }
    // The ranking starts again from the top, and the own place is written once the first page tells it.
    pages_ = RankPages{};
    rows_.clear();
    // Setting zero rows clears what the list showed for the previous kind before the new page
    // arrives.
    list_->setRows<BossEventRankItem>(0, [this](BossEventRankItem& row, int index) { onItemShow(row, index); });
    loadCurrentRankPage();
}

void EventComponentShareAndReceiveRank::loadCurrentRankPage() {
    const std::optional<RankPages::Places> places = pages_.next();
    // Without places to ask for, no request is sent, so calling this again from the last row does
    // no harm.
    if (!places) return;
    request(
        Event::GetSharePacketRankRequest{.shareOrReceive = kind_, .startRank = places->start, .endRank = places->end},
        [this](const Event::GetSharePacketRankRespons& reply) { onResponse(reply); },
        {.onFailure = [this] { pages_.failed(); }});
}

void EventComponentShareAndReceiveRank::onResponse(const Event::GetSharePacketRankRespons& reply) {
    myRank_ = reply.myRank;
    myScore_ = reply.myScore;
    // The page state and rows_ are both brought up to date before setRows, since showing a row
    // reads rows_ and the last one may ask for the next page.
    pages_.took(reply.lastEndRank, reply.rankList.size());
    refreshMyRank();
    rows_.insert(rows_.end(), reply.rankList.begin(), reply.rankList.end());
    list_->setRows<BossEventRankItem>(rows_.size(),
                                      [this](BossEventRankItem& row, int index) { onItemShow(row, index); });
}

void EventComponentShareAndReceiveRank::onItemShow(BossEventRankItem& row, int index) {
    if (index < 0 || index >= static_cast<int>(rows_.size())) return;
    const MemSharePacketRank& shown = rows_[index];
    // The boss ranking's row is reused, so the score travels in its damage field and is shown as
    // that type.
    MemUserRank rank;
    rank.userName = shown.userName;
    rank.damage = shown.score;
    rank.rank = shown.rank;
    row.prepareShow(rank, RankItemType::Damage);
    // With 20 rows loaded, showing index 19 asks for more.
    if (index == static_cast<int>(rows_.size()) - 1) loadCurrentRankPage();
}

void EventComponentShareAndReceiveRank::refreshMyRank() {
    // A rank or score below 1 counts as none and is shown as dashes.
    ranking_->setText(kMyRank, myRank_ >= 1 ? StringUtil::formatIntWithComma(myRank_) : kNotRanked);
    ranking_->setText(kMyScore, myScore_ >= 1 ? StringUtil::formatIntWithComma(myScore_) : kNotRanked);
}
