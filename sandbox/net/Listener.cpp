/*
 * Opens a nonblocking IPv4 socket that listens, and hands out the clients that connect.
 */
#include "sandbox/net/Listener.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <sys/socket.h>

namespace sandbox {

Listener::Listener(const std::string& address, std::uint16_t port, std::uint16_t preferredPort) {
    // When the preferred port is taken, the second try passes port 0 and the system picks a free
    // one. A port given by number is tried once.
    if ((port == 0 && listen(address, preferredPort)) || listen(address, port)) return;
    throw std::runtime_error(
        fmt::format("The sandbox cannot listen on {}:{}: {}", address, port, std::strerror(errno)));
}

bool Listener::listen(const std::string& address, std::uint16_t port) {
    sockaddr_in place{};
    place.sin_family = AF_INET;
    place.sin_port = htons(port);
    if (::inet_pton(AF_INET, address.c_str(), &place.sin_addr) != 1) {
        throw std::runtime_error(fmt::format("\"{}\" is not an IPv4 address", address));
    }
    socket_ = Descriptor(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    // Lets a restarted server take its port while old connections still linger in TIME_WAIT.
    const int on = 1;
    ::setsockopt(descriptor(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    auto* generic = reinterpret_cast<sockaddr*>(&place);
    socklen_t size = sizeof place;
    if (::bind(descriptor(), generic, size) != 0 || ::listen(descriptor(), SOMAXCONN) != 0) return false;
    ::getsockname(descriptor(), generic, &size);
    // Read back from the socket, since bind() chooses the number when the port was 0.
    port_ = ntohs(place.sin_port);
    return true;
}

Descriptor Listener::accept() {
    // The listening socket's nonblocking mode does not pass to the new one, so Connection has to
    // ask for MSG_DONTWAIT on each call.
    return Descriptor(::accept4(descriptor(), nullptr, nullptr, SOCK_CLOEXEC));
}

void Listener::stop() {
    ::shutdown(descriptor(), SHUT_RDWR);
}

}  // namespace sandbox
