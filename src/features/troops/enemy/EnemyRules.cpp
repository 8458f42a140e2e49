/*
 * Decides what the enemy window may say, without touching any widget or shared state. It picks the
 * sentence for a march by task, time left and watch level, orders the wars, names the opponent in
 * a war and parses a typed threshold.
 */
#include "features/troops/enemy/EnemyRules.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "data/TilePosition.h"
#include "util/TimeUtil.h"

namespace enemyRules {
namespace {

constexpr int kScoutTask = 2;
/// The watch levels from which a sentence tells each value.
constexpr int kPlaceFrom = 1;
constexpr int kTimeFrom = 3;
constexpr int kLeaderFrom = 4;
constexpr int kOriginFrom = 5;
constexpr int kWarUnderWay = 1;
constexpr int kWarDeclared = 0;

std::string number(int value) {
    return std::to_string(value);
}

}  // namespace

Message troopMessage(const MemEnemyReportTroop& march, std::int64_t now, const std::string& targetPrefix) {
    const std::int64_t remaining = march.enemyTroop.endtime - now;
    const int level = march.targetViewLevel;
    const TilePosition target = TilePosition::fromTileId(march.targetCid);
    const TilePosition from = TilePosition::fromTileId(march.fromCid);
    const std::string place = march.targetType == 0 ? targetPrefix + " " + march.targetCityName : march.targetCityName;
    // Swaps a value for the unknown mark below its level. At level 3 the target and time are told,
    // while the leader and origin stay unknown.
    const auto told = [level](int from, std::string value) { return level >= from ? value : std::string(kUnknown); };
    const std::string xt = told(kPlaceFrom, number(target.x));
    const std::string yt = told(kPlaceFrom, number(target.y));
    const std::string named = told(kPlaceFrom, place);
    const std::string time =
        told(kTimeFrom, remaining > 0 ? TimeUtil::getDurationFullStringSeconds(remaining) : std::string());

    if (march.enemyTroop.task == static_cast<StartTroopOrder>(kScoutTask)) {
        // A scouting sentence has no leader or origin at any level, and keeps its time slot after
        // arrival.
        return {"enemyinfo_troop_scout_message", {xt, yt, time, named}};
    }
    const std::string user = told(kLeaderFrom, march.enemyUser);
    const std::string xs = told(kOriginFrom, number(from.x));
    const std::string ys = told(kOriginFrom, number(from.y));
    if (remaining >= 1) return {"enemyinfo_troop_info_message", {user, xs, ys, xt, yt, time, named}};
    // Once no second remains the sentence changes and drops the time, so it takes six arguments,
    // not seven.
    return {"enemyinfo_troop_info_arrived_message", {user, xs, ys, xt, yt, named}};
}

std::vector<MemDeclareWar> listedWars(const std::vector<MemDeclareWar>& wars) {
    std::vector<MemDeclareWar> listed;
    // One pass per state puts wars under way first and keeps the given order within each. States
    // 0, 1, 2, 0 yield the second, first and fourth war.
    for (const int state : {kWarUnderWay, kWarDeclared}) {
        std::copy_if(wars.begin(), wars.end(), std::back_inserter(listed),
                     [state](const MemDeclareWar& war) { return war.state == state; });
    }
    return listed;
}

WarSide otherSide(const MemDeclareWar& war, int playerUid) {
    // If the player declared the war, the opponent is in the "another" fields, otherwise in the
    // "my" fields.
    const bool declared = war.uid == playerUid;
    const std::string& alliance = declared ? war.anotherUnion : war.myUnion;
    const std::string& tag = declared ? war.anotherUnionTag : war.myUnionTag;
    return {.user = declared ? war.anotherName : war.myName,
            .alliance = alliance.empty() ? std::string("--") : "[" + tag + "] " + alliance};
}

int readThreshold(const std::string& typed) {
    std::size_t at = 0;
    while (at < typed.size() && std::isspace(static_cast<unsigned char>(typed[at]))) ++at;
    bool negative = false;
    if (at < typed.size() && (typed[at] == '+' || typed[at] == '-')) negative = typed[at++] == '-';
    std::int64_t value = 0;
    constexpr std::int64_t kMost = std::numeric_limits<int>::max();
    for (; at < typed.size() && std::isdigit(static_cast<unsigned char>(typed[at])); ++at) {
        // Capping at each digit keeps the 64-bit product from overflowing, however long the text:
        // "99999999999" gives 2147483647.
        value = std::min(value * 10 + (typed[at] - '0'), kMost);
    }
    // Reading stops at the first non-digit, so " +12a" gives 12; "-5" and empty text give 0.
    return negative ? 0 : static_cast<int>(value);
}

}  // namespace enemyRules
