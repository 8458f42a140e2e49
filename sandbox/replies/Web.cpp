#include "sandbox/replies/Web.h"

#include <fmt/format.h>

#include "sandbox/base/Json.h"
#include "sandbox/base/Refusal.h"
#include "sandbox/replies/Updates.h"

namespace sandbox {
namespace {

constexpr int kStatusOpen = 1;
constexpr int kStatusMaintenance = -2;
constexpr const char* kGroupName = "The Valley";

struct Page {
    const char* path;
    const char* title;
    const char* body;
};

constexpr Page kPages[] = {
    {"/pages/help", "How to rule",
     "<p>Tap an empty plot to build on it, and a building to upgrade it.</p>"
     "<p>Farms, mills, quarries and mines lie outside the gate. Each level of the Town Hall opens three more "
     "fields.</p>"
     "<p>Houses bring people, and people bring silver. Follow your tasks for rewards.</p>"},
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

/// There is one server, and it is the answer to every question, also about an account that is not known.
Json::Value describeServer(const WebRequest& request, const Realm& realm, const Switches& switches) {
    return object({{"serverId", "1"},
                   {"name", "Valtorre"},
                   {"ip", request.localAddress},
                   {"port", realm.gamePort},
                   {"status", switches.maintenance ? kStatusMaintenance : kStatusOpen},
                   {"recommend", 1},
                   {"fullness", 1},
                   {"language", "en"},
                   {"groupName", kGroupName},
                   {"season", 1},
                   {"hasRecord", !realm.players.empty()}});
}

/// Null for a path that is no JSON service.
/// What the translation service answers for a failure.
constexpr int kNotTranslated = 1;

Json::Value answerService(const WebRequest& request, const Json::Value& server, const Switches& switches) {
    const auto parameter = [&](const char* key) { return request.parameters[key].asString(); };
    const bool isFirstPage = parameter("page").empty() || parameter("page") == "0" || parameter("page") == "1";
    const Json::Value list = isFirstPage ? array({server}) : array();
    const Json::Value groups = array({object({{"group", 1}, {"groupName", kGroupName}})});
    return object({
        {"/vtserver/server!one.action", server},
        {"/vtserver/server!getServer.action", server},
        {"/vtserver/new-server!getServer.action", server},
        {"/vtserver/user!getLastLoginServer.action", server},
        {"/vtserver/server!list.action", list},
        {"/vtserver/new-server!list.action",
         object({{"curServer", server}, {"lastLoginServers", array({server})}, {"list", list}})},
        {"/vtserver/new-server!groupList.action", object({{"group", 1}, {"list", list}})},
        {"/vtserver/new-server!seasonList.action",
         object({{"season", 1}, {"group", 1}, {"groupList", groups}, {"list", list}})},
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
    const Json::Value body = answerService(request, describeServer(request, realm, switches), switches);
    if (body.isNull()) return {"There is no such page.", "text/plain", 404};
    return {writeJson(body), "application/json"};
}

}  // namespace sandbox
