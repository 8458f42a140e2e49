#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Touch.h"

/// Where a ground that follows the fingers frame by frame may go, and how far it may zoom: the ground's own rules,
/// which the gestures apply.
struct PanZoomLimits {
    /// The part of the screen where a finger that comes down moves the ground, in design points.
    engine::Vec2 viewCentre;
    engine::Size viewSize;
    /// The scale above which a zoom that returns into its limits tells that the ground has moved.
    float maximumScale = 1;
    float throwSeconds = 1.5f;
    /// The scale that a pinch asking for `wanted` gives.
    std::function<float(float wanted)> pinchScale;
    /// One frame of the zoom's return into its limits once the fingers have lifted; nothing while within them.
    std::function<std::optional<float>(float scale)> relaxStep;
    /// `proposed`, a position of the ground, held to its limits for a move along `direction`.
    std::function<engine::Vec2(engine::Vec2 proposed, engine::Vec2 direction, float scale)> restrain;
    /// The velocity of a throw, from the finger's positions of the last drag frames, newest first.
    std::function<engine::Vec2(const std::deque<float>& xs, const std::deque<float>& ys)> throwVelocity;
};

/// What a ground hears of the gestures that move it.
struct PanZoomListener {
    /// The fingers moved or zoomed the ground.
    std::function<void()> moved;
    /// A throw's glide came to its end.
    std::function<void()> glideEnded;
    /// A zoom beyond the maximum took a step back into its limits.
    std::function<void()> zoomReturned;
    /// A finger went down and up without moving, at this point of the screen.
    std::function<void(engine::Vec2)> tapped;
};

/// One finger drags a ground and throws it on, two pinch it about its position; the ground follows the fingers on
/// each frame's step, within its limits, and its zoom returns into them once the fingers lift. A finger that comes
/// down and up without moving is a tap, told at once.
class PanZoomGestures {
public:
    static constexpr float kTapReach = 4;
    static constexpr int kGlideTag = 7;

    PanZoomGestures(engine::Node& ground, PanZoomLimits limits, PanZoomListener listener);

    /// What a frame's step did.
    enum class Frame {
        /// Fingers dragged or pinched the ground.
        Moving,
        /// The zoom took a step back into its limits, or a finger waits.
        Settling,
        /// No finger is down and the zoom is within its limits.
        Resting,
    };
    Frame step();
    void stopGlide();
    /// Scales the ground about its parent's origin.
    void rescaleTo(float scale);

    void touchesBegan(engine::Touches touches);
    void touchesEnded(engine::Touches touches);
    void touchesCancelled(engine::Touches touches);

private:
    enum class Mode { Idle, Drag, Pinch };

    bool isInView(engine::Vec2 point) const;
    void noteTapMove(const engine::Touch& touch);
    void pinch();
    void drag();
    void relax();
    void throwAfterDrag();
    void glideEnded();
    void clearHistory();

    engine::Node& ground_;
    PanZoomLimits limits_;
    PanZoomListener listener_;
    Mode mode_ = Mode::Idle;
    const engine::Touch* first_ = nullptr;
    const engine::Touch* second_ = nullptr;
    float pinchStartDistance_ = 1;
    float pinchStartScale_ = 1;
    const engine::Touch* tapTouch_ = nullptr;
    engine::Vec2 tapStart_;
    bool tapCandidate_ = false;
    engine::Vec2 lastDragPoint_;
    std::deque<float> xHistory_;
    std::deque<float> yHistory_;
};
