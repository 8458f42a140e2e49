// The cross-server battle seen from the player's side: his tactics and switches there, his reports of the event with
// their bodies, the event's schedule and rewards, the rankings and his own standing.

#include "sandbox/replies/CrossStanding.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "sandbox/game/Alliances.h"
#include "sandbox/game/Battles.h"
#include "sandbox/game/CrossTroops.h"
#include "sandbox/game/Mailboxes.h"

namespace sandbox {
namespace {

using parts::crossStanding::Report;
using parts::crossStanding::Tactic;

constexpr int kSoldierKinds = 12;
constexpr int kAdvance = 1;
constexpr int kHold = 2;
constexpr int kFallBack = 3;
constexpr int kTargetWall = 18;
constexpr int kHomeServer = 10001;
constexpr const char* kHomeServerName = "Valtorre";
constexpr Time kEventLength = 6 * kDay;
/// The players, alliances and servers that the rankings list.
constexpr int kRankedPlayers = 130;
constexpr int kRankedAlliances = 60;
constexpr int kRankedServers = 12;
/// The score that the player had won before the event's reports that he keeps: the 37th place's.
constexpr int kPlayersFirstPlace = 37;
constexpr int kCatalogueBattle = 5;
constexpr int kCatalogueAlarm = 6;

Tactic defaultTactic(int stype) {
    // Foot holds, horse advances, the shooters and engines fall back; each aims at its natural prey.
    const int action = stype == 7 || stype == 8 ? kAdvance : stype >= 10 || stype == 6 ? kFallBack : kHold;
    const int target = stype >= 10 ? kTargetWall : stype % kSoldierKinds + 1;
    return {.stype = stype, .action = action, .target = target};
}

auto& standing(Call& call) {
    return call.player().parts.crossStanding;
}

std::vector<Tactic>& tactics(Call& call) {
    auto& list = standing(call).tactics;
    if (list.empty()) {
        for (int stype = 1; stype <= kSoldierKinds; ++stype) list.push_back(defaultTactic(stype));
    }
    return list;
}

// ---- Tactics

Json::Value getAttackTactics(Call& call) {
    Json::Value field = array();
    for (const Tactic& tactic : tactics(call)) field.append(toJson(tactic));
    return object({{"field", field}});
}

Json::Value setAttackTactics(Call& call) {
    const Json::Value& list = call.request["tacTics"];
    require(list.isArray() && !list.empty(), Code::BadRequest, "No tactics were sent.");
    std::vector<Tactic> sent;
    for (const Json::Value& entry : list) {
        require(entry.isObject(), Code::BadRequest, "A tactic is not an object.");
        const Tactic tactic{
            .stype = entry["stype"].asInt(), .action = entry["action"].asInt(), .target = entry["target"].asInt()};
        require(tactic.stype >= 1 && tactic.stype <= kSoldierKinds, Code::BadRequest, "No such kind of soldier.");
        require(tactic.action >= kAdvance && tactic.action <= kFallBack, Code::BadRequest, "No such action.");
        require((tactic.target >= 1 && tactic.target <= kSoldierKinds) || tactic.target == 15 ||
                    tactic.target == kTargetWall,
                Code::BadRequest, "No such target.");
        sent.push_back(tactic);
    }
    auto& kept = tactics(call);
    for (const Tactic& tactic : sent) {
        getBy(kept, &Tactic::stype, tactic.stype, "kind of soldier") = tactic;
    }
    return object();
}

Json::Value getBattleOperation(Call& call) {
    const auto& own = standing(call);
    return object({{"battleOpration", object({{"npc", own.npc}, {"player", own.player}})}});
}

Json::Value setBattleOperation(Call& call) {
    auto& own = standing(call);
    own.npc = call.number("npc", 0, 1);
    own.player = call.number("player", 0, 1);
    return object({{"npc", own.npc}, {"player", own.player}});
}

// ---- Reports

struct SeedReport {
    int catalogue;
    int subType;
    int title;
    int result;
    int from;
    int to;
    const char* place;
    const char* enemy;
    int score;
    Time age;
};

/// The developed start's reports of the event: battles won and lost, scouting, and the alarms of being attacked.
constexpr SeedReport kSeedReports[] = {
    {kCatalogueBattle, 0, 42, 0, 20020, 24031, "Strong point", "", 0, 40 * kHour},
    {kCatalogueBattle, 0, 43, 0, 24031, 24031, "Strong point", "", 0, 39 * kHour},
    {kCatalogueBattle, 1, 46, 0, 24031, 30029, "Ironhold", "Sigrun", 1800, 30 * kHour},
    {kCatalogueBattle, 1, 44, 1, 24031, 33035, "Camp", "Oswin", 0, 26 * kHour},
    {kCatalogueBattle, 1, 45, 0, 33035, 24031, "Strong point", "", 0, 25 * kHour},
    {kCatalogueBattle, 2, 41, 0, 24031, 28026, "Greywatch", "Bertrand", 0, 20 * kHour},
    {kCatalogueBattle, 2, 41, 1, 24031, 40041, "", "Hedda", 0, 18 * kHour},
    {kCatalogueBattle, 1, 46, 2, 24031, 31031, "Capital", "Ulric", 600, 12 * kHour},
    {kCatalogueBattle, 1, 47, 0, 31031, 24031, "Strong point", "", 0, 11 * kHour},
    {kCatalogueAlarm, 1, 53, 0, 29030, 24031, "Strong point", "Matthias", 900, 9 * kHour},
    {kCatalogueAlarm, 1, 52, 1, 27022, 20020, "Camp", "Isolde", 0, 7 * kHour},
    {kCatalogueAlarm, 2, 51, 1, 27022, 24031, "Strong point", "Isolde", 0, 6 * kHour},
    {kCatalogueAlarm, 1, 53, 0, 36033, 24031, "Strong point", "Conrad", 1200, 3 * kHour},
    {kCatalogueBattle, 1, 44, 0, 24031, 26024, "Camp", "Agnes", 700, 1 * kHour},
};

constexpr std::array kEnemyServers{"Northmarch", "Saltcoast", "Emberfell", "Highmoor"};

void seedReports(Call& call) {
    auto& own = standing(call);
    if (own.seeded) return;
    own.seeded = true;
    if (call.start != Start::Developed) return;
    const auto& battles = call.player().parts.battle.battles;
    int index = 0;
    for (const SeedReport& seed : kSeedReports) {
        const bool fought = seed.title == 44 || seed.title == 46 || seed.title >= 52;
        // A battle takes the replay of one that the player fought at home.
        const int battleId =
            fought && !battles.empty() ? battles[static_cast<std::size_t>(index) % battles.size()].battleId : 0;
        own.reports.push_back({.id = ++own.lastReportId,
                               .catalogue = seed.catalogue,
                               .subType = seed.subType,
                               .title = seed.title,
                               .actionResult = seed.result,
                               .origincid = seed.from,
                               .origincity = call.player().user.name,
                               .happencid = seed.to,
                               .happencity = seed.place,
                               .enemy = seed.enemy,
                               .enemyServer = kEnemyServers[static_cast<std::size_t>(index) % kEnemyServers.size()],
                               .battleId = battleId,
                               .score = seed.score,
                               .lost = 40 + 13 * index,
                               .killed = fought ? 120 + 31 * index : 0,
                               .time = call.now - seed.age,
                               .read = index < 4 ? 1 : 0});
        ++index;
    }
}

std::vector<Report>& reports(Call& call) {
    seedReports(call);
    return standing(call).reports;
}

Report& reportOf(Call& call, int id) {
    return getBy(reports(call), &Report::id, id, "report");
}

Json::Value describe(const Report& report, int uid) {
    return object({{"id", report.id},
                   {"uid", uid},
                   {"origincid", report.origincid},
                   {"origincity", report.origincity},
                   {"happencid", report.happencid},
                   {"happencity", report.happencity},
                   {"title", report.title},
                   {"actionResult", report.actionResult},
                   {"time", report.time},
                   {"read", report.read},
                   {"battleid", report.battleId},
                   {"type", "1"},
                   {"favourite", 0}});
}

bool inFilter(const Report& report, int catalogue, int subType) {
    if (catalogue == 0) return true;
    return report.catalogue == catalogue && (subType == 0 || report.subType == subType);
}

Json::Value getReport(Call& call) {
    const int catalogue = call.number("reportType", 0);
    const int subType = call.number("subType", 0, 2);
    require(catalogue == 0 || catalogue == kCatalogueBattle || catalogue == kCatalogueAlarm, Code::BadRequest,
            "No such catalogue.");
    const int uid = call.player().user.uid;
    // The newest first: a battle's report may be filed before the developed start's are written.
    std::vector<const Report*> newest;
    for (const Report& report : reports(call)) {
        if (inFilter(report, catalogue, subType)) newest.push_back(&report);
    }
    std::ranges::stable_sort(newest, std::greater{},
                             [](const Report* report) { return std::pair(report->time, report->id); });
    std::vector<Json::Value> listed;
    for (const Report* report : newest) listed.push_back(describe(*report, uid));
    Json::Value reply = pageOf(listed, call.number("startIndex", 0), call.number("endIndex", 0), "reports");
    reply["thisTypeReportCount"] = static_cast<int>(listed.size());
    return reply;
}

Json::Value readReport(Call& call) {
    Report& report = reportOf(call, call.number("reportId"));
    report.read = 1;
    return object({{"report", describe(report, call.player().user.uid)}});
}

Json::Value readReportInBatch(Call& call) {
    const std::vector<int> ids = call.numbers("reportIds");
    for (int id : ids) reportOf(call, id).read = 1;
    return object({{"reportIds", joined(ids)}});
}

Json::Value delReport(Call& call) {
    auto& all = reports(call);
    std::vector<int> removed;
    for (int id : call.numbers("delIds")) {
        if (std::erase_if(all, [id](const Report& report) { return report.id == id; })) removed.push_back(id);
    }
    require(!removed.empty(), Code::NotFound, "No such report.");
    return object({{"delIds", joined(removed)}, {"totalCount", static_cast<int>(all.size())}});
}

std::string placeHtml(const char* caption, const std::string& name, int cid, bool hidePlaces) {
    const std::string where = hidePlaces ? "( ???, ??? )" : fmt::format("({}, {})", cid % 1000, cid / 1000);
    return fmt::format("<p><b>{}</b> {} {}</p>", caption, escapeHtml(name), where);
}

std::string reportHtml(const Report& report, bool hidePlaces) {
    std::string body = placeHtml("From", report.origincity, report.origincid, hidePlaces) +
                       placeHtml("At", report.happencity, report.happencid, hidePlaces);
    if (!report.enemy.empty()) {
        body += fmt::format("<p><b>Against</b> {} of {}</p>", escapeHtml(report.enemy), escapeHtml(report.enemyServer));
    }
    if (report.killed > 0 || report.lost > 0) {
        body += fmt::format(
            "<table><tr><td>Enemies slain</td><td>{}</td></tr><tr><td>Soldiers lost</td><td>{}</td>"
            "</tr><tr><td>Score won</td><td>{}</td></tr></table>",
            report.killed, report.lost, report.score);
    }
    return "<html><body>" + body + "</body></html>";
}

Json::Value getReportHtmlContent(Call& call) {
    const Report& report = reportOf(call, call.number("reportId"));
    return object({{"baseUrl", ""},
                   {"htmlContent", reportHtml(report, call.number("viewPlace", 0, 1) == 1)},
                   {"isDelete", 0},
                   {"battleId", report.battleId}});
}

/// The rounds of the battle that the report tells of.
Json::Value getReportDetail(Call& call) {
    const int battleId = call.number("battleId");
    require(battleId > 0, Code::NotFound, "That report has no battle.");
    return describeBattleDetail(
        getBy(call.player().parts.battle.battles, &parts::battle::Fought::battleId, battleId, "battle"));
}

Json::Value getUnreadCount(Call& call) {
    reports(call);
    return object({{"unReadMailCount", 0}, {"unReadReportCount", unreadCrossReports(call.player())}});
}

// ---- The event, its rewards and its rankings

Json::Value getCrossBattleInfo(Call& call) {
    auto& schedule = call.realm.parts.crossStanding;
    // A new event begins a day after the last one ended.
    if (schedule.end == 0 || call.now >= schedule.end + kDay) {
        schedule.start = call.now - kHour;
        schedule.end = schedule.start + kEventLength;
    }
    return object({{"crossBattleInfo", object({{"starttime", schedule.start},
                                               {"endtime", schedule.end},
                                               {"eventName", "Battle of the Realms"},
                                               {"description", ""},
                                               {"rules", ""}})}});
}

Json::Value goods(int gid, int count) {
    return object({{"gid", gid}, {"count", count}, {"name", ""}, {"type", 1}});
}

/// The bands of one ranking, from first place down: gold for the first three, goods after.
Json::Value bands(int goldOfFirst, int lastPlace) {
    constexpr std::array kBandEnds{1, 2, 3, 10, 20, 50, 100};
    Json::Value list = array();
    int first = 1;
    int id = 0;
    for (int last : kBandEnds) {
        if (first > lastPlace) break;
        Json::Value goodsList = array();
        if (first > 3) {
            goodsList.append(goods(1 + id % 4, 10 - id));
            goodsList.append(goods(12, 1));
        }
        list.append(object({{"id", ++id},
                            {"minRank", first},
                            {"maxRank", std::min(last, lastPlace)},
                            {"money", first <= 3 ? goldOfFirst / first : 0},
                            {"goodsList", goodsList},
                            {"armorList", array()},
                            {"armorStuffList", array()}}));
        first = last + 1;
    }
    return list;
}

/// Alliances are paid in gold, as a goods entry of id 0.
Json::Value allianceBands() {
    Json::Value list = array();
    for (int place = 1; place <= 3; ++place) {
        list.append(object({{"id", place},
                            {"minRank", place},
                            {"maxRank", place},
                            {"money", 0},
                            {"goodsList", array({goods(0, 30000 / place)})},
                            {"armorList", array()},
                            {"armorStuffList", array()}}));
    }
    return list;
}

Json::Value getRankRewardList(Call&) {
    return object({{"personRewardList", bands(5000, 100)},
                   {"unionRewardList", allianceBands()},
                   {"serverRewardList", bands(20000, 12)}});
}

constexpr std::array kFirstNames{"Aldric", "Brunhild", "Cedric", "Dagny",  "Eadric", "Freya", "Gunther",
                                 "Hilde",  "Ingram",   "Jutta",  "Konrad", "Liesel", "Magnus"};
constexpr std::array kSecondNames{"Ash", "Bell", "Crow", "Dale", "Elm", "Frost", "Gale", "Hart", "Iver", "Jarl"};
constexpr std::array kAllianceNames{"Iron Oath",   "Red Dawn",   "Wolves of Ash", "Ashen Keep",
                                    "Thorn Guard", "Black Tide", "Oak Council",   "Storm Banner"};

int serverOf(int place) {
    return kHomeServer + (place * 7) % kRankedServers;
}

std::string serverName(int server) {
    return server == kHomeServer ? kHomeServerName : fmt::format("Realm {}", server - 10000);
}

int scoreOf(int place) {
    return 250000 / (place + 4);
}

/// A player's score: what he had won before, and what each of his reports of the event won him since.
int scoreOfPlayer(const Player& player) {
    int score = scoreOf(kPlayersFirstPlace);
    for (const Report& report : player.parts.crossStanding.reports) score += report.score;
    return score;
}

/// His place among the ranked players of the other servers, by his score: one behind each who has more.
int rankOfScore(int score) {
    int rank = 1;
    while (rank < kRankedPlayers && scoreOf(rank) > score) ++rank;
    return rank;
}

int playersScore(Call& call) {
    reports(call);
    return scoreOfPlayer(call.player());
}

int playersRank(Call& call) {
    return rankOfScore(playersScore(call));
}

Json::Value rankedPlayer(Call& call, int place) {
    const auto& user = call.player().user;
    const int rank = playersRank(call);
    const bool own = place == rank;
    // The others keep their order around him.
    const int other = place < rank ? place : place - 1;
    const int server = own ? kHomeServer : serverOf(other);
    const std::string name = own ? user.name
                                 : fmt::format("{} {}", kFirstNames[other % kFirstNames.size()],
                                               kSecondNames[other / kFirstNames.size() % kSecondNames.size()]);
    // Every fifth player stands alone.
    const bool allied = other % 5 != 0;
    return object({{"rank", place},
                   {"serverId", server},
                   {"serverName", serverName(server)},
                   {"userName", name},
                   {"unionName", allied ? kAllianceNames[other % kAllianceNames.size()] : ""},
                   {"unionTag", allied ? fmt::format("{}{}", static_cast<char>('A' + other % 26), other % 10) : ""},
                   {"battleScore", own ? playersScore(call) : scoreOf(other)},
                   {"face", own ? user.face : 1 + other % 8}});
}

Json::Value rankedGroup(Call& call, int place, bool server) {
    const int id = server ? kHomeServer + place - 1 : serverOf(place);
    return object({{"rank", place},
                   {"serverId", id},
                   {"serverName", serverName(id)},
                   {"unionName", server ? "" : kAllianceNames[place % kAllianceNames.size()]},
                   {"unionTag", server ? "" : fmt::format("{}{}", static_cast<char>('A' + place % 26), place % 10)},
                   {"battleScore", scoreOf(place) * (server ? 20 : 5)},
                   {"face", 1 + place % 6},
                   {"firstUser", rankedPlayer(call, place * 2 - 1)}});
}

/// The places from "startIndex" to "endIndex", counted from 0.
template <class Describe>
Json::Value rankPage(Call& call, int count, Describe describe) {
    const int first = call.number("startIndex", 0);
    const int last = std::min(call.number("endIndex", first), count - 1);
    Json::Value list = array();
    for (int index = first; index <= last; ++index) list.append(describe(index + 1));
    return object({{"rankList", list}});
}

Json::Value getKillRankList(Call& call) {
    return rankPage(call, kRankedPlayers, [&](int place) { return rankedPlayer(call, place); });
}

Json::Value getUnionKillRankList(Call& call) {
    return rankPage(call, kRankedAlliances, [&](int place) { return rankedGroup(call, place, false); });
}

Json::Value getServerKillRankList(Call& call) {
    return rankPage(call, kRankedServers, [&](int place) { return rankedGroup(call, place, true); });
}

Json::Value myInfo(Call& call) {
    const auto& user = call.player().user;
    const parts::alliance::Alliance* alliance = user.unionId > 0 ? findAlliance(call.realm, user.unionId) : nullptr;
    return object({{"myRank", playersRank(call)},
                   {"myScore", playersScore(call)},
                   {"myUnionRank", alliance ? 9 : 0},
                   {"myUnionScore", alliance ? scoreOf(9) * 5 : 0},
                   {"myServerRank", 1},
                   {"myServerScore", scoreOf(1) * 20},
                   {"serverId", kHomeServer},
                   {"face", user.face},
                   {"serverName", kHomeServerName},
                   {"userName", user.name},
                   {"unionName", alliance ? alliance->name : ""},
                   {"unionTag", alliance ? alliance->tag : ""},
                   {"firstUser", rankedPlayer(call, 1)},
                   {"firstUnion", rankedGroup(call, 1, false)},
                   {"firstServer", rankedGroup(call, 1, true)},
                   {"troopList", describeMyCrossTroops(call.realm, call.player())}});
}

}  // namespace

int crossScoreOf(Call& call, const Player& player) {
    if (&player == &call.player()) return playersScore(call);
    return scoreOfPlayer(player);
}

int crossRankOf(Call& call, const Player& player) {
    return rankOfScore(crossScoreOf(call, player));
}

Json::Value describeCrossReport(Call& call, int reportId) {
    return describe(reportOf(call, reportId), call.player().user.uid);
}

int unreadCrossReports(const Player& player) {
    const auto& all = player.parts.crossStanding.reports;
    return static_cast<int>(std::count_if(all.begin(), all.end(), [](const Report& report) { return !report.read; }));
}

Replies crossStandingReplies() {
    return {
        {"getAttackTactics", getAttackTactics},
        {"tacTics", setAttackTactics},
        {"getBattleOperation", getBattleOperation},
        {"setBattleOperation", setBattleOperation},
        {"getReport", getReport},
        {"readReport", readReport},
        {"readReportInBatch", readReportInBatch},
        {"delReport", delReport},
        {"getReportHtmlContent", getReportHtmlContent},
        {"getReportDetail", getReportDetail},
        {"getUnreadCount", getUnreadCount},
        {"getCrossBattleInfo", getCrossBattleInfo},
        {"getRankRewardList", getRankRewardList},
        {"getKillRankList", getKillRankList},
        {"getUnionKillRankList", getUnionKillRankList},
        {"getServerKillRankList", getServerKillRankList},
        {"myInfo", myInfo},
    };
}

}  // namespace sandbox
