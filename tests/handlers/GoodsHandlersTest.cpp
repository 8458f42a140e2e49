/*
 * Checks what using, buying, trading and donating goods does to the player, the city, the queues
 * and the stored materials. The goods' id often decides the effect, so tables or loops send the
 * same kind of reply with different ids and compare the events, toasts and requests. Materials
 * live in a manager apart from the stores and are looked up through a small helper. Recorded
 * events are numbers in firing order, which lets a table list them by kNumber.
 */
#include "app/events/City.h"
#include "app/events/CityAdmin.h"
#include "app/events/Events.h"
#include "app/events/Heroes.h"
#include "app/events/Player.h"
#include "app/events/Shop.h"
#include "app/events/Troops.h"
#include "data/EquipmentSynthStuffDataManager.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/QueueStore.h"
#include "data/stores/Writable.h"
#include "support/game/HandlerTest.h"
#include "util/LocalizationManager.h"

using namespace LogicTriggerEvent;
using namespace testing;

namespace {

using GoodsHandlersTest = HandlerTest;

// Returns a pointer into the manager, or null when nothing is stored under that id, so tests check
// it before reading the count.
const MemStuff* material(int cfgId) {
    return EquipmentSynthStuffDataManager::getInstance().getStuffsByCfgId(cfgId);
}

TEST_F(GoodsHandlersTest, GoodsFromTheBagActByTheirId) {
    record<EnemyInfoRead, VipPointsGained, GoodsUsed>();
    int points = 0;
    listener.listen<VipPointsGained>([&](int gained) { points += gained; });
    writablePlayer().attackTroopList.resize(2);
    for (const int gid : {159, 165, 170, 12}) {
        // The id is written twice and the second time followed by a 0, so each item gets its own
        // value: 165 sends 1650 and 170 sends 1700. That tells which item caused a result.
        receive("Goods/useGoods", fmt::format(R"({{"goods": {{"gid": {0}}}, "value": {0}0}})", gid));
    }
    // An item's special event comes before the general GoodsUsed: 165 gives VipPointsGained and
    // then GoodsUsed, and 12 gives EnemyInfoRead and then GoodsUsed. The other two give only
    // GoodsUsed.
    EXPECT_THAT(events, (Are<GoodsUsed, VipPointsGained, GoodsUsed, GoodsUsed, EnemyInfoRead, GoodsUsed>()));
    EXPECT_EQ(points, 1650);
    EXPECT_EQ(writablePlayer().vipEndTime, 1700);
    EXPECT_THAT(writablePlayer().attackTroopList, IsEmpty());
}

// Entries with the same cfgId add up, here 2 + 3 = 5. The entry with only a gid is skipped and
// must not end up as a material with id 0.
TEST_F(GoodsHandlersTest, ABatchStoresItsMaterialsAndNothingElse) {
    receive("Goods/useGoodsInBatch",
            R"({"value": [{"cfgId": 7, "count": 2}, {"gid": 4, "count": 9}, {"cfgId": 7, "count": 3}]})");
    ASSERT_NE(material(7), nullptr);
    EXPECT_EQ(material(7)->count, 5);
    EXPECT_EQ(material(0), nullptr);
}

// The useType chooses the queue, 0 for a building and 1 for a technic. The reply brings a new end
// time but no helpId, so 31 and 32 must survive from the old queues; for a building the id also
// reaches the building itself.
TEST_F(GoodsHandlersTest, ASpeedUpKeepsTheCallForHelpAndAddsNoQueue) {
    writableCity().addBuilding({.id = 5});
    writableQueues().buildingQueues.add({.helpId = 31, .id = 5});
    writableQueues().technicQueues.add({.helpId = 32, .id = 6});
    receive("Goods/useMojiaGoods", R"({"useType": 0, "queue": {"id": 5, "stateEndtime": 400}})");
    receive("Goods/useMojiaGoods", R"({"useType": 1, "queue": {"id": 6, "stateEndtime": 500}})");
    EXPECT_EQ(writableQueues().getBuildingQueue(5)->stateEndtime, 400);
    EXPECT_EQ(writableCity().getBuilding(5)->helpId, 31);
    EXPECT_EQ(writableQueues().getTechnicQueue(6)->stateEndtime, 500);
    EXPECT_EQ(writableQueues().getTechnicQueue(6)->helpId, 32);

    // None of these queues exists on the client. A speed-up may only change a queue it finds, so
    // the lists keep their sizes.
    receive("Goods/useMojiaGoods", R"({"useType": 0, "queue": {"id": 99}})");
    receive("Goods/useXunlianshi", R"({"useType": 0, "queue": {"qid": 99}})");
    receive("Goods/useJiXingjun", R"({"queue": {"id": 99}})");
    EXPECT_EQ(writableQueues().buildingQueues.size(), 1);
    EXPECT_TRUE(writableQueues().barrackQueues.empty());
    EXPECT_TRUE(writableQueues().troopQueues.empty());
}

TEST_F(GoodsHandlersTest, ABurntBarracksTakesOnlyItsOwnQueuesAlong) {
    // The building's inner 1, x 1 and y 2 correspond to the queue's xy of 112. Queue 1 therefore
    // belongs to it and goes, while queue 2 at 113 stays.
    writableCity().addBuilding({.bid = BuildingKind::Barrack, .id = 5, .level = 3, .inner = 1, .x = 1, .y = 2});
    writableQueues().buildingQueues.add({.id = 5});
    writableQueues().barrackQueues.assign({{.qid = 1, .xy = 112}, {.qid = 2, .xy = 113}});
    record<BuildingWorkFinished, GoodsUsed>();
    // An unknown building still counts the item as used but finishes no work and removes nothing.
    receive("Goods/useFireBarrel", R"({"buildingId": 99})");
    receive("Goods/useFireBarrel", R"({"buildingId": 5})");
    EXPECT_THAT(events, (Are<GoodsUsed, BuildingWorkFinished, GoodsUsed>()));
    EXPECT_TRUE(writableCity().buildings.empty());
    EXPECT_TRUE(writableQueues().buildingQueues.empty());
    EXPECT_FALSE(writableQueues().barrackQueues.contains(1));
    EXPECT_TRUE(writableQueues().barrackQueues.contains(2));
}

// Rank 11 has a name of its own; 15 is not known and falls back to the name at index 0.
TEST_F(GoodsHandlersTest, AnUnknownNobilityIsNamedAsTheLowest) {
    receive("Goods/useTuiEnLing", R"({"nobility": 11})");
    receive("Goods/useTuiEnLing", R"({"nobility": 15})");
    EXPECT_THAT(toasts(), ElementsAre(HasSubstr(trAt("rank_name", 11)), HasSubstr(trAt("rank_name", 0))));
}

// Both replies list the same goods, so only the gid makes the difference: 44 raises no notice and
// 43 raises one.
TEST_F(GoodsHandlersTest, OnlyGemBoxesOpenAChest) {
    receive("Goods/openMoreGemBox", R"({"gid": 44, "goodsList": [{"gid": 7, "count": 1}]})");
    EXPECT_EQ(notices(), 0);
    receive("Goods/openMoreGemBox", R"({"gid": 43, "goodsList": [{"gid": 7, "count": 1}]})");
    EXPECT_EQ(notices(), 1);
}

// All three costs are taken, 10 + 20 + 30 = 60, but only two toasts and two events follow: goods
// 150 are paid for without a toast. A VIP purchase takes its name from extra and its number from
// buyCount.
TEST_F(GoodsHandlersTest, PurchasesCostMoneyAndNameWhatWasBought) {
    record<GoodsBought>();
    receive("Shop/buyGoods", R"({"moneyCost": 10, "goods": {"gid": 3, "name": "Map", "count": 2}})");
    receive("Shop/buyGoods", R"({"moneyCost": 20, "goods": {"gid": 150}})");
    receive("Shop/buyVipGoods", R"({"moneyCost": 30, "buyCount": 4, "goods": {"type": 2, "extra": {"name": "Ore"}}})");
    EXPECT_EQ(writablePlayer().user.money, kMoney - 60);
    EXPECT_THAT(toasts(), ElementsAre("Bought Map x 2", "Bought Ore x 4"));
    EXPECT_THAT(events, (Are<GoodsBought, GoodsBought>()));

    // A cost far above what is left empties the purse to 0 instead of making the amount negative.
    receive("Shop/buyGoods", R"({"moneyCost": 2147483647})");
    EXPECT_EQ(writablePlayer().user.money, 0);
}

// Every row receives the same fields besides its gid, so the id alone decides which of them are
// used. GoodsUsed always comes first, followed by the events of the row. The first four rows show
// their own text and ask for nothing; the others show the name with the count and synchronise.
TEST_F(GoodsHandlersTest, GoodsBoughtAndUsedActByTheirId) {
    record<GoodsUsed, GoodsBoughtAndUsed, HeroExpAdded, HeroBuffed, EnemyInfoRead, VipPointsGained,
           StuffGoodsChanged>();
    const struct {
        int gid;
        std::vector<int> followingEvents;
        std::string toast;
        bool synchronises;
    } cases[] = {
        {57, {}, "+500", false},
        {50, {}, "donation", false},
        {114, {HeroExpAdded::kNumber}, "Rowan", false},
        {26, {HeroBuffed::kNumber}, "hero", false},
        {12, {EnemyInfoRead::kNumber}, "Charm x 2", true},
        {160, {VipPointsGained::kNumber}, "Charm x 2", true},
        {41, {}, "Charm x 2", true},
        {50000, {StuffGoodsChanged::kNumber}, "Charm x 2", true},
        {58, {GoodsBoughtAndUsed::kNumber}, "Charm x 2", true},
    };
    // Copied, not referenced, because the table is const and GoodsUsed is put in front of the
    // row's events below.
    for (auto expected : cases) {
        SCOPED_TRACE(expected.gid);
        forget();
        receive("Shop/buyGoodsAndUse", fmt::format(R"({{"goods": {{"gid": {}, "name": "Charm"}}, "buyCount": 2,
            "addPeople": 500, "hero": {{"name": "Rowan"}}, "armorSutffList": [{{"cfgId": 7, "count": 2}}]}})",
                                                   expected.gid));
        expected.followingEvents.insert(expected.followingEvents.begin(), GoodsUsed::kNumber);
        EXPECT_EQ(events, expected.followingEvents);
        EXPECT_THAT(toasts(), Contains(HasSubstr(expected.toast)));
        EXPECT_EQ(!requests.empty(), expected.synchronises);
    }
    // Each of the nine replies offered 500 people, so a total of 500 means that only one of them
    // added any.
    EXPECT_EQ(writableCity().cityResource.people, 500);
    EXPECT_NE(material(7), nullptr);

    forget();
    // A text sent by the server takes the place of the usual one with name and count, and is the
    // only toast.
    receive("Shop/buyGoodsAndUse", R"({"goods": {"gid": 58}, "msg": "Harvests are doubled"})");
    EXPECT_THAT(toasts(), ElementsAre("Harvests are doubled"));
}

