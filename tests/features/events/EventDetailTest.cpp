/*
 * Exercises the event detail pages from the small counting and formatting helpers up to the exact
 * position of rows on screen. The helpers are called directly, while the page tests open a detail,
 * let it slide in, hand it server replies as JSON text and then read back the blocks it built.
 * Requests, the last request's fields and toasts are recorded across a whole test, so forget()
 * marks the moment from which they count. Order matters throughout: a page asks for its data after
 * its slide-in, some pages send a further request once the first reply is in, and a reply replaces
 * blocks, so pointers to them are fetched anew.
 */
#include <algorithm>
#include <functional>

#include <fmt/format.h>

#include "app/Subscriber.h"
#include "app/events/Shop.h"
#include "app/events/World.h"
#include "data/OneYearEventDataManager.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "engine/widgets/BitmapLabel.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "features/events/components/EventBlockRules.h"
#include "features/events/components/EventCaptureHero.h"
#include "features/events/components/EventComponentRankReward.h"
#include "features/events/components/EventInfoBlocks.h"
#include "features/events/components/EventRankPanels.h"
#include "features/events/components/EventScoreBlocks.h"
#include "features/events/components/EventUnionMemberRank.h"
#include "features/events/components/RewardStrip.h"
#include "features/events/detail/EventFestivalDetails.h"
#include "features/events/detail/EventRankingDetails.h"
#include "features/events/festival/ShareAndReceiveRank.h"
#include "features/events/festival/TreasureGoods.h"
#include "features/events/list/EventDialog.h"
#include "features/events/list/OneYearEventDialog.h"
#include "support/game/HandlerTest.h"
#include "ui/ViewController.h"
#include "ui/overlay/GlobalMaskLayer.h"
#include "ui/widgets/CommonDialogBack.h"
#include "ui/widgets/lists/DynamicAnimateVListView.h"
#include "util/LocalizationManager.h"
#include "util/TimeUtil.h"

using namespace testing;

