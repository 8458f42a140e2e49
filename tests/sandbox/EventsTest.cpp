/*
 * Plays a client against the sandbox's event and goods requests and checks event times, rankings,
 * exchanges and rewards. A test reads a reply with get, acts, then asks again and compares;
 * refusal gives the error code of a request that must fail. The server keeps goods and claims
 * between calls, so the order of steps inside a test matters: later counts build on earlier
 * trades. Where an exact stock is needed, withPlayer writes it straight into the player.
 */
#include <set>

#include "sandbox/SandboxTest.h"
#include "sandbox/game/Player.h"

namespace sandbox {
namespace {

class SandboxEvents : public SandboxTest {
protected:
    // GoogleTest makes a new fixture for each test and runs this before the body, so the bodies
    // can send requests at once. The launch comes first because the login needs a running server.
    void SetUp() override {
        launch(Start::Developed);
        login();
    }
};

TEST_F(SandboxEvents, TheListHoldsEventsRunningUpcomingAndOverAndTheTopBarHearsTheSameTimes) {
    const Json::Value info = get("Event.getLoginShowInfo");
    // Copied, not bound to a reference: the list sits inside a temporary reply that is gone once
    // the statement ends.
    const Json::Value list = get("Event.getEventList")["eventList"];
    ASSERT_GT(list.size(), 0u);
    const Json::Int64 now = kStartTime;
    std::set<std::string> states;
    std::set<int> ids;
    for (const Json::Value& event : list) {
        const Json::Int64 start = event["starttime"].asInt64();
        const Json::Int64 end = event["endtime"].asInt64();
        EXPECT_LT(start, end);
        // The start belongs to the event and the end does not: at now == start it is running, at
        // now == end it is over.
        states.insert(now < start ? "upcoming" : now < end ? "running" : "over");
        ids.insert(event["id"].asInt());
    }
    // The sets must match exactly, so a list lacking one of the three states fails even if its
    // times are sound.
    EXPECT_EQ(states, (std::set<std::string>{"over", "running", "upcoming"}));
    // A set drops duplicates, so it is as large as the list only when no id occurs twice.
    EXPECT_EQ(ids.size(), list.size()) << "each event has its own id";
    ASSERT_EQ(info["eventTimeList"].size(), list.size());
    EXPECT_EQ(info["eventTimeList"][0]["endtime"], list[0]["endtime"]);
}

TEST_F(SandboxEvents, EachEventKeepsItsTimesAsTheHoursPassAndComesRoundAgainAWeekAfterItBegan) {
    constexpr Json::Int64 kWeek = 7 * 24 * 3600;
    const Json::Value first = get("Event.getEventList")["eventList"];
    int passed = 0;
    // Into the next hour, a few hours on, past the week of the one that was over, and past a week of them all.
    for (const int hours : {1, 3, 70, 200}) {
        SCOPED_TRACE(hours);
        // pass moves the clock on by a step, while the loop names hours since the start, hence the
        // difference. The extra minute is added in the first round only: the steps are 1 h + 60 s,
        // 2 h, 67 h and 130 h.
        pass((hours - passed) * 3600 + (passed == 0 ? 60 : 0));
        passed = hours;
        const Json::Int64 now = kStartTime + 60 + Json::Int64{hours} * 3600;
        const Json::Value later = get("Event.getEventList")["eventList"];
        ASSERT_EQ(later.size(), first.size());
        for (Json::ArrayIndex i = 0; i < first.size(); ++i) {
            const Json::Int64 start = first[i]["starttime"].asInt64();
            // Whole weeks since the first start, rounded down, are added to it. An event begun 50
            // hours before the start is 250 hours old at 200 hours; 250 / 168 gives 1, so it now
            // starts one week later than first listed.
            const Json::Int64 again = start + (now - start) / kWeek * kWeek;
            // An event still to come keeps its first start.
            EXPECT_EQ(later[i]["starttime"].asInt64(), now > start ? again : start) << first[i]["eventName"];
            // The length must survive the move to another week, so start and end have to shift
            // together.
            EXPECT_EQ(later[i]["endtime"].asInt64() - later[i]["starttime"].asInt64(),
                      first[i]["endtime"].asInt64() - start);
        }
    }
}

TEST_F(SandboxEvents, RankingsRunPastAPageWithThePlayerAmongThemAndScoresBeyond32Bits) {
    const Json::Value lord = login();
    const Json::Value kills = get("Event.getSoldierKillInfo");
    const Json::Value& ranks = kills["rankList"];
    ASSERT_GT(ranks.size(), 30u);
    // myRank counts from 1 and the list from 0.
    const Json::Value& own = ranks[kills["myRank"].asInt() - 1];
    EXPECT_EQ(own["userName"], lord["user"]["name"]);
    // Made in 64 bits, the shift gives 2147483648, one more than a signed 32-bit int can hold.
    EXPECT_GT(own["battleScore"].asInt64(), Json::Int64{1} << 31);
    EXPECT_GT(kills["personalRewardList"].size(), 6u) << "more bands than the block shows";

    const Json::Value road = get("Event.getKingdomRoadInfo", {{"group", 12}})["rewardList"];
    // The size is asserted first because a missing entry reads as null, and two nulls would pass
    // the equal-score check below.
    ASSERT_GE(road.size(), 3u);
    EXPECT_EQ(road[0]["score"], 0) << "a target of 0";
    EXPECT_EQ(road[1]["score"], road[2]["score"]) << "two steps at one score";
    EXPECT_GT(get("Event.getCapture5HeroInfo")["heroList"].size(), 12u);
    EXPECT_GT(get("Event.getTargetList", {{"eventType", 1107}})["targetList"].size(), 0u);
    const Json::Value collect = get("Event.getCollectEvents")["event"];
    EXPECT_GT(collect["thingsList"].size(), 0u);
    EXPECT_LT(collect["starttime"].asInt64(), collect["endtime"].asInt64());
}

TEST_F(SandboxEvents, TheMidAutumnExchangeTradesWholeBatchesAndItsListFollowsTheGoods) {
    // Asks the server anew at each call, so the counts are those after the latest trade. A target
    // that is not listed gives a null value, which then fails the first check on its fields.
    const auto exchangeFor = [this](int target) {
        const Json::Value list = get("Event.getEventAccumulate");
        for (const Json::Value& each : list["exchangeList"]) {
            if (each["targetGoods"]["gid"].asInt() == target) return each;
        }
        return Json::Value();
    };
    const Json::Value map = exchangeFor(517);
    ASSERT_EQ(map["srcGoods"]["gid"], 519);
    EXPECT_EQ(map["srcCount"], 20);
    EXPECT_EQ(map["ownerSrcCount"], 65);
    const int maps = map["ownerTargetCount"].asInt();

    // The price is 20 for one. 30 is covered by the 65 held but is no whole batch, while 80 is
    // four batches but more than is held; the two refusals therefore differ. 40 buys two and
    // leaves 65 - 40 = 25, which also shows that the refused calls took nothing.
    EXPECT_EQ(refusal("Goods.useGoodsInBatch", {{"gid", 519}, {"count", 30}, {"cityId", 0}}), Code::NotAllowed);
    EXPECT_EQ(refusal("Goods.useGoodsInBatch", {{"gid", 519}, {"count", 80}, {"cityId", 0}}), Code::NotEnoughGoods);
    const Json::Value traded = get("Goods.useGoodsInBatch", {{"gid", 519}, {"count", 40}, {"cityId", 0}});
    EXPECT_EQ(traded["goods"]["count"], 25);
    EXPECT_EQ(exchangeFor(517)["ownerTargetCount"], maps + 2);
    EXPECT_EQ(exchangeFor(517)["ownerSrcCount"], 25);
}

TEST_F(SandboxEvents, TheMidAutumnStagesCountTheMapsExchangedAndAreClaimedOnceWhenReached) {
    const Json::Value before = get("Event.getEventAccumulate");
    EXPECT_EQ(before["accumulateCount"], 12);
    EXPECT_EQ(before["getRewardsStr"], "");
    ASSERT_GE(before["accumulateRewardList"].size(), 3u);
    // The count stands at 12, so stage 20 is out of reach and stage 10 is not. 7 is below 12 and
    // still refused, with another code, because there is no stage at 7.
    EXPECT_EQ(refusal("Event.getAccumulateReward", {{"counts", 20}}), Code::NotAllowed) << "not reached";
    EXPECT_EQ(refusal("Event.getAccumulateReward", {{"counts", 7}}), Code::NotFound);
    EXPECT_EQ(get("Event.getAccumulateReward", {{"counts", 10}})["counts"], 10);
    EXPECT_EQ(refusal("Event.getAccumulateReward", {{"counts", 10}}), Code::NotAllowed) << "once";
    get("Event.getAccumulateReward", {{"counts", 5}});
    // Stage 10 was claimed before stage 5, yet the string lists them in rising order, not in order
    // of claiming.
    EXPECT_EQ(get("Event.getEventAccumulate")["getRewardsStr"], "5,10");

    get("Goods.useGoodsInBatch", {{"gid", 519}, {"count", 60}, {"cityId", 0}});
    // 60 goods at 20 a map make three, so 12 becomes 15. Claiming stages has not lowered the
    // count.
    EXPECT_EQ(get("Event.getEventAccumulate")["accumulateCount"], 15) << "three maps more";
}

TEST_F(SandboxEvents, TheRedPacketRankingsComeByPlacesWithThePlayerAndScoresBeyond32Bits) {
    // Both places are inclusive and count from 1, so 1 to 30 asks for thirty entries.
    const auto page = [this](int side, int start, int end) {
        return get("Event.getSharePacketRank", {{"shareOrReceive", side}, {"startRank", start}, {"endRank", end}});
    };
    const Json::Value first = page(0, 1, 30);
    ASSERT_EQ(first["rankList"].size(), 30u);
    EXPECT_GT(first["rankList"][0]["score"].asInt64(), std::int64_t{1} << 31);
    EXPECT_EQ(first["lastEndRank"], 30);
    EXPECT_GE(first["myRank"].asInt(), 1);
    EXPECT_GT(first["myScore"].asInt64(), std::int64_t{1} << 31);
    // The sharers end at place 45, so the second page is cut short rather than refused.
    EXPECT_EQ(page(0, 31, 60)["rankList"].size(), 15u);
    const Json::Value past = page(0, 61, 90);
    EXPECT_EQ(past["rankList"].size(), 0u);
    // An empty page reports the place before its own start, 61 - 1 = 60, and not the 90 asked for.
    EXPECT_EQ(past["lastEndRank"], 60);
    EXPECT_EQ(page(1, 31, 60)["rankList"].size(), 30u) << "more receivers than sharers";
    // The receivers run to place 64, four into the third page.
    EXPECT_EQ(page(1, 61, 90)["rankList"].size(), 4u);
}

TEST_F(SandboxEvents, AnAchievementIsCollectedOnceAndOnlyWhenReached) {
    const Json::Value list = get("Event.getTargetList", {{"eventType", 1108}});
    const Json::Value& reached = list["targetList"][0];
    const Json::Value& short_ = list["targetList"][1];
    // The two asserts fix the setting: the first target is reached and the second is not. Without
    // them the refusals below could come from another cause.
    ASSERT_GE(reached["finishCount"].asInt(), reached["count"].asInt());
    ASSERT_LT(short_["finishCount"].asInt(), short_["count"].asInt());
    EXPECT_EQ(refusal("Event.getTargetReward", {{"tid", short_["tid"]}}), Code::NotAllowed);
    get("Event.getTargetReward", {{"tid", reached["tid"]}});
    EXPECT_EQ(refusal("Event.getTargetReward", {{"tid", reached["tid"]}}), Code::NotAllowed);
    EXPECT_EQ(get("Event.getTargetList", {{"eventType", 1108}})["targetList"][0]["getReward"], 1);
    // A claim under type 1108 must leave the first target of type 1107 unclaimed.
    EXPECT_EQ(get("Event.getTargetList", {{"eventType", 1107}})["targetList"][0]["getReward"], 0);
}

TEST_F(SandboxEvents, TheBeerExchangeTakesTheListsPriceInBeerForOneGoodsAndRefusesWhatItCannotPay) {
    // Static, so the lambda below can use it without a capture, even where it is bound to a
    // reference.
    static constexpr int kBeer = 302;
    const Json::Value list = get("Event.getOneYearEventList");
    const int letter = list["beerExchangeCount"].asInt();
    const int ticket = list["beerExchangeTicketCount"].asInt();
    ASSERT_GT(letter, 0);
    ASSERT_GT(ticket, letter);
    // Enough for one letter and one ticket, ending one beer short of a second letter. With prices
    // 10 and 30 it is 49, then 39 after the letter and 9 after the ticket.
    int beer = 2 * letter + ticket - 1;
    server->withPlayer([beer](Player& player) { player.goods[kBeer] = beer; });
    const auto held = [this](int gid) {
        return get("Goods.getGoodsByGids", {{"gids", std::to_string(gid)}})["goodsList"][0]["count"].asInt();
    };
    const int tickets = held(506);

    // Each trade answers with the beer and the goods got, as held now.
    const struct {
        int type;
        int gid;
        int price;
    } trades[] = {{1, 501, letter}, {2, 506, ticket}};
    for (const auto& trade : trades) {
        SCOPED_TRACE(trade.type);
        const int before = held(trade.gid);
        const Json::Value reply = get("Goods.beerExchange", {{"exchangeType", trade.type}});
        // The expected stock is lowered here, so the next round starts from what this trade left.
        beer -= trade.price;
        EXPECT_EQ(reply["exchangeType"], trade.type);
        ASSERT_EQ(reply["goodsList"].size(), 2u);
        EXPECT_EQ(reply["goodsList"][0]["gid"], kBeer);
        EXPECT_EQ(reply["goodsList"][0]["count"], beer);
        EXPECT_EQ(reply["goodsList"][1]["gid"], trade.gid);
        EXPECT_EQ(reply["goodsList"][1]["count"], before + 1);
        EXPECT_EQ(held(trade.gid), before + 1);
    }
    EXPECT_EQ(get("Event.getOneYearEventList")["ticketCount"], tickets + 1) << "the list counts the ticket got";

    // One beer short of the last letter; no such exchange. Nothing is taken or given.
    const int letters = held(526);
    EXPECT_EQ(refusal("Goods.beerExchange", {{"exchangeType", 3}}), Code::NotEnoughGoods);
    // 0 and 4 lie on either side of the known types 1 to 3. They are not found, whereas type 3
    // exists and is refused for its price.
    for (const int type : {0, 4}) EXPECT_EQ(refusal("Goods.beerExchange", {{"exchangeType", type}}), Code::NotFound);
    EXPECT_EQ(held(kBeer), letter - 1);
    EXPECT_EQ(held(526), letters);
}

}  // namespace
}  // namespace sandbox
