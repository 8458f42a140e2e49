/*
 * Keeps the back key's listeners and calls those whose lifetimes still last.
 */
#include "engine/scene/BackKey.h"

#include "engine/base/Missing.h"

namespace engine {

void BackKey::listen(const Lifetime& lifetime, std::function<void()> callback) {
    std::erase_if(listeners_, [](const Listener& listener) { return !listener.watch.alive(); });
    listeners_.push_back({lifetime.watch(), std::move(callback)});
}

void BackKey::press() {
    // Walks a copy, so that a callback may add listeners, which then wait for the next press.
    for (const Listener& listener : std::vector(listeners_)) {
        if (listener.watch.alive()) passOverMissing(listener.callback);
    }
}

}  // namespace engine
