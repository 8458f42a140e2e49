/// One client's game socket, read and written as JSON messages. No operation blocks.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include <json/json.h>

#include "sandbox/base/Descriptor.h"

namespace sandbox {

class Connection {
public:
    Connection(Descriptor socket, std::string transportKey);

    int descriptor() const { return socket_.get(); }
    bool isOpen() const { return open_; }
    /// The server's address, as this client reached it.
    std::string localAddress() const;

    /// The next whole message. One that has no "type" and "action" closes the connection.
    std::optional<Json::Value> receive();
    /// Messages leave in order, so one that is not due yet holds back those after it. Returns the message's text.
    std::string send(const Json::Value& message, std::int64_t dueMillis = 0);
    /// Writes what is due, and returns how many messages that was.
    int flush(std::int64_t nowMillis);
    void close();
    /// Closes the connection once everything sent so far is written, as a server hangs up after its last word.
    void closeWhenWritten() { closing_ = true; }
    /// Ends the connection with a reset, as a server does that is not taking players, and not with the orderly close
    /// that ends a session. The reset leaves when the descriptor is closed.
    void reset();

private:
    struct Outgoing {
        std::string frame;
        std::int64_t dueMillis = 0;
    };

    bool readMore();

    Descriptor socket_;
    std::string transportKey_;
    bool open_ = true;
    bool closing_ = false;
    std::string received_;
    std::deque<Outgoing> waiting_;
    std::string unwritten_;
};

}  // namespace sandbox
