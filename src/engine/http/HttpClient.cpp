/*
 * Moves HTTP transfers off the main thread and brings their answers back to it. `send` keeps the
 * callback on the calling side and hands a `Transfer` to the worker, whose loop drives all
 * transfers through one curl multi handle. A finished transfer waits in a queue until
 * `deliverResponses` collects it and runs its callback. The two threads share just the two
 * mutex-guarded queues, the stop flag and curl's wakeup call; `callbacks_` is used without a lock
 * and so belongs to the main thread.
 */
#include "engine/http/HttpClient.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <curl/curl.h>
#include <spdlog/spdlog.h>

#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr long kMaxRedirects = 5;
constexpr int kIdleWaitMilliseconds = 60'000;

// One request on its way through the queues. Ownership moves from `send` to `submitted_`,
// `running_`, `finished_` and back to the main thread, so one thread at a time touches the fields
// and they need no lock. It is held by pointer because curl keeps its address for `receive`, and
// that address must survive moves between containers.
struct Transfer {
    int id = 0;
    HttpRequest request;
    HttpResponse response;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{nullptr, curl_easy_cleanup};
};
using Transfers = std::vector<std::unique_ptr<Transfer>>;

/// Counts what arrives after decompression, so that a small answer cannot unpack into a huge one.
size_t receive(char* data, size_t, size_t size, void* context) {
    Transfer& transfer = *static_cast<Transfer*>(context);
    // The stored body never exceeds the limit, so the subtraction cannot wrap. With a limit of 100
    // and 90 bytes stored, a piece of 10 still fits and one of 11 is refused. Returning less than
    // `size` makes curl end the transfer with `CURLE_WRITE_ERROR`.
    if (size > transfer.request.maxBodyBytes - transfer.response.body.size()) return 0;
    transfer.response.body.append(data, size);
    return size;
}

void configure(Transfer& transfer) {
    CURL* handle = transfer.handle.get();
    const HttpRequest& request = transfer.request;
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
    // curl reads numeric options from variable arguments as `long`, hence the casts here and the
    // `L` suffixes.
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeout.count()));
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    // Keeps curl from using signals for its timeouts, which do not mix with a program of several
    // threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
}

void recordResult(Transfer& transfer, CURLcode result) {
    if (result == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(transfer.handle.get(), CURLINFO_RESPONSE_CODE, &status);
        transfer.response.status = static_cast<int>(status);
    } else {
        // Assigning a whole new response also drops a partly received body and leaves the status
        // at `kNoAnswer`, so a failure never looks like a short answer.
        transfer.response = {.error = result == CURLE_WRITE_ERROR ? "Answer too long" : curl_easy_strerror(result)};
    }
    // Must follow the status query, which needs the handle. A finished transfer thus carries no
    // curl handle to the main thread or past `curl_global_cleanup`.
    transfer.handle.reset();
}

}  // namespace

class HttpClient::Worker {
public:
    Worker() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
        // Started last, since `run` uses `multi_` at once.
        thread_ = std::thread([this] { run(); });
    }

    ~Worker() {
        // The flag is set before the wakeup; the other way round, the loop could wake, see no stop
        // and sleep again while `join` waits.
        stopping_ = true;
        curl_multi_wakeup(multi_);
        thread_.join();
        // The thread has ended, so `running_` may be touched here. Easy handles leave the multi
        // handle first, are then freed by `clear`, and only then does the multi handle go.
        for (const auto& entry : running_) curl_multi_remove_handle(multi_, entry.first);
        running_.clear();
        curl_multi_cleanup(multi_);
        curl_global_cleanup();
    }

    void submit(std::unique_ptr<Transfer> transfer) {
        // Queued before the wakeup, so that the woken loop finds the transfer.
        push(submitted_, std::move(transfer));
        curl_multi_wakeup(multi_);
    }

    Transfers takeFinished() { return takeAll(finished_); }

    size_t finishedCount() {
        const std::lock_guard lock(mutex_);
        return finished_.size();
    }

