#include "sandbox/game/Hostiles.h"

#include <fmt/format.h>

namespace sandbox {
namespace {

using parts::troops::Hostile;

/// The watch levels from which each fact is told.
constexpr int kTargetFrom = 1;
constexpr int kSoldiersFrom = 3;
constexpr int kLeaderFrom = 4;
constexpr int kOriginFrom = 5;
constexpr int kExactCountsFrom = 5;
constexpr int kHeroFrom = 6;
constexpr int kTechnicsFrom = 7;

/// A rough count until the tower tells it exactly.
std::string countOf(int count, int viewLevel) {
    if (viewLevel >= kExactCountsFrom) return fmt::format("{}", count);
    constexpr int kRoughness = 100;
    return fmt::format("~{}", (count + kRoughness / 2) / kRoughness * kRoughness);
}

std::string technicsOf(const Hostile& march) {
    if (march.viewLevel < kTechnicsFrom) return "0";
    std::string text = fmt::format("{}", march.technics.size());
    for (const auto& [id, level] : march.technics) text += fmt::format(",{},{}", id, level);
    return text;
}

}  // namespace

Json::Value describeHostile(const Hostile& march) {
    const int level = march.viewLevel;
    const auto told = [level](int from, Json::Value value, Json::Value withheld) {
        return level >= from ? std::move(value) : std::move(withheld);
    };
    Json::Value soldiers = array();
    if (level >= kSoldiersFrom) {
        for (const auto& [sid, count] : march.soldiers) {
            soldiers.append(object({{"sid", sid}, {"countDesc", countOf(count, level)}}));
        }
    }
    return object({
        {"fromCid", told(kOriginFrom, march.fromCid, 0)},
        {"fromCityName", told(kOriginFrom, march.fromCityName, "")},
        {"targetCid", told(kTargetFrom, march.targetCid, 0)},
        {"targetCityName", told(kTargetFrom, march.targetCityName, "")},
        {"targetType", march.targetType},
        {"enemyUser", told(kLeaderFrom, march.user, "")},
        {"enemyUnionName", told(kLeaderFrom, march.unionName, "")},
        {"enemyUnionTag", told(kLeaderFrom, march.unionTag, "")},
        {"enemyHeroName", told(kHeroFrom, march.heroName, "")},
        {"enemyHeroLevel", told(kHeroFrom, march.heroLevel, 0)},
        {"targetViewLevel", level},
        {"soldierList", soldiers},
        {"technis", technicsOf(march)},
        {"enemyTroop", object({{"id", march.id},
                               {"task", march.task},
                               {"state", 0},
                               {"starttime", march.start},
                               {"pathtime", march.end - march.start},
                               {"endtime", march.end}})},
    });
}

Json::Value describeHostiles(const Player& player) {
    Json::Value list = array();
    for (const Hostile& march : player.parts.troops.hostiles) {
        if (march.end + kHostileLingers > player.now) list.append(describeHostile(march));
    }
    return list;
}

Json::Value hostilePush(const Hostile& march) {
    int soldiers = 0;
    for (const auto& [sid, count] : march.soldiers) soldiers += count;
    return object({{"enemyTroopCount", 1},
                   {"cityId", march.targetCid},
                   {"troopId", march.id},
                   {"endtime", march.end},
                   {"soldierCount", soldiers},
                   {"task", march.task}});
}

Json::Value describeWar(const Player& player, const parts::troops::War& war) {
    const Json::Value mine = object({{"name", player.user.name}, {"union", ""}, {"tag", ""}});
    const Json::Value theirs = object({{"name", war.otherName}, {"union", war.otherUnion}, {"tag", war.otherUnionTag}});
    const Json::Value& declarer = war.playerAttacks ? mine : theirs;
    const Json::Value& target = war.playerAttacks ? theirs : mine;
    return object({{"myName", declarer["name"]},
                   {"myUnion", declarer["union"]},
                   {"myUnionTag", declarer["tag"]},
                   {"anotherName", target["name"]},
                   {"anotherUnion", target["union"]},
                   {"anotherUnionTag", target["tag"]},
                   {"iamAttacker", war.playerAttacks ? 1 : 0},
                   {"state", war.state},
                   {"endtime", war.end},
                   {"uid", war.playerAttacks ? player.user.uid : war.otherUid},
                   {"targetuid", war.playerAttacks ? war.otherUid : player.user.uid}});
}

}  // namespace sandbox
