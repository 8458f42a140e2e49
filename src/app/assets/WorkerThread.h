#pragma once

#include <atomic>
#include <functional>
#include <thread>
#include <utility>

/// One kind of background work, of which at most one runs at a time. The thread of the last work is joined before the
/// next starts and when this goes; the owner joins earlier when its work must first be told to stop.
class WorkerThread {
public:
    WorkerThread() = default;
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;
    ~WorkerThread() { join(); }

    /// Does nothing, and says so, while the last work still runs.
    bool start(std::function<void()> work) {
        if (running_.exchange(true)) return false;
        join();
        thread_ = std::thread([this, work = std::move(work)] {
            work();
            running_ = false;
        });
        return true;
    }

    bool isRunning() const { return running_; }

    void join() {
        if (thread_.joinable()) thread_.join();
    }

private:
    std::thread thread_;
    std::atomic<bool> running_ = false;
};
