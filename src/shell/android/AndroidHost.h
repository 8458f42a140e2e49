#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>

#include "net/ConcurrentQueue.h"
#include "shell/Application.h"
#include "shell/android/AndroidShell.h"

/// Holds the game between the calls from Java, and keeps Java's other threads from touching it while it runs. The
/// renderer's thread is the game's main thread.
class AndroidHost {
public:
    static AndroidHost& get();

    /// Does nothing when the game is running already.
    void launch(engine::Size frameSize);
    /// Delivers the posted callbacks and runs a frame. False when there is no game, or it has asked to end.
    bool render();
    void destroy();

    /// For the renderer's thread. Does nothing without a game.
    void withGame(const std::function<void(Application&)>& use);

    /// For any thread: `callback` runs in the next frame, which may be the game's first.
    void post(std::function<void()> callback) { posted_.put(std::move(callback)); }

    /// For any thread: reads something of the game between two frames, also while it is paused. Gives the default
    /// without a game, and when the game is itself stuck waiting for the thread that asks.
    template <class Result>
    Result query(Result (*read)()) {
        const std::unique_lock lock(mutex_, kQueryPatience);
        return lock && application_ ? read() : Result{};
    }

private:
    static constexpr std::chrono::seconds kQueryPatience{2};

    /// Recursive, because Java may ask about the player from inside a call of the game.
    std::recursive_timed_mutex mutex_;
    std::unique_ptr<AndroidShell> shell_;
    std::unique_ptr<Application> application_;
    ConcurrentQueue<std::function<void()>> posted_;
};
