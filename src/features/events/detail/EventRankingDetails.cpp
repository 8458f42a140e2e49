/*
 * Builds the detail pages of events that rank players or alliances, or reward a score. All but the
 * share page send a request in onShowDidEnd, and buildPanel turns the stored reply into blocks,
 * starting with the intro and the rules. The helpers at the top create a block and fill it in one
 * step, so that a page reads as a list of addComponent calls. On the soldier, alliance, boss and
 * prestige pages, the second tab repeats the intro and gives the rest of the view to a ranking
 * list.
 */
#include "features/events/detail/EventRankingDetails.h"

#include "data/BossEventDataManager.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/WorldStore.h"
#include "engine/widgets/ScrollView.h"
#include "features/events/components/EventBlockBack.h"
#include "features/events/components/EventBlockRules.h"
#include "features/events/components/EventCaptureHero.h"
#include "features/events/components/EventComponentRankReward.h"
#include "features/events/components/EventInfoBlocks.h"
#include "features/events/components/EventRankPanels.h"
#include "features/events/components/EventScoreBlocks.h"
#include "features/events/components/EventUnionMemberRank.h"
#include "features/events/detail/FestivalBlocks.h"
#include "util/LocalizationManager.h"

using namespace engine;

namespace {

// Creates a block and fills it through whichever prepareShow overload fits the arguments. It gives
// null when creation fails; addComponent accepts that, but a caller that uses the block itself
// must test it first.
template <class Block, class... Args>
Block* block(Args&&... args) {
    auto* made = create<Block>();
    if (made) made->prepareShow(std::forward<Args>(args)...);
    return made;
}

// An empty text means no caption, and tr is then not called at all. The text is dereferenced, so
// it must not be null.
EventComponentRankReward* rankRewards(const std::vector<MemRankRewardItem>& bands, const char* text) {
    return block<EventComponentRankReward>(bands, *text ? tr(text) : std::string());
}

EventComponentMyRank* ownRank(const char* title, const char* rankCaption, std::int64_t rank, const char* scoreCaption,
                              std::int64_t score) {
    return block<EventComponentMyRank>(tr(title), tr(rankCaption), rank, tr(scoreCaption), score);
}

// Uses the shorter prepareShow, for pages that have one number to show and no score beside it.
EventComponentMyRank* ownValue(const char* title, const char* caption, std::int64_t value) {
    return block<EventComponentMyRank>(tr(title), tr(caption), value);
}

// The list's own heading is the same for every kind; only the title of the score differs from page
// to page.
EventComponentScoreReward* scoreRewards(EventScoreRewardType kind, const std::vector<MemEventExchangeScoreItem>& steps,
                                        std::int64_t score, const char* scoreTitle) {
    return block<EventComponentScoreReward>(kind, steps, score, tr(scoreTitle), tr("event_ui_reward_list_title"));
}

EventComponentTarget* targets(const std::vector<MemKingdomRoalEvent>& rules) {
    return block<EventComponentTarget>(rules);
}

}  // namespace

// ---- Soldiers' kills

void EventDetailSoldierKill::bind() {
    EventBaseDetailDialog::bind();
    addTabs("", "");
}

void EventDetailSoldierKill::onShowDidEnd() {
    EventBaseDetailDialog::onShowDidEnd();
    ask(VTProtocol::Event::GetSoldierKillInfoRequest{});
}

// Tab 0 shows the rewards, the player's standing and the targets; the other tab shows the ranking.
// Both read the same reply_, so changing tabs sends no request.
void EventDetailSoldierKill::buildPanel(int index) {
    Widget* header = addIntro();
    if (static_cast<EventDetailSoldierKillPanelIndex>(index) == EventDetailSoldierKillPanelIndex::Info) {
        addRule();
        addComponent(rankRewards(reply_.personalRewardList, "event_ui_kill_des"));
        addComponent(ownRank("event_ui_kill_my_rank", "event_ui_kill_my_rank", reply_.myRank,
                             "event_ui_kill_my_score_title", reply_.myBattleScore));
        addComponent(targets(reply_.ruleList));
        return;
    }
    auto* ranking = block<EventComponentSoldierKillUserRank>(reply_.rankList, reply_.soldierKillList, event(),
                                                             reply_.myBattleScore, reply_.myRank);
    // The list gets exactly what the intro leaves: in a view of 900 with an intro of 250 it
    // becomes 650 high. Under a tab bar the layout adds no margin, so the page fills the view
    // without overflow, which matters because showPanel has turned the scroll view's touch off for
    // this tab. The height must be set before layoutComponent reads it.
    if (ranking) ranking->refreshHeight(roomBelow(header));
    addComponent(ranking);
}

