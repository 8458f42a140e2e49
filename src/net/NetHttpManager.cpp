/*
 * Builds GET requests for the server list and the translator and turns each outcome into a message
 * for onMessage. The public server-list calls differ only in path, reply class and parameters, and
 * all pass through askServerList. From there tryHost and onHttpResponse call each other until a
 * host gives a readable answer or every host has had one attempt. Requests share currentHost_, so
 * a host that worked for one is where the next begins. The translator has a single address and is
 * not retried.
 */
#include "net/NetHttpManager.h"

#include <memory>
#include <utility>

#include <spdlog/spdlog.h>

#include "net/UrlEncodeUtil.h"
#include "protocol/ErrorResponse.h"
#include "protocol/Http.h"
#include "protocol/ReplyClass.h"
#include "util/json/Parse.h"

using engine::HttpResponse;
using std::to_string;
using namespace VTProtocol;
using namespace VTProtocol::Http;

/// A path of the server-list service, and what its answers are read as.
struct NetHttpManager::Operation {
    // Views one of the constants below, which live as long as the program, so copies held by a
    // pending callback stay valid.
    std::string_view path;
    ReplyClass answer;
};

/// A request to the server-list service on its way through the hosts.
struct NetHttpManager::RequestUserData {
    Operation operation;
    std::string query;
    // Stays fixed while `attempt` counts up. The host in use is derived from the two and not from
    // currentHost_, which other requests may move in the meantime.
    std::size_t firstHost = 0;
    std::size_t attempt = 0;
};

namespace {

namespace HttpRequestPath {
constexpr std::string_view GETSERVERLIST = "/new-server!list.action";
constexpr std::string_view GETSERVERLIST_OLD = "/server!list.action";
constexpr std::string_view GETGROUPLIST = "/new-server!groupList.action";
constexpr std::string_view GETSEASONLIST = "/new-server!seasonList.action";
constexpr std::string_view GETSERVERBYID = "/new-server!getServer.action";
constexpr std::string_view GETSERVERBYID_OLD = "/server!getServer.action";
constexpr std::string_view GETSERVERLASTLOGIN = "/user!getLastLoginServer.action";
constexpr std::string_view GETDEFAULTSERVER = "/server!one.action";
}  // namespace HttpRequestPath

std::map<std::string_view, std::string> account(const std::string& bindingName, int passType) {
    return {{"bindingName", bindingName}, {"passType", to_string(passType)}};
}

// Port and context path are optional: host h with port 8080 and path game gives h:8080/game after
// the scheme, and h alone gives just the host.
std::string genUrlStr(const HostData& host) {
    std::string url = "http://" + host.host;
    if (!host.port.empty()) url += ':' + host.port;
    if (!host.contextPath.empty()) url += '/' + host.contextPath;
    return url;
}

// Parameters come out in key order, as the map sorts them: page 1 and pageCount 20 give
// "?page=1&pageCount=20". No parameters give an empty string, without the question mark.
std::string genQuery(const std::map<std::string_view, std::string>& parameters) {
    std::string query;
    for (const auto& [key, value] : parameters) {
        query += query.empty() ? '?' : '&';
        query += UrlEncodeUtil::UrlEncode(key) + '=' + UrlEncodeUtil::UrlEncode(value);
    }
    return query;
}

/// Null when the service has failed, which includes a body that cannot be read.
AppMessagePtr genAppMessage(const ReplyClass& answer, const HttpResponse& response) {
    // A bad status and a body that does not parse both end as an empty optional, so one test
    // covers them.
    auto body = response.ok() ? json::parse(response.body) : std::nullopt;
    if (!body) return nullptr;
    // A body can be valid JSON and still hold a field of the wrong type. That too becomes null, so
    // for the server list it moves the request on to the next host just as a dead host does.
    try {
        return answer.build(std::move(*body));
    } catch (const json::TypeError& error) {
        spdlog::warn("Cannot read the answer to {}: {}", answer.action, error.what());
        return nullptr;
    }
}

// Carries the type and action of the expected answer, so that the listener waiting for that answer
// is the one that receives the error. The HTTP status takes the place of the service's own code in
// `ret`.
AppMessagePtr genErrorAppMessage(const ReplyClass& answer, int status) {
    Json::Value body;
    body["ret"] = status;
    body["msg"] = "";
    return std::make_shared<ErrorResponse>(answer.type, answer.action, std::move(body));
}

}  // namespace

