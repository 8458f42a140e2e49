/// The listening game socket.
#pragma once

#include <cstdint>
#include <string>

#include "sandbox/base/Descriptor.h"

namespace sandbox {

class Listener {
public:
    /// With port 0 it takes `preferredPort` if that is free, else any. Throws std::runtime_error when it cannot listen.
    Listener(const std::string& address, std::uint16_t port, std::uint16_t preferredPort);

    int descriptor() const { return socket_.get(); }
    std::uint16_t port() const { return port_; }
    /// Empty when nobody is waiting.
    Descriptor accept();
    /// Also wakes a thread that is waiting on the descriptor.
    void stop();

private:
    bool listen(const std::string& address, std::uint16_t port);

    Descriptor socket_;
    std::uint16_t port_ = 0;
};

}  // namespace sandbox