namespace {

// The fill runs from 1 to 100 over the stretch between two steps. A score of 3000 between 1000 and
// 5000 is halfway, so 1 + 0.5 × 99 = 50.5, cut down to 50. When both steps have the same score the
// stretch is 0 wide, and the answer then depends on whether that score is reached, without a
// division.
TEST(EventBlockRulesTest, AStepsBarFillsFromTheStepBeforeAndNeverDividesByAZeroWidth) {
    struct Case {
        // Scores are 64 bits wide because the last row uses 9,400,000,000, which a 32-bit integer
        // cannot hold.
        std::int64_t score, previous, step;
        // An empty optional is an answer of its own and differs from a low number: the smallest
        // fill in the table is 1, for a score that has just arrived at the previous step.
        std::optional<int> fill;
    };
    const Case cases[] = {
        {1000, 0, 1000, 100},  // at the step's score: 1 + 1 × 99
        {1001, 0, 1000, 100},
        {1000, 1000, 5000, 1},  // the next step begins at 1
        {3000, 1000, 5000, 50},
        {500, 1000, 5000, std::nullopt},  // below the step before: the bar keeps what it showed
        {1000, 1000, 1000, 100},          // two steps at one score, reached
        {999, 1000, 1000, std::nullopt},  // and not reached
        {0, 0, 0, 100},                   // a target of 0
        {9'400'000'000, 0, 2'000'000'000, 100},
    };
    for (const Case& each : cases)
        EXPECT_EQ(eventblocks::stepProgress(each.score, each.previous, each.step), each.fill)
            << each.score << " in " << each.previous << ".." << each.step;
}

// These helpers take the server's records as given and use 0 as the answer for "not there", so
// callers can tell a missing alliance or member without a separate flag.
TEST(EventBlockRulesTest, PlacesStarsAndRanksComeFromTheRecordsAsTheyAre) {
    const std::vector<MemPvpUnionRankItemInfo> alliances = {{.union_id = 4}, {.union_id = 9}, {.union_id = 12}};
    // Places count from 1 in the order of the list: id 12 is the third record and gives 3, which
    // leaves 0 free to mean no place.
    EXPECT_EQ(eventblocks::ownUnionPlace(alliances, 12), 3);
    EXPECT_EQ(eventblocks::ownUnionPlace(alliances, 77), 0) << "not listed";
    // An alliance id of 0 means the player has none. The record here also carries id 0, so a plain
    // comparison would find it and report place 1; the helper has to rule out 0 before it
    // searches.
    EXPECT_EQ(eventblocks::ownUnionPlace({{.union_id = 0}}, 0), 0) << "no alliance";
    // The player's own score is found by name among the members. The 3,000,000,000 lies beyond the
    // signed 32-bit range, so a narrower type along the way would change the result.
    EXPECT_EQ(eventblocks::ownMemberScore(
                  {{.battleScore = 5, .name = "Ann"}, {.battleScore = 3'000'000'000, .name = "Bo"}}, "Bo"),
              3'000'000'000);
    EXPECT_EQ(eventblocks::ownMemberScore({{.battleScore = 5, .name = "Ann"}}, "Bo"), 0);
    // A tile number holds two coordinates in one integer, and the text shows the remainder first:
    // 123045 % 1000 = 45, then 123045 / 1000 = 123.
    EXPECT_EQ(eventblocks::location(123 * 1000 + 45), "(45, 123)");
    // The limit lies between these two values: 11 is passed through as it is, while 12 gives 0.
    EXPECT_EQ(eventblocks::nobilityRank(11), 11);
    EXPECT_EQ(eventblocks::nobilityRank(12), 0);
    EXPECT_EQ(eventblocks::litStars(0), 0);
    // The number of lit stars is capped at 5, so a record with 9 does not reach for stars that a
    // row does not have.
    EXPECT_EQ(eventblocks::litStars(9), 5);
    EXPECT_EQ(eventblocks::stripe(4), eventblocks::stripe(2)) << "even places dark";
    EXPECT_NE(eventblocks::stripe(5), eventblocks::stripe(4));
    // The fallback depends on the name: a tag without a name still gives the dashes, not a lone
    // "[IRN]".
    EXPECT_EQ(eventblocks::unionLabel("IRN", "", "--"), "--");
    EXPECT_EQ(eventblocks::unionLabel("IRN", "Iron Wolves", "--"), "[IRN] Iron Wolves");
}

// A strip turns a reward into a flat list of cells. Equal armour pieces are merged when they stand
// next to one another, and the gold goes to the end the caller picks.
TEST(RewardStripTest, IdenticalArmourInARowSharesACellAndGoldStandsFirstOrLast) {
    MemArmorInfo helm;
    helm.cfgId = 2101;
    MemArmorInfo sword;
    sword.cfgId = 3101;
    const std::vector<MemArmorInfo> pair = {helm, helm};
    const std::vector<MemArmorInfo> apart = {helm, sword, helm};
    const std::vector<MemEventGoodInfoItem> goods = {{.count = 2, .gid = 43}};
    // The reward holds pointers to the armour and goods vectors, not copies, so those vectors are
    // named locals that live until the test ends.
    const auto order = [&](const std::vector<MemArmorInfo>& armour, rewardStrip::MoneyAt money) {
        return rewardStrip::order({.money = 500, .armour = &armour, .goods = &goods}, money, true);
    };
    const std::vector<rewardStrip::Entry> grouped = order(pair, rewardStrip::MoneyAt::First);
    // One cell for the gold, one for the two helms together and one for the goods make 3.
    ASSERT_EQ(grouped.size(), 3u);
    EXPECT_TRUE(std::holds_alternative<rewardStrip::Money>(grouped[0].reward));
    EXPECT_EQ(grouped[1].armourCount, 2);
    // Merging looks at neighbours and not at the whole list: gold, helm, sword, helm and goods
    // give 5 cells, since the sword keeps the two equal helms apart.
    EXPECT_EQ(order(apart, rewardStrip::MoneyAt::First).size(), 5u) << "a different piece between them";
    EXPECT_TRUE(std::holds_alternative<rewardStrip::Money>(order(pair, rewardStrip::MoneyAt::Last).back().reward));
}

// A set of letters can be exchanged as often as its scarcest letter is held. Sets 0, 2 and 3 come
// to 1, matching the single 525, while set 1 comes to 4 and so cannot depend on 501, 525 or 526,
// of which there are fewer than 4.
TEST(FestivalDetailRulesTest, LetterExchangesCountTheScarcestLetterOfEachSet) {
    const std::map<int, int> counts = {{501, 2}, {525, 1}, {526, 3}, {502, 4}, {503, 4}, {504, 4}, {505, 4}};
    EXPECT_THAT(festivalDetail::letterExchanges(counts), ElementsAre(Pair(0, 1), Pair(1, 4), Pair(2, 1), Pair(3, 1)));
    // A letter the player does not hold is absent from the map instead of standing there with 0.
    // Taking 526 out must bring the sets that need it down to 0 and leave set 1 at 4.
    std::map<int, int> without526 = counts;
    without526.erase(526);
    EXPECT_THAT(festivalDetail::letterExchanges(without526),
                ElementsAre(Pair(0, 0), Pair(1, 4), Pair(2, 0), Pair(3, 0)));

    // One reply carries both the tickets and the treasures. The count of 506 comes out as the
    // tickets although 506 is not among the wanted ids, and 507 and 508 come out as the goods,
    // including the one whose count is 0.
    const auto owned = festivalDetail::ownedGoods(
        {{.gid = 507, .count = 1}, {.gid = 506, .count = 40}, {.gid = 508, .count = 0}}, {507, 508}, true);
    EXPECT_EQ(owned.tickets, 40);
    ASSERT_EQ(owned.goods.size(), 2u);
    EXPECT_EQ(owned.goods[0].gid, 508) << "the reverse of the reply's order";
    // The list holds 507 once and 508 not at all; a single goods at 0 is enough to refuse the
    // opening. With an empty list nothing stands at 0, and the answer is true.
    EXPECT_FALSE(festivalDetail::treasureOpens(owned.goods)) << "a goods of count 0";
    EXPECT_TRUE(festivalDetail::treasureOpens({}));
}

// Adds to HandlerTest what the page tests share: a ready-made event, a way to open its detail and
// wait for it, and ways to find a block on the page and bring it on screen.
class EventDetailTest : public HandlerTest {
protected:
    // The kind is a plain number cast to EventType, so that tests can also pass values for which
    // there is no detail, such as -1 or 99. The span from 0 to 2,000,000,000 leaves the event
    // running for a server clock between those two times.
    static MemEventItem event(int type) {
        return {.endtime = 2'000'000'000,
                .eventName = "An event",
                .id = 1,
                .starttime = 0,
                .type = static_cast<EventType>(type),
                .rules = "Fight."};
    }
    // Forgets earlier requests first, so whatever is recorded afterwards belongs to this opening.
    // The 0.6 seconds take the page past its slide-in, after which it sends its request. The
    // result is null when no dialog of the wanted type is open, which the tests of kinds without a
    // detail rely on.
    template <class Detail>
    Detail* open(int type, EventEntranceType entrance = EventEntranceType::EventList) {
        forget();
        EventDialog::showDetail(event(type), entrance);
        advance(0.6f);
        return ViewController::getInstance().getDialog<Detail>();
    }
    // Removing the dialogs and letting a moment pass gives the next case of a loop a settled,
    // empty view; otherwise getDialog could still find the page of the case before.
    void closeAll() {
        ViewController::getInstance().removeAllDialogs();
        advance(0.1f);
    }
    // Returns the page's first block of the given type, or null if there is none. The page owns
    // the block and rebuilds its blocks on a reply or a change of tab, so a pointer obtained
    // before such a step must be looked up again after it.
    template <class Block>
    static Block* blockOf(EventBaseDetailDialog* detail) {
        for (engine::Widget* component : detail->components()) {
            if (auto* block = dynamic_cast<Block*>(component)) return block;
        }
        return nullptr;
    }
    /// Scrolls the page until the widget stands in the middle of the screen.
    void bringIntoView(EventBaseDetailDialog* detail, engine::Widget* widget) {
        auto* page = detail->find<engine::ScrollView>("scr_back");
        const float y = widget->convertToWorldSpace({0, 0}).y;
        // Shifts the content by the distance between the widget's height in the world and 600. A
        // widget at 200 raises the offset by 400, and one at 900 lowers it by 300. Taps are aimed
        // at widgets on the screen, so buttons far down a long page need this first.
        page->setInnerOffset({0, page->innerOffset().y + 600 - y});
        advance(0.1f);
    }
};

// Goes through the kinds one by one and checks which request its page sends. Where several kinds
// share one request, the field that tells them apart is checked as well.
TEST_F(EventDetailTest, EachKindOpensItsDetailWhichAsksForItsOwnData) {
    struct Case {
        int type;
        const char* request;
        // Null where the name of the request is enough to identify the page. The kinds 12, 31 and
        // 1101 all ask for the kingdom road, and 1107 and 1108 both ask for a target list, so
        // those carry a field and its value.
        const char* field = nullptr;
        int value = 0;
    };
    const Case cases[] = {
        {1, "Boss/getAllBossUnionRank"},
        {3, "Event/getSoldierKillInfo"},
        {4, "Event/getNewComerRewardList"},
        {12, "Event/getKingdomRoadInfo", "group", 12},
        {6, "Event/getPayConsumeInfo"},
        {7, "Event/getUnionKillRank"},
        {31, "Event/getKingdomRoadInfo", "group", 31},
        {32, "Event/getSoldierForceRewardList"},
        {33, "Event/getUserWarPrestigeRewardList"},
        {100, "Event/getCapture34HeroInfo"},
        {101, "Event/getCapture5HeroInfo"},
        {1001, "Event/getPvpUnionRank"},
        {1101, "Event/getKingdomRoadInfo", "group", 1101},
        {1102, "Goods/getGoodsByGids"},
        {1103, "Goods/getGoodsByGids"},
        {1104, "Goods/getGoodsByGids"},
        {1105, "Event/getBlackExchangeList"},
        {1106, "Event/getEventAccumulate"},
        {1107, "Event/getTargetList", "eventType", 1107},
        {1108, "Event/getTargetList", "eventType", 1108},
        {1110, "Event/getSharePacketRank", "shareOrReceive", 0},
    };
    for (const Case& each : cases) {
        open<EventBaseDetailDialog>(each.type);
        // Contains is used because a page may send more than one request on opening: 1103 asks for
        // the goods and for the treasure. The exact lists and their order are held by a later
        // test. The assertion ends the test on a miss, because the field check below would then
        // read some other request.
        ASSERT_THAT(requests, Contains(each.request)) << each.type;
        if (each.field) {
            EXPECT_EQ(lastRequest[each.field].asInt(), each.value) << each.type;
        }
        closeAll();
    }
    // A kind without a detail fails silently: no dialog, no request and no toast. The recorded
    // requests are those since this opening, because open() cleared the earlier ones.
    EXPECT_EQ(open<EventBaseDetailDialog>(18), nullptr) << "no detail, and no word of it";
    EXPECT_THAT(requests, IsEmpty());
    EXPECT_THAT(toasts(), IsEmpty());
}

// Both tabs use the same block type and the same request, and differ by kind() and by
// shareOrReceive, which is 0 for the sharers and 1 for the receivers. The second ranking must not
// inherit rows or a paging position from the first.
TEST_F(EventDetailTest, TheShareAndReceiveTabsEachBuildARankingThatStartsAgainAtTheTop) {
    auto* detail = open<EventDetailShareAndReceive>(1110);
    ASSERT_NE(detail, nullptr);
    auto* sharers = blockOf<EventComponentShareAndReceiveRank>(detail);
    ASSERT_NE(sharers, nullptr);
    EXPECT_EQ(sharers->kind(), RankType::Share);
    // With the page itself still scrollable, two scrolling areas would compete for one drag, so
    // the page gives up its touches while a ranking is shown.
    EXPECT_FALSE(detail->find<engine::ScrollView>("scr_back")->isTouchEnabled()) << "the ranking scrolls itself";
    // Gives the first ranking a row and a lastEndRank of 1. If that paging state were carried over
    // to the other tab, it would show below as leftover rows or as a startRank beyond 1.
    receive("Event/getSharePacketRank", R"({"rankList": [{"rank": 1, "score": 5}], "lastEndRank": 1})");
    forget();

    tapOn(detail, "pnl_tabs/btn_rank");
    // Fetched again because the change of tab built a new block; sharers is not to be used from
    // here on.
    auto* receivers = blockOf<EventComponentShareAndReceiveRank>(detail);
    ASSERT_NE(receivers, nullptr);
    EXPECT_EQ(receivers->kind(), RankType::Receive);
    EXPECT_TRUE(receivers->rows().empty());
    EXPECT_THAT(requests, ElementsAre("Event/getSharePacketRank"));
    EXPECT_EQ(lastRequest["shareOrReceive"].asInt(), 1);
    EXPECT_EQ(lastRequest["startRank"].asInt(), 1);
    EXPECT_FALSE(detail->find<engine::ScrollView>("scr_back")->isTouchEnabled());
}

// The entrance tells a page from which list it was opened. For some kinds the dialog replaces the
// caller's value by EventList, and for others, such as 17, it passes the value through.
TEST_F(EventDetailTest, SomeKindsAreToldTheyCameFromTheEventListWhicheverListOpenedThem) {
    EXPECT_EQ(open<EventBaseDetailDialog>(31, EventEntranceType::AnniversaryList)->getEntranceType(),
              EventEntranceType::EventList);
    closeAll();
    EXPECT_EQ(open<EventBaseDetailDialog>(17, EventEntranceType::AnniversaryList)->getEntranceType(),
              EventEntranceType::AnniversaryList);
    closeAll();
    // These kinds take the same fixed entrance as 31. A page that passed AnniversaryList through
    // would fail here under its own number.
    for (const int type : {32, 33, 1105, 1106, 1107, 1108, 1110}) {
        auto* detail = open<EventBaseDetailDialog>(type, EventEntranceType::AnniversaryList);
        ASSERT_NE(detail, nullptr) << type;
        EXPECT_EQ(detail->getEntranceType(), EventEntranceType::EventList) << type;
        closeAll();
    }
}

// The kinds served by the kingdom road have gaps, and the gaps are checked as firmly as the
// members: 17 and 21 open the panel, while 19 and 20 between them open nothing.
TEST_F(EventDetailTest, TheKingdomRoadServesItsRangeOfKindsAndEveryKindWithoutADetailOpensNothing) {
    for (const int type : {5, 8, 9, 13, 16, 17, 21, 24, 26}) {
        ASSERT_NE(open<EventDetailKingdomRoadPanel>(type), nullptr) << type;
        // One panel class serves many kinds, so the kind has to travel in the request; without it
        // the panels would ask for the same group.
        EXPECT_EQ(lastRequest["group"].asInt(), type);
        closeAll();
    }
    for (const int type : {-1, 0, 2, 19, 20, 27, 30, 34, 99, 102, 1000, 1002, 1100, 1109, 1111}) {
        EXPECT_EQ(open<EventBaseDetailDialog>(type), nullptr) << type;
        EXPECT_THAT(requests, IsEmpty()) << type;
        // Besides sending nothing, a kind without a detail must not leave an empty dialog on the
        // stack, where it would lie over the list.
        EXPECT_EQ(view().getDialogCount(), 0) << type;
    }
    EXPECT_THAT(toasts(), IsEmpty());
}

// A tab can be built before there is any data. The reply then has to replace what was built, not
// just fill tabs that have not been opened yet.
TEST_F(EventDetailTest, AReplyRebuildsTheInformationTabEvenWhenThePlayerOpenedItFirst) {
    // The player's alliance id has to be set before the reply is handled, because the own place is
    // found by looking this id up in the rankList.
    writablePlayer().user.unionId = 12;
    auto* detail = open<EventDetailPvpUnionRank>(1001);
    ASSERT_NE(detail, nullptr);
    // Were the reply slow, the player could see both tabs built from nothing first.
    detail->switchToPanel(1);
    // Going to tab 1 and back leaves both tabs built without data, which is the state the reply
    // has to overcome.
    detail->switchToPanel(0);
    ASSERT_NE(blockOf<EventComponentMyRank>(detail), nullptr);
    EXPECT_EQ(text(blockOf<EventComponentMyRank>(detail), "img_back/lbl_rank_1"), tr("union_joinunion_item_rank_no"))
        << "built from nothing yet";
    // The reply contradicts itself on purpose: myRank says 1, while alliance 12 is third in the
    // list. The page must show 3, the place counted from the list. The score of 9,400,000,000
    // checks that the number stays 64 bits wide from the JSON to the label.
    receive("Event/getPvpUnionRank", R"({"myRank": 1, "myUnionBattleScore": 9400000000, "rankList": [
        {"union_id": 4, "name": "A", "totalScore": 9400000000}, {"union_id": 9, "name": "B"},
        {"union_id": 12, "name": "Mine"}, {"union_id": 13, "name": "D"}]})");
    auto* own = blockOf<EventComponentMyRank>(detail);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(text(own, "img_back/lbl_rank_1"), "3") << "where the alliance stands, not the reply's rank";
    EXPECT_EQ(text(own, "img_back/lbl_rank_2"), "9,400,000,000") << "whole, past 32 bits";

    tapOn(detail, "pnl_tabs/btn_rank");
    auto* ranking = blockOf<EventComponentPvpUnionRank>(detail);
    ASSERT_NE(ranking, nullptr);
    // Of the four alliances the first three stand on the podium, so the list below holds the one
    // that is left.
    EXPECT_EQ(ranking->rankList()->getItemCount(), 1) << "places 4 on";
}

// Seven bands is the smallest number that goes past the six rows a reward block shows, so the
// button for the rest has to appear and lead to a dialog with all seven.
TEST_F(EventDetailTest, SevenBandsShowSixAndTheMoreButtonOpensAllOfThem) {
    std::vector<MemRankRewardItem> bands;
    for (int band = 1; band <= 7; ++band)
        bands.push_back({.goodsList = {{.count = 1, .gid = 43}}, .maxRank = band, .minRank = band});
    auto* detail = open<EventDetailNewKing>(4);
    std::string reply = R"({"rank": 0, "rewardList": [)";
    // Writes bands of a single place each, from 1 to 1 up to 7 to 7, with a comma in front of
    // every band but the first so that the JSON stays valid.
    for (int band = 1; band <= 7; ++band)
        reply += fmt::format(R"({}{{"minRank": {}, "maxRank": {}, "goodsList": [{{"gid": 43, "count": 1}}]}})",
                             band > 1 ? "," : "", band, band);
    receive("Event/getNewComerRewardList", reply + "]}");
    auto* rewards = blockOf<EventComponentRankReward>(detail);
    ASSERT_NE(rewards, nullptr);
    EXPECT_EQ(rewards->find<engine::Widget>("pnl_reward_list")->children().size(), 6u);
    ASSERT_TRUE(rewards->find<engine::Widget>("btn_more")->isEnabled());
    // The button is below six reward rows and may lie outside the screen, where a tap would not
    // reach it.
    bringIntoView(detail, rewards->find<engine::Widget>("btn_more"));
    tapOn(rewards, "btn_more");
    // Lets the dialog that the tap opened finish its entrance before it is searched for and read.
    advance(0.6f);
    auto* all = ViewController::getInstance().getDialog<EventComponentRankRewardDetailDialog>();
    ASSERT_NE(all, nullptr);
    auto* list = all->find<DynamicAnimateVListView>("img_back/pnl_list_back/list");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getItemCount(), 7);
}

// Thirteen heroes are one more than the first batch of 12, so the button must be there at first
// and be gone once the last row is added.
TEST_F(EventDetailTest, TwelveHeroesShowAtFirstAndTheRestOnATapOfMore) {
    auto* detail = open<EventDetailCaptureHero>(100);
    std::string heroes;
    // The hero ids run from 1 to 13, while the names run from H0 to H12.
    for (int i = 0; i < 13; ++i)
        heroes += fmt::format(R"({}{{"hid": {}, "name": "H{}", "cid": 123045}})", i ? "," : "", i + 1, i);
    receive("Event/getCapture34HeroInfo", R"({"heroList": [)" + heroes + "]}");
    auto* panel = blockOf<EventComponentCaptureHeroPanel>(detail);
    ASSERT_NE(panel, nullptr);
    // Time passes in twenty short frames instead of one long step. A panel that adds its rows over
    // several frames needs the number of updates, not just the 0.4 seconds they add up to.
    for (int frame = 0; frame < 20; ++frame) advance(0.02f);
    EXPECT_EQ(panel->rowCount(), 12u);
    ASSERT_TRUE(panel->find<engine::Widget>("pnl_more")->isEnabled());
    bringIntoView(detail, panel->find<engine::Widget>("pnl_more"));
    tapOn(panel, "pnl_more");
    for (int frame = 0; frame < 5; ++frame) advance(0.02f);
    EXPECT_EQ(panel->rowCount(), 13u);
    EXPECT_FALSE(panel->find<engine::Widget>("pnl_more")->isEnabled());
}

// The page reacts differently to two global events: a purchase matters when it concerns its goods,
// while using goods brings a new request even for an id outside its own three.
TEST_F(EventDetailTest, TheBeerPageAsksAgainWhenItsGoodsAreUsedAnywhereButNotForEveryPurchase) {
    open<EventDetailBeerDialog>(1104);
    EXPECT_EQ(lastRequest["gids"].asString(), "302,402,506");
    // Both replies are needed to finish the opening: the goods come first and the shop's offers
    // follow. forget() then clears these requests, so that what is recorded next comes from the
    // triggers.
    receive("Goods/getGoodsByGids", R"({"goodsList": [{"gid": 302, "count": 2}, {"gid": 506, "count": 9}]})");
    receive("Shop/getShopInfoByGids", R"({"goodsList": []})");
    forget();
    MemGood stout;
    stout.gid = 303;
    stout.count = 1;
    trigger<LogicTriggerEvent::GoodsBought>(stout, 1);
    EXPECT_THAT(requests, IsEmpty()) << "buying 303 concerns it not";
    // Goods 303 is not among 302, 402 and 506, and yet its use asks again, although its purchase
    // just above did not.
    trigger<LogicTriggerEvent::GoodsUsed>(static_cast<const MemGood*>(&stout));
    EXPECT_THAT(requests, ElementsAre("Goods/getGoodsByGids"));
    forget();
    // The event carries a pointer that may be null. The page has to check it before reading the
    // goods, and without goods it sends no request.
    trigger<LogicTriggerEvent::GoodsUsed>(static_cast<const MemGood*>(nullptr));
    EXPECT_THAT(requests, IsEmpty()) << "an event without its goods";
}

// A value starts 5 points after the widest caption of its row, so that the values line up in one
// column and longer captions in another language do not run into them.
TEST_F(EventDetailTest, ARankingRowsValuesFollowTheEndOfTheirCaptions) {
    struct Case {
        // A maker function per row type lets one table cover different classes, since they share
        // the base GameWidget.
        std::function<GameWidget*()> make;
        std::vector<std::string> captions;
        std::vector<std::string> values;
    };
    const Case cases[] = {
        {[] { return engine::create<EventSoldierKillHighRankItem>(); },
         {"lbl_union_title", "lbl_prestige_title"},
         {"lbl_union", "lbl_prestige"}},
        {[] { return engine::create<EventSoldierKillLowRankItem>(); }, {"lbl_score_title"}, {"lbl_score"}},
        {[] { return engine::create<EventPvpUnionHighRankItem>(); }, {"lbl_leader_title"}, {"lbl_leader"}},
    };
    for (const Case& each : cases) {
        GameWidget* row = each.make();
        ASSERT_NE(row, nullptr);
        float widest = 0;
        for (const std::string& caption : each.captions) {
            auto* label = row->find<engine::Label>(caption);
            ASSERT_NE(label, nullptr) << caption;
            // An empty caption would have no width, and a value standing 5 points from its start
            // would then pass without showing that the width is taken into account.
            ASSERT_FALSE(label->text().empty()) << caption;
            // The widest caption counts for the whole row. With captions 60 and 80 wide that start
            // at x = 20, both values stand at 20 + 80 + 5 = 105, including the one beside the
            // shorter caption.
            widest = std::max(widest, label->textSize().width);
        }
        // Value i belongs to caption i, so the two lists of a case must be in the same order.
        for (std::size_t i = 0; i < each.values.size(); ++i) {
            const float captionX = row->find<engine::Widget>(each.captions[i])->position().x;
            EXPECT_FLOAT_EQ(row->find<engine::Widget>(each.values[i])->position().x, captionX + widest + 5)
                << each.values[i];
        }
    }
}

// A band that holds gold and nothing else writes the amount with a bitmap font at a scale of 0.6,
// with commas between the thousands.
TEST_F(EventDetailTest, APodiumBandOfGoldAloneWritesItsAmountInTheShopsLettering) {
    auto* row = engine::create<EventComponentRankRewardItem>();
    ASSERT_NE(row, nullptr);
    row->prepareShow({.money = 1'500'000}, 0);
    // Searches the tree depth first and returns the first bitmap label, or null. It is a
    // std::function because a lambda cannot call itself by its own name, and it captures itself by
    // reference, so it must not outlive this variable.
    const std::function<const engine::LabelBMFont*(const engine::Node&)> lettering =
        [&](const engine::Node& node) -> const engine::LabelBMFont* {
        for (const auto& child : node.children()) {
            if (const auto* label = dynamic_cast<const engine::LabelBMFont*>(child.get())) return label;
            if (const auto* found = lettering(*child)) return found;
        }
        return nullptr;
    };
    const auto* amount = lettering(*row);
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->text(), "1,500,000");
    EXPECT_FLOAT_EQ(amount->scale(), 0.6f);
}

// Opens a treasure through the page's own button. The reply to that use changes what the player
// holds, so the page has to fetch its goods again instead of trusting the counts it shows.
TEST_F(EventDetailTest, TheTreasurePageAsksAgainOnceATreasureIsOpened) {
    open<EventDetailTreasureDialog>(1103);
    // One of each treasure is given because a count of 0 would keep the treasure from opening, and
    // the button would then send nothing.
    receive("Goods/getGoodsByGids", R"({"goodsList": [{"gid": 507, "count": 1}, {"gid": 508, "count": 1}]})");
    receive("Event/getEventTreasure", R"({"needTicket": 5})");
    receive("Shop/getShopInfoByGids", R"({"goodsList": []})");
    auto* detail = view().getDialog<EventDetailTreasureDialog>();
    ASSERT_NE(detail, nullptr);
    auto* opener = blockOf<EventComponentTreasureExchange>(detail);
    ASSERT_NE(opener, nullptr);
    bringIntoView(detail, opener);
    // Clears the requests of the opening, so that the tap can be checked for exactly one request.
    forget();
    tapOn(opener, "btn_exchange");
    ASSERT_THAT(requests, ElementsAre("Goods/useGoods"));
    forget();
    receive("Goods/useGoods", R"({"goods": {"gid": 507, "count": 0}})");
    EXPECT_THAT(requests, Contains("Goods/getGoodsByGids"));
}

// Holds the exact requests of each opening and their order, which the earlier test with Contains
// leaves open. It also fixes the moment: nothing is sent while the page is sliding in.
TEST_F(EventDetailTest, EveryDetailAsksOnceItHasSlidInBehindTheOverlayAndTheGoodsPagesInTheirOwnOrder) {
    struct Case {
        int type;
        std::vector<std::string> requests;
        // Null where the ids are not checked. For 1103 the last recorded request is the one for
        // the treasure, so lastRequest would hold no ids of goods.
        const char* gids;
    };
    const Case cases[] = {
        {1102, {"Goods/getGoodsByGids"}, "525,501,526,503,502,504,505,506"},
        {1103, {"Goods/getGoodsByGids", "Event/getEventTreasure"}, nullptr},
        {1104, {"Goods/getGoodsByGids"}, "302,402,506"},
        {1106, {"Event/getEventAccumulate"}, nullptr},
        {1, {"Boss/getAllBossUnionRank"}, nullptr},
        {3, {"Event/getSoldierKillInfo"}, nullptr},
        {6, {"Event/getPayConsumeInfo"}, nullptr},
        {7, {"Event/getUnionKillRank"}, nullptr},
        {12, {"Event/getKingdomRoadInfo"}, nullptr},
        {31, {"Event/getKingdomRoadInfo"}, nullptr},
        {32, {"Event/getSoldierForceRewardList"}, nullptr},
        {100, {"Event/getCapture34HeroInfo"}, nullptr},
        {1001, {"Event/getPvpUnionRank"}, nullptr},
        {1105, {"Event/getBlackExchangeList"}, nullptr},
        {1107, {"Event/getTargetList"}, nullptr},
        {1110, {"Event/getSharePacketRank"}, nullptr},
    };
    for (const Case& each : cases) {
        forget();
        // Calls showDetail directly, because open() lets the full 0.6 seconds pass and the silent
        // first half could not be observed.
        EventDialog::showDetail(event(each.type), EventEntranceType::EventList);
        advance(0.3f);
        EXPECT_THAT(requests, IsEmpty()) << each.type << " is still sliding in";
        advance(0.3f);
        EXPECT_EQ(requests, each.requests) << each.type;
        // The mask is requested along with the data and is still up here because no reply has been
        // given yet.
        EXPECT_TRUE(view().getRunningScene()->globalMask()->isRequestingShown()) << each.type;
        if (each.gids) EXPECT_EQ(lastRequest["gids"].asString(), each.gids) << each.type;
        closeAll();
    }
    open<EventDetailTreasureDialog>(1103);
    EXPECT_EQ(requests.front(), "Goods/getGoodsByGids");
    forget();
    // The reply lists 508 before 507 and ends with the ticket 506. The shop is asked for the
    // treasures in ascending order and without the ticket, whose count of 33 becomes the total
    // score.
    receive("Goods/getGoodsByGids",
            R"({"goodsList": [{"gid": 508, "count": 1}, {"gid": 507, "count": 2}, {"gid": 506, "count": 33}]})");
    EXPECT_THAT(requests, ElementsAre("Shop/getShopInfoByGids"));
    EXPECT_EQ(lastRequest["gids"].asString(), "507,508") << "its goods in ascending order, the ticket left out";
    EXPECT_EQ(OneYearEventDataManager::getInstance().getTotalScore(), 33);
}

// Tickets and treasures can change outside this page, so it listens for goods used and bought
// anywhere. Which event counts depends on the id: tickets count when used and treasures when
// bought.
TEST_F(EventDetailTest, TheTreasurePageFollowsTicketsUsedAndTreasuresOrKeysBoughtAnywhere) {
    open<EventDetailTreasureDialog>(1103);
    receive("Goods/getGoodsByGids", R"({"goodsList": [{"gid": 507, "count": 1}]})");
    receive("Event/getEventTreasure", R"({"needTicket": 5})");
    receive("Shop/getShopInfoByGids", R"({"goodsList": []})");
    // The needTicket of the reply is kept in the shared OneYearEventDataManager, where code beyond
    // this page can read it.
    EXPECT_EQ(OneYearEventDataManager::getInstance().getTreasureNeedScore(), 5);
    forget();
    MemGood ticket;
    ticket.gid = 506;
    ticket.count = 12;
    // The ticket in the event carries the count that is left, and the page takes that 12 as the
    // new total at once, without waiting for the reply to the request it also sends.
    trigger<LogicTriggerEvent::GoodsUsed>(static_cast<const MemGood*>(&ticket));
    EXPECT_THAT(requests, ElementsAre("Goods/getGoodsByGids"));
    EXPECT_EQ(OneYearEventDataManager::getInstance().getTotalScore(), 12);
    EXPECT_THAT(toasts(), Contains(tr("event_oneyear_exchenge_map_success_toast")));
    struct Case {
        int gid;
        bool used;
        bool asks;
    };
    // Buying 507 or 508 asks again and buying the ticket 506 does not. For uses it is the other
    // way round: the ticket asked above, while using 507 or 302 stays quiet.
    for (const Case each : {Case{507, false, true}, Case{508, false, true}, Case{506, false, false},
                            Case{507, true, false}, Case{302, true, false}}) {
        // Without this, a request from the case before would make a quiet case look as if it had
        // asked.
        forget();
        MemGood goods;
        goods.gid = each.gid;
        goods.count = 1;
        if (each.used) {
            trigger<LogicTriggerEvent::GoodsUsed>(static_cast<const MemGood*>(&goods));
        } else {
            trigger<LogicTriggerEvent::GoodsBought>(goods, 1);
        }
        EXPECT_EQ(!requests.empty(), each.asks) << each.gid << (each.used ? " used" : " bought");
    }
}

// The page lies over the festival's list and changes the ticket label there. Its offers trade
// source goods for target goods, and an offer whose source is 519 is one that takes keys.
TEST_F(EventDetailTest, TheMidAutumnPageTakesTheLastKeyCountForTheFestivalsListAndAsksTheTargetsOffers) {
    writablePlayer().oneYearEventType = 2;
    auto* festival = openDialog<OneYearEventDialog>();
    advance(0.6f);
    receive("Event/getOneYearEventList", R"({"eventList": [], "ticketCount": 77})");
    // Reads the label anew on every call, because the page opened on top rewrites it several times
    // during the test.
    const auto tickets = [&] {
        return festival->find<engine::Label>("img_title_back/img_ticket_back/lbl_ticket")->text();
    };
    ASSERT_EQ(tickets(), "77");
    open<EventDetailMidAutumnExchange>(1106);
    forget();
    // Two offers take keys and report different holdings, 4 and then 9. The later one wins, so the
    // label shows 9 and not 4 or the sum. The offer between them takes 404 and has no say.
    receive("Event/getEventAccumulate", R"({"exchangeList": [
        {"srcCount": 3, "ownerSrcCount": 4, "srcGoods": {"gid": 519}, "targetGoods": {"gid": 518}},
        {"srcCount": 6, "ownerSrcCount": 2, "srcGoods": {"gid": 404}, "targetGoods": {"gid": 507}},
        {"srcCount": 2, "ownerSrcCount": 9, "srcGoods": {"gid": 519}, "targetGoods": {"gid": 517}}],
        "accumulateRewardList": [], "accumulateCount": 0, "getRewardsStr": ""})");
    EXPECT_EQ(tickets(), "9") << "the last offer that takes keys";
    EXPECT_THAT(requests, ElementsAre("Shop/getShopInfoByGids"));
    // The targets arrive as 518, 507 and 517 and are asked for in ascending order.
    EXPECT_EQ(lastRequest["gids"].asString(), "507,517,518");
    const OneYearEventDataManager& data = OneYearEventDataManager::getInstance();
    // Holdings are looked up by the source goods and prices by the target goods: the player has 2
    // of 404, and an offer for 517 costs 2.
    EXPECT_EQ(data.getGoodsOwnCountByNeedGid(404), 2);
    EXPECT_EQ(data.getGoodsNeedCountByTargetGid(517), 2);

    receive("Shop/getShopInfoByGids", R"({"goodsList": []})");
    MemGood key;
    key.gid = 519;
    // Using a key makes the page ask for its offers again; the replies that follow answer that
    // request and the one for the shop.
    trigger<LogicTriggerEvent::GoodsUsed>(static_cast<const MemGood*>(&key));
    forget();
    receive("Event/getEventAccumulate",
            R"({"exchangeList": [{"srcCount": 6, "ownerSrcCount": 2, "srcGoods": {"gid": 404},
                "targetGoods": {"gid": 507}}], "accumulateRewardList": []})");
    receive("Shop/getShopInfoByGids", R"({"goodsList": []})");
    // The label has to drop from 9 to 0 and not keep the last number, since a reply without a key
    // offer gives no count at all.
    EXPECT_EQ(tickets(), "0") << "no offer takes keys";

    struct Case {
        int gid;
        bool used;
        bool asks;
    };
    // The rule goes by fixed ids and not by the offers on show: the last reply offers 507 alone,
    // and buying 508, 517 or 518 still asks again. Buying the source goods 519 and 404 does not,
    // although using them does.
    const Case cases[] = {{404, true, true},  {507, true, true},   {508, true, true},  {519, true, true},
                          {517, true, false}, {507, false, true},  {508, false, true}, {517, false, true},
                          {518, false, true}, {519, false, false}, {404, false, false}};
    for (const Case each : cases) {
        forget();
        MemGood goods;
        goods.gid = each.gid;
        goods.count = 1;
        if (each.used) {
            trigger<LogicTriggerEvent::GoodsUsed>(static_cast<const MemGood*>(&goods));
        } else {
            trigger<LogicTriggerEvent::GoodsBought>(goods, 1);
        }
        // Compares the whole list, so a second request or one of another name counts as not asking
        // and fails the cases that should ask.
        EXPECT_EQ(requests == std::vector<std::string>{"Event/getEventAccumulate"}, each.asks)
            << each.gid << (each.used ? " used" : " bought");
    }
}

