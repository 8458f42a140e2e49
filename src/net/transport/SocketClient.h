#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "net/transport/ATCP_Client.h"
#include "net/transport/CAsyn_session.h"
#include "net/transport/NetSettings.h"
#include "net/transport/SocketHandlers.h"
#include "net/transport/TransportMessage.h"
#include "protocol/OutgoingMessage.h"

/// The game's session over a TCP client: requests go out as frames, and frames come back as messages and connection
/// events. The handlers run on the socket thread, and never after the destructor has returned.
class SocketClient final : private CAsyn_session {
public:
    SocketClient(const NetSettings& settings, AppConnectionHandler onEvent, AppMessageHandler onMessage);

    void connect(std::string host, std::uint16_t port) { client_.start(std::move(host), port); }
    void close() { client_.stop(); }
    SocketTraffic traffic() const { return client_.traffic(); }

    /// Builds the frame on the caller's thread and leaves the writing to the socket thread.
    void pushAsync(const OutgoingMessage& request);

private:
    void onConnecting() override;
    void onConnected() override;
    void onMessageRcv(ByteView frame) override;
    void onClosed(Ending ending) override;

    const std::string transportKey_;
    /// Each frame received opens into it, so that a long reply does not allocate and free its text every time.
    TransportMessage received_;
    const AppConnectionHandler onEvent_;
    const AppMessageHandler onMessage_;
    bool loggedInElsewhere_ = false;
    // Last, so that its thread is joined before anything that it uses goes.
    ATCP_Client client_;
};