// Selling to the merchant costs 100 money, and buying from a player takes nothing more. The two
// requests are those of both replies together.
TEST_F(GoodsHandlersTest, TheMerchantTakesAFeeAndPlayersDoNot) {
    int bought = 0;
    listener.listen<TradeBought>([&](int tradeId) { bought = tradeId; });
    receive("Market/sellToMerchant", R"({"cityResource": {"cid": 120034, "gold": 900}})");
    receive("Market/buyFromUser", R"({"trade": {"id": 17}})");
    EXPECT_EQ(writableCity().cityResource.gold, 900);
    EXPECT_EQ(writablePlayer().user.money, kMoney - 100);
    EXPECT_EQ(bought, 17);
    EXPECT_THAT(requests, ElementsAre(kGetBuildingState, kSyncResources));
}

// Putting up a sale and cancelling it ask for the building state and the resources, speeding it up
// only for the resources. Reading the city's trades is the counterexample that does nothing.
TEST_F(GoodsHandlersTest, AMarketSaleIsAnnouncedAndAsksForWhatItChanged) {
    record<TradeOffered, TradeSpedUp, TradeCancelled>();
    const struct {
        const char* pair;
        std::vector<int> events;
        std::vector<std::string_view> requests;
    } cases[] = {
        {"Market/sellToUser", {TradeOffered::kNumber}, {kGetBuildingState, kSyncResources}},
        {"Market/accelerateSell", {TradeSpedUp::kNumber}, {kSyncResources}},
        {"Market/cancelSell", {TradeCancelled::kNumber}, {kGetBuildingState, kSyncResources}},
        {"Market/doGetCityTrade", {}, {}},
    };
    for (const auto& c : cases) {
        forget();
        receive(c.pair);
        EXPECT_EQ(events, c.events) << c.pair;
        // The constants are views, so they are copied into strings before being compared with the
        // recorded requests.
        EXPECT_EQ(requests, std::vector<std::string>(c.requests.begin(), c.requests.end())) << c.pair;
    }
}

