// The world boss of the realm: where it stands, its blood, and the alliances that have fought it.

#include <algorithm>

#include "sandbox/game/Alliances.h"
#include "sandbox/game/Government.h"
#include "sandbox/game/WorldBoss.h"
#include "sandbox/replies/Call.h"
#include "sandbox/replies/EventDetails.h"

namespace sandbox {
namespace {

constexpr int kFinalBlowGold = 500;
/// Each alliance's damage so far, by its place in the realm's list: the first has done the most.
constexpr std::int64_t kDamages[] = {820'000'000, 610'000'000, 290'000'000, 120'000'000, 60'000'000};
/// The round's damage ranking runs past two pages of 30, with the player on the second and scores beyond 32 bits.
constexpr int kRoundRanked = 73;
constexpr int kOwnRoundPlace = 42;
constexpr std::int64_t kTopRoundDamage = 6'300'000'000;
constexpr std::int64_t kRoundDamageStep = 81'000'000;
constexpr int kFinalBlowRanked = 12;
constexpr int kOwnFinalBlows = 2;
constexpr int kOwnFinalBlowPlace = 9;

Json::Value getBossList(Call& call) {
    return object(
        {{"nextBossFreshTime", nextBossWave(call.realm, call.now)}, {"bossList", describeWave(call.realm, call.now)}});
}

Json::Value getBossRewards(Call&) {
    return object({{"eventRewardList", rankRewardBands()}, {"bossRewardList", rankRewardBands()}});
}

Json::Value rankRow(Call& call, int place, bool own) {
    const auto& user = call.player().user;
    return object({{"uid", own ? user.uid : 200'000 + place},
                   {"userName", own ? user.name : rankedLordName(place)},
                   {"face", place % 8 + 1},
                   {"rank", place}});
}

/// The players' damage to the bosses of the round, by the places asked for.
Json::Value getUserRoundRank(Call& call) {
    const int first = call.number("startRank", 1);
    const int last = std::min(call.number("endRank", first), kRoundRanked);
    Json::Value rows = array();
    for (int place = first; place <= last; ++place) {
        Json::Value row = rankRow(call, place, place == kOwnRoundPlace);
        row["damage"] = static_cast<Json::Int64>(kTopRoundDamage - (place - 1) * kRoundDamageStep);
        rows.append(row);
    }
    return object({{"rankList", rows},
                   {"myRank", kOwnRoundPlace},
                   {"myDamage", static_cast<Json::Int64>(kTopRoundDamage - (kOwnRoundPlace - 1) * kRoundDamageStep)},
                   {"lastEndRank", std::max(last, first - 1)}});
}

/// Who dealt the final blow most often in the event.
Json::Value getUserFinalBlowRank(Call& call) {
    Json::Value rows = array();
    for (int place = 1; place <= kFinalBlowRanked; ++place) {
        Json::Value row = rankRow(call, place, place == kOwnFinalBlowPlace);
        row["count"] = place == kOwnFinalBlowPlace ? kOwnFinalBlows : (kFinalBlowRanked + 2 - place) / 2;
        rows.append(row);
    }
    return object({{"rankList", rows}, {"myCount", kOwnFinalBlows}, {"myRank", kOwnFinalBlowPlace}});
}

/// The alliances of the realm in the order of their damage, and the lords of the player's own.
Json::Value getABossUnionRank(Call& call) {
    require(call.number("wid") == gridIdOf(kBossTile), Code::NotFound, "No boss stands there.");
    Json::Value unions = array();
    const auto& alliances = call.realm.parts.alliance.alliances;
    for (std::size_t i = 0; i < alliances.size() && i < std::size(kDamages); ++i) {
        unions.append(object({{"unionId", alliances[i].id},
                              {"unionName", alliances[i].name},
                              {"unionTag", alliances[i].tag},
                              {"flag", alliances[i].flag},
                              {"rank", static_cast<int>(i) + 1},
                              {"damage", kDamages[i]}}));
    }
    Json::Value users = array();
    const int unionId = call.player().user.unionId;
    for (const Player& player : call.realm.players) {
        if (unionId <= 0 || player.user.unionId != unionId) continue;
        users.append(object({{"uid", player.user.uid},
                             {"userName", player.user.name},
                             {"face", player.user.face},
                             {"rank", static_cast<int>(users.size()) + 1},
                             {"damage", kDamages[users.size() % std::size(kDamages)] / 10}}));
    }
    const parts::world::Boss& boss = call.realm.parts.world.boss;
    const bool fallen = !isBossStanding(call.realm, call.now);
    return object({{"unionRankList", unions},
                   {"userRankList", users},
                   {"finalBlowUserName", fallen ? boss.finalBlow : ""},
                   {"finalBlowGold", fallen ? kFinalBlowGold : 0}});
}

}  // namespace

Replies repliesOfBoss() {
    return {
        {"getBossList", getBossList},
        {"getBossRewards", getBossRewards},
        {"getABossUnionRank", getABossUnionRank},
        {"getAllBossUnionRank", allBossUnionRank},
        {"getUserRoundRank", getUserRoundRank},
        {"getUserFinalBlowRank", getUserFinalBlowRank},
    };
}

}  // namespace sandbox