void NetHttpManager::init(const NetSettings& settings, Services services) {
    settings_ = settings;
    services_ = std::move(services);
}

void NetHttpManager::getServerList(const std::string& bindingName, int passType, int page, int pageCount,
                                   int serverId) {
    Parameters parameters = account(bindingName, passType);
    parameters["serverId"] = to_string(serverId);
    askServerList({HttpRequestPath::GETSERVERLIST, replyClassOf<GetServerListResponse>()},
                  withPage(parameters, page, pageCount));
}

// Asks the same path and gives the same reply class as the overload above, only without an
// account, so a listener for getServerList serves both.
void NetHttpManager::getServerList(int page, int pageCount, int serverId) {
    askServerList({HttpRequestPath::GETSERVERLIST, replyClassOf<GetServerListResponse>()},
                  withPage({{"serverId", to_string(serverId)}}, page, pageCount));
}

void NetHttpManager::getServerListOld(const std::string& bindingName, int passType, int page, int pageCount) {
    askServerList({HttpRequestPath::GETSERVERLIST_OLD, replyClassOf<GetServerListOldResponse>()},
                  withPage(account(bindingName, passType), page, pageCount));
}

void NetHttpManager::getServerListOld(int page, int pageCount) {
    askServerList({HttpRequestPath::GETSERVERLIST_OLD, replyClassOf<GetServerListOldResponse>()},
                  withPage({}, page, pageCount));
}

void NetHttpManager::getGroupList(const std::string& bindingName, int passType, int page, int pageCount, int group) {
    Parameters parameters = bindingName.empty() ? Parameters() : account(bindingName, passType);
    parameters["group"] = to_string(group);
    askServerList({HttpRequestPath::GETGROUPLIST, replyClassOf<GetGroupListResponse>()},
                  withPage(parameters, page, pageCount));
}

void NetHttpManager::getSeasonList(const std::string& bindingName, int passType, int page, int pageCount, int season) {
    Parameters parameters = bindingName.empty() ? Parameters() : account(bindingName, passType);
    parameters["season"] = to_string(season);
    askServerList({HttpRequestPath::GETSEASONLIST, replyClassOf<GetSeasonListResponse>()},
                  withPage(parameters, page, pageCount));
}

void NetHttpManager::getServerById(int serverId) {
    askServerList({HttpRequestPath::GETSERVERBYID, replyClassOf<GetServerByIdResponse>()},
                  {{"serverId", to_string(serverId)}});
}

// Only the path is older: the answer is read as the same class as that of getServerById.
void NetHttpManager::getServerByIdOld(int serverId) {
    askServerList({HttpRequestPath::GETSERVERBYID_OLD, replyClassOf<GetServerByIdResponse>()},
                  {{"serverId", to_string(serverId)}});
}

void NetHttpManager::getLastLoginServer(const std::string& bindingName, int passType) {
    askServerList({HttpRequestPath::GETSERVERLASTLOGIN, replyClassOf<GetServerLastLoginResponse>()},
                  withDevice(account(bindingName, passType)));
}

void NetHttpManager::getDefaultServer(const std::string& locale) {
    askServerList({HttpRequestPath::GETDEFAULTSERVER, replyClassOf<GetDefaultServerResponse>()},
                  withDevice({{"locale", locale}}));
}