// Both pages leave the top 500 points uncovered by their background, so a page 1,200 high has a
// background of 700.
TEST_F(EventDetailTest, TheBeerAndMidAutumnPagesLayTheirBackgroundUnderAllButTheTop500Points) {
    for (const int type : {1104, 1106}) {
        auto* detail = open<EventBaseDetailDialog>(type);
        ASSERT_NE(detail, nullptr);
        // The two pages start with different requests and go on with the same one to the shop, so
        // just the first reply depends on the kind.
        if (type == 1104) {
            receive("Goods/getGoodsByGids", R"({"goodsList": [{"gid": 302, "count": 2}]})");
        } else {
            receive("Event/getEventAccumulate", R"({"exchangeList": [], "accumulateRewardList": []})");
        }
        receive("Shop/getShopInfoByGids", R"({"goodsList": []})");
        const CommonDialogBack* back = nullptr;
        for (const auto& child : detail->children()) {
            // A page may hold other backgrounds of this class among its children. The one meant
            // here has a z order of -1, which puts it behind its siblings with the default order
            // of 0.
            if (const auto* each = dynamic_cast<const CommonDialogBack*>(child.get()); each && each->zOrder() == -1)
                back = each;
        }
        ASSERT_NE(back, nullptr) << type;
        EXPECT_EQ(back->contentSize().width, detail->contentSize().width) << type;
        EXPECT_EQ(back->contentSize().height, detail->contentSize().height - 500) << type;
        closeAll();
    }
}

