/*
 * Answers the client's HTTP requests from fixed tables, the realm and the switches, and keeps no
 * state of its own between requests. A request is tried first as a fixed page, then as an update,
 * then as a JSON service, and gets a 404 if none of them knows its path. The JSON services work on
 * a server list that is built afresh for each request, so a changed switch or a new login shows in
 * the next reply. The name lookup at the end reads the same constants as the list, which keeps the
 * two in agreement.
 */
#include "sandbox/replies/Web.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "sandbox/base/Json.h"
#include "sandbox/base/Refusal.h"
#include "sandbox/replies/Updates.h"

namespace sandbox {
namespace {

constexpr int kStatusMaintenance = -2;

struct Page {
    const char* path;
    const char* title;
    // Ready-made HTML, which answerWeb puts into the page without escaping, so a literal "<" or
    // "&" has to be written here as an entity.
    const char* body;
};

constexpr Page kPages[] = {
    {"/pages/help", "How to rule",
     "<p>Tap an empty plot to build on it, and a building to upgrade it.</p>"
     "<p>Farms, mills, quarries and mines lie outside the gate. Each level of the Town Hall opens three more "
     "fields.</p>"
     "<p>Houses bring people, and people bring gold. Follow your tasks for rewards.</p>"},
    {"/pages/upgrade", "A newer Valtorre", "<p>This is where a newer version of the game would be offered.</p>"},
    {"/term/en/chatrule.html", "Rules of chat",
     "<p>Be courteous to other lords. No insults, threats, spam or advertising.</p>"
     "<p>Do not share account details. Those who break these rules may be muted.</p>"},
    {"/term/en/serviceterm.html", "Terms of service",
     "<p>Valtorre is a game. Goods, gems and cities have no value outside it.</p>"
     "<p>One player, one account. Cheating or exploiting faults may end an account.</p>"},
    {"/maintain/s_1.html", "The gates are shut for repairs",
     "<p>Masons are at work. Your cities are safe, and the gates open within the hour.</p>"},
};

/// The realm's own server, which answers every question about an account; a second one; and thirty of the far
/// provinces. Every one of them is played at the realm's address, since a server that the list offers must let the
/// player in.
struct Listed {
    const char* serverId;
    const char* name;
    int group;
    int season;
    int fullness;
};

constexpr Listed kHome{"1", "Valtorre", 1, 1, 1};
constexpr Listed kSecond{"10001", "Valtorre II", 2, 2, 0};
constexpr const char* kFarNames[] = {"Ashford",   "Thornfield", "Briarwood",   "Coldwater", "Dunmere",   "Eastmarch",
                                     "Fallowby",  "Greywater",  "Highcliff",   "Ironvale",  "Juniper",   "Kingsrest",
                                     "Longmead",  "Marrow",     "Northwold",   "Oakhollow", "Pinecrest", "Queensford",
                                     "Ravenmoor", "Stonebury",  "Tidewater",   "Umberlee",  "Valewood",  "Westerly",
                                     "Wyrmstead", "Yarrowby",   "Zephyr Dale", "Amberly",   "Blackmere", "Cinderholt"};
// The far ids count up from here, 10002 to 10031 for the thirty names, and so stay clear of
// kSecond's 10001. Reordering kFarNames gives existing ids other names.
constexpr int kFirstFarId = 10002;
constexpr int kFarGroups = 6;
constexpr int kSeasons = 4;
/// Long open, without the mark of a new server.
constexpr int kStatusRunning = 0;
constexpr int kStatusNew = 1;
constexpr int kPageSize = 30;
// Groups count from 1, so group 1 takes the first name. The eight names match the groups in use: 1
// and 2 for the realm's own servers, 3 to 8 for the far ones.
constexpr const char* kGroupNames[] = {"The Valley",  "The Riverlands", "The Marches", "The Fens",
                                       "The Heights", "The Coast",      "The Wolds",   "The Isles"};

// Turns one entry into the JSON that the client reads. The tests against kHome and kSecond compare
// pointers, not text: they hold because allServers passes those two constants themselves, while a
// far entry points at a string of its own. A copy of kHome with the same id in another buffer
// would count as a far province.
Json::Value describe(const Listed& listed, const WebRequest& request, const Realm& realm, const Switches& switches) {
    const auto found = std::ranges::find_if(
        realm.players, [&](const Player& player) { return player.user.uid == realm.lastLoginUid; });
    const Player* lord = found == realm.players.end() ? nullptr : &*found;
    // The two servers of the realm know every lord; a far province only the one who last played there.
    const bool far = listed.serverId != kHome.serverId && listed.serverId != kSecond.serverId;
    // A null lord makes this false before anything is read through the pointer, and the "userName"
    // entry below relies on that.
    const bool known = lord && (!far || lord->parts.player.serverId == listed.serverId);
    // The general maintenance switch shuts the home server alone; the others close when
    // maintenanceServerId names them. Being closed wins over the second server's mark as new.
    const bool closed =
        (listed.serverId == kHome.serverId && switches.maintenance) || listed.serverId == switches.maintenanceServerId;
    const int status = closed ? kStatusMaintenance : listed.serverId == kSecond.serverId ? kStatusNew : kStatusRunning;
    return object({{"serverId", listed.serverId},
                   {"name", listed.name},
                   {"ip", request.localAddress},
                   {"port", realm.gamePort},
                   {"status", status},
                   {"recommend", listed.serverId == kSecond.serverId ? 1 : 0},
                   {"fullness", listed.fullness},
                   {"language", "en"},
                   {"dateString", fmt::format("2026-{:02}-01", 1 + listed.group)},
                   {"groupName", kGroupNames[(listed.group - 1) % std::size(kGroupNames)]},
                   {"group", listed.group},
                   {"season", listed.season},
                   {"hasRecord", known},
                   {"userName", known ? lord->user.name : ""},
                   {"nobility", 0}});
}

/// Every server of the list, the realm's own first.
std::vector<Json::Value> allServers(const WebRequest& request, const Realm& realm, const Switches& switches) {
    std::vector<Json::Value> servers{describe(kHome, request, realm, switches),
                                     describe(kSecond, request, realm, switches)};
    for (int i = 0; i < static_cast<int>(std::size(kFarNames)); ++i) {
        // Listed keeps a bare pointer, so the text needs a named string that lives until describe
        // has read it.
        const std::string id = std::to_string(kFirstFarId + i);
        // The remainders spread the provinces over groups, seasons and fullness. For i = 7,
        // "Ironvale" has a neighbour in "Greywater", which gets id 10009, group 3 + 1 = 4, season
        // 1 + 3 = 4 and fullness 3.
        const Listed far{id.c_str(), kFarNames[i], 3 + i % kFarGroups, 1 + i % kSeasons, i % 4};
        servers.push_back(describe(far, request, realm, switches));
    }
    return servers;
}

std::string farServerName(const std::string& serverId) {
    for (int i = 0; i < static_cast<int>(std::size(kFarNames)); ++i) {
        if (std::to_string(kFirstFarId + i) == serverId) return kFarNames[i];
    }
    return "";
}

// An unknown or missing id gives the first server, which allServers makes the realm's own. The
// list must not be empty.
Json::Value serverById(const std::vector<Json::Value>& servers, const std::string& id) {
    for (const Json::Value& server : servers) {
        if (server["serverId"].asString() == id) return server;
    }
    return servers.front();
}

/// One page, counted from 0, of the servers that pass `keep`.
template <class Keep>
Json::Value pageOf(const std::vector<Json::Value>& servers, const WebRequest& request, Keep keep) {
    // A missing or unreadable page number becomes 0 through atoi, and a negative one is raised to
    // 0.
    const int page = std::max(0, std::atoi(request.parameters["page"].asString().c_str()));
    Json::Value list = array();
    int index = 0;
    for (const Json::Value& server : servers) {
        if (!keep(server)) continue;
        // The index counts the servers that passed `keep`, not all of them, so a filtered list has
        // no gaps. Unfiltered, the 32 servers give 30 on page 0 and 2 on page 1; a later page is
        // empty.
        if (index / kPageSize == page) list.append(server);
        ++index;
    }
    return list;
}

// The groups come in the order in which the season's servers first show them, each once. Season 1
// gives 1, 3, 7, 5: the home server first, then the far ones. seasonList opens on the first of
// these.
Json::Value groupsOfSeason(const std::vector<Json::Value>& servers, int season) {
    std::vector<int> groups;
    Json::Value list = array();
    for (const Json::Value& server : servers) {
        const int group = server["group"].asInt();
        if (server["season"].asInt() != season || std::ranges::find(groups, group) != groups.end()) continue;
        groups.push_back(group);
        list.append(object({{"group", group}, {"groupName", server["groupName"]}}));
    }
    return list;
}

/// Null for a path that is no JSON service.
/// What the translation service answers for a failure.
constexpr int kNotTranslated = 1;

// Builds the replies of all services and then picks one by path, so each expression in the table
// is evaluated for every request and must cope with parameters meant for another service. Looking
// up an absent key yields null, which answerWeb turns into the 404.
Json::Value answerService(const WebRequest& request, const Realm& realm, const Switches& switches) {
    const auto parameter = [&](const char* key) { return request.parameters[key].asString(); };
    const std::vector<Json::Value> servers = allServers(request, realm, switches);
    const Json::Value home = servers.front();
    const Json::Value named = serverById(servers, parameter("serverId"));
    const auto every = [](const Json::Value&) { return true; };
    // A missing group becomes 0, which no server has, so its list comes out empty.
    const int group = std::atoi(parameter("group").c_str());
    const auto ofGroup = [group](const Json::Value& server) { return server["group"].asInt() == group; };
    const int season = std::max(1, std::atoi(parameter("season").c_str()));
    const Json::Value seasonGroups = groupsOfSeason(servers, season);
    // A season without servers has no groups; 0 then matches no server and the list stays empty.
    const int firstGroup = seasonGroups.empty() ? 0 : seasonGroups[0]["group"].asInt();
    const auto ofFirstGroup = [firstGroup](const Json::Value& server) { return server["group"].asInt() == firstGroup; };
    return object({
        {"/vtserver/server!one.action", home},
        {"/vtserver/server!getServer.action", named},
        {"/vtserver/new-server!getServer.action", named},
        {"/vtserver/user!getLastLoginServer.action", home},
        {"/vtserver/server!list.action", pageOf(servers, request, every)},
        {"/vtserver/new-server!list.action", object({{"curServer", named},
                                                     {"lastLoginServers", array({home, servers[1]})},
                                                     {"list", pageOf(servers, request, every)}})},
        {"/vtserver/new-server!groupList.action",
         object({{"group", group}, {"list", pageOf(servers, request, ofGroup)}})},
        {"/vtserver/new-server!seasonList.action", object({{"season", season},
                                                           {"group", firstGroup},
                                                           {"groupList", seasonGroups},
                                                           {"list", pageOf(servers, request, ofFirstGroup)}})},
        // A pretend translation: the text, marked with the language that was asked for.
        {"/translator.php", object({{"retCode", switches.translatorFails ? kNotTranslated : 0},
                                    {"id", parameter("id")},
                                    {"text", fmt::format("[{}] {}", parameter("to"), parameter("text"))}})},
        {"/report", object({{"ret", 0}})},
    })[request.path];
}

}  // namespace

WebReply answerWeb(const WebRequest& request, const Realm& realm, const Switches& switches) {
    if (const Page* page = findBy(kPages, &Page::path, request.path)) {
        return {fmt::format("<html><body style=\"background:#efe3c4;color:#3a2a18;font-size:26px;margin:24px\">"
                            "<h2>{}</h2>{}</body></html>",
                            page->title, page->body),
                "text/html; charset=utf-8"};
    }
    if (auto update = answerUpdate(request.path)) return *std::move(update);
    const Json::Value body = answerService(request, realm, switches);
    // Tested before writing, since a null value would otherwise go out as the text "null" with a
    // successful status.
    if (body.isNull()) return {"There is no such page.", "text/plain", 404};
    return {writeJson(body), "application/json"};
}

std::string listedServerName(const std::string& serverId) {
    if (serverId == kHome.serverId) return kHome.name;
    if (serverId == kSecond.serverId) return kSecond.name;
    return farServerName(serverId);
}

}  // namespace sandbox
