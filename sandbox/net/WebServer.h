/// Answers HTTP requests from its own threads, with one function.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include <json/json.h>

namespace httplib {
class Server;
}

namespace sandbox {

struct WebRequest {
    std::string path;
    /// An object of texts.
    Json::Value parameters;
    /// The server's address, as this client reached it.
    std::string localAddress;
};

struct WebReply {
    std::string body;
    std::string contentType = "application/octet-stream";
    int status = 200;
};

class WebServer {
public:
    using Handler = std::function<WebReply(const WebRequest&)>;

    /// Port 0 takes a free one. Throws std::runtime_error when it cannot listen.
    WebServer(const std::string& address, std::uint16_t port, Handler handler);
    ~WebServer();

    std::uint16_t port() const { return port_; }

private:
    std::unique_ptr<httplib::Server> server_;
    std::uint16_t port_ = 0;
    std::thread thread_;
};

}  // namespace sandbox