// Follows one page through its tabs and checks the look of the tabs, who scrolls, and how the
// blocks stack up.
TEST_F(EventDetailTest, ARankingDetailsTabsSitOnItsPageWhichStacksFromTheTopWithoutAMargin) {
    auto* detail = open<EventDetailSoldierKill>(3);
    ASSERT_NE(detail, nullptr);
    // An empty object is enough to build the page; fields missing from the reply must not keep the
    // blocks from appearing.
    receive("Event/getSoldierKillInfo", "{}");
    auto* page = detail->find<engine::ScrollView>("scr_back");
    auto* tabs = detail->find<engine::Widget>("pnl_tabs");
    EXPECT_FLOAT_EQ(tabs->position().x, 0);
    EXPECT_FLOAT_EQ(tabs->position().y, page->position().y + page->contentSize().height) << "on top of the page";

    const std::string on = "KarthaneUI/common_ui/common_ui_tab_secondary_two_on.png";
    const std::string off = "KarthaneUI/common_ui/common_ui_tab_secondary_two.png";
    const auto texture = [&](const char* tab) {
        return detail->find<engine::Button>(std::string("pnl_tabs/") + tab)->normalPictureName();
    };
    struct Case {
        const char* tab;
        bool scrolls;
    };
    // The cases run in this order on one page. The first takes no tap and checks the state right
    // after the reply, and the next two go to the ranking and back, so the last also proves that
    // scrolling is switched on again.
    for (const Case each : {Case{nullptr, true}, Case{"btn_rank", false}, Case{"btn_info", true}}) {
        if (each.tab) tapOn(detail, std::string("pnl_tabs/") + each.tab);
        const bool info = !each.tab || std::string_view(each.tab) == "btn_info";
        EXPECT_EQ(texture("btn_info"), info ? on : off);
        EXPECT_EQ(texture("btn_rank"), info ? off : on);
        EXPECT_EQ(page->isTouchEnabled(), each.scrolls);
        const auto& blocks = detail->components();
        ASSERT_FALSE(blocks.empty());
        float total = 0;
        for (const engine::Widget* block : blocks) total += block->contentSize().height;
        // The content is at least as high as the page. With a page of 800 and blocks of 300 and
        // 200 the total is 800, so the blocks stand at 500 and 300, against the top edge, and the
        // free room stays below them.
        total = std::max(total, page->contentSize().height);
        EXPECT_FLOAT_EQ(page->innerSize().height, total);
        float y = total;
        for (const engine::Widget* block : blocks) {
            y -= block->contentSize().height;
            EXPECT_FLOAT_EQ(block->position().y, y);
        }
        // The intro and the ranking together are exactly as high as the page, so nothing is left
        // for the page to scroll; the ranking scrolls within its own height.
        if (!info) {
            ASSERT_EQ(blocks.size(), 2u);
            EXPECT_FLOAT_EQ(blocks[1]->contentSize().height,
                            page->contentSize().height - blocks[0]->contentSize().height)
                << "the ranking fills what the intro leaves";
        }
    }
}

