/*
 * Fills two ranking windows of the boss event from server replies, both with the same row widget.
 * The final-blow window asks for its list once it has opened and refills the rows it already has.
 * The detail window has two tabs: a damage ranking that grows page by page, and a rule text
 * followed by reward rows built from the world store. Its inner panels are made in bind(), and
 * every later step reaches them through detail_ and list_, so bind() has to run first.
 */
#include "features/events/boss/BossRankDialogs.h"

#include <fmt/format.h>

#include "data/BossEventDataManager.h"
#include "data/stores/WorldStore.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "features/events/components/EventBlockBack.h"
#include "features/events/components/EventComponentRankReward.h"
#include "protocol/Boss.h"
#include "ui/dialog/types/Events.h"
#include "ui/widgets/faces/UserFace.h"
#include "ui/widgets/lists/DynamicAnimateVListView.h"
#include "ui/widgets/lists/RankRowGrounds.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"

using namespace engine;
using namespace VTProtocol::Boss;

namespace {

constexpr int kMedalPlaces = 3;
constexpr auto kMedal = "KarthaneUI/event_ui/event_ui_user_rank_{}.png";
constexpr auto kNumberedPlace = "KarthaneUI/crossserver_ui/crossserver_ui_rank_number_back.png";
constexpr const char* kRowBacks[] = {"img_rank_back", "img_union_back", "img_score_back"};

constexpr float kFinalBlowSpacing = 55;
constexpr float kFinalBlowMargin = 5;
constexpr int kAnimatedAvatar = 109;

constexpr auto kTabSelected = "KarthaneUI/common_ui/common_dialog_tab3_btn_select.png";
constexpr auto kTabNormal = "KarthaneUI/common_ui/common_dialog_tab3_btn_normal.png";
constexpr auto kUserRankTab = "img_user_rank";
constexpr auto kEventDetailTab = "img_event_detail";
constexpr auto kMyDamage = "img_my_rank/lbl_my_damage_count";
constexpr auto kMyRank = "img_my_rank/lbl_my_rank_count";
constexpr float kRuleLineSpacing = 8;
constexpr float kRuleMargin = 50;
constexpr float kDetailRoom = 209;
constexpr float kRuleTop = 10;

}  // namespace

std::string boss_event::rankText(int rank) {
    return rank >= 1 ? std::to_string(rank) : "---";
}

// ---- A row

BossEventRankItem::BossEventRankItem() : GameWidget("KarthaneUI/boss_event_ui_rank_item.json") {}

// Places 1 to 3 get a medal picture and an empty number, any other value the plain ground with its
// number: place 2 loads event_ui_user_rank_2.png, place 4 prints "4". Picture and number are set
// on both paths because a row may be filled again for another place, and a leftover medal or
// number would then show.
void BossEventRankItem::prepareShow(const MemUserRank& rank, RankItemType type) {
    rank_ = rank;
    const bool medal = rank.rank >= 1 && rank.rank <= kMedalPlaces;
    setImage("img_rank_back/img_rank", medal ? fmt::format(kMedal, rank.rank) : std::string(kNumberedPlace));
    setText("img_rank_back/img_rank/lbl_rank", medal ? std::string() : std::to_string(rank.rank));
    for (const char* back : kRowBacks) setImage(back, rankRows::groundOf(rank.rank));
    for (const char* text : {"img_union_back/lbl_name", "img_score_back/lbl_score"})
        setTextColor(text, rankRows::textColourOf(rank.rank));
    setText("img_union_back/lbl_name", rank.userName);
    switch (type) {
        case RankItemType::Count:
            setText("img_score_back/lbl_score", StringUtil::formatIntWithComma(rank.count));
            break;
        case RankItemType::Damage:
            // Damage is a plain whole number, however large.
            setText("img_score_back/lbl_score", std::to_string(rank.damage));
            break;
    }
}

// ---- The final blows

BossFinalBlowRankDialog::BossFinalBlowRankDialog()
    : BaseDialog(DialogType::BossFinalBlowRankDialog, "KarthaneUI/boss_event_ui_final_blow_rank_dialog.json",
                 DialogMotion::popUp()) {}