void NetHttpManager::getTranslate(const std::string& id, const std::string& text, const std::string& to) {
    if (text.empty()) return;
    // The signature covers the plain text, before URL encoding: "hi" into "en" signs the prefix
    // followed by "hi_en". Encoding first would change the signed string.
    const std::string sign = services_.sign(settings_.translateSignPrefix + text + '_' + to);
    const std::string query = genQuery({{"to", to}, {"text", text}, {"id", id}, {"sign", sign}});
    // The address is fetched anew for each request, so one that changed since the last call is
    // picked up.
    sendRequest(services_.translatorUrl() + query, [this](const HttpResponse& response) {
        constexpr ReplyClass kAnswer = replyClassOf<GetTranslateRespons>();
        const AppMessagePtr message = genAppMessage(kAnswer, response);
        // A failure is answered at once with an error message, so whoever asked is not left
        // waiting.
        services_.onMessage(message ? message : genErrorAppMessage(kAnswer, response.status));
    });
}

NetHttpManager::Parameters NetHttpManager::withDevice(Parameters parameters) const {
    parameters["deviceType"] = "android";
    parameters["packageChannel"] = services_.packageChannel();
    return parameters;
}

// Includes the device parameters, so callers of withPage must not add them again. Requests for a
// single server by its id use neither helper.
NetHttpManager::Parameters NetHttpManager::withPage(Parameters parameters, int page, int pageCount) const {
    parameters["page"] = to_string(page);
    parameters["pageCount"] = to_string(pageCount);
    return withDevice(std::move(parameters));
}

void NetHttpManager::askServerList(const Operation& operation, const Parameters& parameters) {
    // With no hosts there is nothing to try, and calcHostIndex would divide by zero. The caller
    // still gets an error reply.
    if (settings_.serverListHosts.empty()) {
        services_.onMessage(genErrorAppMessage(operation.answer, HttpResponse::kNoAnswer));
    } else {
        tryHost({.operation = operation, .query = genQuery(parameters), .firstHost = currentHost_});
    }
}

void NetHttpManager::tryHost(const RequestUserData& request) {
    // Recorded before the answer is known, so a request made meanwhile starts at this host and not
    // at one that has just failed.
    currentHost_ = calcHostIndex(request);
    sendRequest(genUrlStr(settings_.serverListHosts[currentHost_]).append(request.operation.path).append(request.query),
                [this, request](const HttpResponse& response) { onHttpResponse(request, response); });
}

// Takes its own copy of the request, since it counts the attempt up before passing it on. With
// three hosts and firstHost 2, the hosts tried are 2, 0 and 1; the third failure makes attempt 3,
// which ends the round with the status of that last response.
void NetHttpManager::onHttpResponse(RequestUserData request, const HttpResponse& response) {
    if (AppMessagePtr message = genAppMessage(request.operation.answer, response)) {
        // Set again because another request may have moved it while this one was under way.
        currentHost_ = calcHostIndex(request);
        services_.onMessage(std::move(message));
    } else if (++request.attempt < settings_.serverListHosts.size()) {
        tryHost(request);
    } else {
        services_.onMessage(genErrorAppMessage(request.operation.answer, response.status));
    }
}

// Wraps past the end of the list. The list must not be empty, which askServerList ensures before
// the first attempt.
std::size_t NetHttpManager::calcHostIndex(const RequestUserData& request) const {
    return (request.firstHost + request.attempt) % settings_.serverListHosts.size();
}

void NetHttpManager::sendRequest(const std::string& url, engine::HttpClient::Callback callback) {
    spdlog::info("Sent Http Request: {}", engine::loggableUrl(url));
    // The callbacks capture `this`, so they are tied to lifetime_ before the client keeps them.
    engine::HttpClient::get().send({.url = url}, lifetime_.guard(std::move(callback)));
}

std::string NetHttpManager::getMaintenanceNoticeUrl(int serverId) const {
    return getSitePageUrl(fmt::format("/maintain/s_{}.html", serverId));
}

std::string NetHttpManager::getSitePageUrl(std::string_view path) const {
    std::string site = settings_.noticeSite;
    // A configured notice site wins. Otherwise the page comes from the host last tried or last
    // answered, so the result can change between calls. The range check covers an empty host list,
    // where only the path is returned.
    if (site.empty() && currentHost_ < settings_.serverListHosts.size()) {
        const HostData& host = settings_.serverListHosts[currentHost_];
        site = fmt::format("http://{}:{}", host.host, host.port);
    }
    return site + std::string(path);
}
