#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "net/transport/ByteBuffer.h"
#include "net/transport/SocketHandlers.h"

class CAsyn_session;

/// A TCP client with a socket thread of its own, carrying frames over one connection at a time. Its operations only
/// pass an order to that thread, which alone touches the socket and carries the orders out in turn.
class ATCP_Client {
public:
    ATCP_Client(CAsyn_session& session, std::chrono::milliseconds connectPause);
    /// Stops and joins the thread; an open connection is dropped without a report.
    ~ATCP_Client();

    /// Connects once every earlier connection has ended and the pause has passed.
    void start(std::string host, std::uint16_t port);

    /// Ends the connection, and forgets every `start` that is still waiting or pausing.
    void stop();

    /// Queues a frame for the current connection, or for the next when there is none. Frames still queued when a
    /// connection ends are dropped, and so are those that come before the first `start`.
    void write(ByteBuffer frame);

    /// Blocks until the thread has taken every earlier order. For tests that wait for the network to fall quiet.
    SocketTraffic traffic() const;

private:
    class Worker;
    std::unique_ptr<Worker> worker_;
};