void BossFinalBlowRankDialog::bind() {
    child<ScrollView>("pnl_rank");
    for (const char* path : {"img_my_rank_back/lbl_my_score_count", "img_my_rank_back/lbl_my_rank_count"}) child(path);
    closeOn("button_close");
    auto* portrait = child("pnl_portrait");
    // The face takes its size from the layout's holder and goes in at order -1, so that it is
    // drawn behind what stands there at order 0.
    auto* face = require<UserFace>();
    face->setContentSize(portrait->contentSize());
    face->refresh(kAnimatedAvatar);
    face->setPosition({0, 0});
    portrait->addChild(face, -1);
}

void BossFinalBlowRankDialog::onShowDidEnd() {
    request(GetUserFinalBlowRankRequest{}, [this](const GetUserFinalBlowRankRespons& reply) {
        // The list is replaced, not extended, and has to be stored before refresh(), which reads
        // only ranks_.
        ranks_ = reply.rankList;
        setText("img_my_rank_back/lbl_my_score_count", StringUtil::formatIntWithComma(reply.myCount));
        setText("img_my_rank_back/lbl_my_rank_count", boss_event::rankText(reply.myRank));
        refresh();
    });
}

// Brings rows_ to the length of ranks_ and keeps the widgets it has. With 5 rows and 3 ranks,
// three are refilled and two removed; with 8 ranks, five are refilled and three added.
void BossFinalBlowRankDialog::refresh() {
    auto* list = child<ScrollView>("pnl_rank");
    for (std::size_t i = 0; i < ranks_.size(); ++i) {
        // Each pass adds the row it lacks, so i never runs past rows_.size() and testing for
        // equality is enough.
        if (i == rows_.size()) {
            auto* row = require<BossEventRankItem>();
            list->addChild(row);
            rows_.push_back(row);
        }
        rows_[i]->prepareShow(ranks_[i], RankItemType::Count);
    }
    // A surplus row leaves its parent before its pointer is dropped, as rows_ is how the dialog
    // finds it.
    while (rows_.size() > ranks_.size()) {
        rows_.back()->removeFromParent();
        rows_.pop_back();
    }
    // Four rows stand at 165, 110, 55 and 0, in an inner height of 4 * 55 + 5 = 225.
    eventblocks::placeFromTop(rows_, kFinalBlowSpacing);
    list->setInnerSize(
        {list->contentSize().width, static_cast<float>(ranks_.size()) * kFinalBlowSpacing + kFinalBlowMargin});
}

// ---- The round's damage and the event's detail

BossDetailRankDialog::BossDetailRankDialog()
    : BaseDialog(DialogType::BossDetailRankDialog, "KarthaneUI/boss_event_ui_detail_rank_dialog.json",
                 DialogMotion::popUp()) {}

void BossDetailRankDialog::bind() {
    closeOn("button_back");
    for (const char* path : {kMyDamage, kMyRank}) child(path);
    onTap(kUserRankTab, [this] { setPage(BossDetailRankDialogPage::UserRank); });
    onTap(kEventDetailTab, [this] { setPage(BossDetailRankDialogPage::EventDetail); });

    // Both panels are loaded once and stay in their holders; setPage() only shows one holder and
    // hides the other.
    detail_ = require<GameWidget>("KarthaneUI/boss_event_ui_event_detail_panel.json");
    detail_->setPosition({0, 0});
    child<ScrollView>("pnl_event_detail")->addChild(detail_);
    detail_->child<Label>("lbl_rule")->setMarkupEnabled(true);
    detail_->child("pnl_reward");

    auto* ranks = require<GameWidget>("KarthaneUI/boss_event_ui_user_rank_panel.json");
    ranks->setPosition({0, 0});
    child("pnl_user_rank")->addChild(ranks);
    auto* holder = ranks->child("pnl_rank_list");
    list_ = require<DynamicAnimateVListView>(DynamicAnimateVListView::kImmediate);
    list_->setContentSize(holder->contentSize());
    list_->setItemModel(require<BossEventRankItem>());
    list_->setEmptyPanelEnabled(true);
    holder->addChild(list_);
}

// The rewards are laid out whichever tab opens first.
void BossDetailRankDialog::prepareShow(BossDetailRankDialogPage page) {
    setPage(page);
    refreshRewardList();
}