// ---- Alliance battles

void EventDetailPvpUnionRank::bind() {
    EventBaseDetailDialog::bind();
    addTabs("", "event_ui_pvp_union_rank_tab");
}

void EventDetailPvpUnionRank::onShowDidEnd() {
    EventBaseDetailDialog::onShowDidEnd();
    request(VTProtocol::Event::GetPvpUnionRankRequest{},
            [this](const VTProtocol::Event::GetPvpUnionRankRespons& reply) {
                // The whole reply is copied first; done the other way round, the copy would
                // overwrite the place worked out below.
                reply_ = reply;
                // The player's place is where his alliance stands in the list, whatever the reply says.
                reply_.myRank = eventblocks::ownUnionPlace(reply_.rankList, playerStore().user.unionId);
                refresh();
            });
}

void EventDetailPvpUnionRank::buildPanel(int index) {
    Widget* header = addIntro();
    if (static_cast<EventDetailPvpUnionRankPanelIndex>(index) == EventDetailPvpUnionRankPanelIndex::Info) {
        addRule();
        addComponent(rankRewards(reply_.unionRewardList, ""));
        addComponent(ownRank("event_ui_pvp_my_rank", "event_ui_pvp_my_rank", reply_.myRank, "event_ui_pvp_my_score",
                             reply_.myUnionBattleScore));
        // The test is needed here because refreshTitle is called on the block before addComponent
        // can drop a null one.
        if (auto* members = block<EventComponentSoldierKillUnionRankPanel>(reply_.memberList)) {
            members->refreshTitle(tr("union_title_member"));
            addComponent(members);
        }
        addComponent(targets(reply_.ruleList));
        return;
    }
    // Takes the place computed in onShowDidEnd, the same one the information tab shows, so the two
    // tabs agree.
    auto* ranking =
        block<EventComponentPvpUnionRank>(reply_.rankList, event(), reply_.myUnionBattleScore, reply_.myRank);
    if (ranking) ranking->refreshHeight(roomBelow(header));
    addComponent(ranking);
}

// ---- The world bosses

void EventDetailBoss::bind() {
    EventBaseDetailDialog::bind();
    addTabs("", "boss_event_ui_all_union_rank_title");
}

void EventDetailBoss::onShowDidEnd() {
    EventBaseDetailDialog::onShowDidEnd();
    ask(VTProtocol::Boss::GetAllBossUnionRankRequest{});
}

void EventDetailBoss::buildPanel(int index) {
    Widget* header = addIntro();
    if (static_cast<EventDetailBossPanelIndex>(index) == EventDetailBossPanelIndex::Info) {
        addRule();
        // The reward bands come from the world store and not from this page's reply, which brings
        // only the ranks and the damage.
        addComponent(rankRewards(worldStore().bosses().eventRewardList, "boss_event_ui_union_rank_des"));
        addComponent(ownRank("boss_event_ui_union_rank_title", "boss_event_ui_union_rank_title", reply_.myUnionRank,
                             "boss_event_ui_union_damage_title", reply_.myUnionDamage));
        return;
    }
    // Unlike the soldier and alliance lists, this one is given no score or rank of the player's
    // own; those stand on the information tab.
    auto* ranking = block<EventComponentBossUnionRankList>(reply_.unionRankList, event());
    if (ranking) ranking->refreshHeight(roomBelow(header));
    addComponent(ranking);
}

// ---- War prestige

void EventDetailWarPrestigeRank::bind() {
    EventBaseDetailDialog::bind();
    addTabs("", "event_ui_kill_rank_title_rank");
}

void EventDetailWarPrestigeRank::onShowDidEnd() {
    EventBaseDetailDialog::onShowDidEnd();
    ask(VTProtocol::Event::GetUserWarPrestigeRewardListRequest{});
}

