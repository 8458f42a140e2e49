#pragma once

#include <memory>
#include <utility>

/// Destroys every singleton, youngest first. The application does so on its way out, which also lets a test launch
/// the game twice in one process.
void destroySingletons();

namespace detail {
void addSingletonDestroyer(void (*destroy)());
}

/// Base of the process-wide services: `class GameState : public Singleton<GameState>`. The instance is made on
/// first use, on the main thread.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& getInstance() {
        if (!instance_) {
            instance_ = std::make_unique<T>().release();
            detail::addSingletonDestroyer([] { delete std::exchange(instance_, nullptr); });
        }
        return *instance_;
    }

    /// For destructors, which must not bring a service back while the game is shutting down.
    static bool exists() { return instance_ != nullptr; }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    // A plain pointer: nothing is torn down in the unknown order of static destruction.
    static inline T* instance_ = nullptr;
};
