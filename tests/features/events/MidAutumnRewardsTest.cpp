/*
 * Covers two event widgets: a strip of reward stages with a progress bar and a claim button, and a
 * ranking that loads page by page. Both are set up with prepareShow and may be shown again with
 * new data, which must replace what was there. The stage tests work from a count, a list of stages
 * and a text of claimed stages, and a claim takes effect once its reply arrives. The ranking tests
 * answer each page by hand with rankPage, so they control when a request is pending, refused or
 * complete.
 */
#include <fmt/format.h>

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "features/events/boss/BossRankDialogs.h"
#include "features/events/festival/MidAutumnAccumulate.h"
#include "features/events/festival/ShareAndReceiveRank.h"
#include "features/events/sign/SignDialog.h"
#include "support/game/HandlerTest.h"
#include "ui/ViewController.h"
#include "ui/overlay/GlobalMaskLayer.h"
#include "ui/widgets/lists/DynamicAnimateVListView.h"
#include "util/LocalizationManager.h"

using namespace testing;

namespace {

using enum SignDayItemState;

// These two labels go through three states in the ranking tests: empty before the first reply,
// "---" when the reply gives 0 for both rank and score, and otherwise the numbers.
constexpr auto kMyRank = "pnl_content/pnl_ranking/img_my_rank/lbl_my_rank_count";
constexpr auto kMyScore = "pnl_content/pnl_ranking/img_my_rank/lbl_my_score_count";

class MidAutumnRewardsTest : public HandlerTest {
protected:
    // The threshold doubles as the number of goods, so a shown count also tells which stage a
    // reward came from.
    static MemAccumulateReward stage(int counts) {
        MemAccumulateReward made;
        made.counts = counts;
        made.goodsList.push_back(goods(43, counts));
        return made;
    }
    static MemGood goods(int gid, int count) {
        MemGood made;
        made.gid = gid;
        made.count = count;
        return made;
    }
    // Keeps the order given, so a test can pass stages unsorted and check that the widget sorts
    // them.
    static std::vector<MemAccumulateReward> stages(std::initializer_list<int> counts) {
        std::vector<MemAccumulateReward> made;
        for (int each : counts) made.push_back(stage(each));
        return made;
    }
    static std::vector<SignDayItemState> states(const EventComponentMidAutumnAccumulateItem* item) {
        std::vector<SignDayItemState> shown;
        for (const SignDayItem* mark : item->marks()) shown.push_back(mark->getState());
        return shown;
    }
    static engine::Button* claimButton(EventComponentMidAutumnAccumulateItem* item) {
        return item->find<engine::Button>("img_bottom/img_gift_list/btn_get");
    }
    static float barWidth(EventComponentMidAutumnAccumulateItem* item) {
        return item->find<engine::Widget>("scr_day/img_bar")->contentSize().width;
    }
    // A fifth of the visible width of the scroll view, not of its inner width. The tests use it as
    // the length the bar covers between two stages.
    static float stripWidth(EventComponentMidAutumnAccumulateItem* item) {
        return item->find<engine::ScrollView>("scr_day")->contentSize().width / 5;
    }
    /// The middle of the mark of a stage, where the bar stands when the count has just reached it.
    static float middleOf(EventComponentMidAutumnAccumulateItem* item, int stage) {
        for (const SignDayItem* mark : item->marks()) {
            if (mark->getDay() == stage) return mark->position().x + mark->contentSize().width / 2;
        }
        return -1;
    }
    // Each call adds a new widget, so items made in the same test share no state. The claimed
    // stages are a text with commas between the numbers, such as "10,5".
    EventComponentMidAutumnAccumulateItem* item(int count, const std::vector<MemAccumulateReward>& stages,
                                                const std::string& claimed) {
        auto* block = addWidget<EventComponentMidAutumnAccumulate>();
        block->prepareShow(count, stages, claimed);
        return block->item();
    }