// Checks one hero row alone, from its texts and colours to the tap on its location, which sends
// the map to the hero's tile.
TEST_F(EventDetailTest, ACapturedHeroRowWritesItsPlaceAndValuesAndTakesTheMapToItsTile) {
    auto* row = addWidget<EventComponentCaptureHeroItem>();
    ASSERT_NE(row, nullptr);
    // Lifts the row to a place on the screen where the tap further down can hit it.
    row->setPosition({0, 600});
    row->prepareShow({.name = "Brand",
                      .cid = 123'045,
                      .hid = 77'001,
                      .level = 40,
                      .star = 3,
                      .affairs_base = 90,
                      .bravery_base = 50,
                      .wisdom_base = 99,
                      .affairs_add = 10,
                      .bravery_add = 5,
                      .wisdom_add = 0,
                      .command_base = 60},
                     1);
    EXPECT_EQ(text(row, "lbl_name"), "Brand\nLv.40");
    EXPECT_EQ(text(row, "lbl_star"), "3");
    EXPECT_EQ(text(row, "lbl_location"), "(45, 123)");
    EXPECT_EQ(row->find<engine::Label>("lbl_location")->color(), (engine::Color3{255, 186, 0}));
    struct Case {
        const char* path;
        const char* value;
        engine::Color3 colour;
    };
    // The abilities shown are base plus addition: 90 + 10 = 100, 50 + 5 = 55 and 99 + 0 = 99. The
    // orange starts between 99 and 100, so the wisdom of 99 stays white.
    for (const Case each : {Case{"lbl_affair", "100", {255, 104, 1}}, Case{"lbl_bravery", "55", {255, 255, 255}},
                            Case{"lbl_wisdom", "99", {255, 255, 255}}, Case{"lbl_leader", "100", {255, 104, 1}}}) {
        EXPECT_EQ(text(row, each.path), each.value) << each.path;
        EXPECT_EQ(row->find<engine::Label>(each.path)->color(), each.colour) << each.path;
    }
    std::vector<int> tiles;
    Subscriber heard;
    // The listener writes into tiles by reference. Since tiles is declared before the subscriber,
    // it is destroyed after it and outlives the listening.
    heard.listen<LogicTriggerEvent::WorldMovedToTile>([&](int tile) { tiles.push_back(tile); });
    tapOn(row, "lbl_location");
    EXPECT_THAT(tiles, ElementsAre(123'045));
    // The clicked state is kept by hero id outside the row, because the function is static. The id
    // 77,001 appears in no other test here, so an earlier tap cannot have set it.
    EXPECT_TRUE(EventComponentCaptureHeroItem::isClicked(77'001));
}

// The block adds 210 points of fixed room to its rows. With rows of 100, three rules give a height
// of 510 and stand at 240, 140 and 40, the first one uppermost.
TEST_F(EventDetailTest, ATargetBlockIs210PlusItsRowsWithTheFirstRuleOnTop) {
    auto* block = addWidget<EventComponentTarget>();
    ASSERT_NE(block, nullptr);
    block->prepareShow(std::vector<MemKingdomRoalEvent>(3));
    std::vector<engine::Widget*> rows;
    // Collects the rows at whatever depth the layout places them, and does not go down into a row
    // once it is found. The function refers to itself by reference, so it has to stay alive while
    // it runs.
    std::function<void(engine::Node*)> walk = [&](engine::Node* node) {
        for (engine::Node* child : node->children()) {
            if (auto* row = dynamic_cast<EventComponentTargetItem*>(child)) {
                rows.push_back(row);
            } else {
                walk(child);
            }
        }
    };
    walk(block);
    ASSERT_EQ(rows.size(), 3u);
    const float h = rows[0]->contentSize().height;
    EXPECT_FLOAT_EQ(block->contentSize().height, 210 + 3 * h);
    EXPECT_FLOAT_EQ(block->find<engine::Widget>("img_title_back")->position().y, block->contentSize().height);
    auto* top = block->find<engine::Widget>("pnl_top");
    EXPECT_FLOAT_EQ(top->position().y, block->contentSize().height - top->contentSize().height);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_FLOAT_EQ(rows[i]->position().y, 40 + h * static_cast<float>(2 - i)) << i;
    }
}

// One row shows both records in turn, first with a prestige and then without. The second case
// therefore also proves that the labels are hidden again and the lines moved back from 108 and 66
// to 90 and 45.
TEST_F(EventDetailTest, APodiumRowMovesItsLinesUpForAPrestigeAndNamesAnAllianceOrDashes) {
    auto* row = addWidget<EventSoldierKillHighRankItem>();
    ASSERT_NE(row, nullptr);
    struct Case {
        MemSoliderKillRankItemInfo rank;
        const char* alliance;
        bool prestige;
        float nameY, allianceY;
    };
    const Case cases[] = {
        {{.rank = 2, .userName = "Ada", .unionName = "Wolves", .unionTag = "WLF", .prestige = 7},
         "[WLF] Wolves",
         true,
         108,
         66},
        {{.rank = 1, .userName = "Bo", .prestige = 0}, "--", false, 90, 45},
    };
    for (const Case& each : cases) {
        row->prepareShow(each.rank);
        EXPECT_EQ(text(row, "lbl_union"), each.alliance) << each.rank.userName;
        EXPECT_EQ(shown(row, "lbl_prestige"), each.prestige) << each.rank.userName;
        EXPECT_EQ(shown(row, "lbl_prestige_title"), each.prestige) << each.rank.userName;
        EXPECT_FLOAT_EQ(row->find<engine::Widget>("lbl_name")->position().y, each.nameY) << each.rank.userName;
        EXPECT_FLOAT_EQ(row->find<engine::Widget>("lbl_union")->position().y, each.allianceY) << each.rank.userName;
        EXPECT_FLOAT_EQ(row->find<engine::Widget>("lbl_union_title")->position().y, each.allianceY)
            << each.rank.userName;
        EXPECT_EQ(row->find<engine::ImageView>("img_rank_icon")->pictureName(),
                  fmt::format("KarthaneUI/event_ui/event_ui_user_rank_{}.png", each.rank.rank));
    }
    auto* low = addWidget<EventSoldierKillLowRankItem>();
    low->prepareShow({.rank = 5, .userName = "Cy"});
    // The lower rows write a single space for a player without an alliance, where the podium rows
    // write dashes.
    EXPECT_EQ(text(low, "lbl_union"), " ");
    EXPECT_EQ(text(low, "lbl_rank"), "5");
}

// Without a button the fixed room is 152. The button adds 87 below the rows and lifts what stands
// above it by as much, hence 152 + 87 = 239. With rows of 100, three bands make a block of 452,
// and seven bands, of which six are shown, make one of 839.
TEST_F(EventDetailTest, ARankRewardBlockIs152HighPlusItsRowsOr239WithItsMoreButton) {
    struct Case {
        int bands;
        float base, offset;
        bool more;
    };
    for (const Case each : {Case{3, 152, 0, false}, Case{7, 239, 87, true}}) {
        auto* block = addWidget<EventComponentRankReward>();
        ASSERT_NE(block, nullptr);
        std::vector<MemRankRewardItem> bands;
        for (int i = 0; i < each.bands; ++i) bands.push_back({.money = 10, .maxRank = i + 1, .minRank = i + 1});
        // The first band holds goods besides its gold, so its row may differ in height from the
        // others. That is why the heights are summed up instead of multiplying one row.
        bands[0].goodsList.push_back({.count = 1, .gid = 43});
        block->prepareShow(bands, "Rewards by rank");
        auto* list = block->find<engine::Widget>("pnl_reward_list");
        float sum = 0;
        std::vector<engine::Widget*> rows;
        for (engine::Node* child : list->children()) {
            if (auto* row = dynamic_cast<EventComponentRankRewardItem*>(child)) {
                rows.push_back(row);
                sum += row->contentSize().height;
            }
        }
        ASSERT_EQ(rows.size(), std::min<std::size_t>(each.bands, 6)) << each.bands;
        EXPECT_FLOAT_EQ(list->contentSize().height, sum) << each.bands;
        const float height = each.base + sum;
        EXPECT_FLOAT_EQ(block->contentSize().height, height) << each.bands;
        EXPECT_EQ(shown(block, "btn_more"), each.more) << each.bands;
        EXPECT_FLOAT_EQ(block->find<engine::Widget>("img_title_back")->position().y, height) << each.bands;
        EXPECT_FLOAT_EQ(block->find<engine::Widget>("lbl_des")->position().y, height - 80) << each.bands;
        EXPECT_FLOAT_EQ(block->find<engine::Widget>("lbl_reward_des")->position().y, each.offset + 26) << each.bands;
        EXPECT_FLOAT_EQ(list->position().y, each.offset + 48) << each.bands;
        float top = sum;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            top -= rows[i]->contentSize().height;
            EXPECT_FLOAT_EQ(rows[i]->position().y, top) << each.bands << " row " << i;
            // Reset for each row, so that a row without an icon cannot pass with the icon found in
            // the row before.
            const engine::ImageView* icon = nullptr;
            std::function<void(engine::Node*)> walk = [&](engine::Node* node) {
                for (engine::Node* child : node->children()) {
                    if (child->name() == "img_rank_icon") icon = dynamic_cast<const engine::ImageView*>(child);
                    walk(child);
                }
            };
            walk(rows[i]);
            ASSERT_NE(icon, nullptr);
            EXPECT_EQ(icon->pictureName(), fmt::format("KarthaneUI/event_ui/event_ui_rank_reward_icon_{}.png", i + 1));
        }
        // Takes the block off the scene before the next case adds its own, so the two do not lie
        // on top of one another.
        block->removeFromParent();
    }
}

// The first half measures the rule block around its text, the second goes through the three states
// of an event: not begun, running and over.
TEST_F(EventDetailTest, TheRuleBlockGrowsByItsTextAroundFixedRoomAndTheIntroColoursEachState) {
    // One short text and one of 1,200 letters without a space check that the fixed distances stay
    // the same whatever the length.
    for (const std::string& rules : {std::string("One line."), std::string(40 * 30, 'w')}) {
        auto* block = addWidget<EventComponentRule>();
        ASSERT_NE(block, nullptr);
        block->prepareShow(rules);
        auto* label = block->find<engine::Label>("img_back/lbl_rule");
        // The height is read from the label and not written down, since it depends on the font.
        // For a text 100 high the block is 270, its back 216, the label stands at 145 and its
        // title at 175.
        const float h = label->contentSize().height;
        EXPECT_GT(h, 0);
        EXPECT_FLOAT_EQ(block->contentSize().height, h + 170);
        EXPECT_FLOAT_EQ(block->find<engine::Widget>("img_back")->contentSize().height, h + 116);
        EXPECT_FLOAT_EQ(block->find<engine::Widget>("img_back/img_border")->contentSize().height, h + 116);
        EXPECT_FLOAT_EQ(label->position().y, h + 45);
        EXPECT_FLOAT_EQ(block->find<engine::Widget>("img_back/lbl_rule_title")->position().y, h + 75);
        EXPECT_FLOAT_EQ(block->find<engine::Widget>("img_title_back")->position().y, h + 170);
        block->removeFromParent();
    }

    // Taken once, so that the times of the cases and the expected texts are worked out from the
    // same second.
    const auto now = static_cast<int>(serverSeconds());
    struct Case {
        int start, end;
        const char* caption;  // null: hidden
        engine::Color3 colour;
        std::string time;
    };
    // Before the start the label shows the span in white, and while the event runs it counts down
    // the 90 seconds left in green. After the end it shows a fixed text in red, and the caption is
    // hidden because there is no time left to announce.
    const Case cases[] = {
        {now + 100,
         now + 200,
         "event_ui_event_time_title",
         {255, 255, 255},
         TimeUtil::formatTimeSecondsToDataTime(now + 100) + " - " + TimeUtil::formatTimeSecondsToDataTime(now + 200)},
        {now - 100, now + 90, "event_ui_event_in_progress", {54, 255, 0}, TimeUtil::getDurationFullStringSeconds(90)},
        {now - 100, now - 10, nullptr, {255, 0, 0}, tr("event_ui_event_ended")},
    };
    for (const Case& each : cases) {
        auto* intro = addWidget<EventComponentItemIntro>();
        ASSERT_NE(intro, nullptr);
        intro->prepareShow(
            {.endtime = each.end, .eventName = "E", .starttime = each.start, .type = EventType::SoldierKill},
            EventEntranceType::EventList);
        engine::Label* time = nullptr;
        engine::Label* caption = nullptr;
        // Finds both labels by name at any depth of the intro, whose inner layout the test does
        // not depend on.
        std::function<void(engine::Node*)> walk = [&](engine::Node* node) {
            for (engine::Node* child : node->children()) {
                if (child->name() == "lbl_time") time = dynamic_cast<engine::Label*>(child);
                if (child->name() == "lbl_time_title") caption = dynamic_cast<engine::Label*>(child);
                walk(child);
            }
        };
        walk(intro);
        ASSERT_TRUE(time && caption);
        EXPECT_EQ(time->text(), each.time) << each.time;
        EXPECT_EQ(time->color(), each.colour) << each.time;
        EXPECT_EQ(caption->isEnabled(), each.caption != nullptr) << each.time;
        if (each.caption) {
            EXPECT_EQ(caption->text(), tr(each.caption));
            EXPECT_EQ(caption->color(), each.colour) << each.time;
        }
        intro->removeFromParent();
    }
}

// The counts are the edges: no members, exactly the six that fit, and one more, which brings the
// button.
TEST_F(EventDetailTest, TheAllianceMembersPanelShowsSixUnderItsBandAndAMoreButtonBeyond) {
    for (const int count : {0, 6, 7}) {
        auto* panel = addWidget<EventComponentSoldierKillUnionRankPanel>();
        ASSERT_NE(panel, nullptr);
        std::vector<MemSoldierKillUnionMemberItem> members;
        for (int i = 0; i < count; ++i) members.push_back({.battleScore = 100 * i, .name = fmt::format("M{}", i)});
        panel->prepareShow(members);
        auto* holder = panel->find<engine::Widget>("pnl_rank");
        auto* band = panel->find<engine::Widget>("img_rank_title_back");
        auto* more = panel->find<engine::Widget>("btn_more");
        std::vector<engine::Widget*> rows = holder->widgetChildren();
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(std::min(count, 6))) << count;
        float sum = 0;
        for (const engine::Widget* row : rows) sum += row->contentSize().height;
        EXPECT_FLOAT_EQ(holder->contentSize().height, sum) << count;
        EXPECT_EQ(shown(panel, "btn_more"), count > 6) << count;
        // The button's height counts when it is shown. With a band of 60, six rows of 50 and a
        // button of 40, seven members give 60 + 300 + 40 + 25 = 425 and six give 385. The rows
        // then stand at 65 and 25, so the button fits between them and the lower edge.
        const float height = band->contentSize().height + sum + (count > 6 ? more->contentSize().height : 0) + 25;
        EXPECT_FLOAT_EQ(panel->contentSize().height, height) << count;
        EXPECT_FLOAT_EQ(band->position().y, height) << count;
        EXPECT_FLOAT_EQ(holder->position().y, height - band->contentSize().height - sum) << count;
        float top = sum;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            top -= rows[i]->contentSize().height;
            EXPECT_FLOAT_EQ(rows[i]->position().y, top) << count << " row " << i;
            EXPECT_EQ(text(rows[i], "lbl_rank"), std::to_string(i + 1)) << i;
        }
        panel->removeFromParent();
    }
}

