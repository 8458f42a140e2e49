// The military school: healing the wounded, recalling those who fled, and the tactics of battle.

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "sandbox/game/Economy.h"
#include "sandbox/game/Pushes.h"
#include "sandbox/game/Queues.h"
#include "sandbox/replies/Call.h"
#include "sandbox/replies/Marches.h"
#include "sandbox/tables/Army.h"

namespace sandbox {
namespace {

// One coin buys 20 seconds, in finishing a running order as in recalling for gold.
constexpr Time kSecondsPerCoin = 20;
// The upper limit of the prices in this school. At 20 seconds a coin it is reached at 500,000
// seconds, a little under six days.
constexpr Time kHighestPrice = 25'000;

template <QueueKind kind>
Json::Value finishImmediately(Call& call) {
    Player& player = call.player();
    // A copy, not a reference: removeOrder takes the entry out of the city's list, and the order's
    // id is still needed for the reply.
    const Order order = orderOf(call.city(), kind, call.number("qid"));
    // An order that is still waiting has no end time yet, so its full length is what the player
    // buys off.
    const Time left = order.isRunning() ? order.work.end - player.now : order.seconds;
    // An hour left costs 3600 / 20 = 180 coins. Anything under 20 seconds divides to 0 and is
    // raised to 1, so finishing is not free. Paying comes before the soldiers are handed over.
    spendMoney(player, std::clamp<Time>(left / kSecondsPerCoin, 1, kHighestPrice));
    player.city.soldiers[order.subject] += order.count;
    removeOrder(player, order.id);
    push(player, Push::Money, object({{"money", player.user.money}}));
    return object({{"qid", order.id}});
}

using Soldiers = std::map<int, int>;

/// A soldier's worth in resources, the sum of what it costs.
double valueOf(int sid) {
    const Amounts& cost = soldierKind(sid).cost;
    return cost.gold + cost.food + cost.wood + cost.rock + cost.iron;
}

// The format that chosenOf reads: the number of kinds, then pairs of kind and count, by rising
// kind. 50 of kind 1 and 20 of kind 3 give "2,1,50,3,20"; no soldiers give "0".
std::string textOf(const Soldiers& soldiers) {
    std::string text = std::to_string(soldiers.size());
    for (const auto& [sid, count] : soldiers) text += "," + std::to_string(sid) + "," + std::to_string(count);
    return text;
}

/// The "soldiers" of a request: "count,sid,number,...". What the city does not hold is refused.
Soldiers chosenOf(Call& call, const Soldiers& held) {
    const std::vector<int> numbers = call.numbers("soldiers");
    // The first number must agree with the length: "2,1,50,3,20" has 5 numbers, which is 1 + 2 *
    // 2. A negative first number is treated as 0, so it cannot turn into a huge unsigned length.
    require(!numbers.empty() && numbers.size() == 1 + 2 * static_cast<std::size_t>(std::max(0, numbers[0])),
            Code::BadRequest, "The soldiers are \"count,kind,number,...\".");
    Soldiers chosen;
    for (std::size_t i = 1; i + 1 < numbers.size(); i += 2) {
        const int sid = numbers[i];
        const int count = numbers[i + 1];
        require(count > 0, Code::BadRequest, "Each number of soldiers is above 0.");
        const auto at = held.find(sid);
        // The sum so far is counted in, because a kind may be named twice. With 50 held,
        // "2,1,30,1,30" passes for the first 30 and is refused at the second, where 30 + 30 is
        // more than 50.
        require(at != held.end() && at->second >= chosen[sid] + count, Code::NotAllowed,
                "There are not that many of them.");
        chosen[sid] += count;
    }
    // A request of just "0" has a fitting length and gets this far, but it chooses nobody.
    require(!chosen.empty(), Code::BadRequest, "Choose some soldiers.");
    return chosen;
}

// Expects a choice that chosenOf has checked against the same soldiers. A kind that falls to 0 is
// erased, so that the lists for the client hold no empty rows.
void take(Soldiers& held, const Soldiers& chosen) {
    for (const auto& [sid, count] : chosen) {
        if ((held[sid] -= count) <= 0) held.erase(sid);
    }
}

Json::Value listOf(const Soldiers& held) {
    Json::Value list = array();
    for (const auto& [sid, count] : held) {
        list.append(object(
            {{"sid", sid}, {"count", count}, {"draftTime", soldierKind(sid).seconds}, {"soldierValue", valueOf(sid)}}));
    }
    return list;
}

/// The healing queue as the client reads it; a qid of 0 when none runs.
Json::Value queueOf(Call& call, QueueKind kind) {
    // The reply has room for one order, while a healing may have one for each kind of soldier. The
    // first that runs is shown; orders that still wait are passed over.
    for (const Order& order : call.city().orders) {
        if (order.kind != kind || !order.isRunning()) continue;
        return object({{"qid", order.id},
                       {"soldiers", textOf({{order.subject, order.count}})},
                       {"timeLeft", order.work.end - call.player().now},
                       {"stateStartTime", order.work.start},
                       {"stateEndTime", order.work.end}});
    }
    return object({{"qid", 0}, {"soldiers", "0"}, {"timeLeft", 0}, {"stateStartTime", 0}, {"stateEndTime", 0}});
}

// New orders carry the place of the school. Healing and recall ask for it before they take
// anything, so a city without a school is refused with its resources and soldiers untouched.
int schoolXy(Call& call) {
    for (const Building& building : call.city().buildings) {
        if (building.bid == Bid::MilitarySchool) return building.xy;
    }
    throw Refusal(Code::ConditionsNotMet, "The city has no military school.");
}

Json::Value getWoundedSoldier(Call& call) {
    return object({{"soldiers", listOf(call.player().parts.troops.wounded)},
                   {"woundedQueue", array({queueOf(call, QueueKind::Healing)})}});
}

/// Healing takes resources, a tenth of the soldiers' worth, and time: a healing queue per kind.
Json::Value cureWoundedSoldier(Call& call) {
    Soldiers& wounded = call.player().parts.troops.wounded;
    const Soldiers chosen = chosenOf(call, wounded);
    const int xy = schoolXy(call);
    Amounts cost;
    for (const auto& [sid, count] : chosen) {
        const Amounts& one = soldierKind(sid).cost;
        // A tenth of the price of each soldier, kept as a fraction until it is spent: 7 soldiers
        // at 25 gold come to 17.5.
        cost.gold += one.gold * count * 0.1;
        cost.food += one.food * count * 0.1;
        cost.wood += one.wood * count * 0.1;
        cost.rock += one.rock * count * 0.1;
        cost.iron += one.iron * count * 0.1;
    }
    // Paid before the wounded are taken and the orders added, so that a city that cannot pay keeps
    // its wounded where they are.
    spend(call.city(), cost);
    take(wounded, chosen);
    for (const auto& [sid, count] : chosen) {
        // An order holds one kind, so a choice of three kinds makes three orders. Healing lasts
        // half the time of drafting: 20 soldiers of 30 seconds take 300. The lower limit of 1 is
        // for a single soldier of 1 second, where 1 / 2 gives 0.
        addOrder(call.player(), {.kind = QueueKind::Healing,
                                 .xy = xy,
                                 .subject = sid,
                                 .count = count,
                                 .seconds = std::max(1, soldierKind(sid).seconds * count / 2)});
    }
    return object({{"woundedQueue", queueOf(call, QueueKind::Healing)}});
}

/// The client's estimate is the price: a tenth of the worth, in hundreds, then in tens of gold.
Json::Value cureWoundedSoldierByGold(Call& call) {
    Player& player = call.player();
    Soldiers& wounded = player.parts.troops.wounded;
    const Soldiers chosen = chosenOf(call, wounded);
    double worth = 0;
    // Each kind is cut to a whole number before the sum, as the client does; cutting the total
    // instead could give another price.
    for (const auto& [sid, count] : chosen) worth += std::trunc(valueOf(sid) * count * 0.1);
    const auto hundreds = static_cast<std::int64_t>(worth) / 100;
    // Rounded up to the next ten. A worth of 12,345 makes 123 hundreds, and (123 + 9) / 10 * 10 is
    // 130 coins. A worth below 100 makes 0 and is raised to 1.
    spendMoney(player, std::clamp<std::int64_t>((hundreds + 9) / 10 * 10, 1, kHighestPrice));
    take(wounded, chosen);
    // Healing for gold needs neither a queue nor the school: the soldiers join the city at once.
    for (const auto& [sid, count] : chosen) player.city.soldiers[sid] += count;
    push(player, Push::Money, object({{"money", player.user.money}}));
    return object({{"soldiers", textOf(chosen)}});
}

Json::Value dismissWoundedSoldier(Call& call) {
    Soldiers& wounded = call.player().parts.troops.wounded;
    const Soldiers chosen = chosenOf(call, wounded);
    // The chosen soldiers leave the wounded and are added nowhere else, so this cannot be undone.
    take(wounded, chosen);
    return object({{"soldiers", textOf(chosen)}});
}

Json::Value getEscapeSoldier(Call& call) {
    return object({{"soldiers", listOf(call.player().parts.troops.escaped)},
                   {"escapeQueue", array({queueOf(call, QueueKind::Recall)})},
                   {"technicLevel", 0}});
}

/// One recall runs at a time, of all the chosen kinds; it takes no resources.
Json::Value callbackEscapeSoldier(Call& call) {
    Soldiers& escaped = call.player().parts.troops.escaped;
    const Soldiers chosen = chosenOf(call, escaped);
    const int xy = schoolXy(call);
    // Checked before the loop below, which itself adds a recall order for each chosen kind; a test
    // within it would refuse the second kind. Waiting recalls count as well as running ones.
    for (const Order& order : call.city().orders)
        require(order.kind != QueueKind::Recall, Code::QueueFull, "A recall is under way.");
    take(escaped, chosen);
    for (const auto& [sid, count] : chosen) {
        // The time grows with the root of the drafting time, so a kind that takes four times as
        // long to draft takes twice as long to recall. 1000 soldiers of 100 seconds need 1000 * 10
        // * 0.05 = 500 seconds.
        const double seconds = std::trunc(count * std::sqrt(soldierKind(sid).seconds) * 0.05);
        addOrder(call.player(), {.kind = QueueKind::Recall,
                                 .xy = xy,
                                 .subject = sid,
                                 .count = count,
                                 .seconds = std::max(1, static_cast<int>(seconds))});
    }
    return object({{"escapeQueue", queueOf(call, QueueKind::Recall)}});
}

Json::Value callbackEscapeSoldierByGold(Call& call) {
    Player& player = call.player();
    Soldiers& escaped = player.parts.troops.escaped;
    const Soldiers chosen = chosenOf(call, escaped);
    // The same time as a recall in the queue, but added up over the kinds and without the lower
    // limit of 1 second. One kind that needs 500 seconds costs 500 / 20 = 25 coins; a sum under 20
    // seconds costs 1.
    Time seconds = 0;
    for (const auto& [sid, count] : chosen)
        seconds += static_cast<Time>(std::trunc(count * std::sqrt(soldierKind(sid).seconds) * 0.05));
    spendMoney(player, std::clamp<Time>(seconds / kSecondsPerCoin, 1, kHighestPrice));
    take(escaped, chosen);
    for (const auto& [sid, count] : chosen) player.city.soldiers[sid] += count;
    push(player, Push::Money, object({{"money", player.user.money}}));
    return object({{"soldiers", textOf(chosen)}});
}

Json::Value dismissEscapeSoldier(Call& call) {
    Soldiers& escaped = call.player().parts.troops.escaped;
    const Soldiers chosen = chosenOf(call, escaped);
    take(escaped, chosen);
    return object({{"soldiers", textOf(chosen)}});
}

/// The soldiers of a stopped recall flee again.
Json::Value cancelCallbackEscapeSoldier(Call& call) {
    Player& player = call.player();
    // Copied before removeOrder deletes the entry. One order is one kind of soldier, so the other
    // kinds of the same recall go on.
    const Order order = orderOf(call.city(), QueueKind::Recall, call.number("qid"));
    player.parts.troops.escaped[order.subject] += order.count;
    removeOrder(player, order.id);
    return object({{"qid", order.id}});
}

/// The wounded of a stopped healing wait in the school again; what the healing cost is spent.
Json::Value cancelCureWoundedSoldier(Call& call) {
    Player& player = call.player();
    const Order order = orderOf(call.city(), QueueKind::Healing, call.number("qid"));
    // The soldiers go back before the order is removed, using the copy of it. Adding to the count
    // keeps any of the same kind that are wounded already.
    player.parts.troops.wounded[order.subject] += order.count;
    removeOrder(player, order.id);
    return object({{"qid", order.id}});
}

/// The flights from the city, newest first.
Json::Value getEscapeSoldierLog(Call& call) {
    const int cid = call.city().cid;
    Json::Value log = array();
    const auto& escapes = call.player().parts.troops.escapeLog;
    // Flights are kept oldest first, so reading backwards gives the newest first. The log is the
    // player's, hence the test for the current city.
    for (auto escape = escapes.rbegin(); escape != escapes.rend(); ++escape) {
        if (escape->cid != cid) continue;
        log.append(object(
            {{"cid", escape->cid}, {"soldiers", escape->soldiers}, {"time", static_cast<Json::Int64>(escape->time)}}));
    }
    return object({{"escapeLog", log}});
}

// Tactics. A city has none until the client stores some, and then it keeps what was sent, checked entry by entry.

constexpr int kLastSoldier = 12;
constexpr int kFirstDefence = 13;
constexpr int kLastDefence = 17;

// Both ends belong to the range.
struct Range {
    int least;
    int most;
    /// Only the values that a target may be, within the range.
    bool target = false;
};

/// The members of one entry of a list, and the values that each may take.
struct Entry {
    // The key of the list in the request; the same key is used for what is kept. The pointers
    // refer to string literals, which outlive the entries.
    const char* list;
    std::vector<std::pair<const char*, Range>> members;
};

constexpr Range kSoldier{1, kLastSoldier};
constexpr Range kDefence{kFirstDefence, kLastDefence};
constexpr Range kAction{1, 3};
constexpr Range kJoin{0, 1};
/// A soldier kind, the third defence (15) or the wall (18); the values between are refused apart.
constexpr Range kTarget{1, 18, true};

// Built at the first call and shared from then on. The table drives both the check of a request
// and the empty answer, so a list added here appears in both.
const std::vector<Entry>& resistEntries() {
    static const std::vector<Entry> entries{
        {"deplunders", {{"stype", kSoldier}, {"join", kJoin}, {"action", kAction}, {"target", kTarget}}},
        {"deinvades",
         {{"stype", kSoldier},
          {"join", kJoin},
          {"action", kAction},
          {"target", kTarget},
          {"action2", kAction},
          {"target2", kTarget}}},
        {"defences", {{"stype", kDefence}, {"action", kAction}, {"target", kTarget}}},
    };
    return entries;
}

const std::vector<Entry>& attackEntries() {
    static const std::vector<Entry> entries{
        {"plunders", {{"stype", kSoldier}, {"action", kAction}, {"target", kTarget}}},
        {"invades",
         {{"stype", kSoldier}, {"action", kAction}, {"target", kTarget}, {"action2", kAction}, {"target2", kTarget}}},
        {"field", {{"stype", kSoldier}, {"action", kAction}, {"target", kTarget}}},
    };
    return entries;
}

// Refuses 13, 14, 16 and 17, which lie inside kTarget's range of 1 to 18 but are no targets.
bool isTarget(int value) {
    return (value >= 1 && value <= kLastSoldier) || value == 15 || value == 18;
}

int checkedNumber(const Json::Value& value, const char* key, Range range) {
    // A number sent as text is refused along with a missing one.
    require(value.isMember(key) && value[key].isInt(), Code::BadRequest,
            std::string("Each entry has \"") + key + "\".");
    const int number = value[key].asInt();
    require(number >= range.least && number <= range.most && (!range.target || isTarget(number)), Code::BadRequest,
            std::string("\"") + key + "\" is out of range.");
    return number;
}

/// The lists and numbers of a tactics request, as they are kept.
Json::Value tacticsOf(Call& call, const std::vector<Entry>& entries,
                      std::initializer_list<std::pair<const char*, Range>> numbers) {
    Json::Value kept = object({{"cityId", call.city().cid}});
    // A list that is missing is refused like one of the wrong type, but an empty list is valid.
    for (const Entry& entry : entries) {
        const Json::Value& list = call.request[entry.list];
        require(list.isArray(), Code::BadRequest, std::string("\"") + entry.list + "\" is a list.");
        Json::Value checked = array();
        for (const Json::Value& one : list) {
            Json::Value copy = object();
            // Just the members of the table are copied, so anything else that an entry holds is
            // not kept.
            for (const auto& [key, range] : entry.members) copy[key] = checkedNumber(one, key, range);
            checked.append(copy);
        }
        kept[entry.list] = checked;
    }
    for (const auto& [key, range] : numbers) kept[key] = checkedNumber(call.request, key, range);
    return kept;
}

/// What is kept, or empty lists before anything was.
Json::Value keptTactics(Call& call, const Json::Value& kept, const std::vector<Entry>& entries,
                        std::initializer_list<const char*> numbers) {
    // The id stored with the tactics is replaced by that of the current city, so the reply names
    // the city that asks.
    if (kept.isObject()) return with(kept, {{"cityId", call.city().cid}});
    Json::Value none = object({{"cityId", call.city().cid}});
    for (const Entry& entry : entries) none[entry.list] = array();
    for (const char* key : numbers) none[key] = 0;
    return none;
}

Json::Value getResistTactics(Call& call) {
    return keptTactics(call, call.player().parts.troops.resistTactics, resistEntries(),
                       {"depatrolJoin", "depatrolAction"});
}

Json::Value setResistTactics(Call& call) {
    // The new tactics are checked in full before the assignment. A request refused halfway leaves
    // the former ones in place.
    call.player().parts.troops.resistTactics =
        tacticsOf(call, resistEntries(), {{"depatrolJoin", kJoin}, {"depatrolAction", kAction}});
    return object();
}

Json::Value getAttackTactics(Call& call) {
    return keptTactics(call, call.player().parts.troops.attackTactics, attackEntries(), {"patrolAction"});
}

Json::Value setAttackTactics(Call& call) {
    call.player().parts.troops.attackTactics = tacticsOf(call, attackEntries(), {{"patrolAction", kAction}});
    return object();
}

constexpr const char* kSwitches[] = {"plunderNpcCity",   "plunderPlayerCity", "antiPlunder", "invadeNpcCity",
                                     "invadePlayerCity", "antiInvade",        "field"};

Json::Value battleOperationOf(Call& call) {
    Json::Value switches = object();
    const Json::Value& kept = call.player().parts.troops.battleOperation;
    // Built from the list of names, so the client gets every switch even when nothing was stored
    // yet; a missing one reads as 0.
    for (const char* name : kSwitches) switches[name] = kept.isObject() ? kept.get(name, 0).asInt() : 0;
    return object({{"battleOpration", switches}});
}

Json::Value setBattleOperation(Call& call) {
    Json::Value switches = object();
    // All the switches are read into a fresh object before it replaces the kept one, so a request
    // has to bring the full set and not just those that changed.
    for (const char* name : kSwitches) switches[name] = call.number(name, 0, 1);
    call.player().parts.troops.battleOperation = switches;
    return battleOperationOf(call);
}

}  // namespace

Replies repliesOfGround() {
    Replies replies{
        {"getWoundedSoldier", getWoundedSoldier},
        {"cureWoundedSoldier", cureWoundedSoldier},
        {"cureWoundedSoldierByGold", cureWoundedSoldierByGold},
        {"dismissWoundedSoldier", dismissWoundedSoldier},
        {"getEscapeSoldier", getEscapeSoldier},
        {"callbackEscapeSoldier", callbackEscapeSoldier},
        {"callbackEscapeSoldierByGold", callbackEscapeSoldierByGold},
        {"dismissEscapeSoldier", dismissEscapeSoldier},
        {"cancelCallbackEscapeSoldier", cancelCallbackEscapeSoldier},
        {"cancelCureWoundedSoldier", cancelCureWoundedSoldier},
        {"getEscapeSoldierLog", getEscapeSoldierLog},
        {"cureWoundedSoldierImmediately", finishImmediately<QueueKind::Healing>},
        {"callbackEscapeSoldierImmediately", finishImmediately<QueueKind::Recall>},
        {"getResistTactics", getResistTactics},
        {"setResistTactics", setResistTactics},
        {"getAttackTactics", getAttackTactics},
        {"setAttackTactics", setAttackTactics},
        {"getBattleOperation", battleOperationOf},
        {"setBattleOperation", setBattleOperation},
    };
    // The replies about marches join this table, so both sets are reached through the same lookup.
    for (const Reply& reply : marchReplies()) replies.push_back(reply);
    return replies;
}

}  // namespace sandbox
