#pragma once

#include <functional>
#include <vector>

#include "engine/base/Lifetime.h"

namespace engine {

/// Tells every listener, in the order of registration, that the back key was pressed.
class BackKey {
public:
    void listen(const Lifetime& lifetime, std::function<void()> callback);
    void press();

private:
    struct Listener {
        Lifetime::Watch watch;
        std::function<void()> callback;
    };

    std::vector<Listener> listeners_;
};

}  // namespace engine