// An empty page shows that nothing is built from missing data while the reply is on its way. The
// sharing page is the exception, because its ranking block exists from the start and fetches its
// own rows.
TEST_F(EventDetailTest, APageIsEmptyUntilItsReplyComesButTheSharingPageWhichIsBuiltAtOnce) {
    for (const int type : {1, 3, 4, 6, 7, 12, 31, 32, 33, 100, 1001, 1101, 1102, 1103, 1104, 1105, 1106, 1107, 1108}) {
        auto* detail = open<EventBaseDetailDialog>(type);
        ASSERT_NE(detail, nullptr) << type;
        EXPECT_THAT(detail->components(), IsEmpty()) << type;
        closeAll();
    }
    auto* sharing = open<EventBaseDetailDialog>(1110);
    ASSERT_NE(sharing, nullptr);
    EXPECT_THAT(sharing->components(), Not(IsEmpty()));
}

// The ranking pages share a layout and differ in the captions of their tabs. The sharing page also
// replaces the first caption, since both of its tabs are rankings.
TEST_F(EventDetailTest, EachRankingDetailCaptionsItsTabs) {
    struct Case {
        int type;
        const char* info;  // null: the layout's
        const char* rank;
    };
    const Case cases[] = {
        {1001, nullptr, "event_ui_pvp_union_rank_tab"},
        {1, nullptr, "boss_event_ui_all_union_rank_title"},
        {33, nullptr, "event_ui_kill_rank_title_rank"},
        {1110, "event_ui_share_rank_title", "event_ui_receive_rank_title"},
    };
    for (const Case& each : cases) {
        auto* detail = open<EventBaseDetailDialog>(each.type);
        ASSERT_NE(detail, nullptr) << each.type;
        if (each.info) EXPECT_EQ(text(detail, "pnl_tabs/btn_info/lbl_tab_title"), tr(each.info)) << each.type;
        EXPECT_EQ(text(detail, "pnl_tabs/btn_rank/lbl_tab_title"), tr(each.rank)) << each.type;
        closeAll();
    }
}