void EventDetailWarPrestigeRank::buildPanel(int index) {
    Widget* header = addIntro();
    if (static_cast<EventDetailWarPrestigePanelIndex>(index) == EventDetailWarPrestigePanelIndex::Info) {
        addRule();
        addComponent(rankRewards(reply_.rewardList, "event_ui_new_king_des"));
        addComponent(ownRank("event_ui_new_my_rank", "event_ui_new_my_rank", reply_.rank,
                             "event_ui_kill_my_score_title", reply_.warprestige));
        return;
    }
    // Reuses the soldiers' ranking block through a shorter prepareShow that takes no kills and no
    // own score. One null test covers both calls, and addComponent below copes with null.
    auto* ranking = create<EventComponentSoldierKillUserRank>();
    if (ranking) {
        ranking->prepareShow(reply_.rankList, event(), reply_.rank);
        ranking->refreshHeight(roomBelow(header));
    }
    addComponent(ranking);
}

// ---- Share and receive

void EventDetailShareAndReceive::bind() {
    EventBaseDetailDialog::bind();
    addTabs("event_ui_share_rank_title", "event_ui_receive_rank_title");
}

void EventDetailShareAndReceive::onShowDidEnd() {
    EventBaseDetailDialog::onShowDidEnd();
    // The page sends no request, so no reply would ever build it; it has to be built directly
    // here.
    refresh();
}

// showPanel has just turned touch on for tab 0, so it is turned off here, inside buildPanel, for
// both tabs.
void EventDetailShareAndReceive::buildPanel(int index) {
    // Its rankings scroll by themselves.
    scrollView()->setTouchEnabled(false);
    addPageBack();
    addIntro();
    addRule();
    // Any index other than the sharers' shows the receivers, so the two tabs differ only in the
    // rank type passed on.
    const bool sharers =
        static_cast<EventDetailShareAndReceivePnlIndex>(index) == EventDetailShareAndReceivePnlIndex::Share;
    addComponent(festivalBlocks::shareAndReceiveRank(sharers ? RankType::Share : RankType::Receive));
}

// ---- Rank rewards

void EventDetailNewKing::onShowDidEnd() {
    EventBaseDetailDialog::onShowDidEnd();
    ask(VTProtocol::Event::GetNewComerRewardListRequest{});
}

void EventDetailNewKing::buildPanel(int) {
    addIntro();
    addRule();
    addComponent(rankRewards(reply_.rewardList, "event_ui_new_king_des"));
    // The player's rank is the only number in this reply to show, so the block without a score is
    // used.
    addComponent(ownValue("event_ui_new_my_rank", "event_ui_new_my_rank", reply_.rank));
}

void EventDetailForceRank::onShowDidEnd() {
    EventBaseDetailDialog::onShowDidEnd();
    ask(VTProtocol::Event::GetSoldierForceRewardListRequest{});
}

void EventDetailForceRank::buildPanel(int) {
    addIntro();
    addRule();
    addComponent(rankRewards(reply_.rewardList, "event_ui_new_king_des"));
    addComponent(ownValue("event_ui_new_my_rank", "event_ui_new_my_rank", reply_.rank));
}

// ---- Score rewards

void EventDetailSoldierKillUnion::onShowDidEnd() {
    EventBaseDetailDialog::onShowDidEnd();
    ask(VTProtocol::Event::GetUnionKillRankRequest{});
}

void EventDetailSoldierKillUnion::buildPanel(int) {
    addIntro();
    addRule();
    addComponent(scoreRewards(EventScoreRewardType::Kills, reply_.unionRewardList, reply_.myUnionBattleScore,
                              "event_ui_kill_union_score_title"));
    // The alliance's score stands where a rank would, the player's own beside it.
    addComponent(ownRank("event_ui_kill_union_score_title", "event_ui_kill_union_score_title",
                         reply_.myUnionBattleScore, "event_ui_kill_my_score_title",
                         eventblocks::ownMemberScore(reply_.memberList, playerStore().user.name)));
    // Takes the same member list that the player's own score was looked up in, so the row above
    // and this list show matching figures.
    addComponent(block<EventComponentSoldierKillUnionRankPanel>(reply_.memberList));
    addComponent(targets(reply_.ruleList));
}

void EventDetailGift::onShowDidEnd() {
    EventBaseDetailDialog::onShowDidEnd();
    ask(VTProtocol::Event::GetPayConsumeInfoRequest{});
}

void EventDetailGift::buildPanel(int) {
    addIntro();
    addRule();
    // The money spent is passed twice, here to go with the reward steps and below as the player's
    // own value.
    addComponent(scoreRewards(EventScoreRewardType::Gold, reply_.rewardList, reply_.totalComsumeMoney,
                              "event_ui_gift_title_cost"));
    addComponent(
        ownValue("event_ui_gift_my_consume_title", "event_ui_gift_my_consume_title", reply_.totalComsumeMoney));
}

