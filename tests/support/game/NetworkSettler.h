#pragma once

#include <cstddef>
#include <cstdint>

namespace sandbox {
class Server;
}

/// Waits until nothing is on its way between the running client and the sandbox, or in the asset updater's workers.
/// Done before every frame, it makes each answer arrive on the frame after its request, however busy the machine is.
class NetworkSettler {
public:
    explicit NetworkSettler(sandbox::Server& server) : server_(server) {}

    void settle();

private:
    /// How far the two ends of the socket disagree.
    struct Balance {
        std::int64_t framesToServer = 0;
        std::int64_t framesToClient = 0;
        int connections = 0;

        bool operator==(const Balance&) const = default;
    };

    void settleSocket();
    void settleHttp();
    /// The asset downloader and unpacker, whose workers fetch from the sandbox and write files.
    void settleAssetWorkers();

    sandbox::Server& server_;
    /// What will never arrive, because a connection ended under it.
    Balance lost_;
    /// Requests that the sandbox is holding back on purpose.
    std::size_t heldHttpRequests_ = 0;
};
