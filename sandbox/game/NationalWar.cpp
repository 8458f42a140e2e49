/*
 * Runs the war for the capital as a chain of timed phases, one chain for each alliance that has
 * entered. `runWar` is handed the current time and lets `advance` move each alliance on by at most
 * one phase; `setPhase` stamps the new phase, opens a battle when it is the battling one, and
 * tells the members. Soldiers pass from the camp to the army when an alliance marches out, and a
 * battle's survivors become the army again when `endBattle` closes it. The state is kept in
 * `realm.parts.nationalWar`, which `scheduleWar` clears for a new war.
 */
#include "sandbox/game/NationalWar.h"

#include <algorithm>
#include <numeric>

#include "sandbox/game/Alliances.h"
#include "sandbox/game/Heroes.h"
#include "sandbox/game/LiveBattles.h"
#include "sandbox/game/MarchTime.h"
#include "sandbox/game/Pushes.h"
#include "sandbox/game/Queues.h"
#include "sandbox/game/WorldMap.h"

namespace sandbox::war {

namespace {

constexpr Time kLeadTime = 2 * kHour;
constexpr Time kWarLength = 4 * kHour;
// Counted from one start to the next, not from the end of a war.
constexpr Time kBetweenWars = 7 * 24 * kHour;

/// How long each phase lasts on its own; convening and waiting end by the clock, the others by what happens.
constexpr Time kConvening = 10 * kMinute;
constexpr Time kWaiting = 5 * kMinute;
constexpr Time kFinding = 2 * kMinute;
// The least that the battling phase lasts: `advance` holds the phase beyond it while the live
// battle goes on.
constexpr Time kBattle = 3 * kMinute;
constexpr Time kRegrouping = 2 * kMinute;
// Stands in for the reckoned way when there is no commander, army or convening city to reckon it
// from.
constexpr Time kMarching = 4 * kMinute;
/// Bots' alliances begin convening this long after the start.
constexpr Time kBotsConvene = kMinute;

constexpr int kCampLimit = 200'000;
// `addToPool` does not look at this limit, so a caller who must keep to it has to compare with
// `pooled` first.
constexpr int kReinforcementRoom = 50'000;
constexpr std::int64_t kBattleScore = 12'000;
// Given each time `advance` ends a phase of an alliance that holds the capital, so shorter phases
// would raise the score of holding it.
constexpr std::int64_t kHoldingScore = 2'500;

/// Who holds the capital while no alliance does.
const Counts kGarrison{{1, 3000}, {3, 1500}, {5, 600}};

constexpr int kStartPush = 2073;
constexpr int kPhasePush = 2074;

using parts::nationalWar::CampMember;

// Adds in 64 bits and stops at the largest int instead of overflowing: 2,000,000,000 and
// 500,000,000 give 2,147,483,647.
int sum(const Counts& counts) {
    return std::accumulate(counts.begin(), counts.end(), 0, [](int total, const auto& entry) {
        return static_cast<int>(std::min<std::int64_t>(std::int64_t{total} + entry.second, 2'147'483'647));
    });
}

void add(Counts& to, const Counts& from) {
    for (const auto& [sid, count] : from) to[sid] += count;
}

// One member who is not a bot is enough. `runWar` asks anew on each run, so an alliance whose last
// such member leaves goes on by the clock from then.
bool isPlayers(Realm& realm, int unionId) {
    return std::any_of(realm.players.begin(), realm.players.end(),
                       [&](const Player& player) { return !player.bot.isBot && player.user.unionId == unionId; });
}

void tellAlliance(Realm& realm, int unionId, int kind, const Json::Value& body) {
    for (Player& player : realm.players) {
        if (player.user.unionId == unionId) player.pushes.push_back(pushMessage(kind, body));
    }
}

/// The phase that follows one whose time is up, for an alliance that does not wait on its players.
int nextPhase(const Status& status) {
    // After the march the phases go round: finding, battling, occupying if the capital is held,
    // adjusting, and finding again. A phase outside the chain, such as the one before convening,
    // is its own successor.
    switch (status.phase) {
        case kConvene: return kWait;
        case kWait: return kMarch;
        case kMarch: return kFind;
        case kFind: return kBattling;
        // Reads the outcome that `endBattle` has just written, so the battle must be closed before
        // this is asked.
        case kBattling: return status.holdsCapital ? kOccupy : kAdjust;
        case kOccupy: return kAdjust;
        case kAdjust: return kFind;
        default: return status.phase;
    }
}

// A length of 0 makes `setPhase` store no end, and `advance` then leaves the phase alone. With the
// fallback march and timely runs, an alliance that convenes at minute 1 waits at 11, marches at
// 16, is finding at 20 and battles at 22.
Time lengthOf(int phase) {
    switch (phase) {
        case kConvene: return kConvening;
        case kWait: return kWaiting;
        case kMarch: return kMarching;
        case kFind: return kFinding;
        case kBattling: return kBattle;
        case kOccupy:
        case kAdjust: return kRegrouping;
        default: return 0;
    }
}

/// The army's way from its camp to the capital, at the pace of the war and of its commander's technologies.
Time marchingTime(Realm& realm, const Status& status) {
    const Player* commander = realm.find(status.commanderUid);
    if (!commander || status.army.empty() || status.conveneCid <= 0) return kMarching;
    // At least one second, because a length of 0 would mean a march without an end and the army
    // would not arrive.
    return std::max(1, warMarchSeconds(*commander, status.army, status.conveneCid, kCapitalTile));
}

// Null for a battle that `openBattle` only counted. The pointer leads into the realm's list, so it
// is good only until that list changes.
const parts::battle::Live* liveOf(const Realm& realm, int battleId) {
    const auto& live = realm.parts.battle.live;
    const auto found =
        std::find_if(live.begin(), live.end(), [&](const auto& each) { return each.battleId == battleId; });
    return found == live.end() ? nullptr : &*found;
}

/// The battling phase lasts while its battle is fought; one that nobody could fight is over at once.
bool battleOver(const Realm& realm, const Status& status) {
    const parts::battle::Live* battle = liveOf(realm, status.battleId);
    return !battle || battle->ended;
}

// Searched from the back, where new reports are added.
const parts::battle::Fought* reportOf(const Player& player, int battleId) {
    const auto& battles = player.parts.battle.battles;
    const auto found = std::find_if(battles.rbegin(), battles.rend(),
                                    [&](const parts::battle::Fought& each) { return each.battleId == battleId; });
    return found == battles.rend() ? nullptr : &*found;
}

// Drops the kinds that were wiped out, so that `army.empty()` means that no soldier is left;
// `openBattle` and `marchingTime` test it that way.
Counts living(const Counts& counts) {
    Counts left;
    for (const auto& [sid, count] : counts) {
        if (count > 0) left[sid] = count;
    }
    return left;
}

/// From the attacker's view, as its commander's report keeps it; by who is left standing when he has none.
int resultOf(Realm& realm, const parts::battle::Live& battle) {
    if (const Player* commander = realm.find(battle.attack.uid)) {
        if (const parts::battle::Fought* report = reportOf(*commander, battle.battleId)) return report->result;
    }
    const bool attackStands = sum(battle.attack.left) > 0;
    const bool resistStands = sum(battle.resist.left) > 0;
    // 0 is a win for the attacker, 1 for the defender, and 2 stands for both or neither left
    // standing.
    return attackStands && !resistStands ? 0 : resistStands && !attackStands ? 1 : 2;
}

/// The mail's kind of a national war's battle, which the report shows under the war's mark.
constexpr int kWarReport = 100;

/// The commander's report of the battle is the war's; the members of the alliance who were not in the battle have it
/// too, so that the war log opens it for each of them.
void fileWithMembers(Realm& realm, int unionId, int commanderUid, int battleId) {
    Player* commander = realm.find(commanderUid);
    const parts::battle::Fought* report = commander ? reportOf(*commander, battleId) : nullptr;
    if (!report) return;
    // The mark is set before the copy below is made, so that the members' copies carry it too.
    for (parts::battle::Fought& each : commander->parts.battle.battles) {
        if (each.battleId == battleId) each.kind = kWarReport;
    }
    const parts::battle::Fought kept = *report;
    for (Player& member : realm.players) {
        // Whoever already has a report of this battle is passed over, which spares the commander a
        // second one and makes a repeated call harmless.
        if (member.bot.isBot || member.user.unionId != unionId || reportOf(member, battleId)) continue;
        parts::battle::Fought copy = kept;
        // A report's id belongs to its owner, so each copy takes one from the member's own
        // numbering, and starts with its seen state cleared.
        copy.reportId = member.nextId();
        copy.seen = {};
        member.parts.battle.battles.push_back(std::move(copy));
    }
}

// Turns a result to the other side's view: 0 and 1 change places, a draw stays 2.
int flipped(int result) {
    return result == 2 ? 2 : 1 - result;
}

/// A battle for the capital has ended: both armies keep who is left of them, the winner takes the capital or keeps
/// it, the alliance scores for what it slew and for a win, and both alliances' logs tell of the battle.
void endBattle(Realm& realm, Status& status, Time now) {
    // A battle that was only counted has no entry here; it brings no score and no log, and the
    // capital stays with whoever has it.
    const parts::battle::Live* battle = liveOf(realm, status.battleId);
    if (!battle) return;
    const int result = resultOf(realm, *battle);
    Status* holder = nullptr;
    // Must be found before the flags are cleared below. It stays null when the garrison defended,
    // or when the capital or its command has changed hands since the battle opened; no other army
    // is touched then.
    for (Status& other : realm.parts.nationalWar.alliances) {
        if (other.unionId != status.unionId && other.holdsCapital && battle->resist.uid != 0 &&
            other.commanderUid == battle->resist.uid) {
            holder = &other;
        }
    }
    status.army = living(battle->attack.left);
    if (holder) holder->army = living(battle->resist.left);
    const int slain = sum(battle->resist.soldiers) - sum(battle->resist.left);
    // Wiping out the garrison's 5,100 soldiers and winning gives 510 + 12,000 = 12,510 points.
    status.score += slain / 10 + (result == 0 ? kBattleScore : 0);
    if (holder) holder->score += (sum(battle->attack.soldiers) - sum(battle->attack.left)) / 10;
    if (result == 0) {
        // Clears the flag of every alliance and not just of `holder`, which is null if the holding
        // alliance had no army and the garrison fought in its place. This keeps the capital with
        // one alliance at most.
        for (Status& other : realm.parts.nationalWar.alliances) other.holdsCapital = false;
        status.holdsCapital = true;
        status.tookCapitalAt = now;
    }
    status.fights.push_back({.battleId = battle->battleId,
                             .result = result,
                             .commanderName = battle->attack.user,
                             .rivalUnionId = holder ? holder->unionId : 0,
                             .rivalUid = battle->resist.uid,
                             .rivalName = battle->resist.user,
                             .time = now});
    fileWithMembers(realm, status.unionId, battle->attack.uid, battle->battleId);
    if (!holder) return;
    holder->fights.push_back({.battleId = battle->battleId,
                              .result = flipped(result),
                              .commanderName = battle->resist.user,
                              .rivalUnionId = status.unionId,
                              .rivalUid = battle->attack.uid,
                              .rivalName = battle->attack.user,
                              .time = now});
    fileWithMembers(realm, holder->unionId, battle->resist.uid, battle->battleId);
}

/// The side of an alliance's army in a battle for the capital, led by its commander.
parts::battle::Side sideOf(Realm& realm, const Status& status) {
    // The name comes from the member record and the hero from the player himself, so a side can
    // have a name but no hero. If no hero has the id `commandHid`, the hero's fields keep their
    // defaults.
    const std::optional<Member> commander = findMember(realm, status.commanderUid);
    parts::battle::Side side{
        .uid = status.commanderUid, .cid = kCapitalTile, .user = commander ? commander->name : "", .city = "Roma"};
    side.soldiers = status.army;
    if (const Player* leader = realm.find(status.commanderUid)) {
        for (const Hero& hero : leader->heroes) {
            if (hero.hid != status.commandHid) continue;
            side.hero = hero.name;
            side.heroLevel = hero.level;
        }
    }
    return side;
}

/// The army meets the capital's holders, or its garrison while no alliance holds it. A battle that nobody could
/// command or watch is only counted.
int openBattle(Realm& realm, const Status& status, Time now) {
    // The new id matches no live battle, so `battleOver` is true for it and the phase ends once
    // its 3 minutes are up.
    if (status.army.empty() || !realm.find(status.commanderUid)) return ++realm.parts.nationalWar.lastBattleId;
    parts::battle::Side resist{.cid = kCapitalTile, .user = "Roma", .city = "Roma", .soldiers = kGarrison};
    // The garrison is the default and gives way to a rival that holds the capital with an army. A
    // holder without soldiers leaves the garrison to fight.
    for (const Status& other : realm.parts.nationalWar.alliances) {
        if (other.holdsCapital && other.unionId != status.unionId && !other.army.empty()) resist = sideOf(realm, other);
    }
    return openFieldBattle(realm, sideOf(realm, status), resist, now).battleId;
}

/// Soldiers whose last troop has reached the camp join it, and the camp stops waiting for them.
bool settleCamp(Status& status, Time now) {
    bool changed = false;
    for (CampMember& member : status.camp) {
        // A member's troops join together, at the end of the last one: with arrivals at 100 and
        // 160, all are counted at 160. A `lastTroopEnd` of 0 means that none are on the way, and
        // resetting it below keeps them from being added twice.
        if (member.lastTroopEnd == 0 || member.lastTroopEnd > now) continue;
        add(member.soldiers, member.marching);
        member.marching.clear();
        member.lastTroopEnd = 0;
        member.marchingTroops = 0;
        changed = true;
    }
    return changed;
}

/// The army sets out from the camp with every soldier that reached it.
void marchOut(Status& status) {
    // `advance` runs `settleCamp` before this, so troops due by now are among `soldiers`. Those
    // still in `marching` do not join the army.
    for (const CampMember& member : status.camp) add(status.army, member.soldiers);
    status.camp.clear();
}

// Moves by one phase at most, and the next one starts at `now`, not at the end of the last; a late
// run therefore shifts the later phases instead of skipping them. Returns whether the camp or the
// phase changed.
bool advance(Realm& realm, Status& status, Time now, bool byPlayers) {
    bool changed = settleCamp(status, now);
    if (!byPlayers && status.phase == kBeforeConvene && now >= realm.parts.nationalWar.start + kBotsConvene) {
        setPhase(realm, status, kConvene, now, kConvening);
        return true;
    }
    if (status.phaseEnd == 0 || now < status.phaseEnd) return changed;
    // An alliance with players stays in the waiting phase even after its time is up.
    if (byPlayers && status.phase == kWait) return changed;
    if (status.phase == kBattling && !battleOver(realm, status)) return changed;
    // The steps from here build on each other: marching out fills the army that `marchingTime`
    // measures, and `endBattle` settles who holds the capital before the holding score and the
    // next phase are worked out. `endBattle` also needs `battleId`, which `setPhase` overwrites.
    if (status.phase == kWait) marchOut(status);
    if (status.phase == kBattling) endBattle(realm, status, now);
    // An alliance that has just won the capital gets this at once, on top of the battle's score:
    // 12,510 for beating the whole garrison becomes 15,010.
    if (status.holdsCapital) status.score += kHoldingScore;
    const int next = nextPhase(status);
    setPhase(realm, status, next, now, next == kMarch ? marchingTime(realm, status) : lengthOf(next));
    return true;
}

}  // namespace

void seedWar(Realm& realm, Time now) {
    // A start of 0 means that no war has been set; one that has, even if it is over, is left
    // alone.
    if (realm.parts.nationalWar.start != 0) return;
    scheduleWar(realm, now + kLeadTime, now + kLeadTime + kWarLength);
}

// Wipes the standings of the war before and each player's own part in it, so whatever is still
// needed of them must be read first. Pointers and references to a `Status` do not outlive this
// call.
void scheduleWar(Realm& realm, Time start, Time end) {
    auto& war = realm.parts.nationalWar;
    war.start = start;
    war.end = end;
    war.nextStart = start + kBetweenWars;
    war.alliances.clear();
    for (Player& player : realm.players) player.parts.nationalWar = {};
    const Json::Value body = object({{"starttime", start}, {"endtime", end}, {"nextStartTime", war.nextStart}});
    for (Player& player : realm.players) player.pushes.push_back(pushMessage(kStartPush, body));
}

Status* statusOf(Realm& realm, int unionId) {
    auto& all = realm.parts.nationalWar.alliances;
    const auto found = std::find_if(all.begin(), all.end(), [&](const Status& s) { return s.unionId == unionId; });
    return found == all.end() ? nullptr : &*found;
}

// Calling it again returns the existing entry unchanged. The alliance's leader commands at first,
// or nobody (0) if the alliance is not found. Entering another alliance may move the entries, so
// do not keep the reference across it.
Status& enter(Realm& realm, int unionId, Time now) {
    if (Status* entered = statusOf(realm, unionId)) return *entered;
    const auto* alliance = findAlliance(realm, unionId);
    Status& status = realm.parts.nationalWar.alliances.emplace_back(Status{
        .unionId = unionId,
        .commanderUid = alliance ? alliance->leaderUid : 0,
        .limitCount = kCampLimit,
        .maxReinforcement = kReinforcementRoom,
    });
    setPhase(realm, status, kBeforeConvene, now);
    return status;
}

// Entering the battling phase opens a battle, and any other phase sets the id to 0. This comes
// before the message, so that the members get the id together with the phase. An end of 0 means
// that the phase has no time limit.
void setPhase(Realm& realm, Status& status, int phase, Time now, Time seconds) {
    status.phase = phase;
    status.phaseStart = now;
    status.phaseEnd = seconds > 0 ? now + seconds : 0;
    status.battleId = phase == kBattling ? openBattle(realm, status, now) : 0;
    tellAlliance(realm, status.unionId, kPhasePush,
                 object({{"starttime", status.phaseStart},
                         {"endtime", status.phaseEnd},
                         {"state", phase},
                         {"battleId", status.battleId}}));
}

int pooled(const Status& status) {
    return sum(status.pool);
}

// Keeps two tallies: the pool by soldier kind, and each member's total force, so a member who
// sends 300 and later 200 has one entry with 500. The total stops at the largest int.
void addToPool(Status& status, const Player& member, const Counts& soldiers) {
    add(status.pool, soldiers);
    auto found = std::find_if(status.reinforcers.begin(), status.reinforcers.end(),
                              [&](const auto& each) { return each.uid == member.user.uid; });
    if (found == status.reinforcers.end())
        found = status.reinforcers.insert(status.reinforcers.end(), {.uid = member.user.uid, .name = member.user.name});
    found->force = std::min<std::int64_t>(std::int64_t{found->force} + sum(soldiers), 2'147'483'647);
}

bool runWar(Realm& realm, Time now) {
    const auto& war = realm.parts.nationalWar;
    // The start belongs to the war and the end does not. Once it is over the phases stand still,
    // and the standings can be read until the next `scheduleWar`.
    if (war.start == 0 || now < war.start || now >= war.end) return false;
    bool changed = false;
    // Alliances without players go to war as it begins.
    for (const auto& alliance : realm.parts.alliance.alliances) {
        if (statusOf(realm, alliance.id) || isPlayers(realm, alliance.id)) continue;
        enter(realm, alliance.id, now);
        changed = true;
    }
    for (std::size_t i = 0; i < war.alliances.size(); ++i) {
        Status& status = realm.parts.nationalWar.alliances[i];
        // `advance` stands left of the `||` so that it runs for each alliance even after an
        // earlier one has reported a change.
        changed = advance(realm, status, now, isPlayers(realm, status.unionId)) || changed;
    }
    return changed;
}

// A player whose alliance has not entered gets state 0 and battle 0, along with the war's times.
Json::Value describeShowInfo(Realm& realm, const Player& player) {
    const auto& war = realm.parts.nationalWar;
    const Status* status = statusOf(realm, player.user.unionId);
    const auto& mine = player.parts.nationalWar;
    return object({{"starttime", war.start},
                   {"endtime", war.end},
                   {"nextStartTime", war.nextStart},
                   {"state", status ? status->phase : 0},
                   {"battleOperation", 0},
                   {"battleId", status ? status->battleId : 0},
                   {"supportCid", mine.supportCid},
                   {"hasJoin", mine.joined ? 1 : 0}});
}

// State 0 alone tells that the alliance has not entered. The hero stays at id 0 unless both the
// commander and the hero he leads with are found.
Json::Value describeStatus(Realm& realm, const Status* status) {
    if (!status) return object({{"state", 0}});
    const std::optional<Member> commander = findMember(realm, status->commanderUid);
    Json::Value hero = object({{"hid", 0}});
    if (Player* leader = realm.find(status->commanderUid)) {
        const auto found = std::find_if(leader->heroes.begin(), leader->heroes.end(),
                                        [&](const Hero& each) { return each.hid == status->commandHid; });
        if (found != leader->heroes.end()) hero = describeHero(*leader, *found);
    }
    // The troop holds the camp's soldiers until it marches out, and the army after.
    Counts camp = status->army;
    // Soldiers still on the way to the camp are left out until `settleCamp` has counted them in.
    for (const CampMember& member : status->camp) add(camp, member.soldiers);
    return object({{"unionId", status->unionId},
                   {"commanderUid", status->commanderUid},
                   {"commanderName", commander ? commander->name : ""},
                   {"hero", hero},
                   {"conveneCid", status->conveneCid},
                   {"state", status->phase},
                   {"starttime", status->phaseStart},
                   {"endtime", status->phaseEnd},
                   {"takeRoma", status->holdsCapital ? 1 : 0},
                   {"takeRomaTime", status->tookCapitalAt},
                   {"oriUnitScore", kHoldingScore},
                   {"unitScore", kHoldingScore},
                   {"score", Json::Int64(status->score)},
                   {"limitCount", status->limitCount},
                   {"battleId", status->battleId},
                   {"campSoldiers", countsText(camp)},
                   {"reinforceSoldiers", countsText(status->pool)},
                   {"maxReinforcement", status->maxReinforcement},
                   {"reinforcement", pooled(*status)}});
}

}  // namespace sandbox::war
