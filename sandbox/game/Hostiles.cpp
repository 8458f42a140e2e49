/*
 * Keeps and tells a player's outside threats: marches of other lords against him, and wars between
 * lords. For a march, the tower's `viewLevel` stored in the record decides how much
 * `describeHostile` gives away, and the list, alert and push functions each turn the same records
 * into a different JSON shape. A war is kept twice, once in each lord's own list, and `declareWar`
 * writes both records together. It then passes from countdown (state 0) to under way (state 1) by
 * time alone: `enterWars` stores that step, while `warWith` works it out on a copy for whoever
 * asks.
 */
#include "sandbox/game/Hostiles.h"

#include <fmt/format.h>

#include "sandbox/base/Refusal.h"
#include "sandbox/game/Pushes.h"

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
    // Rounds to the nearest hundred, halves upward: 149 gives (149 + 50) / 100 * 100 = "~100", 150
    // gives "~200", and fewer than 50 soldiers read as "~0".
    constexpr int kRoughness = 100;
    return fmt::format("~{}", (count + kRoughness / 2) / kRoughness * kRoughness);
}

std::string technicsOf(const Hostile& march) {
    // Below the level the text is the same "0" that a lord without technics gets, so the two can't
    // be told apart. Otherwise the number of pairs comes first and then each id with its level:
    // technics 3 at level 5 and 7 at level 1 give "2,3,5,7,1".
    if (march.viewLevel < kTechnicsFrom) return "0";
    std::string text = fmt::format("{}", march.technics.size());
    for (const auto& [id, level] : march.technics) text += fmt::format(",{},{}", id, level);
    return text;
}

}  // namespace

Json::Value describeHostile(const Hostile& march) {
    const int level = march.viewLevel;
    // Picks the fact or its blank by the level. The blank has the type of the fact, 0 for a number
    // and "" for a text, so each field is present at every level.
    const auto told = [level](int from, Json::Value value, Json::Value withheld) {
        return level >= from ? std::move(value) : std::move(withheld);
    };
    Json::Value soldiers = array();
    // Levels 3 and 4 see the kinds with rough counts, level 5 and up the exact ones; below 3 the
    // list stays empty.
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
        // A march that ended at 1000 is listed while now is under 1600 and is gone at 1600 itself.
        // The record is only passed over here, not removed.
        if (march.end + kHostileLingers > player.now) list.append(describeHostile(march));
    }
    return list;
}

namespace {

int soldiersOf(const Hostile& march) {
    int soldiers = 0;
    for (const auto& [sid, count] : march.soldiers) soldiers += count;
    return soldiers;
}

}  // namespace

Json::Value hostilePush(const Hostile& march) {
    return object({{"enemyTroopCount", 1},
                   {"cityId", march.targetCid},
                   {"troopId", march.id},
                   {"endtime", march.end},
                   {"soldierCount", soldiersOf(march)},
                   {"task", march.task}});
}

Json::Value describeAlerts(const Player& player) {
    Json::Value alerts = array();
    for (const Hostile& march : player.parts.troops.hostiles) {
        // Unlike the list above there is no lingering: a march that arrives exactly now raises no
        // alarm any more.
        if (march.end <= player.now) continue;
        alerts.append(object({{"troopId", march.id},
                              {"endtime", march.end},
                              {"task", march.task},
                              {"soldierCount", soldiersOf(march)}}));
    }
    return alerts;
}

void callOffHostile(Player& player, int marchId, int targetCid) {
    // The id alone is not enough, the target city must match too. The push depends on something
    // having been erased, so calling off the same march twice tells the player once.
    const auto erased = std::erase_if(player.parts.troops.hostiles, [&](const Hostile& hostile) {
        return hostile.id == marchId && hostile.targetCid == targetCid;
    });
    if (erased > 0 && !player.bot.isBot) push(player, Push::EnemyMarchBack, object({{"troopId", marchId}}));
}

void declareWar(Player& declarer, Player& target, Time now) {
    require(declarer.user.uid != target.user.uid, Code::NotAllowed, "A lord does not war on himself.");
    // Union 0 means no union, so two lords who both have none are not taken for allies.
    require(declarer.user.unionId == 0 || declarer.user.unionId != target.user.unionId, Code::NotAllowed,
            "That lord is your ally.");
    // Asking the declarer's list is enough, because both lists are written together below. A
    // countdown counts as a war here, so a second declaration is refused during it as well.
    require(!warWith(declarer, target.user.uid, now), Code::NotAllowed, "You are at war with that lord already.");
    const auto keep = [&](Player& side, const Player& other, bool attacks) -> const parts::troops::War& {
        // Any record still here is of a war that is over, as a running one was refused above.
        // Removing it keeps one record for each opponent, which `warWith` and the client's list
        // would otherwise find twice.
        std::erase_if(side.parts.troops.wars, [&](const auto& war) { return war.otherUid == other.user.uid; });
        return side.parts.troops.wars.emplace_back(parts::troops::War{.otherName = other.user.name,
                                                                      .playerAttacks = attacks,
                                                                      .state = 0,
                                                                      .end = now + kWarCountdown,
                                                                      .otherUid = other.user.uid});
    };
    // The declarer's record is written first, then the target's, the same but for the other lord's
    // name and uid and for `playerAttacks`.
    for (const bool attacks : {true, false}) {
        Player& side = attacks ? declarer : target;
        const parts::troops::War& war = keep(side, attacks ? target : declarer, attacks);
        if (!side.bot.isBot) push(side, Push::WarDeclared, object({{"war", describeWar(side, war)}}));
    }
}

bool enterWars(std::deque<Player>& lords, Time now) {
    bool any = false;
    for (Player& lord : lords) {
        for (parts::troops::War& war : lord.parts.troops.wars) {
            // Only wars in countdown pass, so each war takes this step, and its push, once.
            if (war.state != 0 || war.end > now) continue;
            war.state = 1;
            // Counted from the end of the countdown and not from `now`, so a late call does not
            // lengthen the war: it ends 24 hours and 10 minutes after the declaration.
            war.end += kWarLasts;
            any = true;
            if (!lord.bot.isBot) push(lord, Push::WarDeclared, object({{"war", describeWar(lord, war)}}));
        }
    }
    return any;
}

std::optional<parts::troops::War> warWith(const Player& player, int otherUid, Time now) {
    // The loop takes a copy of each war on purpose: the changes below stay out of the record, so
    // `enterWars` still finds it at state 0 and tells the lords.
    for (parts::troops::War war : player.parts.troops.wars) {
        if (war.otherUid != otherUid) continue;
        // The same step as in `enterWars`, so the answer does not depend on whether that has run
        // yet.
        if (war.state == 0 && war.end <= now) {
            war.state = 1;
            war.end += kWarLasts;
        }
        // A war that is over may still lie in the list; it is passed over, not returned.
        if (war.end > now) return war;
    }
    return std::nullopt;
}

Json::Value describeWar(const Player& player, const parts::troops::War& war) {
    const Json::Value mine = object({{"name", player.user.name}, {"union", ""}, {"tag", ""}});
    const Json::Value theirs = object({{"name", war.otherName}, {"union", war.otherUnion}, {"tag", war.otherUnionTag}});
    // The record is laid out by who declared, not by who reads it. If A declares on B, both read A
    // as `myName` and as `uid`; `iamAttacker` is what tells the reader which side is his.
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
