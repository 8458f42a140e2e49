// The world boss of the realm: where it stands, its blood, and the alliances that have fought it.

#include "sandbox/game/Alliances.h"
#include "sandbox/game/WorldMap.h"
#include "sandbox/replies/Call.h"

namespace sandbox {
namespace {

/// The boss waits south-west of the capital, on the grid numbering of the map's blocks.
constexpr int kBossX = 240;
constexpr int kBossY = 260;
constexpr std::int64_t kFullBlood = 5'000'000'000;
constexpr std::int64_t kBloodLeft = 3'100'000'000;
constexpr int kBossFace = 9002;
constexpr Time kDay = 86'400;
constexpr int kFinalBlowGold = 500;
/// Each alliance's damage so far, by its place in the realm's list: the first has done the most.
constexpr std::int64_t kDamages[] = {820'000'000, 610'000'000, 290'000'000, 120'000'000, 60'000'000};

int bossGridId() {
    constexpr int kBlock = 10;
    return kBossY / kBlock * 10000 + kBossX / kBlock * 100 + kBossY % kBlock * 10 + kBossX % kBlock;
}

Json::Value getBossList(Call& call) {
    const Time dayEnd = (call.now / kDay + 1) * kDay;
    Json::Value boss = object({{"wid", bossGridId()},
                               {"hp", kBloodLeft},
                               {"oriHp", kFullBlood},
                               {"endTime", static_cast<int>(dayEnd)},
                               {"finishTime", 0},
                               {"type", 0},
                               {"face", kBossFace},
                               {"name", "Grimfang the Old"},
                               {"description", "An old wyrm that wakes once a season and burns what it finds."},
                               {"finalBlowGold", kFinalBlowGold},
                               {"unionTag", ""},
                               {"unionFlag", 0}});
    Json::Value list = array();
    list.append(boss);
    return object({{"nextBossFreshTime", dayEnd}, {"bossList", list}});
}

Json::Value getBossRewards(Call&) {
    return object({{"eventRewardList", array()}, {"bossRewardList", array()}});
}

/// The alliances of the realm in the order of their damage, and the lords of the player's own.
Json::Value getABossUnionRank(Call& call) {
    require(call.number("wid") == bossGridId(), Code::NotFound, "No boss stands there.");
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
    return object(
        {{"unionRankList", unions}, {"userRankList", users}, {"finalBlowUserName", ""}, {"finalBlowGold", 0}});
}

}  // namespace

Replies repliesOfBoss() {
    return {
        {"getBossList", getBossList},
        {"getBossRewards", getBossRewards},
        {"getABossUnionRank", getABossUnionRank},
    };
}

}  // namespace sandbox
