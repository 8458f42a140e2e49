#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/base/Lifetime.h"
#include "engine/http/HttpClient.h"
#include "net/transport/NetSettings.h"
#include "net/transport/SocketHandlers.h"
#include "util/Singleton.h"

/// Asks the two HTTP services beside the game server: the server list, whose hosts are tried in turn, and the
/// translator. Every call returns at once. Its answer comes later as a message of `VTProtocol::Http`, or as an
/// `ErrorResponse` of the same action whose code is the last HTTP status. Main thread only.
class NetHttpManager : public Singleton<NetHttpManager> {
public:
    /// What the requests need from the rest of the game.
    struct Services {
        /// Takes each answer, to queue it behind the socket's messages.
        AppMessageHandler onMessage;
        std::function<std::string()> packageChannel;
        /// The shell's check string for a text.
        std::function<std::string(const std::string&)> sign;
        /// The address that the login reply gave.
        std::function<std::string()> translatorUrl;
    };

    /// Comes before any request.
    void init(const NetSettings& settings, Services services);

    /// `passType` is the kind of account that `bindingName` names: 0 e-mail, 1 Facebook, 2 Google Play, 3 ZK.
    void getServerList(const std::string& bindingName, int passType, int page, int pageCount, int serverId);
    void getServerList(int page, int pageCount, int serverId);
    void getServerListOld(const std::string& bindingName, int passType, int page, int pageCount);
    void getServerListOld(int page, int pageCount);
    /// These two name no account when `bindingName` is empty.
    void getGroupList(const std::string& bindingName, int passType, int page, int pageCount, int group);
    void getSeasonList(const std::string& bindingName, int passType, int page, int pageCount, int season);
    void getServerById(int serverId);
    void getServerByIdOld(int serverId);
    void getLastLoginServer(const std::string& bindingName, int passType);
    void getDefaultServer(const std::string& locale);

    /// `id` comes back in the answer, and `to` is a language. An empty text is not sent, and gets no answer.
    void getTranslate(const std::string& id, const std::string& text, const std::string& to);

    /// The address of the page that tells about a server's maintenance.
    std::string getMaintenanceNoticeUrl(int serverId) const;
    /// A page of the site beside the server list, as "/term/en/chatrule.html".
    std::string getSitePageUrl(std::string_view path) const;

private:
    using Parameters = std::map<std::string_view, std::string>;
    struct Operation;
    struct RequestUserData;

    Parameters withDevice(Parameters parameters) const;
    Parameters withPage(Parameters parameters, int page, int pageCount) const;
    void askServerList(const Operation& operation, const Parameters& parameters);
    void tryHost(const RequestUserData& request);
    void onHttpResponse(RequestUserData request, const engine::HttpResponse& response);
    std::size_t calcHostIndex(const RequestUserData& request) const;
    void sendRequest(const std::string& url, engine::HttpClient::Callback callback);

    NetSettings settings_;
    Services services_;
    /// The host that was last tried or last answered, with which the next request begins.
    std::size_t currentHost_ = 0;
    engine::Lifetime lifetime_;
};
