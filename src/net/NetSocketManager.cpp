/*
 * Passes connection calls on to a SocketClient that exists only after init. Before that,
 * connecting, closing and sending do nothing on the network, and the traffic reads as a default
 * value.
 */
#include "net/NetSocketManager.h"

#include <utility>

#include "net/transport/SocketClient.h"

NetSocketManager::NetSocketManager() = default;
NetSocketManager::~NetSocketManager() = default;

bool NetSocketManager::init(const NetSettings& settings, AppConnectionHandler onEvent, AppMessageHandler onMessage) {
    // A repeated init replaces the client, while host and port are kept here.
    client_ = std::make_unique<SocketClient>(settings, std::move(onEvent), std::move(onMessage));
    return true;
}

void NetSocketManager::setHost(std::string host, std::uint16_t port) {
    host_ = std::move(host);
    port_ = port;
}

void NetSocketManager::connect() {
    if (client_) client_->connect(host_, port_);
}

void NetSocketManager::close() {
    if (client_) client_->close();
}

void NetSocketManager::send(const OutgoingMessage& request) {
    // Told of every request, even when there is no client to send it.
    if (onSend_) onSend_(request);
    if (client_) client_->pushAsync(request);
}

SocketTraffic NetSocketManager::traffic() const {
    return client_ ? client_->traffic() : SocketTraffic{};
}
