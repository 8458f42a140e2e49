#pragma once

/// What the socket thread tells the rest of the game.

#include <cstdint>
#include <functional>

#include "protocol/AppMessage.h"

/// A connection that is made reports Connecting, Connected, perhaps one reason, and Closed. One that cannot be made
/// reports Connecting and Closed.
enum class NetControlEvent {
    Closed = 0,
    Connecting = 1,
    Connected = 2,
    /// The account has logged in elsewhere. ClosedNormally never follows it on the same connection.
    DuplicateLogin = 3,
    /// One of the two ends closed the connection on purpose; Closed comes next.
    ClosedNormally = 4,
};

/// What the socket thread has done so far, over all connections.
struct SocketTraffic {
    std::uint64_t framesWritten = 0;
    std::uint64_t framesRead = 0;
    bool connected = false;
    /// A connection is being made, or frames are waiting to be written to one.
    bool busy = false;
};

using AppConnectionHandler = std::function<void(NetControlEvent)>;
using AppMessageHandler = std::function<void(AppMessagePtr)>;
