#include "sandbox/net/WebServer.h"

#include <stdexcept>

#include <fmt/format.h>
#include <httplib.h>

#include "sandbox/base/Json.h"

namespace sandbox {
namespace {

constexpr std::size_t kThreads = 3;
constexpr std::size_t kLargestBody = 1 << 20;

WebRequest readRequest(const httplib::Request& request) {
    Json::Value parameters = object();
    for (const auto& [key, value] : request.params) parameters[key] = value;
    return {request.path, parameters, request.local_addr};
}

/// The library's default would let two servers share a port.
void reuseAddressOnly(int socket) {
    const int on = 1;
    ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

}  // namespace

WebServer::WebServer(const std::string& address, std::uint16_t port, Handler handler)
    : server_(std::make_unique<httplib::Server>()) {
    server_->new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(kThreads).release(); };
    server_->set_socket_options(reuseAddressOnly);
    server_->set_tcp_nodelay(true);
    server_->set_payload_max_length(kLargestBody);
    // An idle connection would hold a thread, and hold up the shutdown.
    server_->set_keep_alive_max_count(1);
    const auto answer = [handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
        const WebReply reply = handler(readRequest(request));
        response.status = reply.status;
        response.set_content(reply.body, reply.contentType);
    };
    server_->Get(".*", answer).Post(".*", answer);

    const int bound = port == 0 ? server_->bind_to_any_port(address) : server_->bind_to_port(address, port) ? port : -1;
    if (bound < 0) throw std::runtime_error(fmt::format("The sandbox cannot listen on {}:{}", address, port));
    port_ = static_cast<std::uint16_t>(bound);
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // A server that is not running yet would miss the order to stop.
    while (!server_->is_running()) std::this_thread::yield();
}

WebServer::~WebServer() {
    server_->stop();
    thread_.join();
}

}  // namespace sandbox
