/*
 * Builds the JSON replies for the sandbox's events: rankings, achievements, spending rewards,
 * exchanges and gift codes. Rankings and captured heroes are worked out by formula from a place or
 * an index, while offers, stages and codes come from constant tables. A handler takes the Call,
 * reads the request and the player from it, and returns a JSON object. Handlers that give
 * something run their require checks before they touch the player's goods, and note claims in
 * player.parts.events. The listing and claiming handlers read the same tables, so ids and
 * thresholds agree between them. repliesOfEventDetails() ties request names to handlers.
 */
#include "sandbox/replies/EventDetails.h"

#include <algorithm>
#include <string>
#include <vector>

#include "sandbox/game/Armory.h"
#include "sandbox/game/Bag.h"
#include "sandbox/game/Economy.h"
#include "sandbox/tables/Goods.h"
#include "sandbox/tables/Offers.h"

namespace sandbox {
namespace {

/// Rankings run past a page of 30, with the player among them and scores beyond 32 bits.
constexpr int kRankedLords = 45;
constexpr int kRankedAlliances = 36;
constexpr int kOwnPlace = 7;
/// The red packets' receivers run past two pages.
constexpr int kRankedReceivers = 64;
constexpr int kOwnReceivingPlace = 12;
// First place has this score and scoreAt() takes kScoreStep off for each place below it. Place 64
// still has 769,000,000, but the result would turn negative from place 70 on, which limits how
// long a ranking can grow.
constexpr std::int64_t kTopScore = 9'400'000'000;
constexpr std::int64_t kScoreStep = 137'000'000;
constexpr std::int64_t kAllianceScore = 3'100'000'000;
constexpr int kOwnRoadScore = 3'200;
constexpr int kOwnNobility = 4;
constexpr int kNobilityRanks = 12;
/// The piece of equipment that the exchange and the collection hand out.
constexpr int kExchangedPiece = 241;

const char* const kLordNames[] = {"Aldric", "Berenice", "Corwin", "Dagna",  "Edric",  "Fiora",   "Gideon", "Helka",
                                  "Ivo",    "Jorund",   "Katla",  "Leoric", "Mirela", "Norbert", "Orla"};
// Each pair holds the tag first and the name second, and the rankings read them as [0] and [1]. A
// pair is picked by place % 6, so place 1 gets Sunward and place 6 gets Iron Wolves.
const char* const kAllianceNames[][2] = {{"IRN", "Iron Wolves"}, {"SUN", "Sunward"},      {"OKS", "Oakshield"},
                                         {"RVH", "Ravenhold"},   {"STM", "Stormcallers"}, {"GLD", "Gilded Hand"}};

// The name and description are looked up in the goods table, so the gid has to be one that
// goodsKind() knows.
Json::Value goods(int gid, int count) {
    const GoodsKind& kind = goodsKind(gid);
    return object({{"gid", gid}, {"count", count}, {"name", kind.name}, {"description", kind.description}});
}

// The group is the id without its last two digits, so 3101 belongs to group 31. The name and type
// are the same whatever the id.
Json::Value material(int cfgId, int count) {
    return object(
        {{"cfgId", cfgId}, {"count", count}, {"name", "Tempered Steel"}, {"group", cfgId / 100}, {"type", 3}});
}

Json::Value armour(int cfgId) {
    // The part is the last digit of the id, so 2101 gives part 1.
    return object({{"cfgId", cfgId}, {"part", cfgId % 10}, {"type", 4}, {"level", 20}, {"name", "Warden's Helm"}});
}

// Places count from 1; a place of 0 would index before the start of the table. Past the 15 names
// they repeat with the place added, so place 15 is "Orla" and place 16 is "Aldric 16", which keeps
// names distinct within a ranking.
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
    // The bands join without a gap from rank 1 to 100, in ascending order. The player's place of 7
    // falls in the fifth, 6 to 10. The conditions in the loop below go by index, so inserting a
    // band shifts the rewards of those after it.
    const Band bands[] = {{1, 1, 5000}, {2, 2, 3000},  {3, 3, 2000},  {4, 5, 1000},
                          {6, 10, 500}, {11, 20, 300}, {21, 50, 100}, {51, 100, 0}};
    Json::Value list = array();
    for (std::size_t i = 0; i < std::size(bands); ++i) {
        const Band& band = bands[i];
        Json::Value goodsList = array();
        Json::Value armourList = array();
        Json::Value materials = array();
        if (i == 1) armourList = array({armour(2101), armour(2101)});
        // The count falls from 7 in the second band to 1 in the eighth. A ninth band would get a
        // count of 0, so this formula has to change if the table grows.
        if (i >= 1) goodsList.append(goods(43, static_cast<int>(8 - i)));
        if (i >= 2) goodsList.append(goods(70, 3));
        // This is the band of five rewards: 500 money, four of gid 43, three of gid 70, one of gid
        // 56 and four of the material.
        if (i == 4) materials.append(material(3101, 4));
        if (i == 4) goodsList.append(goods(56, 1));
        // The first places win more kinds of goods besides.
        if (i < 4) goodsList.append(goods(114, static_cast<int>(4 - i)));
        // With this line and the next, the first band holds three kinds of goods: four of gid 114,
        // two of 531 and one of 26.
        if (i == 0 || i == 2) goodsList.append(goods(531, 2));
        if (i == 0) goodsList.append(goods(26, 1));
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
    // A higher step gives more kinds of goods besides, so that its row of rewards fills.
    constexpr int kMoreGoods[] = {114, 531, 26};
    // The number of steps and their targets come from the caller, but the rewards depend on the
    // index alone. Two steps with the same score therefore still carry different rewards.
    Json::Value list = array();
    for (std::size_t i = 0; i < scores.size(); ++i) {
        Json::Value rewards = array({goods(43, static_cast<int>(i) + 1)});
        if (i % 2 == 1) rewards.append(goods(70, 2));
        // Step i gets the first i of the extra goods, at most three. The first step has only gid
        // 43, the second adds 114, the third 114 and 531, and from the fourth on all three are
        // there.
        for (std::size_t more = 0; more < std::min(i, std::size(kMoreGoods)); ++more) {
            rewards.append(goods(kMoreGoods[more], 1));
        }
        // Only the third step has a forge material; the others carry an empty array, so the key is
        // present in each step.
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

// The product is taken in 64 bits. For place 45 it is 44 * 137,000,000 = 6,028,000,000, more than
// a 32-bit int holds.
std::int64_t scoreAt(int place) {
    return kTopScore - static_cast<std::int64_t>(place - 1) * kScoreStep;
}

// Makes one ranking in two shapes, since the two replies that use it name their fields
// differently. The prestige shape has "name", "union" and "rankValue"; the other has "userName",
// "prestige" and "battleScore". The rank, uid, face and alliance fields are shared.
Json::Value lordsRanking(Call& call, bool prestige) {
    Json::Value rows = array();
    const auto& user = call.player().user;
    for (int place = 1; place <= kRankedLords; ++place) {
        // The player's row takes his real uid and name. Callers report kOwnPlace as his rank, so
        // the row and the reply's own rank agree only while both use this constant.
        const bool own = place == kOwnPlace;
        // Each fourth place has no alliance, so the ranking also holds rows with an empty alliance
        // name and tag.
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
            // Falls by 17,000 a place, from 883,000 at the first to 135,000 at the 45th, so it
            // stays positive over the whole ranking.
            row["rankValue"] = static_cast<int>(900'000 - place * 17'000);
        } else {
            row["userName"] = name;
            // Only the first two places win prestige, 3,900 and 3,600; the rest show 0.
            row["prestige"] = place <= 2 ? 4'200 - place * 300 : 0;
            row["battleScore"] = static_cast<Json::Int64>(scoreAt(place));
        }
        rows.append(row);
    }
    return rows;
}

/// The player's alliance stands third when he has one; the reply's own "myRank" is wrong on purpose.
Json::Value alliancesRanking(Call& call, const char* scoreKey, bool flags) {
    // The flags argument chooses the spelling of the keys, not whether a flag is sent: "flag" is
    // in both shapes. With it set the row has "name", "tag", "leader" and "union_id"; without it
    // "unionName", "unionTag", "leaderName" and "unionId", and also "rank". The key of the score
    // is the caller's choice.
    Json::Value rows = array();
    const int own = call.player().user.unionId;
    const auto& alliances = call.realm.parts.alliance.alliances;
    for (int place = 1; place <= kRankedAlliances; ++place) {
        const auto& fixture = kAllianceNames[place % std::size(kAllianceNames)];
        // Six alliances are known by name, so from place 7 the place is added to tell the repeats
        // apart: place 7 is "Sunward 7". The tags do repeat.
        std::string name = std::string(fixture[1]) + (place > 6 ? " " + std::to_string(place) : "");
        std::string tag = fixture[0];
        int id = 900 + place;
        int flag = place * 101 % 4000;
        // A unionId of 0 or less means the player has no alliance. Then, or when the id is not
        // found among the realm's alliances, third place keeps its made-up name, tag, id and flag.
        if (place == 3 && own > 0) {
            const auto mine = std::ranges::find(alliances, own, &parts::alliance::Alliance::id);
            if (mine != alliances.end()) {
                name = mine->name;
                tag = mine->tag;
                id = mine->id;
                flag = mine->flag;
            }
        }
        // The score is half of a lord's at the same place. allBossUnionRank() repeats this sum for
        // the player's alliance, so the two have to change together.
        Json::Value row = object({{scoreKey, static_cast<Json::Int64>(scoreAt(place) / 2)}, {"flag", flag}});
        if (flags) {
            row["name"] = name;
            row["tag"] = tag;
            // The leader is the lord three places further down, "Dagna" for first place. It is a
            // made-up name even in the row of the player's own alliance.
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

/// The red packets' rankings, asked for by places: the sharers and the receivers, the player among both.
Json::Value getSharePacketRank(Call& call) {
    // A value of 1 asks for the receivers; any other value gives the sharers.
    const bool receivers = call.number("shareOrReceive") == 1;
    const int ranked = receivers ? kRankedReceivers : kRankedLords;
    const int ownPlace = receivers ? kOwnReceivingPlace : kOwnPlace;
    const int divisor = receivers ? 3 : 1;
    // The asked range is cut to the ranking, and the lower limit of 1 also keeps lordName() within
    // its table. Asking the receivers for 61 to 90 gives the four rows 61 to 64.
    const int start = std::max(call.number("startRank"), 1);
    const int end = std::min(call.number("endRank"), ranked);
    const auto& user = call.player().user;
    Json::Value rows = array();
    for (int place = start; place <= end; ++place) {
        const bool own = place == ownPlace;
        rows.append(object({{"uid", own ? user.uid : 100'000 + place},
                            {"userName", own ? user.name : lordName(place)},
                            {"face", place % 8 + 1},
                            {"score", static_cast<Json::Int64>(scoreAt(place) / divisor)},
                            {"rank", place}}));
    }
    // The player's rank and score are sent whichever places were asked for, so he sees them even
    // when his row is on another page. The score uses the same divisor as the rows: a receiver at
    // place 12 has 7,893,000,000 / 3 = 2,631,000,000.
    return object({{"rankList", rows},
                   {"myRank", ownPlace},
                   {"myScore", static_cast<Json::Int64>(scoreAt(ownPlace) / divisor)},
                   {"lastEndRank", std::max(end, start - 1)}});
}

/// The player and eight of his alliance, by their score.
Json::Value allianceMembers(Call& call) {
    Json::Value rows = array();
    // The player stands fourth and has position 4, like those below him; the first has position 1
    // and the next two have 2. The shifts of 20 and 10 give the others different names from the
    // top of the lords' ranking and lower scores, which even after the division by 3 exceed a
    // signed 32-bit int.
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

// The player's rank and score repeat what lordsRanking() puts in his row, here 8,578,000,000 at
// place 7.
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

// The total spent of 1,250 reaches the steps at 0 and 500 but not those at 2,000 and 10,000.
// receivePayConsumeReward() reads this same reply, so what is shown and what can be claimed come
// from one source.
Json::Value getPayConsumeInfo(Call&) {
    return object({{"rewardList", scoreSteps({0, 500, 500, 2'000, 10'000})}, {"totalComsumeMoney", 1'250}});
}

/// The rewards of a step that the player's spending has reached, once.
Json::Value receivePayConsumeReward(Call& call) {
    // Kept in a named local because the steps and the iterator found below point into it.
    const Json::Value info = getPayConsumeInfo(call);
    const int sum = call.number("consumeMoney", 1);
    require(sum <= info["totalComsumeMoney"].asInt(), Code::ConditionsNotMet, "You have not spent that much yet.");
    const auto& steps = info["rewardList"];
    // Finds the first step with that exact score, so for 500 it is the second step, with two of
    // gid 43, two of gid 70 and one of gid 114. A sum such as 501 passes the spending check but
    // matches no step.
    const auto step = std::ranges::find_if(steps, [sum](const Json::Value& each) { return each["score"] == sum; });
    require(step != steps.end(), Code::NotFound, "There is no reward for that sum.");
    Player& player = call.player();
    // emplace() inserts nothing when the sum is already a key, so this one call both tests for an
    // earlier claim and records the new one. It comes after the other checks, so a refused request
    // leaves no mark, and before the goods are given.
    require(player.parts.events.claimedSpending.emplace(sum, 1).second, Code::NotAllowed,
            "That reward has been collected.");
    for (const Json::Value& each : (*step)["goodsList"]) player.goods[each["gid"].asInt()] += each["count"].asInt();
    for (const Json::Value& each : (*step)["armorStuffList"]) {
        armory::armoryOf(player).materials[each["cfgId"].asInt()] += each["count"].asInt();
    }
    return object();
}

// Makes fifteen heroes whose stars alternate between the given number and one less, with stats
// that rise with the index. Both capture replies share it and differ only in the star.
Json::Value capturedHeroes(int star) {
    const char* const names[] = {"Gerolt", "Ysolde", "Marek", "Thessaly", "Brannoc"};
    Json::Value heroes = array();
    for (int i = 0; i < 15; ++i) {
        // The multiplication comes before the remainder, and 40 is added last, so x stays between
        // 40 and 439.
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
    // One reward for each grade from one below the star to one above, but never above 5. A star of
    // 4 gives grades 3, 4 and 5; a star of 5 gives 4 and 5.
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

/// The achievements of the festival's events, the same for the day's and the whole festival's, each with its own id.
struct Achievement {
    const char* deed;
    // Progress is fixed in the table rather than counted from what the player does; the reward can
    // be collected once it is at least the needed count.
    int finished;
    int needed;
    /// 1: both counts are seconds.
    int countType;
    int rewardGid;
    int rewardCount;
};

const Achievement kAchievements[] = {
    {"Open five chests", 5, 5, 0, 43, 1},
    {"Win three battles", 2, 3, 0, 43, 2},
    {"Stay in the realm for two hours", 3600, 7200, 1, 70, 1},
    {"Help ten allies", 10, 10, 0, 43, 3},
};

// The id is the kind followed by one digit for the index: kind 1107 and index 2 give 11072. It
// holds for at most ten achievements, since an index of 10 under 1107 would give 11080, the first
// id of 1108.
int targetIdOf(int kind, std::size_t index) {
    return kind * 10 + static_cast<int>(index);
}

Json::Value getTargetList(Call& call) {
    // The kind goes into the ids as sent. Only 1107 is marked as daily, and getTargetReward()
    // accepts ids made from 1107 or 1108 alone.
    const int kind = call.number("eventType");
    const auto& collected = call.player().parts.events.collectedTargets;
    Json::Value targets = array();
    for (std::size_t i = 0; i < std::size(kAchievements); ++i) {
        const Achievement& achievement = kAchievements[i];
        const int tid = targetIdOf(kind, i);
        targets.append(object({{"tid", tid},
                               {"name", achievement.deed},
                               {"description", achievement.deed},
                               {"finishCount", achievement.finished},
                               {"count", achievement.needed},
                               {"countType", achievement.countType},
                               {"daily", kind == 1107 ? 1 : 0},
                               {"getReward", collected.contains(tid) ? 1 : 0},
                               {"goodsList", array({goods(achievement.rewardGid, achievement.rewardCount)})}}));
    }
    return object({{"targetList", targets}});
}

Json::Value getTargetReward(Call& call) {
    Player& player = call.player();
    const int tid = call.number("tid");
    const Achievement* found = nullptr;
    // The id is not taken apart; it is compared with the id of each achievement under both kinds.
    // 11083 finds the fourth achievement, while 11071 finds the second, which is then refused
    // because it is not reached.
    for (const int kind : {1107, 1108}) {
        for (std::size_t i = 0; i < std::size(kAchievements); ++i) {
            if (targetIdOf(kind, i) == tid) found = &kAchievements[i];
        }
    }
    require(found != nullptr, Code::NotFound, "There is no such achievement.");
    require(found->finished >= found->needed, Code::NotAllowed, "This achievement is not reached yet.");
    auto& collected = player.parts.events.collectedTargets;
    require(!collected.contains(tid), Code::NotAllowed, "This reward was collected already.");
    // Noted by the full id, so the same achievement can be collected once under each kind.
    collected[tid] = 1;
    player.goods[found->rewardGid] += found->rewardCount;
    return object({{"tid", tid}});
}

/// The black market's offers: goods given for goods, some a limited number of times.
struct BlackOffer {
    int orderId;
    // How many times the player may make the trade; 0 means without limit.
    int limit;
    // Pairs of gid and count. Each gid should stand only once in an offer, because
    // doBlackExchange() checks each pair by itself against what the player holds.
    std::vector<std::pair<int, int>> needs;
    std::pair<int, int> target;
};

const BlackOffer kBlackOffers[] = {
    {1, 0, {{506, 2}}, {70, 1}},
    {2, 3, {{507, 1}, {508, 1}}, {43, 1}},
    {3, 1, {{43, 3}}, {56, 1}},
};

// The count is what the trade takes or gives, while "ownerCount" is what the player holds now. The
// inner object has a count of 1 because it only describes the goods.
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
    // A reference to the player's own count for this offer, which starts at 0 on the first trade
    // and is raised below. The offer is looked up first, so unknown order ids add no entry.
    int& made = player.parts.events.blackTrades[orderId];
    require(offer->limit < 1 || made < offer->limit, Code::NotAllowed, "This offer is sold out.");
    // Everything is checked before anything is taken. A player with one of gid 507 but none of 508
    // is refused the second offer and keeps what he has.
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

// The request names a trade by its index here, so the order of the rows is part of the protocol.
// The last two take the same seven letters and give gid 507 or 508, the pair that the second black
// market offer takes.
const LetterTrade kLetterTrades[] = {
    {{525, 501, 526}, 43},
    {{503, 502, 504, 505}, 43},
    {{525, 501, 526, 503, 502, 504, 505}, 507},
    {{525, 501, 526, 503, 502, 504, 505}, 508},
};

Json::Value exchangeLetter(Call& call) {
    Player& player = call.player();
    const int target = call.request["target"].asInt();
    // The index comes from the request, so both ends are checked before it is used on the table.
    require(target >= 0 && target < static_cast<int>(std::size(kLetterTrades)), Code::NotFound,
            "There is no such exchange.");
    const LetterTrade& trade = kLetterTrades[target];
    // Asks for one of each letter in turn, which is enough only as long as no gid is repeated
    // within a trade. The letters are taken in a second pass, so a missing one costs the player
    // nothing.
    for (int gid : trade.letters) {
        require(countOf(player.goods, gid) >= 1, Code::NotEnoughGoods, "You lack a letter of this exchange.");
    }
    for (int gid : trade.letters) takeGoods(player, goodsKind(gid), 1);
    ++player.goods[trade.reward];
    return object({{"target", target}});
}

/// A stage of the mid-autumn rewards: the maps it needs, its goods and a forge material (by its id, or none).
struct AccumulateStage {
    // The total of maps at which the stage opens. It is also the key by which a stage is asked for
    // and marked as claimed, so no two stages may share it.
    int counts;
    std::vector<std::pair<int, int>> goods;
    // Material id and count; an empty pair has a count of 0, which the readers take as no
    // material.
    std::pair<int, int> material;
};

/// The developed player has exchanged some maps before the sandbox began counting.
constexpr int kMapsBefore = 12;

const AccumulateStage kAccumulateStages[] = {
    {5, {{43, 2}}, {}},
    {10, {{43, 3}, {70, 2}}, {2012, 2}},
    {20, {{43, 5}, {56, 1}}, {2013, 3}},
    {40, {{43, 8}, {70, 5}, {56, 2}}, {2024, 4}},
};

// With the 12 from before, the stages at 5 and 10 are open from the start, the one at 20 needs 8
// more maps and the one at 40 needs 28.
int accumulatedMaps(const Player& player) {
    return kMapsBefore + player.parts.events.mapsExchanged;
}

// Shows the goods and material that getAccumulateReward() hands out from the same row, with the
// same test for a missing material.
Json::Value describeStage(const AccumulateStage& stage) {
    Json::Value goodsList = array();
    for (const auto& [gid, count] : stage.goods) goodsList.append(goods(gid, count));
    Json::Value materials = array();
    if (stage.material.second > 0) materials.append(armory::describeStuff(stage.material.first, stage.material.second));
    return object({{"counts", stage.counts}, {"goodsList", goodsList}, {"armorStuffList", materials}});
}

Json::Value getEventAccumulate(Call& call) {
    const Player& player = call.player();
    Json::Value exchanges = array();
    // Each trade turns trade.each of the source into one of the target, and the player's holding
    // of both is sent along.
    for (const FestivalTrade& trade : kFestivalTrades) {
        exchanges.append(object({{"srcCount", trade.each},
                                 {"ownerSrcCount", countOf(player.goods, trade.source)},
                                 {"ownerTargetCount", countOf(player.goods, trade.target)},
                                 {"srcGoods", goods(trade.source, trade.each)},
                                 {"targetGoods", goods(trade.target, 1)}}));
    }
    Json::Value rewards = array();
    for (const AccumulateStage& stage : kAccumulateStages) rewards.append(describeStage(stage));
    // The claimed stages as one text with commas between them and none at the ends, such as
    // "5,10", or empty when nothing is claimed yet.
    std::string claimed;
    for (const auto& [counts, one] : player.parts.events.claimedStages)
        claimed += (claimed.empty() ? "" : ",") + std::to_string(counts);
    return object({{"exchangeList", exchanges},
                   {"accumulateRewardList", rewards},
                   {"accumulateCount", accumulatedMaps(player)},
                   {"getRewardsStr", claimed}});
}

/// A mid-autumn stage is claimed once, when the maps exchanged have reached it.
Json::Value getAccumulateReward(Call& call) {
    Player& player = call.player();
    const int counts = call.number("counts");
    // The stage is used below without a further check, so this line relies on getBy() not
    // returning for a count that is no stage.
    const AccumulateStage& stage = getBy(kAccumulateStages, &AccumulateStage::counts, counts, "stage");
    require(accumulatedMaps(player) >= counts, Code::NotAllowed, "This stage is not reached yet.");
    auto& claimed = player.parts.events.claimedStages;
    require(!claimed.contains(counts), Code::NotAllowed, "This stage was claimed already.");
    // Marked before the rewards are given and after the checks. Claiming 10 adds three of gid 43,
    // two of gid 70 and two of material 2012.
    claimed[counts] = 1;
    for (const auto& [gid, count] : stage.goods) player.goods[gid] += count;
    if (stage.material.second > 0) armory::armoryOf(player).materials[stage.material.first] += stage.material.second;
    return object({{"counts", counts}});
}

Json::Value getEventTreasure(Call&) {
    return object({{"needTicket", 30}, {"rewardGoodsList", array({goods(43, 2)})}});
}

/// The things that the collection asks for, by their id, and how many of each.
constexpr std::pair<int, int> kCollectedThings[] = {{1, 3}, {2, 2}, {3, 1}};

// The id is sent under both "tid" and "id". The count is the number asked for, not what the player
// holds.
Json::Value thing(int tid, int count) {
    const ThingKind& kind = getBy(thingKinds(), &ThingKind::tid, tid, "item");
    return object(
        {{"tid", tid}, {"id", tid}, {"count", count}, {"name", kind.name}, {"description", kind.description}});
}

/// The collect event of the exchange screen: the things to gather, and what a full set brings.
Json::Value getCollectEvents(Call& call) {
    Json::Value things = array();
    for (const auto& [tid, count] : kCollectedThings) things.append(thing(tid, count));
    // Rounds the time down to a whole multiple of kDay. The event thus started earlier on the
    // current day and ends three days after that, so it is running whenever the reply is made.
    const Time start = call.now - call.now % kDay;
    return object(
        {{"event", object({{"name", "The Lost Relics"},
                           {"description",
                            "Gather the relics of the old roads and bring them to the "
                            "exchange, where the keepers trade them for rewards."},
                           {"starttime", start},
                           {"endtime", start + 3 * kDay},
                           {"rewardList", array({goods(43, 2), goods(70, 1)})},
                           {"rewardArmorList", array({armory::describePiece(call.player(), kExchangedPiece)})},
                           {"thingsList", things}})}});
}

/// A standing offer of the exchange: what it gives, and the things and goods it takes.
struct ExchangeOffer {
    // Says which kind of id targetId is: a thing, a piece of equipment, or for the remaining value
    // of 0 ordinary goods. Type and id together pick an offer in doExchange(), so each pair has to
    // be unique.
    int targetType;
    int targetId;
    int count;
    // Pairs of tid and count, while the goods below are pairs of gid and count. The two kinds of
    // id overlap in range and are held in different places, things in parts.shop and goods on the
    // player.
    std::vector<std::pair<int, int>> things;
    std::vector<std::pair<int, int>> goods;
};

constexpr int kThingTarget = 1;
constexpr int kPieceTarget = 2;

const ExchangeOffer kExchangeOffers[] = {
    {0, 43, 1, {{1, 1}, {2, 1}}, {}},
    {kThingTarget, 3, 1, {{1, 2}}, {{43, 3}}},
    {kPieceTarget, kExchangedPiece, 1, {{1, 1}, {2, 1}, {3, 1}}, {{43, 1}, {70, 1}}},
};

// The name comes from a different table for each kind of target; a type that is neither thing nor
// piece is treated as goods.
std::string offerName(const Player& player, const ExchangeOffer& offer) {
    if (offer.targetType == kThingTarget) return getBy(thingKinds(), &ThingKind::tid, offer.targetId, "item").name;
    if (offer.targetType == kPieceTarget) return armory::describePiece(player, offer.targetId)["name"].asString();
    return goodsKind(offer.targetId).name;
}

/// What the player holds of everything that the offers take.
Json::Value ownedCounts(const Player& player) {
    // The maps list an id once even when several offers take it, in ascending order: thing 1 is in
    // all three offers but gives one entry. The holding is assigned, not added, so repeats do not
    // inflate it. The local map "goods" hides the function goods() in this body.
    std::map<int, int> things;
    std::map<int, int> goods;
    for (const ExchangeOffer& offer : kExchangeOffers) {
        for (const auto& [tid, count] : offer.things) things[tid] = countOf(player.parts.shop.things, tid);
        for (const auto& [gid, count] : offer.goods) goods[gid] = countOf(player.goods, gid);
    }
    Json::Value thingList = array();
    for (const auto& [tid, count] : things) thingList.append(object({{"tid", tid}, {"count", count}}));
    Json::Value goodsList = array();
    for (const auto& [gid, count] : goods) goodsList.append(object({{"gid", gid}, {"count", count}}));
    return object({{"userThingsList", thingList}, {"userGoodsList", goodsList}});
}

Json::Value getExchangeList(Call& call) {
    const Player& player = call.player();
    Json::Value offers = array();
    for (const ExchangeOffer& offer : kExchangeOffers) {
        Json::Value things = array();
        for (const auto& [tid, count] : offer.things) things.append(thing(tid, count));
        Json::Value goodsList = array();
        for (const auto& [gid, count] : offer.goods) goodsList.append(goods(gid, count));
        offers.append(
            object({{"targetType", offer.targetType},
                    {"targetId", offer.targetId},
                    {"name", offerName(player, offer)},
                    {"armorInfo",
                     offer.targetType == kPieceTarget ? armory::describePiece(player, offer.targetId) : object({})},
                    {"needThingsList", things},
                    {"needGoodsList", goodsList}}));
    }
    // The player's holdings and the offers share one object, so the offers are added to what
    // ownedCounts() returns.
    Json::Value reply = ownedCounts(player);
    reply["exchangeList"] = offers;
    return reply;
}

Json::Value doExchange(Call& call) {
    Player& player = call.player();
    const int type = call.number("targetType");
    const int id = call.number("targetId");
    const auto* offer = std::ranges::find_if(
        kExchangeOffers, [&](const ExchangeOffer& each) { return each.targetType == type && each.targetId == id; });
    require(offer != std::end(kExchangeOffers), Code::NotFound, "There is no such exchange.");
    auto& things = player.parts.shop.things;
    // Both lists are checked in full before either is taken, so a trade that fails on the goods
    // leaves the things untouched. The offer for thing 3 takes two of thing 1 and three of gid 43.
    for (const auto& [tid, count] : offer->things) {
        require(countOf(things, tid) >= count, Code::NotEnoughGoods, "You lack what this exchange takes.");
    }
    for (const auto& [gid, count] : offer->goods) {
        require(countOf(player.goods, gid) >= count, Code::NotEnoughGoods, "You lack what this exchange takes.");
    }
    for (const auto& [tid, count] : offer->things) things[tid] -= count;
    for (const auto& [gid, count] : offer->goods) takeGoods(player, goodsKind(gid), count);
    if (type == kThingTarget) {
        things[id] += offer->count;
    } else if (type == kPieceTarget) {
        // Pieces are kept as separate entries with their own id rather than as a count, so this
        // adds a single piece; the table's count for that offer is 1 as well.
        armory::armoryOf(player).pieces.push_back({player.nextId(), id, 0});
    } else {
        player.goods[id] += offer->count;
    }
    // Read after the trade, so the reply carries what the player holds now and not what he had
    // before.
    Json::Value reply = ownedCounts(player);
    reply["rewardName"] = offerName(player, *offer);
    reply["rewardCount"] = offer->count;
    return reply;
}

/// The gift codes handed out, each usable once by each lord until it ends.
struct GiftCode {
    const char* code;
    // The first moment at which the code no longer works, since exchangeGiftCode() asks for the
    // time to be strictly below it.
    Time endsAt;
    int gid;
    int count;
};

// A player's record of used codes goes by the index in this table. New codes belong at the end:
// moving or removing a row would tie existing records to a different code.
const GiftCode kGiftCodes[] = {
    {"HIGHGARTH2026", 4'000'000'000, 43, 2},
    {"FESTIVAL", 4'000'000'000, 506, 5},
    {"HARVEST2020", 1'600'000'000, 70, 1},
};

Json::Value exchangeGiftCode(Call& call) {
    Player& player = call.player();
    const std::string code = call.text("code");
    const auto* found =
        std::ranges::find(kGiftCodes, code, [](const GiftCode& each) { return std::string(each.code); });
    require(found != std::end(kGiftCodes), Code::NotFound, "There is no such gift code.");
    require(call.now < found->endsAt, Code::NotAllowed, "This gift code has expired.");
    // The distance from the start of the table is the code's key. The entry begins at 0 and
    // becomes 1 on use, and it is made only for codes that exist and have not expired.
    int& used = player.parts.events.usedGiftCodes[static_cast<int>(found - std::begin(kGiftCodes))];
    require(used == 0, Code::NotAllowed, "You have used this gift code already.");
    used = 1;
    player.goods[found->gid] += found->count;
    return object({});
}

}  // namespace

// Gives code outside this source access to the bands, whose builder is hidden in the unnamed
// namespace.
Json::Value rankRewardBands() {
    return rankBands();
}

// Lets other sources use the same names for the same places; as with lordName(), the place has to
// be 1 or more.
std::string rankedLordName(int place) {
    return lordName(place);
}

Json::Value eventRoad(Call& call) {
    const int group = call.number("group");
    if (group == 31) {
        std::vector<int> ranks;
        // Group 31 measures progress by nobility and not by score. Each second rank becomes a
        // step: 0, 2, 4, 6, 8 and 10, of which the player's rank of 4 reaches the first three.
        for (int rank = 0; rank < kNobilityRanks; rank += 2) ranks.push_back(rank);
        return object({{"myScore", kOwnNobility}, {"eventList", array()}, {"rewardList", scoreSteps(ranks)}});
    }
    // The other groups share this reply. The score of 3,200 reaches the step at 0 and both at
    // 1,000, but not those at 5,000 and 20,000.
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
    // The names are those by which the requests arrive, so they must stay as they are even if a
    // function is renamed. Handlers need the same signature to fit in here, which is why some take
    // a Call that they do not use. Two names share rankRewards().
    return {
        {"getSoldierKillInfo", getSoldierKillInfo},
        {"getPvpUnionRank", getPvpUnionRank},
        {"getSharePacketRank", getSharePacketRank},
        {"getUserWarPrestigeRewardList", getUserWarPrestigeRewardList},
        {"getNewComerRewardList", rankRewards},
        {"getSoldierForceRewardList", rankRewards},
        {"getUnionKillRank", getUnionKillRank},
        {"getPayConsumeInfo", getPayConsumeInfo},
        {"receivePayConsumeReward", receivePayConsumeReward},
        {"getCapture34HeroInfo", getCapture34HeroInfo},
        {"getCapture5HeroInfo", getCapture5HeroInfo},
        {"getTargetList", getTargetList},
        {"getTargetReward", getTargetReward},
        {"exchangeGiftCode", exchangeGiftCode},
        {"getBlackExchangeList", getBlackExchangeList},
        {"doBlackExchange", doBlackExchange},
        {"exchangeLetter", exchangeLetter},
        {"getEventAccumulate", getEventAccumulate},
        {"getAccumulateReward", getAccumulateReward},
        {"getEventTreasure", getEventTreasure},
        {"getCollectEvents", getCollectEvents},
        {"getExchangeList", getExchangeList},
        {"doExchange", doExchange},
    };
}

}  // namespace sandbox
