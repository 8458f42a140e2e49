/*
 * Turns a socket's bytes into JSON messages and back. Arriving bytes gather in received_ until
 * receive() can cut a whole frame from them. send() only queues a frame; flush() moves it to
 * unwritten_ once it is due and writes what the socket takes, so it has to be called repeatedly,
 * also for closeWhenWritten() to take effect. Nothing here locks, so threads that share a
 * connection must take turns.
 */
#include "sandbox/net/Connection.h"

#include <array>
#include <cerrno>
#include <stdexcept>

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <spdlog/spdlog.h>
#include <sys/socket.h>

#include "sandbox/base/Json.h"
#include "sandbox/net/Frames.h"

namespace sandbox {
namespace {

/// A client that lets this much pile up has stopped reading.
constexpr std::size_t kLargestBacklog = 16 << 20;

bool mayTryAgain() {
    return errno == EAGAIN || errno == EINTR;
}

Json::Value readMessage(const std::string& text) {
    // Broken JSON becomes null and fails like a message without its fields. isObject() comes first
    // because jsoncpp throws when a member of an array is asked for by name, and receive() catches
    // only std::runtime_error.
    const Json::Value message = parseJson(text).value_or(Json::Value());
    if (message.isObject() && message["type"].isString() && message["action"].isString()) return message;
    throw std::runtime_error("a frame holds no message; is the transport key the same on both sides?");
}

}  // namespace

Connection::Connection(Descriptor socket, std::string transportKey)
    : socket_(std::move(socket)), transportKey_(std::move(transportKey)) {
    const int on = 1;
    ::setsockopt(descriptor(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

std::string Connection::localAddress() const {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    ::getsockname(descriptor(), reinterpret_cast<sockaddr*>(&address), &size);
    std::array<char, INET_ADDRSTRLEN> text{};
    return ::inet_ntop(AF_INET, &address.sin_addr, text.data(), text.size());
}

std::optional<Json::Value> Connection::receive() {
    try {
        while (open_) {
            // Looks in the buffer before the socket: one read may bring several frames, and those
            // left over do not make the descriptor readable again. Callers should go on until
            // nothing is returned.
            if (const auto text = takeFrame(received_, transportKey_)) return readMessage(*text);
            if (!readMore()) break;
        }
    } catch (const std::runtime_error& error) {
        spdlog::warn("The sandbox drops a connection: {}", error.what());
        close();
    }
    return std::nullopt;
}

bool Connection::readMore() {
    std::array<char, 16384> buffer;
    const auto count = ::recv(descriptor(), buffer.data(), buffer.size(), MSG_DONTWAIT);
    if (count > 0) {
        received_.append(buffer.data(), static_cast<std::size_t>(count));
    } else if (count == 0 || !mayTryAgain()) {
        close();
    }
    return count > 0;
}

std::string Connection::send(const Json::Value& message, std::int64_t dueMillis) {
    std::string text = writeJson(message);
    waiting_.push_back({encodeFrame(text, transportKey_), dueMillis});
    return text;
}

int Connection::flush(std::int64_t nowMillis) {
    int messages = 0;
    for (; open_ && !waiting_.empty() && waiting_.front().dueMillis <= nowMillis; ++messages) {
        unwritten_ += waiting_.front().frame;
        waiting_.pop_front();
    }
    if (open_ && !unwritten_.empty()) {
        // Without MSG_NOSIGNAL, writing to a client that has gone would end the process by
        // SIGPIPE. What the socket does not take stays for the next call.
        const auto count = ::send(descriptor(), unwritten_.data(), unwritten_.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (count > 0) unwritten_.erase(0, static_cast<std::size_t>(count));
        if ((count < 0 && !mayTryAgain()) || unwritten_.size() > kLargestBacklog) close();
    }
    if (open_ && closing_ && waiting_.empty() && unwritten_.empty()) close();
    return messages;
}

void Connection::close() {
    // Unlike closing the descriptor, this takes effect while another thread is waiting on it.
    ::shutdown(descriptor(), SHUT_RDWR);
    open_ = false;
}

void Connection::reset() {
    // Lingering for zero seconds makes the closing send a reset and drop unsent bytes. A shutdown
    // first would begin the orderly end.
    const linger abort{.l_onoff = 1, .l_linger = 0};
    ::setsockopt(descriptor(), SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    open_ = false;
}

}  // namespace sandbox
