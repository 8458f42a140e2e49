/*
 * Runs a tint action of two 0.3 second steps on a node and guards it with one flag, which is set
 * exactly while this object holds the bottom mask.
 */
#include "ui/widgets/world/MapTap.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"
#include "ui/ViewController.h"

using namespace engine;

namespace {

constexpr Color3 kDark{100, 100, 100};
constexpr Color3 kLight{255, 255, 255};

Action* flashThen(Action* then) {
    return sequence(tintTo(MapTap::kTintSeconds, kDark), tintTo(MapTap::kTintSeconds, kLight), then);
}

}  // namespace

void MapTap::run(Node& node, std::function<void()> open) {
    if (waiting_) return;
    waiting_ = true;
    ViewController::getInstance().showBottomMask();
    // The action keeps `this`, so the object must outlive it.
    node.runAction(flashThen(call([this, open = std::move(open)] {
        ViewController::getInstance().hideBottomMask();
        // Cleared before `open`, so that what it opens can start another tap.
        waiting_ = false;
        if (open) open();
    })));
}

void MapTap::flash(Node& node) {
    node.runAction(flashThen(call([] {})));
}

void MapTap::abandon() {
    // Without a flash under way there is no mask of this object's to hide.
    if (!waiting_) return;
    waiting_ = false;
    ViewController::getInstance().hideBottomMask();
}