void EventDetailKingdomRoadPanel::onShowDidEnd() {
    EventBaseDetailDialog::onShowDidEnd();
    // This class serves many event types, and the type itself is the group asked for: an event of
    // type 9 asks for group 9. It relies on prepareShow having set the event.
    ask(VTProtocol::Event::GetKingdomRoadInfoRequest{.group = static_cast<int>(event().type)});
}

void EventDetailKingdomRoadPanel::buildPanel(int) {
    addIntro();
    addRule();
    addComponent(scoreRewards(EventScoreRewardType::Points, reply_.rewardList, reply_.myScore,
                              "event_ui_kingdom_reward_score_title"));
    addComponent(
        ownValue("event_ui_kingdom_road_my_point_title", "event_ui_kingdom_road_my_point_title", reply_.myScore));
    addComponent(targets(reply_.eventList));
}

void EventDetailPayDialog::onShowDidEnd() {
    EventBaseDetailDialog::onShowDidEnd();
    // Uses the kingdom road request with its own type as the group; only the reward block built
    // from the reply differs.
    ask(VTProtocol::Event::GetKingdomRoadInfoRequest{.group = static_cast<int>(event().type)});
}

void EventDetailPayDialog::buildPanel(int) {
    addIntro();
    addRule();
    addComponent(festivalBlocks::payScoreReward(reply_.rewardList, reply_.myScore));
}

void EventDetailNobility::onShowDidEnd() {
    EventBaseDetailDialog::onShowDidEnd();
    ask(VTProtocol::Event::GetKingdomRoadInfoRequest{.group = static_cast<int>(event().type)});
}

void EventDetailNobility::buildPanel(int) {
    addIntro();
    addRule();
    addComponent(
        scoreRewards(EventScoreRewardType::NobilityRank, reply_.rewardList, reply_.myScore, "nobility_txt_title"));
}

// Replaces the base layout so that a short page leaves no empty strip at the bottom. The margin
// applies without a test for a tab bar, since this page adds none.
void EventDetailNobility::layoutComponent() {
    constexpr float kTopMargin = 25;
    const Size view = scrollView()->contentSize();
    float total = kTopMargin;
    for (const Widget* component : components()) total += component->contentSize().height;
    // The list must not be empty, because back() has no meaning on an empty vector. A page that
    // already fills the view skips this and scrolls as usual.
    if (total < view.height && !components().empty()) {
        // The reward frame, last on the page, grows down to the bottom of the view.
        Widget& rewards = *components().back();
        // In a view of 900 with blocks of 200, 150 and 400, the total is 775 and the gap 125, so
        // the last block grows to 525 and ends at y 0. The loop below reads the heights again and
        // must therefore run after the resize.
        const float gap = view.height - total;
        eventblocks::resizeBack(rewards, {rewards.contentSize().width, rewards.contentSize().height + gap}, gap);
        total = view.height;
    }
    scrollView()->setInnerSize({view.width, total});
    float y = total;
    for (Widget* component : components()) {
        y -= component->contentSize().height;
        component->setPosition({0, y - kTopMargin});
    }
}

// ---- Capturing heroes

void EventDetailCaptureHero::onShowDidEnd() {
    EventBaseDetailDialog::onShowDidEnd();
    // Both replies are taken as CaptureHeroes, so one handler serves the two requests. The
    // callbacks hold a copy of it, because they run after this method has returned.
    const auto keep = [this](const VTProtocol::Event::CaptureHeroes& reply) {
        heroes_ = reply;
        refresh();
    };
    // The event's type picks the request: CaptureHero asks for one set of heroes, and any other
    // type that opens this page asks for the other.
    if (event().type == EventType::CaptureHero) {
        request(VTProtocol::Event::GetCapture34HeroInfoRequest{},
                [keep](const VTProtocol::Event::GetCapture34HeroInfoRespons& reply) { keep(reply); });
    } else {
        request(VTProtocol::Event::GetCapture5HeroInfoRequest{},
                [keep](const VTProtocol::Event::GetCapture5HeroInfoRespons& reply) { keep(reply); });
    }
}

void EventDetailCaptureHero::buildPanel(int) {
    addIntro();
    addRule();
    // The hero panel also gets this dialog as its owner; the reward panel only needs its list.
    addComponent(block<EventComponentCaptureHeroPanel>(heroes_.heroList, Owner<EventBaseDetailDialog>{this}));
    addComponent(block<EventComponentCaptureRewardPanel>(heroes_.rewardList));
}