void BossDetailRankDialog::onShowDidEnd() {
    loadCurrentRankPage();
}

void BossDetailRankDialog::loadCurrentRankPage() {
    // One page at a time: the last row is shown again while its page is on the way.
    const std::optional<RankPages::Places> places = pages_.next();
    if (!places) return;
    // Either outcome is reported to pages_, took() through showPage() and failed() here, so that
    // it learns when the page on the way has ended.
    request(GetUserRoundRankRequest{.startRank = places->start, .endRank = places->end},
            [this](const GetUserRoundRankRespons& reply) { showPage(reply); },
            {.onFailure = [this] { pages_.failed(); }});
}

void BossDetailRankDialog::showPage(const GetUserRoundRankRespons& reply) {
    myRank_ = reply.myRank;
    myDamage_ = reply.myDamage;
    // The page is booked and its ranks are appended before setRows(), because filling the last row
    // calls loadCurrentRankPage(), which depends on both.
    pages_.took(reply.lastEndRank, reply.rankList.size());
    refreshMyRank();
    ranks_.insert(ranks_.end(), reply.rankList.begin(), reply.rankList.end());
    list_->setRows<BossEventRankItem>(ranks_.size(), [this](BossEventRankItem& row, int index) {
        if (index < 0 || index >= static_cast<int>(ranks_.size())) return;
        row.prepareShow(ranks_[index], RankItemType::Damage);
        // Filling the last loaded row is what asks for more: with 40 ranks loaded, that is index
        // 39. The chain ends when pages_.next() yields nothing.
        if (index == static_cast<int>(ranks_.size()) - 1) loadCurrentRankPage();
    });
}

void BossDetailRankDialog::refreshMyRank() {
    setText(kMyDamage, std::to_string(myDamage_));
    setText(kMyRank, boss_event::rankText(myRank_));
}

// Tapping the open tab changes nothing. page_ starts as None, so the first real page gets past
// this test and sets up panels and tabs.
void BossDetailRankDialog::setPage(BossDetailRankDialogPage page) {
    if (page == page_) return;
    page_ = page;
    // None is remembered, but panels and tab pictures stay as they were.
    if (page != BossDetailRankDialogPage::UserRank && page != BossDetailRankDialogPage::EventDetail) return;
    const bool ranks = page == BossDetailRankDialogPage::UserRank;
    setShown("pnl_event_detail", !ranks);
    setShown("pnl_user_rank", ranks);
    setImage(kUserRankTab, ranks ? kTabSelected : kTabNormal);
    setImage(kEventDetailTab, ranks ? kTabNormal : kTabSelected);
    if (!ranks) refreshRewardList();
}

void BossDetailRankDialog::refreshRewardList() {
    auto* scroll = child<ScrollView>("pnl_event_detail");
    auto* rule = detail_->child<Label>("lbl_rule");
    auto* holder = detail_->child("pnl_reward");
    rule->setLineSpacing(kRuleLineSpacing);
    rule->setText(tr("boss_event_ui_lbl_event_rule"));
    // Spacing and text are set before measuring, since the height of the label, and with it that
    // of the whole page, follows from them.
    const Size text = rule->textSize();
    rule->setContentSize({text.width, text.height + kRuleMargin});

    // The old rows are taken off the holder before the list is cleared, so that a second call does
    // not stack new rewards over old ones.
    for (Widget* row : rewardRows_) row->removeFromParent();
    rewardRows_.clear();
    const std::vector<MemRankRewardItem> bands = worldStore().bosses().bossRewardList;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        auto* row = require<EventComponentRankRewardItem>();
        row->prepareShow(bands[i], static_cast<int>(i));
        rewardRows_.push_back(row);
    }
    const float height = eventblocks::stackDown(*holder, rewardRows_);
    const float width = scroll->contentSize().width;
    // A text 150 high makes a label of 200; with rewards of 300 the page is 200 + 209 + 300 = 709
    // high, and the rule is placed at 699.
    const float total = rule->contentSize().height + kDetailRoom + height;
    scroll->setInnerSize({width, total});
    // The rule heads the page and the rewards end it.
    detail_->setContentSize(scroll->innerSize());
    rule->setPositionY(detail_->contentSize().height - kRuleTop);
    holder->setPosition({0, 0});
}
