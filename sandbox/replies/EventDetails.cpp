#include "sandbox/replies/EventDetails.h"

#include <algorithm>
#include <string>
#include <vector>

#include "sandbox/game/Bag.h"
#include "sandbox/game/Economy.h"
#include "sandbox/tables/Goods.h"

namespace sandbox {
namespace {

/// Rankings run past a page of 30, with the player among them and scores beyond 32 bits.
constexpr int kRankedLords = 45;
constexpr int kRankedAlliances = 36;
constexpr int kOwnPlace = 7;
constexpr std::int64_t kTopScore = 9'400'000'000;
constexpr std::int64_t kScoreStep = 137'000'000;
constexpr std::int64_t kAllianceScore = 3'100'000'000;
constexpr int kOwnRoadScore = 3'200;
constexpr int kOwnNobility = 4;
constexpr int kNobilityRanks = 12;

const char* const kLordNames[] = {"Aldric", "Berenice", "Corwin", "Dagna",  "Edric",  "Fiora",   "Gideon", "Helka",
                                  "Ivo",    "Jorund",   "Katla",  "Leoric", "Mirela", "Norbert", "Orla"};
const char* const kAllianceNames[][2] = {{"IRN", "Iron Wolves"}, {"SUN", "Sunward"},      {"OAK", "Oakshield"},
                                         {"RVN", "Ravenhold"},   {"STM", "Stormcallers"}, {"GLD", "Gilded Hand"}};

Json::Value goods(int gid, int count) {
    const GoodsKind& kind = goodsKind(gid);
    return object({{"gid", gid}, {"count", count}, {"name", kind.name}, {"description", kind.description}});
}

Json::Value material(int cfgId, int count) {
    return object(
        {{"cfgId", cfgId}, {"count", count}, {"name", "Tempered Steel"}, {"group", cfgId / 100}, {"type", 3}});
}

Json::Value armour(int cfgId) {
    return object({{"cfgId", cfgId}, {"part", cfgId % 10}, {"type", 4}, {"level", 20}, {"name", "Warden's Helm"}});
}

std::string lordName(int place) {
    const int names = static_cast<int>(std::size(kLordNames));
    const std::string name = kLordNames[(place - 1) % names];
    return place > names ? name + " " + std::to_string(place) : name;
}

/// More than six bands, the first all gold, one with two identical pieces of armour and one of five rewards.
Json::Value rankBands() {
    struct Band {
        int minRank;
        int maxRank;
        int money;
    };
    const Band bands[] = {{1, 1, 5000}, {2, 2, 3000},  {3, 3, 2000},  {4, 5, 1000},
                          {6, 10, 500}, {11, 20, 300}, {21, 50, 100}, {51, 100, 0}};
    Json::Value list = array();
    for (std::size_t i = 0; i < std::size(bands); ++i) {
        const Band& band = bands[i];
        Json::Value goodsList = array();
        Json::Value armourList = array();
        Json::Value materials = array();
        if (i == 1) armourList = array({armour(2101), armour(2101)});
        if (i >= 1) goodsList.append(goods(43, static_cast<int>(8 - i)));
        if (i >= 2) goodsList.append(goods(70, 3));
        if (i == 4) materials.append(material(3101, 4));
        if (i == 4) goodsList.append(goods(56, 1));
        list.append(object({{"id", static_cast<int>(i) + 1},
                            {"minRank", band.minRank},
                            {"maxRank", band.maxRank},
                            {"money", band.money},
                            {"goodsList", goodsList},
                            {"armorList", armourList},
                            {"armorStuffList", materials}}));
    }
    return list;
}

/// Steps from a target of 0, two of them at the same score.
Json::Value scoreSteps(const std::vector<int>& scores) {
    Json::Value list = array();
    for (std::size_t i = 0; i < scores.size(); ++i) {
        Json::Value rewards = array({goods(43, static_cast<int>(i) + 1)});
        if (i % 2 == 1) rewards.append(goods(70, 2));
        list.append(object({{"score", scores[i]},
                            {"goodsList", rewards},
                            {"armorStuffList", i == 2 ? array({material(3101, 2)}) : array()}}));
    }
    return list;
}

Json::Value roadRules() {
    return array({object({{"description", "Defeat 1,000 enemy soldiers"}, {"score", 50}}),
                  object({{"description", "Raise a building by one level"}, {"score", 120}}),
                  object({{"description", "Train 100 soldiers"}, {"score", 30}}),
                  object({{"description", "Gather 10,000 resources"}, {"score", 15}})});
}

std::int64_t scoreAt(int place) {
    return kTopScore - static_cast<std::int64_t>(place - 1) * kScoreStep;
}

Json::Value lordsRanking(Call& call, bool prestige) {
    Json::Value rows = array();
    const auto& user = call.player().user;
    for (int place = 1; place <= kRankedLords; ++place) {
        const bool own = place == kOwnPlace;
        const bool allied = place % 4 != 0;
        const auto& alliance = kAllianceNames[place % std::size(kAllianceNames)];
        Json::Value row = object({{"rank", place},
                                  {"uid", own ? user.uid : 100'000 + place},
                                  {"face", place % 8 + 1},
                                  {"unionName", allied ? alliance[1] : ""},
                                  {"unionTag", allied ? alliance[0] : ""}});
        const std::string name = own ? user.name : lordName(place);
        if (prestige) {
            row["name"] = name;
            row["union"] = row["unionName"];
            row["rankValue"] = static_cast<int>(900'000 - place * 17'000);
        } else {
            row["userName"] = name;
            row["prestige"] = place <= 2 ? 4'200 - place * 300 : 0;
            row["battleScore"] = static_cast<Json::Int64>(scoreAt(place));
        }
        rows.append(row);
    }
    return rows;
}

/// The player's alliance stands third when he has one; the reply's own "myRank" is wrong on purpose.
Json::Value alliancesRanking(Call& call, const char* scoreKey, bool flags) {
    Json::Value rows = array();
    const int own = call.player().user.unionId;
    const auto& alliances = call.realm.parts.alliance.alliances;
    for (int place = 1; place <= kRankedAlliances; ++place) {
        const auto& fixture = kAllianceNames[place % std::size(kAllianceNames)];
        std::string name = std::string(fixture[1]) + (place > 6 ? " " + std::to_string(place) : "");
        std::string tag = fixture[0];
        int id = 900 + place;
        int flag = place * 101 % 4000;
        if (place == 3 && own > 0) {
            const auto mine = std::ranges::find(alliances, own, &parts::alliance::Alliance::id);
            if (mine != alliances.end()) {
                name = mine->name;
                tag = mine->tag;
                id = mine->id;
                flag = mine->flag;
            }
        }
        Json::Value row = object({{scoreKey, static_cast<Json::Int64>(scoreAt(place) / 2)}, {"flag", flag}});
        if (flags) {
            row["name"] = name;
            row["tag"] = tag;
            row["leader"] = lordName(place + 3);
            row["union_id"] = id;
        } else {
            row["unionName"] = name;
            row["unionTag"] = tag;
            row["leaderName"] = lordName(place + 3);
            row["unionId"] = id;
            row["rank"] = place;
        }
        rows.append(row);
    }
    return rows;
}

/// The player and eight of his alliance, by their score.
Json::Value allianceMembers(Call& call) {
    Json::Value rows = array();
    for (int place = 1; place <= 9; ++place) {
        const bool own = place == 4;
        rows.append(object({{"name", own ? call.player().user.name : lordName(place + 20)},
                            {"unionPos", place == 1   ? 1
                                         : place <= 3 ? 2
                                                      : 4},
                            {"battleScore", static_cast<Json::Int64>(scoreAt(place + 10) / 3)}}));
    }
    return rows;
}

Json::Value getSoldierKillInfo(Call& call) {
    return object({{"personalRewardList", rankBands()},
                   {"rankList", lordsRanking(call, false)},
                   {"soldierKillList", array()},
                   {"ruleList", roadRules()},
                   {"myBattleScore", static_cast<Json::Int64>(scoreAt(kOwnPlace))},
                   {"myRank", kOwnPlace}});
}

Json::Value getPvpUnionRank(Call& call) {
    return object({{"memberList", allianceMembers(call)},
                   {"unionRewardList", rankBands()},
                   {"rankList", alliancesRanking(call, "totalScore", true)},
                   {"ruleList", roadRules()},
                   {"myUnionBattleScore", static_cast<Json::Int64>(kAllianceScore)},
                   {"myRank", 99}});
}

Json::Value getUserWarPrestigeRewardList(Call& call) {
    return object({{"rewardList", rankBands()},
                   {"rankList", lordsRanking(call, true)},
                   {"rank", kOwnPlace},
                   {"warprestige", static_cast<Json::Int64>(2'600'000'000)}});
}

Json::Value rankRewards(Call&) {
    return object({{"rewardList", rankBands()}, {"rank", kOwnPlace}});
}

Json::Value getUnionKillRank(Call& call) {
    return object({{"memberList", allianceMembers(call)},
                   {"unionRewardList", scoreSteps({0, 1'000'000, 1'000'000, 25'000'000, 900'000'000})},
                   {"ruleList", roadRules()},
                   {"myUnionBattleScore", static_cast<Json::Int64>(kAllianceScore)}});
}

Json::Value getPayConsumeInfo(Call&) {
    return object({{"rewardList", scoreSteps({0, 500, 500, 2'000, 10'000})}, {"totalComsumeMoney", 1'250}});
}

Json::Value capturedHeroes(int star) {
    const char* const names[] = {"Gerolt", "Ysolde", "Marek", "Thessaly", "Brannoc"};
    Json::Value heroes = array();
    for (int i = 0; i < 15; ++i) {
        const int x = 40 + i * 23 % 400;
        const int y = 60 + i * 37 % 380;
        heroes.append(object({{"name", std::string(names[i % 5]) + (i >= 5 ? " " + std::to_string(i) : "")},
                              {"cid", y * 1000 + x},
                              {"hid", 7'000 + i},
                              {"level", 20 + i * 3},
                              {"star", star - i % 2},
                              {"affairs_base", 60 + i * 4},
                              {"affairs_add", 10},
                              {"bravery_base", 70 + i * 3},
                              {"bravery_add", 12},
                              {"wisdom_base", 55 + i * 5},
                              {"wisdom_add", 8},
                              {"command_base", 50 + i * 2}}));
    }
    Json::Value rewards = array();
    for (int grade = star - 1; grade <= star + 1 && grade <= 5; ++grade) {
        rewards.append(object(
            {{"star", grade}, {"goodsList", array({object({{"gid", 0}, {"count", 500 * grade}}), goods(43, grade)})}}));
    }
    return object({{"heroList", heroes}, {"rewardList", rewards}});
}

Json::Value getCapture34HeroInfo(Call&) {
    return capturedHeroes(4);
}

Json::Value getCapture5HeroInfo(Call&) {
    return capturedHeroes(5);
}

Json::Value getTargetList(Call& call) {
    const int kind = call.number("eventType");
    Json::Value targets = array();
    const char* const deeds[] = {"Open five chests", "Win three battles", "Gather 50,000 food", "Help ten allies"};
    for (int i = 0; i < 4; ++i) {
        targets.append(object({{"tid", kind * 10 + i},
                               {"name", deeds[i]},
                               {"description", deeds[i]},
                               {"finishCount", 5},
                               {"count", i * 2},
                               {"daily", kind == 1107 ? 1 : 0},
                               {"getReward", i == 3 ? 1 : 0},
                               {"goodsList", array({goods(43, i + 1)})}}));
    }
    return object({{"targetList", targets}});
}

/// The black market's offers: goods given for goods, some a limited number of times.
struct BlackOffer {
    int orderId;
    int limit;
    std::vector<std::pair<int, int>> needs;
    std::pair<int, int> target;
};

const BlackOffer kBlackOffers[] = {
    {1, 0, {{506, 2}}, {70, 1}},
    {2, 3, {{507, 1}, {508, 1}}, {43, 1}},
    {3, 1, {{43, 3}}, {56, 1}},
};

Json::Value blackObject(const Player& player, int gid, int count) {
    return object(
        {{"type", 0}, {"count", count}, {"ownerCount", countOf(player.goods, gid)}, {"object", goods(gid, 1)}});
}

Json::Value getBlackExchangeList(Call& call) {
    const Player& player = call.player();
    Json::Value offers = array();
    for (const BlackOffer& offer : kBlackOffers) {
        Json::Value needs = array();
        for (const auto& [gid, count] : offer.needs) needs.append(blackObject(player, gid, count));
        offers.append(
            object({{"orderId", offer.orderId},
                    {"exchangeCount", countOf(player.parts.events.blackTrades, offer.orderId)},
                    {"limitCount", offer.limit},
                    {"needObjectList", needs},
                    {"targetObjectList", array({blackObject(player, offer.target.first, offer.target.second)})}}));
    }
    return object({{"blackMarketList", offers}});
}

Json::Value doBlackExchange(Call& call) {
    Player& player = call.player();
    const int orderId = call.request["orderId"].asInt();
    const auto* offer = std::ranges::find(kBlackOffers, orderId, &BlackOffer::orderId);
    require(offer != std::end(kBlackOffers), Code::NotFound, "There is no such offer.");
    int& made = player.parts.events.blackTrades[orderId];
    require(offer->limit < 1 || made < offer->limit, Code::NotAllowed, "This offer is sold out.");
    for (const auto& [gid, count] : offer->needs) {
        require(countOf(player.goods, gid) >= count, Code::NotEnoughGoods, "You lack what this trade takes.");
    }
    for (const auto& [gid, count] : offer->needs) takeGoods(player, goodsKind(gid), count);
    player.goods[offer->target.first] += offer->target.second;
    ++made;
    return object({{"orderId", orderId}});
}

/// What each trade of letters takes, one of each, and the goods it gives.
struct LetterTrade {
    std::vector<int> letters;
    int reward;
};

const LetterTrade kLetterTrades[] = {
    {{525, 501, 526}, 43},
    {{503, 502, 504, 505}, 43},
    {{525, 501, 526, 503, 502, 504, 505}, 507},
    {{525, 501, 526, 503, 502, 504, 505}, 508},
};

Json::Value exchangeLetter(Call& call) {
    Player& player = call.player();
    const int target = call.request["target"].asInt();
    require(target >= 0 && target < static_cast<int>(std::size(kLetterTrades)), Code::NotFound,
            "There is no such exchange.");
    const LetterTrade& trade = kLetterTrades[target];
    for (int gid : trade.letters) {
        require(countOf(player.goods, gid) >= 1, Code::NotEnoughGoods, "You lack a letter of this exchange.");
    }
    for (int gid : trade.letters) takeGoods(player, goodsKind(gid), 1);
    ++player.goods[trade.reward];
    return object({{"target", target}});
}

Json::Value getEventAccumulate(Call&) {
    const auto exchange = [](int source, int target, int owned) {
        return object({{"srcCount", 2},
                       {"ownerSrcCount", owned},
                       {"ownerTargetCount", 0},
                       {"srcGoods", object({{"gid", source}, {"count", 2}})},
                       {"targetGoods", object({{"gid", target}, {"count", 1}})}});
    };
    Json::Value rewards = array();
    for (int counts : {5, 20, 50})
        rewards.append(object({{"counts", counts}, {"goodsList", array({goods(43, counts / 5)})}}));
    return object({{"exchangeList", array({exchange(43, 70, 3), exchange(70, 56, 1)})},
                   {"accumulateRewardList", rewards},
                   {"accumulateCount", 12},
                   {"getRewardsStr", "5"}});
}

Json::Value getEventTreasure(Call&) {
    return object({{"needTicket", 30}, {"rewardGoodsList", array({goods(43, 2)})}});
}

/// The collect event of the exchange screen: the things to gather, and what a full set brings.
Json::Value getCollectEvents(Call& call) {
    constexpr Time kDay = 24 * 3600;
    Json::Value things = array();
    const char* const names[] = {"Old Map", "Rusty Key", "Silver Locket", "Sealed Letter"};
    for (int i = 0; i < 4; ++i) {
        things.append(object({{"tid", 60 + i},
                              {"id", 60 + i},
                              {"count", i + 1},
                              {"name", names[i]},
                              {"description", "Found on the roads of the realm."}}));
    }
    const Time start = call.now - call.now % kDay;
    return object({{"event", object({{"name", "The Lost Relics"},
                                     {"description", "Gather the four relics and bring them to the exchange."},
                                     {"starttime", start},
                                     {"endtime", start + 3 * kDay},
                                     {"rewardList", array({goods(43, 2), goods(70, 1)})},
                                     {"rewardArmorList", array()},
                                     {"thingsList", things}})}});
}

}  // namespace

Json::Value eventRoad(Call& call) {
    const int group = call.number("group");
    if (group == 31) {
        std::vector<int> ranks;
        for (int rank = 0; rank < kNobilityRanks; rank += 2) ranks.push_back(rank);
        return object({{"myScore", kOwnNobility}, {"eventList", array()}, {"rewardList", scoreSteps(ranks)}});
    }
    return object({{"myScore", kOwnRoadScore},
                   {"eventList", roadRules()},
                   {"rewardList", scoreSteps({0, 1'000, 1'000, 5'000, 20'000})}});
}

Json::Value allBossUnionRank(Call& call) {
    return object({{"unionRankList", alliancesRanking(call, "damage", false)},
                   {"myUnionRank", call.player().user.unionId > 0 ? 3 : 0},
                   {"myUnionDamage", static_cast<Json::Int64>(call.player().user.unionId > 0 ? scoreAt(3) / 2 : 0)}});
}

Replies repliesOfEventDetails() {
    return {
        {"getSoldierKillInfo", getSoldierKillInfo},
        {"getPvpUnionRank", getPvpUnionRank},
        {"getUserWarPrestigeRewardList", getUserWarPrestigeRewardList},
        {"getNewComerRewardList", rankRewards},
        {"getSoldierForceRewardList", rankRewards},
        {"getUnionKillRank", getUnionKillRank},
        {"getPayConsumeInfo", getPayConsumeInfo},
        {"getCapture34HeroInfo", getCapture34HeroInfo},
        {"getCapture5HeroInfo", getCapture5HeroInfo},
        {"getTargetList", getTargetList},
        {"getBlackExchangeList", getBlackExchangeList},
        {"doBlackExchange", doBlackExchange},
        {"exchangeLetter", exchangeLetter},
        {"getEventAccumulate", getEventAccumulate},
        {"getEventTreasure", getEventTreasure},
        {"getCollectEvents", getCollectEvents},
    };
}

}  // namespace sandbox