// The block with the player's own rank is reused here for two scores: the alliance's stands where
// a rank would, and the player's own stands beside it.
TEST_F(EventDetailTest, TheAllianceKillPageStandsTheAlliancesScoreInTheRankPlaceAndThePlayersBeside) {
    // The player's score is found in the member list by name, so the name has to be set before the
    // reply arrives.
    writablePlayer().user.name = "Aldric";
    struct Case {
        const char* members;
        const char* own;
    };
    const Case cases[] = {
        {R"([{"name": "Berenice", "battleScore": 5}, {"name": "Aldric", "battleScore": 12000}])", "12,000"},
        {R"([{"name": "Berenice", "battleScore": 5}])", "0"},
    };
    for (const Case& each : cases) {
        auto* detail = open<EventBaseDetailDialog>(7);
        ASSERT_NE(detail, nullptr);
        receive("Event/getUnionKillRank",
                std::string(R"({"myUnionBattleScore": 4500, "memberList": )") + each.members + "}");
        auto* own = blockOf<EventComponentMyRank>(detail);
        ASSERT_NE(own, nullptr);
        EXPECT_EQ(text(own, "img_title_back/lbl_title"), tr("event_ui_kill_union_score_title"));
        EXPECT_EQ(text(own, "img_back/lbl_rank_title_1"), tr("event_ui_kill_union_score_title"));
        EXPECT_EQ(text(own, "img_back/lbl_rank_1"), "4,500");
        EXPECT_EQ(text(own, "img_back/lbl_rank_title_2"), tr("event_ui_kill_my_score_title"));
        EXPECT_EQ(text(own, "img_back/lbl_rank_2"), each.own);
        closeAll();
    }

    // For these kinds the same block does show a rank, with one caption used both as its title and
    // beside the number.
    for (const int type : {4, 32}) {
        auto* detail = open<EventBaseDetailDialog>(type);
        ASSERT_NE(detail, nullptr) << type;
        receive(type == 4 ? "Event/getNewComerRewardList" : "Event/getSoldierForceRewardList", R"({"myRank": 3})");
        auto* own = blockOf<EventComponentMyRank>(detail);
        ASSERT_NE(own, nullptr) << type;
        EXPECT_EQ(text(own, "img_title_back/lbl_title"), tr("event_ui_new_my_rank")) << type;
        EXPECT_EQ(text(own, "img_back/lbl_rank_title"), tr("event_ui_new_my_rank")) << type;
        auto* rewards = blockOf<EventComponentRankReward>(detail);
        ASSERT_NE(rewards, nullptr) << type;
        EXPECT_EQ(text(rewards, "lbl_des"), tr("event_ui_new_king_des")) << type;
        closeAll();
    }
}