private:
    void push(Transfers& queue, std::unique_ptr<Transfer> transfer) {
        const std::lock_guard lock(mutex_);
        queue.push_back(std::move(transfer));
    }

    Transfers takeAll(Transfers& queue) {
        const std::lock_guard lock(mutex_);
        return std::exchange(queue, {});
    }

    void run() {
        while (!stopping_) {
            // `takeAll` has released the mutex by the time `start` runs. That matters because a
            // failing `start` ends in `push`, which locks the same non-recursive mutex.
            for (auto& transfer : takeAll(submitted_)) start(std::move(transfer));
            int count = 0;
            curl_multi_perform(multi_, &count);
            while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
                if (message->msg != CURLMSG_DONE) continue;
                // The result is copied into the argument before `finish` removes the handle, after
                // which curl's message is no longer valid.
                finish(std::move(running_.extract(message->easy_handle).mapped()), message->data.result);
            }
            // A wakeup sent before this call is remembered by curl and makes it return at once, so
            // a request submitted during the loop body does not wait out the idle time.
            curl_multi_poll(multi_, nullptr, 0, kIdleWaitMilliseconds, nullptr);
        }
    }

    void start(std::unique_ptr<Transfer> transfer) {
        CURL* handle = curl_easy_init();
        transfer->handle.reset(handle);
        configure(*transfer);
        // Also covers a failed `curl_easy_init`, as adding a null handle is refused. The request
        // still gets its answer, through the same queue as the others.
        if (curl_multi_add_handle(multi_, handle) != CURLM_OK) return finish(std::move(transfer), CURLE_FAILED_INIT);
        running_.emplace(handle, std::move(transfer));
    }

    void finish(std::unique_ptr<Transfer> transfer, CURLcode result) {
        curl_multi_remove_handle(multi_, transfer->handle.get());
        recordResult(*transfer, result);
        push(finished_, std::move(transfer));
    }

    CURLM* multi_ = nullptr;
    std::unordered_map<CURL*, std::unique_ptr<Transfer>> running_;  ///< the worker thread's own
    std::mutex mutex_;                                              ///< guards the two queues
    Transfers submitted_;
    Transfers finished_;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};

HttpClient& HttpClient::get() {
    return Director::get().service<HttpClient>();
}

// Defined here because destroying `worker_` needs the complete `Worker`, which the header only
// declares.
HttpClient::HttpClient() = default;
HttpClient::~HttpClient() = default;

void HttpClient::send(HttpRequest request, Callback callback) {
    if (!worker_) {
        worker_ = std::make_unique<Worker>();
        timers_.schedule("deliver", 0, [this] { deliverResponses(); });
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->id = nextId_++;
    transfer->request = std::move(request);
    callbacks_.emplace(transfer->id, std::move(callback));
    worker_->submit(std::move(transfer));
}

size_t HttpClient::runningCount() const {
    // Finished transfers keep their callback entry until delivery, so they are subtracted: five
    // callbacks with two answers waiting give three.
    return worker_ ? callbacks_.size() - worker_->finishedCount() : 0;
}

void HttpClient::deliverResponses() {
    if (callbacks_.empty()) return;
    for (const auto& transfer : worker_->takeFinished()) {
        const HttpResponse& response = transfer->response;
        if (!response.error.empty()) spdlog::warn("GET {}: {}", loggableUrl(transfer->request.url), response.error);
        // Taken out of the map before the call, so a callback may itself call `send` and change
        // `callbacks_`, and `pendingCount` no longer includes the request being answered.
        const Callback callback = std::move(callbacks_.extract(transfer->id).mapped());
        if (callback) callback(response);
    }
}

std::string loggableUrl(const std::string& url) {
    std::string shown = url.substr(0, url.find_first_of("?#"));
    const size_t scheme = shown.find("://");
    const size_t host = scheme == std::string::npos ? 0 : scheme + 3;
    const size_t at = shown.rfind('@', shown.find('/', host));
    if (at != std::string::npos && at >= host) shown.erase(host, at + 1 - host);
    return shown;
}

}  // namespace engine
