// The cross-server battle seen from the player's side: his tactics and switches there, his reports of the event with
// their bodies, the event's schedule and rewards, the rankings and his own standing.

#include "sandbox/replies/CrossStanding.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "sandbox/game/Alliances.h"
#include "sandbox/game/Battles.h"
#include "sandbox/game/CrossRealm.h"
#include "sandbox/game/CrossTroops.h"
#include "sandbox/game/Mailboxes.h"
#include "sandbox/game/Ranks.h"
#include "sandbox/replies/Web.h"

namespace sandbox {
namespace {

using parts::crossStanding::Report;
using parts::crossStanding::Tactic;

// The kinds are numbered from 1 to 12 without gaps; the default list and the checks on what the
// client sends both rest on this.
constexpr int kSoldierKinds = 12;
// The three actions are consecutive, since setAttackTactics checks an action as a range from
// kAdvance to kFallBack.
constexpr int kAdvance = 1;
constexpr int kHold = 2;
constexpr int kFallBack = 3;
constexpr int kTargetWall = 18;
constexpr Time kEventLength = 6 * kDay;
/// The score that the player had won before the event's reports that he keeps: the 37th place's.
constexpr int kPlayersFirstPlace = 37;
constexpr int kCatalogueBattle = 5;
constexpr int kCatalogueAlarm = 6;
/// The far provinces that fight in the event beside the realm, whose players the map shows too.
constexpr std::array kFarServers{10002, 10003, 10004};

Tactic defaultTactic(int stype) {
    // Foot holds, horse advances, the shooters and engines fall back; each aims at its natural prey.
    const int action = stype == 7 || stype == 8 ? kAdvance : stype >= 10 || stype == 6 ? kFallBack : kHold;
    // Kinds below 10 aim at the next kind up, so 1 aims at 2 and 9 at 10; from 10 on the target is
    // the wall.
    const int target = stype >= 10 ? kTargetWall : stype % kSoldierKinds + 1;
    return {.stype = stype, .action = action, .target = target};
}

auto& standing(Call& call) {
    return call.player().parts.crossStanding;
}

std::vector<Tactic>& tactics(Call& call) {
    auto& list = standing(call).tactics;
    // The defaults are written on first use, so the list is either empty or holds one entry for
    // each of the twelve kinds. setAttackTactics needs the full list, because it replaces entries
    // and adds none.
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
    // The entries are gathered here first and stored only when the whole list has passed, so one
    // bad entry leaves the kept tactics as they were.
    std::vector<Tactic> sent;
    for (const Json::Value& entry : list) {
        require(entry.isObject(), Code::BadRequest, "A tactic is not an object.");
        // A missing field reads as 0, which lies below each of the ranges checked next and is
        // therefore refused.
        const Tactic tactic{
            .stype = entry["stype"].asInt(), .action = entry["action"].asInt(), .target = entry["target"].asInt()};
        require(tactic.stype >= 1 && tactic.stype <= kSoldierKinds, Code::BadRequest, "No such kind of soldier.");
        require(tactic.action >= kAdvance && tactic.action <= kFallBack, Code::BadRequest, "No such action.");
        // A target is one of the twelve kinds, 15, or the wall at 18; 13, 14, 16 and 17 are
        // refused.
        require((tactic.target >= 1 && tactic.target <= kSoldierKinds) || tactic.target == 15 ||
                    tactic.target == kTargetWall,
                Code::BadRequest, "No such target.");
        sent.push_back(tactic);
    }
    auto& kept = tactics(call);
    for (const Tactic& tactic : sent) {
        // Kinds that were not sent keep their tactic, and when a kind is sent twice the later
        // entry wins.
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
    // The switches stand at the top level here, while getBattleOperation wraps them in an inner
    // object.
    return object({{"npc", own.npc}, {"player", own.player}});
}

// ---- Reports

struct SeedReport {
    int catalogue;
    int subType;
    int title;
    int result;
    // Both places are tile numbers, row times 1000 plus column: 24031 is column 31, row 24.
    int from;
    int to;
    const char* place;
    /// Whether the report names the enemy: a lord of another server who fights on the map.
    bool named;
    // This counts towards the player's total. The seeds hold 1800, 600, 900, 1200 and 700,
    // together 5200.
    int score;
    // How long before the moment of seeding the report is dated.
    Time age;
};

/// The developed start's reports of the event: battles won and lost, scouting, and the alarms of being attacked.
constexpr SeedReport kSeedReports[] = {
    {kCatalogueBattle, 0, 42, 0, 20020, 24031, "Strong point", false, 0, 40 * kHour},
    {kCatalogueBattle, 0, 43, 0, 24031, 24031, "Strong point", false, 0, 39 * kHour},
    {kCatalogueBattle, 1, 46, 0, 24031, 30029, "Ironhold", true, 1800, 30 * kHour},
    {kCatalogueBattle, 1, 44, 1, 24031, 33035, "Camp", true, 0, 26 * kHour},
    {kCatalogueBattle, 1, 45, 0, 33035, 24031, "Strong point", false, 0, 25 * kHour},
    {kCatalogueBattle, 2, 41, 0, 24031, 28026, "Greywatch", true, 0, 20 * kHour},
    {kCatalogueBattle, 2, 41, 1, 24031, 40041, "", true, 0, 18 * kHour},
    {kCatalogueBattle, 1, 46, 2, 24031, 31031, "Capital", true, 600, 12 * kHour},
    {kCatalogueBattle, 1, 47, 0, 31031, 24031, "Strong point", false, 0, 11 * kHour},
    {kCatalogueAlarm, 1, 53, 0, 29030, 24031, "Strong point", true, 900, 9 * kHour},
    {kCatalogueAlarm, 1, 52, 1, 27022, 20020, "Camp", true, 0, 7 * kHour},
    {kCatalogueAlarm, 2, 51, 1, 27022, 24031, "Strong point", true, 0, 6 * kHour},
    {kCatalogueAlarm, 1, 53, 0, 36033, 24031, "Strong point", true, 1200, 3 * kHour},
    {kCatalogueBattle, 1, 44, 0, 24031, 26024, "Camp", true, 700, 1 * kHour},
};

/// One who fights in the event: a lord of the realm, or a player of another server: one of the map's, or a
/// lord of the far provinces.
struct Fighter {
    int uid = 0;
    int server = kHomeServerId;
    std::string name;
    int face = 1;
    int unionId = 0;
    int score = 0;
};

// Declared ahead because seedReports needs both, while they are defined further down with the
// rankings. others must not read the player's reports in turn, or seeding would depend on itself.
std::vector<Fighter> others(Call& call);
std::string serverName(int server);

const Fighter& enemyOf(const std::vector<Fighter>& enemies, int index) {
    // The index wraps around, so a short list serves any number of reports. The list must not be
    // empty, as the remainder would then divide by zero; seedReports checks this before each call.
    return enemies[static_cast<std::size_t>(index) % enemies.size()];
}

void seedReports(Call& call) {
    auto& own = standing(call);
    if (own.seeded) return;
    // Set before the check of the start, so the decision is taken once per player: one with
    // another start stays without these reports, and one who deletes them does not get them back.
    own.seeded = true;
    if (call.start != Start::Developed) return;
    const auto& battles = call.player().parts.battle.battles;
    // The enemies are the far provinces' lords, whom the boards list with their servers, taken in turn.
    std::vector<Fighter> enemies = others(call);
    // Drops the realm's own lords and the foreigners of the map, which leaves the far provinces'
    // lords, still in the order of the board.
    std::erase_if(enemies, [](const Fighter& fighter) {
        return fighter.server == kHomeServerId || cross::foreignerOf(fighter.uid) != nullptr;
    });
    int index = 0;
    for (const SeedReport& seed : kSeedReports) {
        // Titles 44, 46, 52 and 53 are told as battles: they alone get a replay and a number of
        // slain enemies.
        const bool fought = seed.title == 44 || seed.title == 46 || seed.title >= 52;
        // A battle takes the replay of one that the player fought at home.
        const int battleId =
            fought && !battles.empty() ? battles[static_cast<std::size_t>(index) % battles.size()].battleId : 0;
        // Ids go on from lastReportId, so seeds and reports filed earlier do not clash. The losses
        // grow with the index: the third seed, index 2 and title 46, gets 40 + 26 = 66 lost and
        // 120 + 62 = 182 killed. The first four, which are also the oldest, count as read, and the
        // other ten as unread.
        own.reports.push_back({.id = ++own.lastReportId,
                               .catalogue = seed.catalogue,
                               .subType = seed.subType,
                               .title = seed.title,
                               .actionResult = seed.result,
                               .origincid = seed.from,
                               .origincity = call.player().user.name,
                               .happencid = seed.to,
                               .happencity = seed.place,
                               .enemy = seed.named && !enemies.empty() ? enemyOf(enemies, index).name : "",
                               .enemyServer = enemies.empty() ? "" : serverName(enemyOf(enemies, index).server),
                               .battleId = battleId,
                               .score = seed.score,
                               .lost = 40 + 13 * index,
                               .killed = fought ? 120 + 31 * index : 0,
                               .time = call.now - seed.age,
                               .read = index < 4 ? 1 : 0});
        // Advances for each seed, named or fought or not, so enemies, replays and losses depend on
        // a seed's position in the table; moving a row changes them all.
        ++index;
    }
}

std::vector<Report>& reports(Call& call) {
    // Code that needs the player's reports complete must come through here, since the seeds are
    // written only on the first call. unreadCrossReports and scoreOfPlayer read the stored list
    // directly and rely on their callers for this.
    seedReports(call);
    return standing(call).reports;
}

Report& reportOf(Call& call, int id) {
    // The reference points into the player's own list, so a change made through it is kept; it
    // must not be held across anything that adds or deletes reports.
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
    // Catalogue 0 lets everything through and ignores the subtype. Otherwise 0 as the subtype
    // means the whole catalogue: 5 with 0 gives all battles, 5 with 2 only those of subtype 2.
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
    // The list holds pointers into the stored reports, so nothing may add or remove a report until
    // the descriptions have been made.
    for (const Report& report : reports(call)) {
        if (inFilter(report, catalogue, subType)) newest.push_back(&report);
    }
    // Reports of the same moment are ordered by id, the later filed first, which keeps pages
    // steady from one request to the next.
    std::ranges::stable_sort(newest, std::greater{},
                             [](const Report* report) { return std::pair(report->time, report->id); });
    std::vector<Json::Value> listed;
    for (const Report* report : newest) listed.push_back(describe(*report, uid));
    Json::Value reply = pageOf(listed, call.number("startIndex", 0), call.number("endIndex", 0), "reports");
    // The count covers all reports that pass the filter, not just those on the page, so the client
    // can tell how many there are to page through.
    reply["thisTypeReportCount"] = static_cast<int>(listed.size());
    return reply;
}

Json::Value readReport(Call& call) {
    Report& report = reportOf(call, call.number("reportId"));
    // Marked before it is described, so the reply already shows the report as read.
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
        // An id that is not found, or that is repeated after its report has gone, is passed over
        // and not echoed. Only a request that removes nothing at all is refused. A deleted report
        // also takes its score out of the player's total, since scoreOfPlayer adds up the reports
        // that remain.
        if (std::erase_if(all, [id](const Report& report) { return report.id == id; })) removed.push_back(id);
    }
    require(!removed.empty(), Code::NotFound, "No such report.");
    return object({{"delIds", joined(removed)}, {"totalCount", static_cast<int>(all.size())}});
}

std::string placeHtml(const char* caption, const std::string& name, int cid, bool hidePlaces) {
    // The column is printed before the row, so 24031 becomes (31, 24).
    const std::string where = hidePlaces ? "( ???, ??? )" : fmt::format("({}, {})", cid % 1000, cid / 1000);
    // The name is escaped because it goes into markup; the caption is not, so callers must pass
    // fixed text.
    return fmt::format("<p><b>{}</b> {} {}</p>", caption, escapeHtml(name), where);
}

std::string reportHtml(const Report& report, bool hidePlaces) {
    std::string body = placeHtml("From", report.origincity, report.origincid, hidePlaces) +
                       placeHtml("At", report.happencity, report.happencid, hidePlaces);
    // A seeded report without a named enemy still carries a server, so the enemy's name decides
    // whether this line appears.
    if (!report.enemy.empty()) {
        body += fmt::format("<p><b>Against</b> {} of {}</p>", escapeHtml(report.enemy), escapeHtml(report.enemyServer));
    }
    // The score is shown only as part of this table; a report with neither slain nor lost soldiers
    // leaves it out.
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
    // A viewPlace of 1 masks the coordinates in the page; with 0 they are printed.
    return object({{"baseUrl", ""},
                   {"htmlContent", reportHtml(report, call.number("viewPlace", 0, 1) == 1)},
                   {"isDelete", 0},
                   {"battleId", report.battleId}});
}

/// The rounds of the battle that the report tells of.
Json::Value getReportDetail(Call& call) {
    const int battleId = call.number("battleId");
    // Reports without a replay carry battle id 0, which is turned away here before the search
    // through the battles the player fought.
    require(battleId > 0, Code::NotFound, "That report has no battle.");
    return describeBattleDetail(
        getBy(call.player().parts.battle.battles, &parts::battle::Fought::battleId, battleId, "battle"));
}

Json::Value getUnreadCount(Call& call) {
    // Called for its effect only: it writes the seeds, if they are due, before the unread ones are
    // counted.
    reports(call);
    return object({{"unReadMailCount", 0}, {"unReadReportCount", unreadCrossReports(call.player())}});
}

// ---- The event, its rewards and its rankings

Json::Value getCrossBattleInfo(Call& call) {
    // The schedule belongs to the realm, so all its players see the same event. It moves on only
    // when someone asks: an end of 0 means that none was set yet, and an event that has ended is
    // still shown until a day has passed.
    auto& schedule = call.realm.parts.crossStanding;
    // A new event begins a day after the last one ended.
    if (schedule.end == 0 || call.now >= schedule.end + kDay) {
        // The event is dated an hour back so that it is already running when first seen. Asked at
        // hour 0, it runs from hour -1 to hour 143, and a request at hour 167 or later begins the
        // next.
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
    // Each number is the last place of a band; the band starts one place after the previous end.
    constexpr std::array kBandEnds{1, 2, 3, 10, 20, 50, 100};
    Json::Value list = array();
    int first = 1;
    int id = 0;
    for (int last : kBandEnds) {
        // Stops once a band would begin beyond the ranking. With lastPlace 12 the bands are 1, 2,
        // 3, 4 to 10 and 11 to 12, the last cut short from 20.
        if (first > lastPlace) break;
        Json::Value goodsList = array();
        if (first > 3) {
            // The id is still that of the band before, as it is raised only when the band is
            // added. Places 4 to 10 see 3 and get 7 of goods 4; the next band sees 4 and gets 6 of
            // goods 1.
            goodsList.append(goods(1 + id % 4, 10 - id));
            goodsList.append(goods(12, 1));
        }
        // Gold is divided by the place and rounded down: 5000 gives 5000, 2500 and 1666.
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
        // The gold stands in the goods entry and money stays 0; the three places get 30000, 15000
        // and 10000.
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

std::string serverName(int server) {
    return listedServerName(std::to_string(server));
}

int scoreOf(int place) {
    // Places count from 1: the first gives 50000, the second 41666, the 37th 6097. The value never
    // rises from one place to the next, which keeps the board sorted.
    return 250000 / (place + 4);
}

/// A player's score: what he had won before, and what each of his reports of the event won him since.
int scoreOfPlayer(const Player& player) {
    // With all the seeds and no other reports this is 6097 + 5200 = 11297.
    int score = scoreOf(kPlayersFirstPlace);
    for (const Report& report : player.parts.crossStanding.reports) score += report.score;
    return score;
}

/// His place among the others, by his score: one behind each who has more.
int rankOfScore(const std::vector<Fighter>& others, int score) {
    // The others must be sorted by falling score, since the count stops at the first who does not
    // have more. Equal scores favour the player. With 11297, place 18 has 11363 and place 19 has
    // 10869, so he comes 19th; behind everyone he gets the size of the list plus one.
    int rank = 1;
    while (rank <= static_cast<int>(others.size()) && others[static_cast<std::size_t>(rank - 1)].score > score) ++rank;
    return rank;
}

int playersScore(Call& call) {
    // Seeds the reports first, or a first look at the rankings would miss what they won.
    reports(call);
    return scoreOfPlayer(call.player());
}

/// Everyone but the player, in the board's order, each with the score of his place: the realm's lords by their
/// prestige, bots and the alliances' lords among them, taking turns with the other servers' players of the map.
std::vector<Fighter> others(Call& call) {
    std::vector<Fighter> realmLords;
    for (const Player& player : call.realm.players) {
        // The player is told apart by address, so call.player() must be the very object in the
        // realm's list and not a copy. Those without a role are left off the board.
        if (!player.hasRole() || &player == &call.player()) continue;
        // The score holds prestige for now, only to sort by; the scores of the places replace it
        // at the end.
        realmLords.push_back({.uid = player.user.uid,
                              .name = player.user.name,
                              .face = player.user.face,
                              .unionId = player.user.unionId,
                              .score = player.user.prestige});
    }
    for (const parts::alliance::Lord& lord : call.realm.parts.alliance.lords) {
        realmLords.push_back(
            {.uid = lord.uid, .name = lord.name, .face = lord.face, .unionId = lord.unionId, .score = lord.prestige});
    }
    std::ranges::stable_sort(realmLords, std::greater{}, &Fighter::score);
    std::vector<Fighter> foreign;
    // The foreigners' uids follow one another without a gap, and the first uid that finds nobody
    // ends the loop.
    for (int uid = cross::kFirstForeignUid; const cross::Foreigner* who = cross::foreignerOf(uid); ++uid) {
        foreign.push_back({.uid = uid, .server = who->server, .name = who->name, .face = 1 + uid % 8});
    }
    // The lords of the far provinces fight for the provinces' servers of the event, by their prestige.
    std::vector<Fighter> far;
    for (const parts::player::Rival& rival : call.realm.parts.player.rivals) {
        // The server follows from the uid alone, so a lord stays with the same one in each
        // request: a uid divisible by 3 belongs to 10002.
        const auto slot = static_cast<std::size_t>(rival.uid) % kFarServers.size();
        far.push_back({.uid = rival.uid,
                       .server = kFarServers[slot],
                       .name = rival.name,
                       .face = rival.face,
                       .unionId = rival.unionId,
                       .score = rival.prestige});
    }
    std::ranges::stable_sort(far, std::greater{}, &Fighter::score);
    // The map's foreigners keep the lead over the far lords, whose prestige orders them only among
    // themselves.
    foreign.insert(foreign.end(), far.begin(), far.end());
    std::vector<Fighter> board;
    // The two lists alternate, a foreigner first, and when one runs out the rest of the other
    // follows. Three foreigners and one lord give foreigner, lord, foreigner, foreigner, with
    // 50000, 41666, 35714 and 31250.
    for (std::size_t i = 0; i < std::max(realmLords.size(), foreign.size()); ++i) {
        if (i < foreign.size()) board.push_back(foreign[i]);
        if (i < realmLords.size()) board.push_back(realmLords[i]);
    }
    // From here on the scores fall with the place, which rankOfScore and the insertion in
    // personBoard need.
    for (std::size_t place = 0; place < board.size(); ++place)
        board[place].score = scoreOf(static_cast<int>(place) + 1);
    return board;
}

/// The whole board of players, the player at the place that his score earns.
std::vector<Fighter> personBoard(Call& call) {
    std::vector<Fighter> board = others(call);
    const auto& user = call.player().user;
    const int score = playersScore(call);
    const Fighter own{.uid = user.uid, .name = user.name, .face = user.face, .unionId = user.unionId, .score = score};
    // The rank is at most one more than the number of others, so the position is at worst the end.
    // Those behind the player move down a place but keep their scores, so the board stays sorted.
    // As he is always inserted, it is never empty.
    board.insert(board.begin() + (rankOfScore(board, score) - 1), own);
    return board;
}

int playersRank(Call& call) {
    // Gives the same place as his position in personBoard, since both come from rankOfScore over
    // the same others.
    return rankOfScore(others(call), playersScore(call));
}

std::pair<std::string, std::string> allianceOf(Call& call, int unionId) {
    // An id of 0 means no alliance and gives an empty name and tag, as does an id that neither
    // list knows.
    if (unionId <= 0) return {};
    if (const parts::alliance::Alliance* alliance = findAlliance(call.realm, unionId))
        return {alliance->name, alliance->tag};
    // The lords of the far provinces belong to alliances kept apart from the realm's own, so these
    // are searched second.
    const auto& far = call.realm.parts.player.farAlliances;
    const auto found = std::ranges::find(far, unionId, &parts::player::FarAlliance::id);
    return found == far.end() ? std::pair(std::string(), std::string()) : std::pair(found->name, found->tag);
}

Json::Value describeFighter(Call& call, const Fighter& fighter, int place) {
    const auto [unionName, unionTag] = allianceOf(call, fighter.unionId);
    return object({{"rank", place},
                   {"serverId", fighter.server},
                   {"serverName", serverName(fighter.server)},
                   {"userName", fighter.name},
                   {"unionName", unionName},
                   {"unionTag", unionTag},
                   {"battleScore", fighter.score},
                   {"face", fighter.face}});
}

/// An alliance or a server, with the sum of its fighters' scores and the first of them.
struct Group {
    // The id of an alliance or of a server, depending on which board is built; addTo finds groups
    // by it alone, so the two must not share a list.
    int id = 0;
    int server = kHomeServerId;
    int face = 1;
    int score = 0;
    /// The place on the players' board of its first fighter, from 1; 0 while it has none.
    int first = 0;
};

void addTo(std::vector<Group>& groups, Group group, int score, int place) {
    auto found = std::ranges::find(groups, group.id, &Group::id);
    // The group passed in is only a template for a new entry; one already there keeps its own face
    // and server. The insertion may move the entries, so found is taken anew from its result.
    if (found == groups.end()) found = groups.insert(groups.end(), group);
    found->score += score;
    // Set once. Callers go through the people from first place down, so this is the group's best
    // fighter.
    if (found->first == 0) found->first = place;
}

/// The realm's alliances by what their members won, those who won nothing last, in the order of the realm's board.
std::vector<Group> allianceBoard(Call& call, const std::vector<Fighter>& people) {
    std::vector<Group> groups;
    // All alliances are entered before any score is added, so that each carries its flag as its
    // face and the sort below has something to order.
    for (const parts::alliance::Alliance& alliance : call.realm.parts.alliance.alliances)
        groups.push_back({.id = alliance.id, .face = alliance.flag});
    std::ranges::stable_sort(groups, {}, [&](const Group& group) { return allianceRank(call.realm, group.id); });
    for (std::size_t i = 0; i < people.size(); ++i) {
        // Only fighters of the home server count, so far alliances do not enter this board even
        // though their lords carry alliance ids.
        if (people[i].server == kHomeServerId && people[i].unionId > 0)
            addTo(groups, {.id = people[i].unionId}, people[i].score, static_cast<int>(i) + 1);
    }
    // An alliance without a fighter on the board goes, so each group left has a first place of at
    // least 1, which describeGroup needs for its index.
    std::erase_if(groups, [](const Group& group) { return group.first == 0; });
    // The sort is stable, so alliances with equal scores keep the order of the realm's board set
    // above.
    std::ranges::stable_sort(groups, std::greater{}, &Group::score);
    return groups;
}

/// The servers that fight in the event, the realm's own among them, by what their players won.
std::vector<Group> serverBoard(const std::vector<Fighter>& people) {
    std::vector<Group> groups;
    // Groups arise from the fighters themselves, so none is empty, and the home server is there
    // whenever the player is on the board.
    for (std::size_t i = 0; i < people.size(); ++i)
        addTo(groups, {.id = people[i].server, .server = people[i].server}, people[i].score, static_cast<int>(i) + 1);
    std::ranges::stable_sort(groups, std::greater{}, &Group::score);
    // Faces are dealt out after the sort, so they go with the place and not with the server:
    // places 1 to 6 get faces 1 to 6, and place 7 gets 1 again.
    for (std::size_t i = 0; i < groups.size(); ++i) groups[i].face = 1 + static_cast<int>(i) % 6;
    return groups;
}

Json::Value describeGroup(Call& call, const std::vector<Fighter>& people, const Group& group, int place, bool server) {
    const auto [unionName, unionTag] = server ? std::pair(std::string(), std::string()) : allianceOf(call, group.id);
    // The people must be the very board that the groups were built from, as the first fighter is
    // found by his place there.
    const Fighter& first = people[static_cast<std::size_t>(group.first - 1)];
    return object({{"rank", place},
                   {"serverId", group.server},
                   {"serverName", serverName(group.server)},
                   {"unionName", unionName},
                   {"unionTag", unionTag},
                   {"battleScore", group.score},
                   {"face", group.face},
                   {"firstUser", describeFighter(call, first, group.first)}});
}

/// The places from "startIndex" to "endIndex", counted from 0.
template <class Describe>
Json::Value rankPage(Call& call, int count, Describe describe) {
    const int first = call.number("startIndex", 0);
    // The end is included and cut to the last entry: 0 to 9 gives ten places, or four if there are
    // only four. A start beyond the end, or an empty board, gives an empty list.
    const int last = std::min(call.number("endIndex", first), count - 1);
    Json::Value list = array();
    for (int index = first; index <= last; ++index) list.append(describe(index));
    return object({{"rankList", list}});
}

Json::Value getKillRankList(Call& call) {
    const std::vector<Fighter> people = personBoard(call);
    // The page counts from 0 and the ranks shown from 1, hence the added one.
    return rankPage(call, static_cast<int>(people.size()), [&](int index) {
        return describeFighter(call, people[static_cast<std::size_t>(index)], index + 1);
    });
}

Json::Value getUnionKillRankList(Call& call) {
    const std::vector<Fighter> people = personBoard(call);
    // The groups refer to places on this same list of people, so both are built within one request
    // and passed on together.
    const std::vector<Group> groups = allianceBoard(call, people);
    return rankPage(call, static_cast<int>(groups.size()), [&](int index) {
        return describeGroup(call, people, groups[static_cast<std::size_t>(index)], index + 1, false);
    });
}

Json::Value getServerKillRankList(Call& call) {
    const std::vector<Fighter> people = personBoard(call);
    const std::vector<Group> groups = serverBoard(people);
    return rankPage(call, static_cast<int>(groups.size()), [&](int index) {
        return describeGroup(call, people, groups[static_cast<std::size_t>(index)], index + 1, true);
    });
}

Json::Value myInfo(Call& call) {
    const auto& user = call.player().user;
    const std::vector<Fighter> people = personBoard(call);
    const std::vector<Group> alliances = allianceBoard(call, people);
    const std::vector<Group> servers = serverBoard(people);
    const auto placeOf = [](const std::vector<Group>& groups, int id) {
        // Gives a place from 1, or 0 when the group is not on the board; the scores below test for
        // that 0 before they index.
        const auto found = std::ranges::find(groups, id, &Group::id);
        return found == groups.end() ? 0 : static_cast<int>(found - groups.begin()) + 1;
    };
    // A player without an alliance is not looked up at all and gets rank and score 0.
    const int unionPlace = user.unionId > 0 ? placeOf(alliances, user.unionId) : 0;
    const int serverPlace = placeOf(servers, kHomeServerId);
    const auto [unionName, unionTag] = allianceOf(call, user.unionId);
    const Json::Value none = object();
    return object({{"myRank", playersRank(call)},
                   {"myScore", playersScore(call)},
                   {"myUnionRank", unionPlace},
                   {"myUnionScore", unionPlace > 0 ? alliances[static_cast<std::size_t>(unionPlace - 1)].score : 0},
                   {"myServerRank", serverPlace},
                   {"myServerScore", serverPlace > 0 ? servers[static_cast<std::size_t>(serverPlace - 1)].score : 0},
                   {"serverId", kHomeServerId},
                   {"face", user.face},
                   {"serverName", serverName(kHomeServerId)},
                   {"userName", user.name},
                   {"unionName", unionName},
                   {"unionTag", unionTag},
                   {"firstUser", describeFighter(call, people.front(), 1)},
                   {"firstUnion", alliances.empty() ? none : describeGroup(call, people, alliances.front(), 1, false)},
                   {"firstServer", describeGroup(call, people, servers.front(), 1, true)},
                   {"troopList", describeMyCrossTroops(call.realm, call.player())}});
}

}  // namespace

int crossScoreOf(Call& call, const Player& player) {
    // The player of the call is scored from his own reports. Another player gets the score of his
    // place on the board, not the sum of his reports, and 0 if he is not on it.
    if (&player == &call.player()) return playersScore(call);
    const std::vector<Fighter> people = personBoard(call);
    const auto found = std::ranges::find(people, player.user.uid, &Fighter::uid);
    return found == people.end() ? 0 : found->score;
}

int crossRankOf(Call& call, const Player& player) {
    if (&player == &call.player()) return playersRank(call);
    const std::vector<Fighter> people = personBoard(call);
    const auto found = std::ranges::find(people, player.user.uid, &Fighter::uid);
    // The place counts the calling player among the people, so it agrees with getKillRankList in
    // the same call; 0 means not on the board.
    return found == people.end() ? 0 : static_cast<int>(found - people.begin()) + 1;
}

Json::Value describeCrossReport(Call& call, int reportId) {
    // Goes through reportOf, so the seeds are in place even if this is the first look at the
    // reports.
    return describe(reportOf(call, reportId), call.player().user.uid);
}

int unreadCrossReports(const Player& player) {
    // The player is constant here, so nothing can be seeded; a caller that needs the seeds counted
    // must have had them written before, as getUnreadCount does.
    const auto& all = player.parts.crossStanding.reports;
    return static_cast<int>(std::count_if(all.begin(), all.end(), [](const Report& report) { return !report.read; }));
}

Replies crossStandingReplies() {
    // The tactics are set under the message "tacTics", which is also the key of the list in the
    // request; the other messages bear the names of their functions.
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
