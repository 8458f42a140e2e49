// The world boss of the realm: where it stands, its blood, and the alliances that have fought it.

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

Json::Value getBossList(Call& call) {
    return object({{"nextBossFreshTime", nextBossWave(call.realm, call.now)},
                   {"bossList", array({describeBoss(call.realm, call.now)})}});
}

Json::Value getBossRewards(Call&) {
    return object({{"eventRewardList", array()}, {"bossRewardList", array()}});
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
    };
}

}  // namespace sandbox
