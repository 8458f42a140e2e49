#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "net/transport/NetSettings.h"
#include "net/transport/SocketHandlers.h"
#include "protocol/OutgoingMessage.h"
#include "util/Singleton.h"

class SocketClient;

/// The game's one connection to its server. Every call is made on the main thread and returns at once; before `init`
/// they do nothing.
class NetSocketManager : public Singleton<NetSocketManager> {
public:
    NetSocketManager();
    ~NetSocketManager();

    /// Starts the socket thread. Both handlers are called on that thread for as long as this manager lives, so what
    /// they use must outlive it.
    bool init(const NetSettings& settings, AppConnectionHandler onEvent, AppMessageHandler onMessage);

    /// Names the server for the next `connect`.
    void setHost(std::string host, std::uint16_t port);
    const std::string& getHostname() const { return host_; }
    std::uint16_t getPort() const { return port_; }

    /// Connects after a short pause. While an earlier connection lasts, the new one waits for it to end.
    void connect();

    /// Ends the connection, and forgets any `connect` that has not begun yet.
    void close();

    /// A request sent between two connections waits for the next; one sent before the first `connect` is dropped.
    void send(const OutgoingMessage& request);

    /// Lets a test see every request, with or without a connection.
    void setSendObserver(std::function<void(const OutgoingMessage&)> observer) { onSend_ = std::move(observer); }

    /// Unlike the rest it blocks, until the socket thread has taken every earlier order. For tests.
    SocketTraffic traffic() const;

private:
    std::function<void(const OutgoingMessage&)> onSend_;
    std::unique_ptr<SocketClient> client_;
    std::string host_;
    std::uint16_t port_ = 0;
};