    // Builds the rows from first to last inclusive. With last below first, as in rankPage(31, 30,
    // ...), the loop does not run and the page is empty.
    static std::string rankPage(int first, int last, int lastEnd, std::int64_t myScore, int myRank) {
        std::string rows;
        for (int rank = first; rank <= last; ++rank) {
            // Doubled braces are literal ones for fmt. Scores fall as the rank rises and start
            // near nine billion, so a score cut to 32 bits would show up.
            rows += fmt::format(R"({}{{"uid": {}, "userName": "Lord {}", "rank": {}, "score": {}}})",
                                rows.empty() ? "" : ",", rank, rank, rank, 9'000'000'000 - rank);
        }
        // The text names myRank before myScore while the parameters come the other way round, so
        // the arguments must follow the order of the text.
        return fmt::format(R"({{"rankList": [{}], "myRank": {}, "myScore": {}, "lastEndRank": {}}})", rows, myRank,
                           myScore, lastEnd);
    }
};

TEST_F(MidAutumnRewardsTest, ReachedStagesAreClaimedOnceEachAndTheNextOpenOneIsSelected) {
    // The stages come unsorted. With a count of 12, stage 5 is claimed, 10 is reached and open,
    // and 20 is not reached, so 10 is the one to select.
    auto* shown = item(12, stages({20, 5, 10}), "5");
    EXPECT_THAT(states(shown), ElementsAre(Collected, Collectable, NotReached)) << "in ascending order";
    EXPECT_EQ(shown->selectedStage(), 10);
    EXPECT_TRUE(claimButton(shown)->isTouchEnabled());
    EXPECT_EQ(claimButton(shown)->titleText(), "Collect");
    // The bar stands 2 of the 10 points from stage 10 towards 20, so it reaches a fifth of a strip
    // beyond the middle of mark 10.
    EXPECT_FLOAT_EQ(barWidth(shown), middleOf(shown, 10) + 0.2f * stripWidth(shown));

    tapOn(claimButton(shown));
    EXPECT_THAT(requests, ElementsAre("Event/getAccumulateReward"));
    // The request names the stage by its threshold, 10, not by the player's count of 12 or the
    // index of the mark.
    EXPECT_EQ(lastRequest["counts"].asInt(), 10);
    receive("Event/getAccumulateReward", R"({"ret": 1001})");
    EXPECT_THAT(states(shown), ElementsAre(Collected, Collectable, NotReached)) << "a refusal changes nothing";
    EXPECT_TRUE(claimButton(shown)->isTouchEnabled());

    tapOn(claimButton(shown));
    // This reply has no ret code and names the stage, which is now marked as collected. The
    // selection moves on to 20 although that is not reached, so the button keeps its "Collect"
    // title but cannot be tapped.
    receive("Event/getAccumulateReward", R"({"counts": 10})");
    EXPECT_THAT(states(shown), ElementsAre(Collected, Collected, NotReached));
    EXPECT_EQ(shown->selectedStage(), 20);
    EXPECT_FALSE(claimButton(shown)->isTouchEnabled()) << "twenty is not reached";
    EXPECT_EQ(claimButton(shown)->titleText(), "Collect");

    // A reached stage that is claimed reads so, dimmed.
    shown->onClickDay(shown->marks()[1]);
    // Mark 1 is stage 10. Its button is disabled like that of stage 20, but the title and the
    // dimming tell a claimed stage from one not yet reached.
    EXPECT_FALSE(claimButton(shown)->isTouchEnabled());
    EXPECT_FALSE(claimButton(shown)->isBright());
    EXPECT_EQ(claimButton(shown)->titleText(), "Collected");
}

TEST_F(MidAutumnRewardsTest, TheBarRunsFromTheLastStageReachedTowardsTheNextButNeverPastThirty) {
    struct Case {
        std::vector<MemAccumulateReward> stages;
        int count;
        int lower;
        float fraction;
    };
    // The fraction is (count - lower) / (next - lower), with next held to 30 at most. For 25
    // between 20 and 40 that is 5 / 10, where an end at 40 would give 5 / 20.
    const Case cases[] = {
        {stages({5, 10, 20}), 12, 10, 0.2f},
        {stages({10, 20, 40}), 25, 20, 0.5f},  // the next stage is 40, the bar's end 30
        {{}, 15, 0, 0.5f},                     // without stages it runs from 0 to 30
        {stages({10, 20}), 0, 0, 0},
    };
    for (const Case& each : cases) {
        auto* shown = item(each.count, each.stages, "");
        // When no stage is reached the bar starts at the left edge, not at the middle of a mark.
        const float start = each.lower > 0 ? middleOf(shown, each.lower) : 0;
        EXPECT_FLOAT_EQ(barWidth(shown), start + each.fraction * stripWidth(shown)) << each.count;
    }
    EXPECT_TRUE(item(15, {}, "")->marks().empty());
    EXPECT_EQ(item(15, {}, "")->selectedStage(), 0);
    // The last stage is 5, so nothing lies ahead to scale the bar against. Its width must still
    // stay within the inner width of the scroll view.
    auto* beyond = item(2'000'000'000, stages({5}), "");
    EXPECT_LE(barWidth(beyond), beyond->find<engine::ScrollView>("scr_day")->innerSize().width)
        << "a count far past every stage stays on the bar";
}

TEST_F(MidAutumnRewardsTest, EveryStageClaimedSelectsTheFirstAndARewardListsGoodsMaterialsPiecesThenHeroes) {
    // The claimed text is neither sorted nor made up of numbers throughout: the order must not
    // matter, and the "x" must not spoil the entries beside it. With nothing left to claim, the
    // selection falls back to the lowest stage, 5.
    auto* claimed = item(30, stages({5, 10}), "10,5,x");
    EXPECT_EQ(claimed->selectedStage(), 5);
    EXPECT_EQ(claimButton(claimed)->titleText(), "Collected");
    EXPECT_FALSE(claimButton(claimed)->isBright());

    // The lists are filled in the reverse of the order expected on screen, so the cells must
    // follow the fixed order of kinds. The armour piece and the hero have no count to show.
    MemAccumulateReward mixed;
    mixed.counts = 8;
    mixed.heroList.emplace_back();
    mixed.armorList.emplace_back();
    mixed.armorStuffList.push_back(MemStuff{.cfgId = 2012, .count = 3});
    mixed.goodsList.push_back(goods(43, 2'500));
    auto* shown = item(8, {mixed}, "");
    std::vector<std::string> counts;
    // getIconAtStep gives null past the last cell, which ends the loop. A disabled count label is
    // noted as "-" so that the matcher also checks the place of cells without a count.
    for (int i = 0; auto* cell = shown->getIconAtStep(i); ++i) {
        auto* label = cell->find<engine::Label>("lbl_count");
        counts.push_back(label->isEnabled() ? label->text() : "-");
    }
    EXPECT_THAT(counts, ElementsAre("x2,500", "x3", "-", "-"));

    // The same widget is shown again with one reward in place of four, so the cells left from
    // before must be removed.
    shown->prepareShow(8, stages({8}), "");
    EXPECT_NE(shown->getIconAtStep(0), nullptr);
    EXPECT_EQ(shown->getIconAtStep(1), nullptr) << "surplus cells go";
}

TEST_F(MidAutumnRewardsTest, TheRankingLoadsThirtyAtATimeUntilAShortPageAndShowsWholeScores) {
    auto* rank = addWidget<EventComponentShareAndReceiveRank>();
    rank->prepareShow(RankType::Receive);
    EXPECT_THAT(requests, ElementsAre("Event/getSharePacketRank"));
    // Receive is sent as 1 and Share as 0. Both ends of the range are included, so 1 to 30 asks
    // for thirty rows.
    EXPECT_EQ(lastRequest["shareOrReceive"].asInt(), 1);
    EXPECT_EQ(lastRequest["startRank"].asInt(), 1);
    EXPECT_EQ(lastRequest["endRank"].asInt(), 30);
    EXPECT_EQ(text(rank, "img_top/lbl_title"), "Receiving");
    forget();

    receive("Event/getSharePacketRank", rankPage(1, 30, 30, 0, 0));
    EXPECT_EQ(text(rank, kMyRank), "---");
    EXPECT_EQ(text(rank, kMyScore), "---");
    // The second call comes while the first page request is unanswered and must send nothing,
    // otherwise the same rows could be added twice.
    rank->loadCurrentRankPage();
    rank->loadCurrentRankPage();
    EXPECT_THAT(requests, ElementsAre("Event/getSharePacketRank")) << "one page at a time";
    EXPECT_EQ(lastRequest["startRank"].asInt(), 31);
    EXPECT_EQ(lastRequest["endRank"].asInt(), 60);

    // A refusal must clear the pending state without moving the start, so the next call asks from
    // 31 again and no ranks are skipped.
    receive("Event/getSharePacketRank", R"({"ret": 1001})");
    forget();
    rank->loadCurrentRankPage();
    EXPECT_EQ(lastRequest["startRank"].asInt(), 31) << "a refused page is asked for again";
    // The page was asked for up to 60 but ends at 42, and a page shorter than asked marks the
    // ranking as complete. The own score of four billion does not fit a signed 32-bit integer.
    receive("Event/getSharePacketRank", rankPage(31, 42, 42, 4'000'000'000, 37));
    EXPECT_EQ(rank->rows().size(), 42u);
    EXPECT_TRUE(rank->allLoaded());
    EXPECT_EQ(text(rank, kMyRank), "37");
    EXPECT_EQ(text(rank, kMyScore), "4,000,000,000");
    forget();
    rank->loadCurrentRankPage();
    EXPECT_THAT(requests, IsEmpty());

    // The rows show the score as it came, beyond 32 bits.
    rank->list()->jumpToTop();
    // The list needs a frame after the jump before its rows are looked up.
    advance(0.1f);
    BossEventRankItem* first = nullptr;
    for (engine::Node* node : rank->list()->innerContainer()->children()) {
        // The container may hold nodes that are not rows, so each child is cast and then matched
        // by its rank instead of by its place among the children.
        if (auto* row = dynamic_cast<BossEventRankItem*>(node); row && row->rank().rank == 1) first = row;
    }
    ASSERT_NE(first, nullptr);
    // The row of rank 1 has 9,000,000,000 - 1 and shows it without separators, unlike the own
    // score above the list.
    EXPECT_EQ(text(first, "img_score_back/lbl_score"), "8999999999");
}

TEST_F(MidAutumnRewardsTest, AFullLastPageIsFollowedByOneEmptyAnswerThatEndsTheRanking) {
    auto* rank = addWidget<EventComponentShareAndReceiveRank>();
    rank->prepareShow(RankType::Share);
    EXPECT_EQ(lastRequest["shareOrReceive"].asInt(), 0);
    // A page of exactly thirty rows does not tell whether more follow, so one more request is
    // needed.
    receive("Event/getSharePacketRank", rankPage(1, 30, 30, 12, 3));
    forget();
    rank->loadCurrentRankPage();
    EXPECT_THAT(requests, ElementsAre("Event/getSharePacketRank"));
    // The range 31 to 30 makes an empty list. It must end the ranking and leave the thirty rows as
    // they are; otherwise the list would keep asking.
    receive("Event/getSharePacketRank", rankPage(31, 30, 30, 12, 3));
    EXPECT_EQ(rank->rows().size(), 30u);
    EXPECT_TRUE(rank->allLoaded());
    forget();
    rank->loadCurrentRankPage();
    EXPECT_THAT(requests, IsEmpty());
}

TEST_F(MidAutumnRewardsTest, MarksStand169ApartTheArrowFollowsTheSelectionAndRewardsFadeIn125Apart) {
    auto* counted = item(12'000, stages({5}), "");
    EXPECT_EQ(text(counted, "img_bottom/lbl_rebate_title"), tr("event_treasure_map_rebate_content", "12000"))
        << "a printf number";
    auto* shown = item(12, stages({20, 5, 10}), "5");
    const auto marks = shown->marks();
    ASSERT_EQ(marks.size(), 3u);
    for (std::size_t i = 0; i < marks.size(); ++i) {
        // The marks start at 20 and are 169 wide and 169 apart, so they touch: 20, 189, 358.
        EXPECT_EQ(marks[i]->position(), (engine::Vec2{20 + 169.0f * static_cast<float>(i), 0})) << i;
        EXPECT_FLOAT_EQ(marks[i]->contentSize().width, 169) << i;
    }
    EXPECT_EQ(marks[1]->getDay(), 10);
    const float stripX = shown->find<engine::Widget>("scr_day")->position().x;
    // The arrow lies outside the scroll view, so the position of the view is added to that of the
    // mark. For mark 1 that is stripX + 189 + 56.
    EXPECT_FLOAT_EQ(shown->find<engine::Widget>("img_arrow")->position().x, stripX + marks[1]->position().x + 56);

    MemAccumulateReward three;
    three.counts = 10;
    for (int gid : {43, 44, 45}) three.goodsList.push_back(goods(gid, 1));
    // Stage 5 is claimed and stage 10 is reached, so the selection falls on the second entry and
    // its three goods are the cells checked below.
    shown->prepareShow(12, {stage(5), three}, "5");
    for (int i = 0; i < 3; ++i) {
        engine::Widget* cell = shown->getIconAtStep(i);
        ASSERT_NE(cell, nullptr) << i;
        EXPECT_EQ(cell->position(), (engine::Vec2{30 + 125.0f * static_cast<float>(i), 30})) << i;
        // The cells are in place at once and start invisible. After 0.6 seconds even the last one
        // must be fully drawn.
        EXPECT_EQ(cell->opacity(), 0) << i << " fades in";
    }
    advance(0.6f);
    EXPECT_EQ(shown->getIconAtStep(2)->opacity(), 255);
}

TEST_F(MidAutumnRewardsTest, TheOwnPlaceOfASharingRankingIsWrittenOnlyOnceItsReplyCame) {
    auto* rank = addWidget<EventComponentShareAndReceiveRank>();
    ASSERT_NE(rank, nullptr);
    rank->prepareShow(RankType::Share);
    // Before the reply the place is unknown, which is not the same as having none: the labels stay
    // empty until then and read "---" afterwards.
    EXPECT_EQ(text(rank, kMyRank), "");
    EXPECT_EQ(text(rank, kMyScore), "");
    receive("Event/getSharePacketRank", rankPage(1, 2, 2, 0, 0));
    EXPECT_EQ(text(rank, kMyRank), "---");
    EXPECT_EQ(text(rank, kMyScore), "---");
}

TEST_F(MidAutumnRewardsTest, TheSharingRankingWaitsBusyForEachPageAndAsksForTheNextOnceItsLastRowShows) {
    auto* rank = addWidget<EventComponentShareAndReceiveRank>();
    ASSERT_NE(rank, nullptr);
    EXPECT_FLOAT_EQ(rank->contentSize().height, rank->find<engine::Widget>("pnl_content")->contentSize().height +
                                                    rank->find<engine::Widget>("img_top")->contentSize().height);
    rank->prepareShow(RankType::Share);
    EXPECT_EQ(text(rank, "img_top/lbl_title"), tr("event_ui_share_rank_title"));
    ASSERT_THAT(requests, ElementsAre("Event/getSharePacketRank"));
    // The mask for a running request must be up from the request until the reply and gone after
    // it.
    EXPECT_TRUE(view().getRunningScene()->globalMask()->isRequestingShown());
    receive("Event/getSharePacketRank", rankPage(1, 30, 30, 5, 2));
    EXPECT_FALSE(view().getRunningScene()->globalMask()->isRequestingShown());
    EXPECT_EQ(text(rank, kMyRank), "2");
    EXPECT_EQ(text(rank, kMyScore), "5");
    forget();
    advance(0.1f);
    EXPECT_THAT(requests, IsEmpty()) << "the top rows show, not the last";
    // Loading is driven by the last row coming into view. The second frame keeps that row visible
    // while the request is still open, and no further request may follow from it.
    rank->list()->jumpToBottom();
    advance(0.1f);
    advance(0.1f);
    ASSERT_THAT(requests, ElementsAre("Event/getSharePacketRank")) << "once, however often the last row shows";
    EXPECT_EQ(lastRequest["startRank"].asInt(), 31);
    EXPECT_EQ(lastRequest["endRank"].asInt(), 60);
    EXPECT_EQ(lastRequest["shareOrReceive"].asInt(), 0);
}

TEST_F(MidAutumnRewardsTest, ShowingARankingAgainStartsItOverAtTheTopForItsNewKind) {
    auto* rank = addWidget<EventComponentShareAndReceiveRank>();
    rank->prepareShow(RankType::Share);
    // Twelve rows of thirty complete the ranking. Showing it again must undo that state too, or
    // the new kind would not ask for its first page.
    receive("Event/getSharePacketRank", rankPage(1, 12, 12, 5, 2));
    ASSERT_TRUE(rank->allLoaded());
    forget();
    rank->prepareShow(RankType::Receive);
    ASSERT_THAT(requests, ElementsAre("Event/getSharePacketRank"));
    EXPECT_EQ(lastRequest["startRank"].asInt(), 1);
    EXPECT_EQ(lastRequest["endRank"].asInt(), 30);
    EXPECT_EQ(lastRequest["shareOrReceive"].asInt(), 1);
    // The old rows have to go when the ranking is shown, not when the reply arrives; until then
    // the list would mix the two kinds.
    EXPECT_TRUE(rank->rows().empty()) << "the sharers are not listed among the receivers";
    receive("Event/getSharePacketRank", rankPage(1, 3, 3, 0, 0));
    EXPECT_EQ(rank->rows().size(), 3u);
    EXPECT_TRUE(rank->allLoaded());

    // Shown again before its page came, it lists the page once.
    rank->prepareShow(RankType::Share);
    // The second call comes before any reply to the first. One page is fed in, and its three rows
    // must appear once, not twice.
    rank->prepareShow(RankType::Share);
    receive("Event/getSharePacketRank", rankPage(1, 3, 3, 0, 0));
    EXPECT_EQ(rank->rows().size(), 3u);
}

}  // namespace