// Rows of the two rankings get their place in different ways: the first kind is handed it as a
// second argument, while the boss rows read it from their record.
TEST_F(EventDetailTest, AllianceRankRowsNameTheAllianceByTagAndTheBossRowsItsLeader) {
    auto* pvpHigh = addWidget<EventPvpUnionHighRankItem>();
    pvpHigh->prepareShow({.name = "Wolves", .leader = "Ada", .tag = "WLF", .totalScore = 12}, 1);
    EXPECT_EQ(text(pvpHigh, "lbl_name"), "[WLF] Wolves");
    EXPECT_EQ(text(pvpHigh, "lbl_leader"), "Ada");
    auto* pvpLow = addWidget<EventPvpUnionLowRankItem>();
    pvpLow->prepareShow({.name = "Bears", .tag = "BR"}, 5);
    EXPECT_EQ(text(pvpLow, "lbl_name"), "[BR] Bears");
    EXPECT_EQ(text(pvpLow, "lbl_rank"), "5");

    auto* bossHigh = addWidget<EventBossUnionHighRankItem>();
    bossHigh->prepareShow({.unionName = "Wolves", .unionTag = "WLF", .leaderName = "Ada", .rank = 2});
    EXPECT_EQ(text(bossHigh, "lbl_union"), "[WLF] Wolves");
    EXPECT_EQ(text(bossHigh, "lbl_leader_name"), tr("rank_union_txt_leader") + " Ada");
    // Fills the same row again with a record that has no names. The alliance of the first record
    // must give way to the dashes and not remain standing.
    bossHigh->prepareShow({.rank = 3});
    EXPECT_EQ(text(bossHigh, "lbl_union"), "--");
    auto* bossLow = addWidget<EventBossUnionLowRankItem>();
    bossLow->prepareShow({.rank = 7});
    EXPECT_EQ(text(bossLow, "lbl_union"), " ");
    EXPECT_EQ(text(bossLow, "lbl_rank"), "7");
    EXPECT_FALSE(shown(bossLow, "lbl_name"));
}

// The steps keep the order of the list and are not sorted by stars: 0, 5 and 2 are given, and the
// first row shows no star while the second shows five.
TEST_F(EventDetailTest, CaptureRewardStepsStandFirstOnTopAndAGoldRewardShowsItsPicture) {
    auto* panel = addWidget<EventComponentCaptureRewardPanel>();
    ASSERT_NE(panel, nullptr);
    MemGood gold;
    // An id of 0 marks gold among the goods; the cell then takes the shop's gold picture with its
    // own scale and height.
    gold.gid = 0;
    gold.count = 500;
    panel->prepareShow({{.star = 0, .goodsList = {gold}}, {.star = 5}, {.star = 2}});
    auto* holder = panel->find<engine::Widget>("pnl_reward_back");
    std::vector<engine::Widget*> rows = holder->widgetChildren();
    ASSERT_EQ(rows.size(), 3u);
    const float rowHeight = rows[0]->contentSize().height;
    EXPECT_FLOAT_EQ(holder->contentSize().height, 3 * rowHeight);
    for (std::size_t k = 1; k <= rows.size(); ++k) {
        // Row k stands k row heights below the top edge. Three rows of 50 in a holder of 150 stand
        // at 100, 50 and 0.
        EXPECT_FLOAT_EQ(rows[k - 1]->position().y, holder->contentSize().height - static_cast<float>(k) * rowHeight)
            << k;
    }
    for (int star = 1; star <= 5; ++star) {
        EXPECT_FALSE(shown(rows[0], "img_back/img_star_" + std::to_string(star))) << star;
        EXPECT_TRUE(shown(rows[1], "img_back/img_star_" + std::to_string(star))) << star;
    }
    const float height = panel->find<engine::Widget>("img_title_back")->contentSize().height +
                         holder->contentSize().height + panel->find<engine::Widget>("lbl_des")->contentSize().height +
                         30;
    EXPECT_FLOAT_EQ(panel->contentSize().height, height);
    EXPECT_FLOAT_EQ(panel->find<engine::Widget>("img_title_back")->position().y, height);

    auto* cell = addWidget<EventComponentCaptureRewardGoodItem>();
    cell->prepareShow(gold);
    auto* icon = cell->find<engine::ImageView>("img_icon");
    EXPECT_EQ(icon->pictureName(), "KarthaneUI/shop_ui/main_shop_ui_gold_3.png");
    EXPECT_FLOAT_EQ(icon->scaleX(), 0.55f);
    EXPECT_FLOAT_EQ(icon->position().y, 32);
    EXPECT_EQ(text(cell, "lbl_count"), " x 500");
}

// Each of these pages fixes its own kind in the request. The event passed in says 3, so a page
// that copied the kind from its record would ask for 3 instead of 1107 or 1108.
TEST_F(EventDetailTest, TheAchievementPagesAskForTheirOwnKindWhateverTheirRecordSays) {
    struct Case {
        // The pages are opened by class and not through showDetail, which would choose the page by
        // the record's kind and open the one for 3.
        std::function<void()> open;
        int kind;
    };
    const Case cases[] = {
        {[] { openDialog<EventDetailHalloweenAchieveDaily>(event(3), EventEntranceType::EventList); }, 1107},
        {[] { openDialog<EventDetailHalloweenAchieveWorld>(event(3), EventEntranceType::EventList); }, 1108},
    };
    for (const Case& each : cases) {
        forget();
        each.open();
        advance(0.6f);
        ASSERT_THAT(requests, ElementsAre("Event/getTargetList")) << each.kind;
        EXPECT_EQ(lastRequest["eventType"].asInt(), each.kind);
        receive("Event/getTargetList", R"({"achievementList": []})");
        auto* detail = view().getDialog<EventBaseDetailDialog>();
        ASSERT_NE(detail, nullptr);
        // The list is a block of its own even with nothing in it, so an empty reply still gives
        // three blocks.
        EXPECT_EQ(detail->components().size(), 3u) << "the intro and the rules above an empty list";
        closeAll();
    }
}

}  // namespace