// Only rewards of type 8 count as prestige. With 5 and then 7 in the list the banner gets 7, the
// last one and not the sum; a list without that type gives 0 but is still announced.
TEST_F(GoodsHandlersTest, ADonationsBannerShowsTheLastPrestigeItGaveAndAGoalRewardIsSynchronised) {
    std::vector<int> prestige;
    listener.listen<BuildingLevelGranted>(
        [&](const MemBuildingLevelUpInfo& gains) { prestige.push_back(gains.prestigeAdd); });
    receive("Donation/doDonation",
            R"({"rewardList": [{"res": {"type": 8, "count": 5}}, {"res": {"type": 1, "count": 9}},
                                                      {"res": {"type": 8, "count": 7}}]})");
    receive("Donation/doDonation", R"({"rewardList": [{"res": {"type": 1, "count": 9}}]})");
    EXPECT_THAT(prestige, ElementsAre(7, 0));

    // Drops what the donations left, so the request checked at the end belongs to the goal's
    // reward alone.
    forget();
    record<TargetRewardCollected>();
    // Set beforehand to show that collecting a reward clears it.
    writablePlayer().isAllTargetFinish = true;
    receive("Target/getTargetReward", R"({"thisGroup": 3})");
    EXPECT_FALSE(writablePlayer().isAllTargetFinish);
    EXPECT_THAT(events, Are<TargetRewardCollected>());
    EXPECT_THAT(requests, ElementsAre(kSyncResources));
}

}  // namespace
