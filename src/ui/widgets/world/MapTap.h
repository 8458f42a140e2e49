#pragma once

#include <functional>

namespace engine {
class Node;
}

/// How everything on the world map answers a tap: the screen below is masked while the thing darkens and brightens
/// again, and then its dialog opens. A second tap meanwhile is not taken.
class MapTap {
public:
    static constexpr float kTintSeconds = 0.3f;

    /// Flashes `node`, then calls `open`. Nothing while an earlier flash runs.
    void run(engine::Node& node, std::function<void()> open);
    /// The flash alone.
    static void flash(engine::Node& node);
    bool isWaiting() const { return waiting_; }
    /// A node that leaves the stage mid-flash calls it, so that the mask does not stay.
    void abandon();

private:
    bool waiting_ = false;
};
