#include <algorithm>
#include <functional>

#include <fmt/format.h>

#include "app/events/Shop.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "engine/widgets/BitmapLabel.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "features/events/components/EventBlockRules.h"
#include "features/events/components/EventCaptureHero.h"
#include "features/events/components/EventComponentRankReward.h"
#include "features/events/components/EventInfoBlocks.h"
#include "features/events/components/EventRankPanels.h"
#include "features/events/components/EventUnionMemberRank.h"
#include "features/events/components/RewardStrip.h"
#include "features/events/detail/EventFestivalDetails.h"
#include "features/events/detail/EventRankingDetails.h"
#include "features/events/festival/ShareAndReceiveRank.h"
#include "features/events/festival/TreasureGoods.h"
#include "features/events/list/EventDialog.h"
#include "support/game/HandlerTest.h"
#include "ui/ViewController.h"
#include "ui/widgets/lists/DynamicAnimateVListView.h"
#include "util/LocalizationManager.h"

using namespace testing;

namespace {

TEST(EventBlockRulesTest, AStepsBarFillsFromTheStepBeforeAndNeverDividesByAZeroWidth) {
    struct Case {
        std::int64_t score, previous, step;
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

TEST(EventBlockRulesTest, PlacesStarsAndRanksComeFromTheRecordsAsTheyAre) {
    const std::vector<MemPvpUnionRankItemInfo> alliances = {{.union_id = 4}, {.union_id = 9}, {.union_id = 12}};
    EXPECT_EQ(eventblocks::ownUnionPlace(alliances, 12), 3);
    EXPECT_EQ(eventblocks::ownUnionPlace(alliances, 77), 0) << "not listed";
    EXPECT_EQ(eventblocks::ownUnionPlace({{.union_id = 0}}, 0), 0) << "no alliance";
    EXPECT_EQ(eventblocks::ownMemberScore(
                  {{.battleScore = 5, .name = "Ann"}, {.battleScore = 3'000'000'000, .name = "Bo"}}, "Bo"),
              3'000'000'000);
    EXPECT_EQ(eventblocks::ownMemberScore({{.battleScore = 5, .name = "Ann"}}, "Bo"), 0);
    EXPECT_EQ(eventblocks::location(123 * 1000 + 45), "(45, 123)");
    EXPECT_EQ(eventblocks::nobilityRank(11), 11);
    EXPECT_EQ(eventblocks::nobilityRank(12), 0);
    EXPECT_EQ(eventblocks::litStars(0), 0);
    EXPECT_EQ(eventblocks::litStars(9), 5);
    EXPECT_EQ(eventblocks::stripe(4), eventblocks::stripe(2)) << "even places dark";
    EXPECT_NE(eventblocks::stripe(5), eventblocks::stripe(4));
    EXPECT_EQ(eventblocks::unionLabel("IRN", "", "--"), "--");
    EXPECT_EQ(eventblocks::unionLabel("IRN", "Iron Wolves", "--"), "[IRN] Iron Wolves");
}

TEST(RewardStripTest, IdenticalArmourInARowSharesACellAndGoldStandsFirstOrLast) {
    MemArmorInfo helm;
    helm.cfgId = 2101;
    MemArmorInfo sword;
    sword.cfgId = 3101;
    const std::vector<MemArmorInfo> pair = {helm, helm};
    const std::vector<MemArmorInfo> apart = {helm, sword, helm};
    const std::vector<MemEventGoodInfoItem> goods = {{.count = 2, .gid = 43}};
    const auto order = [&](const std::vector<MemArmorInfo>& armour, rewardStrip::MoneyAt money) {
        return rewardStrip::order({.money = 500, .armour = &armour, .goods = &goods}, money, true);
    };
    const std::vector<rewardStrip::Entry> grouped = order(pair, rewardStrip::MoneyAt::First);
    ASSERT_EQ(grouped.size(), 3u);
    EXPECT_TRUE(std::holds_alternative<rewardStrip::Money>(grouped[0].reward));
    EXPECT_EQ(grouped[1].armourCount, 2);
    EXPECT_EQ(order(apart, rewardStrip::MoneyAt::First).size(), 5u) << "a different piece between them";
    EXPECT_TRUE(std::holds_alternative<rewardStrip::Money>(order(pair, rewardStrip::MoneyAt::Last).back().reward));
}

TEST(FestivalDetailRulesTest, LetterExchangesCountTheScarcestLetterOfEachSet) {
    const std::map<int, int> counts = {{501, 2}, {525, 1}, {526, 3}, {502, 4}, {503, 4}, {504, 4}, {505, 4}};
    EXPECT_THAT(festivalDetail::letterExchanges(counts), ElementsAre(Pair(0, 1), Pair(1, 4), Pair(2, 1), Pair(3, 1)));
    std::map<int, int> without526 = counts;
    without526.erase(526);
    EXPECT_THAT(festivalDetail::letterExchanges(without526),
                ElementsAre(Pair(0, 0), Pair(1, 4), Pair(2, 0), Pair(3, 0)));

    const auto owned = festivalDetail::ownedGoods(
        {{.gid = 507, .count = 1}, {.gid = 506, .count = 40}, {.gid = 508, .count = 0}}, {507, 508}, true);
    EXPECT_EQ(owned.tickets, 40);
    ASSERT_EQ(owned.goods.size(), 2u);
    EXPECT_EQ(owned.goods[0].gid, 508) << "the reverse of the reply's order";
    EXPECT_FALSE(festivalDetail::treasureOpens(owned.goods)) << "a goods of count 0";
    EXPECT_TRUE(festivalDetail::treasureOpens({}));
}

class EventDetailTest : public HandlerTest {
protected:
    static MemEventItem event(int type) {
        return {.endtime = 2'000'000'000,
                .eventName = "An event",
                .id = 1,
                .starttime = 0,
                .type = static_cast<EventType>(type),
                .rules = "Fight."};
    }
    template <class Detail>
    Detail* open(int type, EventEntranceType entrance = EventEntranceType::EventList) {
        forget();
        EventDialog::showDetail(event(type), entrance);
        advance(0.6f);
        return ViewController::getInstance().getDialog<Detail>();
    }
    void closeAll() {
        ViewController::getInstance().removeAllDialogs();
        advance(0.1f);
    }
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
        page->setInnerOffset({0, page->innerOffset().y + 600 - y});
        advance(0.1f);
    }
};

TEST_F(EventDetailTest, EachKindOpensItsDetailWhichAsksForItsOwnData) {
    struct Case {
        int type;
        const char* request;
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
        ASSERT_THAT(requests, Contains(each.request)) << each.type;
        if (each.field) {
            EXPECT_EQ(lastRequest[each.field].asInt(), each.value) << each.type;
        }
        closeAll();
    }
    EXPECT_EQ(open<EventBaseDetailDialog>(18), nullptr) << "no detail, and no word of it";
    EXPECT_THAT(requests, IsEmpty());
    EXPECT_THAT(toasts(), IsEmpty());
}

TEST_F(EventDetailTest, TheShareAndReceiveTabsEachBuildARankingThatStartsAgainAtTheTop) {
    auto* detail = open<EventDetailShareAndReceive>(1110);
    ASSERT_NE(detail, nullptr);
    auto* sharers = blockOf<EventComponentShareAndReceiveRank>(detail);
    ASSERT_NE(sharers, nullptr);
    EXPECT_EQ(sharers->kind(), RankType::Share);
    EXPECT_FALSE(detail->find<engine::ScrollView>("scr_back")->isTouchEnabled()) << "the ranking scrolls itself";
    receive("Event/getSharePacketRank", R"({"rankList": [{"rank": 1, "score": 5}], "lastEndRank": 1})");
    forget();

    tapOn(detail, "pnl_tabs/btn_rank");
    auto* receivers = blockOf<EventComponentShareAndReceiveRank>(detail);
    ASSERT_NE(receivers, nullptr);
    EXPECT_EQ(receivers->kind(), RankType::Receive);
    EXPECT_TRUE(receivers->rows().empty());
    EXPECT_THAT(requests, ElementsAre("Event/getSharePacketRank"));
    EXPECT_EQ(lastRequest["shareOrReceive"].asInt(), 1);
    EXPECT_EQ(lastRequest["startRank"].asInt(), 1);
    EXPECT_FALSE(detail->find<engine::ScrollView>("scr_back")->isTouchEnabled());
}

TEST_F(EventDetailTest, SomeKindsAreToldTheyCameFromTheEventListWhicheverListOpenedThem) {
    EXPECT_EQ(open<EventBaseDetailDialog>(31, EventEntranceType::AnniversaryList)->getEntranceType(),
              EventEntranceType::EventList);
    closeAll();
    EXPECT_EQ(open<EventBaseDetailDialog>(17, EventEntranceType::AnniversaryList)->getEntranceType(),
              EventEntranceType::AnniversaryList);
    closeAll();
    for (const int type : {32, 33, 1105, 1106, 1107, 1108, 1110}) {
        auto* detail = open<EventBaseDetailDialog>(type, EventEntranceType::AnniversaryList);
        ASSERT_NE(detail, nullptr) << type;
        EXPECT_EQ(detail->getEntranceType(), EventEntranceType::EventList) << type;
        closeAll();
    }
}

TEST_F(EventDetailTest, TheKingdomRoadServesItsRangeOfKindsAndEveryKindWithoutADetailOpensNothing) {
    for (const int type : {5, 8, 9, 13, 16, 17, 21, 24, 26}) {
        ASSERT_NE(open<EventDetailKingdomRoadPanel>(type), nullptr) << type;
        EXPECT_EQ(lastRequest["group"].asInt(), type);
        closeAll();
    }
    for (const int type : {-1, 0, 2, 19, 20, 27, 30, 34, 99, 102, 1000, 1002, 1100, 1109, 1111}) {
        EXPECT_EQ(open<EventBaseDetailDialog>(type), nullptr) << type;
        EXPECT_THAT(requests, IsEmpty()) << type;
        EXPECT_EQ(view().getDialogCount(), 0) << type;
    }
    EXPECT_THAT(toasts(), IsEmpty());
}

TEST_F(EventDetailTest, AReplyRebuildsTheInformationTabEvenWhenThePlayerOpenedItFirst) {
    writablePlayer().user.unionId = 12;
    auto* detail = open<EventDetailPvpUnionRank>(1001);
    ASSERT_NE(detail, nullptr);
    // Were the reply slow, the player could see both tabs built from nothing first.
    detail->switchToPanel(1);
    detail->switchToPanel(0);
    ASSERT_NE(blockOf<EventComponentMyRank>(detail), nullptr);
    EXPECT_EQ(text(blockOf<EventComponentMyRank>(detail), "img_back/lbl_rank_1"), tr("union_joinunion_item_rank_no"))
        << "built from nothing yet";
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
    EXPECT_EQ(ranking->rankList()->getItemCount(), 1) << "places 4 on";
}

TEST_F(EventDetailTest, SevenBandsShowSixAndTheMoreButtonOpensAllOfThem) {
    std::vector<MemRankRewardItem> bands;
    for (int band = 1; band <= 7; ++band)
        bands.push_back({.goodsList = {{.count = 1, .gid = 43}}, .maxRank = band, .minRank = band});
    auto* detail = open<EventDetailNewKing>(4);
    std::string reply = R"({"rank": 0, "rewardList": [)";
    for (int band = 1; band <= 7; ++band)
        reply += fmt::format(R"({}{{"minRank": {}, "maxRank": {}, "goodsList": [{{"gid": 43, "count": 1}}]}})",
                             band > 1 ? "," : "", band, band);
    receive("Event/getNewComerRewardList", reply + "]}");
    auto* rewards = blockOf<EventComponentRankReward>(detail);
    ASSERT_NE(rewards, nullptr);
    EXPECT_EQ(rewards->find<engine::Widget>("pnl_reward_list")->children().size(), 6u);
    ASSERT_TRUE(rewards->find<engine::Widget>("btn_more")->isEnabled());
    bringIntoView(detail, rewards->find<engine::Widget>("btn_more"));
    tapOn(rewards, "btn_more");
    advance(0.6f);
    auto* all = ViewController::getInstance().getDialog<EventComponentRankRewardDetailDialog>();
    ASSERT_NE(all, nullptr);
    auto* list = all->find<DynamicAnimateVListView>("img_back/pnl_list_back/list");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getItemCount(), 7);
}

TEST_F(EventDetailTest, TwelveHeroesShowAtFirstAndTheRestOnATapOfMore) {
    auto* detail = open<EventDetailCaptureHero>(100);
    std::string heroes;
    for (int i = 0; i < 13; ++i)
        heroes += fmt::format(R"({}{{"hid": {}, "name": "H{}", "cid": 123045}})", i ? "," : "", i + 1, i);
    receive("Event/getCapture34HeroInfo", R"({"heroList": [)" + heroes + "]}");
    auto* panel = blockOf<EventComponentCaptureHeroPanel>(detail);
    ASSERT_NE(panel, nullptr);
    for (int frame = 0; frame < 20; ++frame) advance(0.02f);
    EXPECT_EQ(panel->rowCount(), 12u);
    ASSERT_TRUE(panel->find<engine::Widget>("pnl_more")->isEnabled());
    bringIntoView(detail, panel->find<engine::Widget>("pnl_more"));
    tapOn(panel, "pnl_more");
    for (int frame = 0; frame < 5; ++frame) advance(0.02f);
    EXPECT_EQ(panel->rowCount(), 13u);
    EXPECT_FALSE(panel->find<engine::Widget>("pnl_more")->isEnabled());
}

TEST_F(EventDetailTest, TheBeerPageAsksAgainWhenItsGoodsAreUsedAnywhereButNotForEveryPurchase) {
    open<EventDetailBeerDialog>(1104);
    EXPECT_EQ(lastRequest["gids"].asString(), "302,402,506");
    receive("Goods/getGoodsByGids", R"({"goodsList": [{"gid": 302, "count": 2}, {"gid": 506, "count": 9}]})");
    receive("Shop/getShopInfoByGids", R"({"goodsList": []})");
    forget();
    MemGood stout;
    stout.gid = 303;
    stout.count = 1;
    trigger<LogicTriggerEvent::GoodsBought>(stout, 1);
    EXPECT_THAT(requests, IsEmpty()) << "buying 303 concerns it not";
    trigger<LogicTriggerEvent::GoodsUsed>(static_cast<const MemGood*>(&stout));
    EXPECT_THAT(requests, ElementsAre("Goods/getGoodsByGids"));
    forget();
    trigger<LogicTriggerEvent::GoodsUsed>(static_cast<const MemGood*>(nullptr));
    EXPECT_THAT(requests, IsEmpty()) << "an event without its goods";
}

TEST_F(EventDetailTest, ARankingRowsValuesFollowTheEndOfTheirCaptions) {
    struct Case {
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
            ASSERT_FALSE(label->text().empty()) << caption;
            widest = std::max(widest, label->textSize().width);
        }
        for (std::size_t i = 0; i < each.values.size(); ++i) {
            const float captionX = row->find<engine::Widget>(each.captions[i])->position().x;
            EXPECT_FLOAT_EQ(row->find<engine::Widget>(each.values[i])->position().x, captionX + widest + 5)
                << each.values[i];
        }
    }
}

TEST_F(EventDetailTest, APodiumBandOfGoldAloneWritesItsAmountInTheShopsLettering) {
    auto* row = engine::create<EventComponentRankRewardItem>();
    ASSERT_NE(row, nullptr);
    row->prepareShow({.money = 1'500'000}, 0);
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

TEST_F(EventDetailTest, TheTreasurePageAsksAgainOnceATreasureIsOpened) {
    open<EventDetailTreasureDialog>(1103);
    receive("Goods/getGoodsByGids", R"({"goodsList": [{"gid": 507, "count": 1}, {"gid": 508, "count": 1}]})");
    receive("Event/getEventTreasure", R"({"needTicket": 5})");
    receive("Shop/getShopInfoByGids", R"({"goodsList": []})");
    auto* detail = view().getDialog<EventDetailTreasureDialog>();
    ASSERT_NE(detail, nullptr);
    auto* opener = blockOf<EventComponentTreasureExchange>(detail);
    ASSERT_NE(opener, nullptr);
    bringIntoView(detail, opener);
    forget();
    tapOn(opener, "btn_exchange");
    ASSERT_THAT(requests, ElementsAre("Goods/useGoods"));
    forget();
    receive("Goods/useGoods", R"({"goods": {"gid": 507, "count": 0}})");
    EXPECT_THAT(requests, Contains("Goods/getGoodsByGids"));
}

}  // namespace
