#pragma once

#include <chrono>
#include <string>
#include <vector>

/// One host of the server-list service.
struct HostData {
    std::string host;
    std::string port = "8090";
    std::string contextPath = "vtserver";
};

/// What a deployment decides about the network. The defaults suit the sandbox server.
struct NetSettings {
    /// Scrambles every frame; the server must hold the same one.
    std::string transportKey = "ValtorreSandboxKy";

    std::chrono::milliseconds connectPause{500};

    /// Tried in turn: the service by name, then by address.
    std::vector<HostData> serverListHosts = {{"localhost"}, {"127.0.0.1"}};

    /// Where the maintenance notices are, as in "https://example.com". When empty, the server-list host has them.
    std::string noticeSite{};

    /// The file server of the asset updates, ending in "/".
    std::string fileServer = "http://127.0.0.1:8090/";

    /// Opens the text from which a translation request's "sign" is computed.
    std::string translateSignPrefix = "ValtorreSandboxT";
    /// Opens the text from which a purchase's "timeCheck" is computed; the server must hold the same one.
    std::string purchaseCheckPrefix = "5a4db0c5e71f09b3d62c8e417";
};
