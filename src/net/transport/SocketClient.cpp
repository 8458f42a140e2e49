#include "net/transport/SocketClient.h"

#include <spdlog/spdlog.h>

#include "net/transport/TransportMessage.h"
#include "protocol/AppMessageFactory.h"

// Bodies hold passwords and private text, so the log gets only a message's name and size.

SocketClient::SocketClient(const NetSettings& settings, AppConnectionHandler onEvent, AppMessageHandler onMessage)
    : transportKey_(settings.transportKey),
      onEvent_(std::move(onEvent)),
      onMessage_(std::move(onMessage)),
      client_(*this, settings.connectPause) {}

void SocketClient::pushAsync(const OutgoingMessage& request) {
    TransportMessage transport;
    AppMessageFactory::serialize(request, transport.payload);
    spdlog::debug("Sending {}.{} ({} bytes)", request.getType(), request.getAction(), transport.payload.size());
    client_.write(transport.encode(transportKey_));
}

void SocketClient::onConnecting() {
    loggedInElsewhere_ = false;
    onEvent_(NetControlEvent::Connecting);
}

void SocketClient::onConnected() {
    onEvent_(NetControlEvent::Connected);
}

void SocketClient::onMessageRcv(ByteView frame) {
    // Longer texts than this are rare, and their storage is not kept.
    constexpr std::size_t kKeptStorage = 1 << 20;
    TransportMessage& transport = received_;
    const bool opened = transport.decode(frame, transportKey_);
    auto message = opened ? AppMessageFactory::create(transport.payload) : nullptr;
    const std::size_t size = transport.payload.size();
    if (transport.payload.capacity() > kKeptStorage) transport.payload = Bytes();
    // A frame that cannot be opened, or holds no message, is dropped and the connection goes on. A wait with the busy
    // overlay for the reply that it held ends with its time-out.
    if (!opened) {
        spdlog::debug("Dropped a frame that could not be opened ({} bytes)", frame.size());
        return;
    }
    if (!message) {
        spdlog::debug("Dropped a frame that holds no known message ({} bytes)", frame.size());
        return;
    }
    spdlog::debug("Received {}.{} ({} bytes)", message->getType(), message->getAction(), size);
    if (message->getType() == "User" && message->getAction() == "duplicateLogin") {
        loggedInElsewhere_ = true;
        onEvent_(NetControlEvent::DuplicateLogin);
    }
    onMessage_(std::move(message));
}

void SocketClient::onClosed(Ending ending) {
    // The server hangs up after a duplicate login, which must remain the reason that the player is given.
    if (ending == Ending::Normal && !loggedInElsewhere_) onEvent_(NetControlEvent::ClosedNormally);
    onEvent_(NetControlEvent::Closed);
}
