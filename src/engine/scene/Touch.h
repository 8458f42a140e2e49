#pragma once

#include <span>

#include "engine/base/Geometry.h"

namespace engine {

/// One finger, in design points. It is the same object from began to ended, so its address identifies it; a copy
/// keeps the locations of that moment.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;

    Vec2 delta() const { return location - previousLocation; }
};

/// Is offered fingers one by one, and follows those that it claims.
class TouchReceiver {
public:
    virtual ~TouchReceiver() = default;

    /// True claims the touch.
    virtual bool onTouchBegan(const Touch& touch) = 0;
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}
};

using Touches = std::span<const Touch* const>;

/// Gets all fingers that no `TouchReceiver` has swallowed. The lists are never empty.
class MultiTouchReceiver {
public:
    virtual ~MultiTouchReceiver() = default;

    virtual void onTouchesBegan(Touches) {}
    virtual void onTouchesMoved(Touches) {}
    virtual void onTouchesEnded(Touches) {}
    virtual void onTouchesCancelled(Touches) {}
};

}  // namespace engine
