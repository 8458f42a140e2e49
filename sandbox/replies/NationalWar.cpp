// The national war: joining it, the supported city, convening the alliance's army, sending soldiers to its camp and
// after it, and the alliances' ranking.

#include "sandbox/game/NationalWar.h"

#include <algorithm>

#include "sandbox/game/Alliances.h"
#include "sandbox/game/Cities.h"
#include "sandbox/game/Economy.h"
#include "sandbox/game/Heroes.h"
#include "sandbox/game/MarchTime.h"
#include "sandbox/game/Queues.h"
#include "sandbox/game/WorldMap.h"
#include "sandbox/replies/Call.h"
#include "sandbox/replies/Marches.h"

namespace sandbox {

namespace {

using parts::nationalWar::CampMember;
using war::Status;

// The number of the foot speed technology, the same 12 that the march dialog lists.
constexpr int kSpeedTechnic = 12;
// Joining opens this many seconds, eight hours, before the war starts.
constexpr Time kJoinAhead = 8 * 3600;

// Gives null when the alliance has no part in the war. Handlers that need a part go through
// requireStatus, while describeTotal passes the null on.
Status* ownStatus(Call& call) {
    return war::statusOf(call.realm, call.player().user.unionId);
}

// Returns the realm's own record, not a copy, so what a handler writes to it stays for the whole
// alliance.
Status& requireStatus(Call& call) {
    Status* status = ownStatus(call);
    require(status, Code::NotAllowed, "Your alliance has not joined the war.");
    return *status;
}

// Officers are not included, although startConvene lets them be named commander.
bool leads(const Player& player) {
    return player.user.unionPos == kLeader || player.user.unionPos == kViceLeader;
}

Json::Value describeTotal(Call& call) {
    Player& player = call.player();
    return object({{"description", "The war for the capital."},
                   {"hasJoin", player.parts.nationalWar.joined ? 1 : 0},
                   {"supportCid", player.parts.nationalWar.supportCid},
                   {"logSize", 0},
                   {"nationalWarInfo", war::describeStatus(call.realm, ownStatus(call))}});
}

// The level is the player's and does not vary by city; cid merely labels the row for the client.
Json::Value technicsOf(const Player& player, int cid) {
    return array({object({{"cid", cid},
                          {"tid", kSpeedTechnic},
                          {"level", countOf(player.technics, kSpeedTechnic)},
                          {"id", kSpeedTechnic}})});
}

/// Soldiers of the supported city set out; the troop that the client follows carries none of them home again.
Json::Value sendFromSupportedCity(Call& call, const Counts& soldiers, int target, const std::string& name) {
    Player& player = call.player();
    const City& city = call.city();
    require(player.parts.nationalWar.supportCid == city.cid, Code::NotAllowed,
            "Soldiers go to the war from the city that supports it.");
    // No hero goes along, hence the zero. Only the supported city may send, as the check above
    // ensures.
    March& march = startMarch(player, March::Task::Dispatch, target, name, soldiers, 0);
    // The war's soldiers keep the war's pace, as its dispatch dialog reckons it.
    march.pathtime = std::max(1, warMarchSeconds(player, soldiers, city.cid, target));
    // The work's end follows from pathtime, so it must be set again after the new time is known
    // and before the troop is described.
    march.work = Work::lasting(call.now, march.pathtime);
    // Described before the soldiers are taken off, so the client sees the real numbers. From then
    // on the camp or the pool accounts for them; left on the march as well, they would be counted
    // twice.
    const Json::Value troop = describe(march);
    march.soldiers = {};
    return troop;
}

/// The commander convenes in a city of his other than the one he supports the war from, when he has one.
int campCityOf(Player& commander) {
    // Takes the first of the commander's cities that is not the supported one. If there is none,
    // the camp is in his own city, possibly the very one he supports the war from, a case that
    // startConveneDispatch treats apart.
    const int supported = commander.parts.nationalWar.supportCid;
    for (const City* city : citiesOf(commander)) {
        if (city->cid != supported) return city->cid;
    }
    return commander.city.cid;
}

// Finds the member's entry or adds an empty one, so a member has one entry however many troops he
// sends. The reference points into the camp's list and should be used before that list changes
// again.
CampMember& campMember(Status& status, int uid) {
    const auto found = std::find_if(status.camp.begin(), status.camp.end(),
                                    [&](const CampMember& member) { return member.uid == uid; });
    if (found != status.camp.end()) return *found;
    return status.camp.emplace_back(CampMember{.uid = uid});
}

/// A member's soldiers leave the camp for the city he supports the war from.
void sendHome(Call& call, Status& status, int uid) {
    const auto found = std::find_if(status.camp.begin(), status.camp.end(),
                                    [&](const CampMember& member) { return member.uid == uid; });
    // A member with nothing in the camp is passed over quietly, so calling him back twice does no
    // harm.
    if (found == status.camp.end()) return;
    if (Player* owner = call.realm.find(uid)) {
        Counts back = found->soldiers;
        // Soldiers still on the road go back too: 100 in the camp and 40 marching return as 140.
        // They are put into the city at once, with no march home, and their troop carries none
        // that could come back a second time.
        for (const auto& [sid, count] : found->marching) back[sid] += count;
        if (City* city = ownCity(*owner, owner->parts.nationalWar.supportCid)) {
            for (const auto& [sid, count] : back) city->soldiers[sid] += count;
        }
    }
    // The entry goes last, as its soldiers are read above. Its removal is also what lets
    // stopConvene empty the camp in a loop.
    status.camp.erase(found);
}

Json::Value describeCamp(Call& call, const Status& status) {
    Counts total;
    Json::Value members(Json::arrayValue);
    for (const CampMember& member : status.camp) {
        const std::optional<Member> who = findMember(call.realm, member.uid);
        // The camp's total counts soldiers who have arrived, while the member's own row below also
        // shows those on the way. With 100 arrived and 40 marching, the total gets 100 and the row
        // reads 140.
        for (const auto& [sid, count] : member.soldiers) total[sid] += count;
        Counts shown = member.soldiers;
        for (const auto& [sid, count] : member.marching) shown[sid] += count;
        members.append(object({{"uid", member.uid},
                               {"name", who ? who->name : ""},
                               {"face", who ? who->face : 0},
                               {"soldiers", countsText(shown)},
                               {"marchingTroopsSize", member.marchingTroops},
                               {"lastTroopEndTime", member.lastTroopEnd}}));
    }
    Json::Value heroes(Json::arrayValue);
    std::string cityName;
    // The commander may be missing, as before any convening. The hero list and the city name then
    // stay empty, and the reply keeps its shape.
    if (Player* commander = call.realm.find(status.commanderUid)) {
        for (const Hero& hero : commander->heroes) heroes.append(describeHero(*commander, hero));
        if (City* city = ownCity(*commander, status.conveneCid)) cityName = city->name;
    }
    const std::optional<Member> commander = findMember(call.realm, status.commanderUid);
    return object({{"unionId", status.unionId},
                   {"commanderUid", status.commanderUid},
                   {"commanderName", commander ? commander->name : ""},
                   {"commandHid", status.commandHid},
                   {"commandHeroList", heroes},
                   {"conveneCid", status.conveneCid},
                   {"conveneCityName", cityName},
                   {"state", status.phase},
                   {"starttime", status.phaseStart},
                   {"endtime", status.phaseEnd},
                   {"limitCount", status.limitCount},
                   {"campSoldiers", countsText(total)},
                   {"userSoldierList", members}});
}

Json::Value getNationalWarInfo(Call& call) {
    return describeTotal(call);
}

// These figures are written out for the client to display and depend on neither the player nor the
// state of the war, which is why the call is unused.
Json::Value getNationalWarScoreRule(Call&) {
    // The original and the present unit score are the same number, as nothing here alters a rule.
    const auto rule = [](int id, int unit, int minutes) {
        return object({{"id", id}, {"oriUnitScore", unit}, {"unitScore", unit}, {"totalMinutes", minutes}});
    };
    const auto kill = [](const char* what, int score, int kind) {
        return object({{"description", what}, {"score", score}, {"stype", kind}});
    };
    return object(
        {{"timeRuleList", array({rule(1, 2'500, 0), rule(2, 4'000, 30), rule(3, 6'000, 90)})},
         {"killRuleList", array({kill("A soldier of the first tier", 1, 1), kill("A soldier of the second tier", 3, 2),
                                 kill("A soldier of the third tier", 6, 3)})}});
}

Json::Value joinTheWar(Call& call) {
    Player& player = call.player();
    const auto& schedule = call.realm.parts.nationalWar;
    require(player.user.unionId != 0, Code::NotAllowed, "Join an alliance first.");
    require(leads(player), Code::NotAllowed, "Only the leader or a vice leader joins the war.");
    // A start of zero means that no war is set. With a start at 100000, joining opens at 71200,
    // and it stays open during the war until just before its end.
    require(schedule.start != 0 && call.now + kJoinAhead >= schedule.start && call.now < schedule.end, Code::NotAllowed,
            "The war cannot be joined now.");
    war::enter(call.realm, player.user.unionId, call.now);
    // The alliance's part is entered once for all, but this mark is the player's own. Other
    // members get theirs when they choose a city in setSupportCity.
    player.parts.nationalWar.joined = true;
    return object({{"nationalWarShowInfo", war::describeShowInfo(call.realm, player)}});
}

Json::Value setSupportCity(Call& call) {
    Player& player = call.player();
    requireStatus(call);
    const int cid = call.number("cityId");
    // The city must be the player's, since his soldiers set out from it and sendHome returns them
    // to it.
    require(ownCity(player, cid), Code::NotFound, "That is not one of your cities.");
    player.parts.nationalWar.joined = true;
    player.parts.nationalWar.supportCid = cid;
    return describeTotal(call);
}

Json::Value startConvene(Call& call) {
    Player& player = call.player();
    Status& status = requireStatus(call);
    require(leads(player), Code::NotAllowed, "Only the leader or a vice leader convenes.");
    // A new convening can begin only from this phase, so a camp in use is not given another
    // commander or city.
    require(status.phase == war::kBeforeConvene, Code::NotAllowed, "The alliance is convening already.");
    require(call.now > call.realm.parts.nationalWar.start, Code::NotAllowed, "The war has not begun.");
    const std::optional<Member> commander = findMember(call.realm, call.number("commanderUid"));
    // The offices are compared as a range, which relies on their numbers running from kLeader to
    // kOfficer. The alliance is compared too, because the uid comes from the client and could name
    // anyone.
    require(commander && commander->unionId == player.user.unionId && commander->unionPos >= kLeader &&
                commander->unionPos <= kOfficer,
            Code::NotAllowed, "The commander must hold an office of the alliance.");
    // findMember can know someone whom the realm does not hold as a player, and campCityOf needs
    // that player's cities.
    Player* leader = call.realm.find(commander->uid);
    require(leader, Code::NotAllowed, "The commander must have a city to convene in.");
    status.commanderUid = commander->uid;
    status.conveneCid = campCityOf(*leader);
    // The hero chosen for an earlier convening must not carry over to a new commander, who picks
    // his own in setCommandHero.
    status.commandHid = 0;
    // Convening lasts 600 seconds, ten minutes.
    war::setPhase(call.realm, status, war::kConvene, call.now, 10 * 60);
    return object({});
}

Json::Value getConveneInfo(Call& call) {
    Status& status = requireStatus(call);
    Player& player = call.player();
    return object({{"conveneCampInfo", describeCamp(call, status)},
                   {"technics", technicsOf(player, player.parts.nationalWar.supportCid)}});
}

Json::Value setCommandHero(Call& call) {
    Status& status = requireStatus(call);
    Player& player = call.player();
    require(status.commanderUid == player.user.uid, Code::NotAllowed, "Only the commander chooses the hero.");
    // The hero is sought among the commander's own, so another player's hid finds nothing. The
    // status keeps just the number.
    const Hero& hero = getBy(player.heroes, &Hero::hid, call.number64("commandhid"), "hero");
    status.commandHid = hero.hid;
    return object({{"commandHero", describeHero(player, hero)}});
}

// Open to the commander and also to the alliance's leaders. Each sendHome removes the first entry
// of the camp, so the loop ends when the last member has his soldiers back.
Json::Value stopConvene(Call& call) {
    Status& status = requireStatus(call);
    require(status.commanderUid == call.player().user.uid || leads(call.player()), Code::NotAllowed,
            "Only the commander stops the convening.");
    require(status.phase == war::kConvene || status.phase == war::kWait, Code::NotAllowed, "Nothing is convening.");
    while (!status.camp.empty()) sendHome(call, status, status.camp.front().uid);
    // Returning to the first phase is what allows startConvene to be used again.
    war::setPhase(call.realm, status, war::kBeforeConvene, call.now);
    return object({});
}

Json::Value calBackConveneTroop(Call& call) {
    Status& status = requireStatus(call);
    const int target = call.number("targetUid");
    const int uid = call.player().user.uid;
    // The commander may send back anyone, other members no one but themselves.
    require(status.commanderUid == uid || target == uid, Code::NotAllowed, "Only the commander sends others back.");
    require(status.phase == war::kConvene || status.phase == war::kWait, Code::NotAllowed, "The camp has broken up.");
    sendHome(call, status, target);
    return object({});
}

Json::Value startConveneDispatch(Call& call) {
    Status& status = requireStatus(call);
    require(status.phase == war::kConvene, Code::NotAllowed, "Convening is over.");
    const Counts soldiers = soldiersOf(call, "reqSoldiers");
    // Soldiers on the road count against the limit as well, so the camp cannot overflow when they
    // arrive. With a limit of 1000, 600 in camp and 300 marching, a further 100 just fits and 101
    // are refused.
    Counts inCamp;
    for (const CampMember& member : status.camp) {
        for (const auto& [sid, count] : member.soldiers) inCamp[sid] += count;
        for (const auto& [sid, count] : member.marching) inCamp[sid] += count;
    }
    int total = 0;
    for (const auto& [sid, count] : inCamp) total += count;
    for (const auto& [sid, count] : soldiers) total += count;
    require(total <= status.limitCount, Code::NotAllowed, "The camp holds no more soldiers.");
    // sendFromSupportedCity makes the same check, but the branch for the camp's own city never
    // calls it, and here it comes before campMember can add an empty entry.
    require(call.player().parts.nationalWar.supportCid == call.city().cid, Code::NotAllowed,
            "Soldiers go to the war from the city that supports it.");
    CampMember& member = campMember(status, call.player().user.uid);
    if (call.city().cid == status.conveneCid) {
        // Soldiers of the camp's own city are in it at once.
        for (const auto& [sid, count] : soldiers) {
            require(count > 0 && countOf(call.city().soldiers, sid) >= count, Code::NotAllowed,
                    "You do not have that many.");
            // No march is made in this branch, so the soldiers are taken from the city by hand.
            call.city().soldiers[sid] -= count;
            member.soldiers[sid] += count;
        }
        return object({});
    }
    const Json::Value troop = sendFromSupportedCity(call, soldiers, status.conveneCid, "The convening camp");
    // Entered after the troop has set out, so a refusal there adds nothing to the member's
    // marching soldiers.
    for (const auto& [sid, count] : soldiers) member.marching[sid] += count;
    // Keeps the latest arrival: a quick troop sent after a slow one must not bring the time
    // forward.
    member.lastTroopEnd = std::max<Time>(member.lastTroopEnd, troop["endtime"].asInt64());
    ++member.marchingTroops;
    return object({{"troop", troop}});
}

Json::Value startMarching(Call& call) {
    Status& status = requireStatus(call);
    Player& player = call.player();
    require(status.commanderUid == player.user.uid, Code::NotAllowed, "Only the commander leads the army out.");
    require(status.phase == war::kWait, Code::NotAllowed, "The army cannot march now.");
    // The army is made up of the soldiers who have reached the camp.
    Counts army;
    for (const CampMember& member : status.camp) {
        for (const auto& [sid, count] : member.soldiers) army[sid] += count;
    }
    require(!army.empty(), Code::NotAllowed, "No soldier has reached the camp.");
    // The soldiers pass from the camp to the alliance's army, so the camp is cleared right after
    // and they are counted in one place.
    for (const auto& [sid, count] : army) status.army[sid] += count;
    status.camp.clear();
    // The pace is reckoned from the commander and the whole army's mix of soldiers, with at least
    // one second for the road.
    const Time marching = std::max(1, warMarchSeconds(player, army, status.conveneCid, kCapitalTile));
    war::setPhase(call.realm, status, war::kMarch, call.now, marching);
    // This troop exists only in the reply, for the client to draw; no March is started. The
    // soldiers are kept in status.army and the phase set above times the journey.
    const Json::Value troop = object({{"id", player.nextId()},
                                      {"task", 101},
                                      {"state", 0},
                                      {"uid", player.user.uid},
                                      {"cid", status.conveneCid},
                                      {"targetcid", kCapitalTile},
                                      {"targetcity", "Roma"},
                                      {"hid", status.commandHid},
                                      {"soldiers", countsText(army)},
                                      {"starttime", call.now},
                                      {"endtime", call.now + marching}});
    return object({{"troop", troop}});
}

Json::Value reinforce(Call& call) {
    Status& status = requireStatus(call);
    // The phases are compared as a range, so the order of their constants matters: those from
    // kFind to kMarch count as being in the field.
    require(status.phase >= war::kFind && status.phase <= war::kMarch, Code::NotAllowed,
            "The army is not in the field.");
    const Counts soldiers = soldiersOf(call, "reqSoldiers");
    int sent = 0;
    for (const auto& [sid, count] : soldiers) sent += count;
    // The pool already holds earlier reinforcements, so the limit covers all of them together.
    // With a limit of 500 and 450 pooled, 50 more pass and 51 do not.
    require(war::pooled(status) + sent <= status.maxReinforcement, Code::NotAllowed,
            "The army takes no more reinforcements.");
    sendFromSupportedCity(call, soldiers, kCapitalTile, "Roma");
    // Added to the pool as soon as the troop leaves, since the troop itself carries none. It comes
    // after the sending, which may refuse, so a refused troop is not pooled.
    war::addToPool(status, call.player(), soldiers);
    return object({});
}

Json::Value getNationalWarRank(Call& call) {
    // Pointers are sorted rather than the records, which leaves the realm's own list in its order.
    std::vector<const Status*> ranked;
    for (const Status& status : call.realm.parts.nationalWar.alliances) ranked.push_back(&status);
    // The highest score comes first, and the stable sort keeps alliances of equal score in the
    // realm's order, so their places do not change from one request to the next.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const Status* a, const Status* b) { return a->score > b->score; });
    return object({{"rankList", arrayOf(ranked, [&](const Status* status) {
                        // An alliance may no longer be found while its score still stands; it
                        // keeps its place with an empty name and tag.
                        const auto* alliance = findAlliance(call.realm, status->unionId);
                        return object({{"unionId", status->unionId},
                                       {"unionName", alliance ? alliance->name : ""},
                                       {"unionTag", alliance ? alliance->tag : ""},
                                       {"score", Json::Int64(status->score)}});
                    })}});
}

}  // namespace

Replies repliesOfNationalWar() {
    return {
        {"getNationalWarInfo", getNationalWarInfo},
        {"getNationalWarScoreRule", getNationalWarScoreRule},
        {"joinTheWar", joinTheWar},
        {"setSupportCity", setSupportCity},
        {"startConvene", startConvene},
        {"getConveneInfo", getConveneInfo},
        {"setCommandHero", setCommandHero},
        {"stopConvene", stopConvene},
        {"calBackConveneTroop", calBackConveneTroop},
        {"startConveneDispatch", startConveneDispatch},
        {"startMarching", startMarching},
        {"reinforce", reinforce},
        {"getNationalWarRank", getNationalWarRank},
    };
}

}  // namespace sandbox
