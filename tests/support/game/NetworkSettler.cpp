#include "support/game/NetworkSettler.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "app/assets/DownloadAssetManager.h"
#include "app/assets/ZipAssetManager.h"
#include "engine/http/HttpClient.h"
#include "net/NetSocketManager.h"
#include "sandbox/Server.h"

using namespace std::chrono_literals;

namespace {

/// What takes longer than this on loopback is not coming.
constexpr auto kPatience = 3s;
constexpr auto kPollInterval = 100us;

template <class Condition>
bool becomesTrue(Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(kPollInterval);
    }
    return true;
}

}  // namespace

void NetworkSettler::settle() {
    settleHttp();
    settleSocket();
    settleAssetWorkers();
}

void NetworkSettler::settleAssetWorkers() {
    // Their messages then arrive on the next frame.
    becomesTrue([] {
        const bool downloading = DownloadAssetManager::exists() && DownloadAssetManager::getInstance().isBusy();
        return !downloading && !(ZipAssetManager::exists() && ZipAssetManager::getInstance().isBusy());
    });
}

void NetworkSettler::settleSocket() {
    // What the game has handed to its socket is written before the server reads: a request is never half on its way
    // when the server answers, or cuts, the one before it.
    becomesTrue([] {
        const SocketTraffic client = NetSocketManager::getInstance().traffic();
        return !(client.connected && client.busy);
    });
    Balance balance;
    becomesTrue([&] {
        const sandbox::Server::Traffic server = server_.settle();
        const SocketTraffic client = NetSocketManager::getInstance().traffic();
        balance = {static_cast<std::int64_t>(client.framesWritten - server.received),
                   static_cast<std::int64_t>(server.sent - client.framesRead), server.connections - client.connected};
        const bool apart = !client.connected && server.connections == 0;
        return !client.busy && (apart || balance == lost_);
    });
    lost_ = balance;
}

void NetworkSettler::settleHttp() {
    const auto& http = engine::HttpClient::get();
    becomesTrue([&] { return http.runningCount() <= heldHttpRequests_; });
    heldHttpRequests_ = http.runningCount();
}
