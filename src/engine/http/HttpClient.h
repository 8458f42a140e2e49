#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/scene/Scheduler.h"

namespace engine {

struct HttpRequest {
    std::string url;  ///< http or https, already encoded
    std::chrono::milliseconds connectTimeout = std::chrono::seconds(8);
    std::chrono::milliseconds timeout = std::chrono::seconds(30);
    size_t maxBodyBytes = 8 << 20;
};

struct HttpResponse {
    static constexpr int kNoAnswer = -1;

    int status = kNoAnswer;  ///< the HTTP status of a complete answer
    std::string body;
    std::string error;  ///< why there is no answer

    bool ok() const { return status == 200; }
};

/// Runs GET requests side by side on a worker thread. Every request is answered exactly once, on the main thread
/// during a later frame; those still running when the client is destroyed are dropped.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    /// The director's.
    static HttpClient& get();

    HttpClient();
    ~HttpClient();

    /// Wrap the callback in `Lifetime::guard` when its owner may go first.
    void send(HttpRequest request, Callback callback);

    size_t pendingCount() const { return callbacks_.size(); }
    /// The pending requests whose answers the next frame cannot deliver yet.
    size_t runningCount() const;

private:
    class Worker;

    void deliverResponses();

    std::unique_ptr<Worker> worker_;  ///< started by the first request
    std::unordered_map<int, Callback> callbacks_;
    int nextId_ = 0;
    Timers timers_;
};

/// Scheme, host, port and path: what may be logged of an address, whose query and user part can hold secrets.
std::string loggableUrl(const std::string& url);

}  // namespace engine
