#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "engine/scene/Touch.h"
#include "ui/ground/PanZoom.h"

/// The rules of a ground that follows each move of a finger as it comes, rather than on the frame's step, as the city
/// does. A pinch zooms about the fingers' midpoint within `range`, may overshoot its maximum and springs back about
/// that midpoint once the fingers lift; a drag glides on from the finger's last step; at rest the ground is held in
/// its bounds on every frame. Taps, presses and releases come `kLateSeconds` late, so that a second tap soon after
/// and near can still make the first a double tap, which zooms when `doubleTapZooms`; two fingers that come down and
/// lift quickly, without going far, are a two-finger tap.
struct PanZoomFollowing {
    static constexpr float kLateSeconds = 0.3f;

    ScaleRange range;
    bool doubleTapZooms = true;
    /// While this says so, moves and double-tap zooms are ignored; taps still come.
    std::function<bool()> held;
    /// The node that runs the late calls, kept for the gestures' whole life: not the ground, whose actions a move
    /// stops.
    engine::Node* timer = nullptr;
};

/// Where a ground that follows the fingers may go, and how far it may zoom: the ground's own rules,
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
    /// For a ground that follows each move as it comes; its rules stand in for the pinch, the relax step and the
    /// throw above, and `restrain` is its bounds, whatever the direction.
    std::optional<PanZoomFollowing> following;
};

/// What a ground hears of the gestures that move it.
struct PanZoomListener {
    /// The fingers moved or zoomed the ground.
    std::function<void()> moved;
    /// A throw's glide came to its end.
    std::function<void()> glideEnded;
    /// A zoom beyond the maximum took a step back into its limits.
    std::function<void()> zoomReturned;
    /// A finger went down and up without moving, at this point of the screen (where it went down, for a ground that
    /// follows each move).
    std::function<void(engine::Vec2)> tapped;

    // Heard only by a ground that follows each move.
    /// At once, as the first finger of a gesture comes down.
    std::function<void(const engine::Touch&)> firstDown;
    /// At once, as the last finger lifts.
    std::function<void(const engine::Touch&)> lastUp;
    /// Late, where a finger that has not strayed came down: a press.
    std::function<void(engine::Vec2)> pressed;
    /// Late after the last finger lifted, and on each move of a finger gone too far to tap.
    std::function<void()> released;
    /// Two fingers tapped.
    std::function<void()> twoFingerTapped;
};

/// One finger drags a ground and throws it on, two pinch it; the ground follows the fingers within its limits, and its
/// zoom returns into them once the fingers lift. By default the ground follows on each frame's step, a pinch zooms
/// about the ground's position, and a finger that comes down and up without moving is a tap, told at once; a ground
/// with `PanZoomLimits::following` follows each move as it comes, by those rules.
class PanZoomGestures {
public:
    static constexpr float kTapReach = 4;
    /// How far a finger of a ground that follows each move may stray and still tap.
    static constexpr float kFollowingTapReach = 15;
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
    /// Moves the ground of one that follows each move; the others follow on the frame's step.
    void touchesMoved(engine::Touches touches);
    void touchesEnded(engine::Touches touches);
    void touchesCancelled(engine::Touches touches);

private:
    enum class Mode { Idle, Drag, Pinch };

    /// The single-finger gesture that may still become a press or a tap.
    struct PendingTap {
        const engine::Touch* touch = nullptr;
        engine::Vec2 start;
        int gesture = 0;
        bool pending = true;
    };

    /// What a ground that follows each move keeps of its gestures.
    struct Following {
        const engine::Touch* first = nullptr;
        const engine::Touch* second = nullptr;
        /// Where each finger was at the last step taken.
        engine::Vec2 lastSeen[2];
        int gestures = 0;
        std::optional<PendingTap> pendingTap;
        /// The tap that the late tap will deliver, which a new gesture does not replace.
        std::optional<PendingTap> armedTap;
        /// In the ground's own space.
        engine::Vec2 pinchCentre;
        std::optional<engine::Vec2> pinchStart[2];
        engine::Vec2 pinchEnd[2];
        engine::Vec2 previousBegin;
        engine::Vec2 lastDragStep;
        // Milliseconds of the wall clock.
        std::int64_t lastBeginMillis = 0;
        std::int64_t lastEndMillis = 0;
        std::int64_t gestureStartMillis = 0;
        bool doubleTapArmed = false;
        bool movedWithOneFinger = false;
        bool movedWithTwoFingers = false;
        bool twoFingerTapReported = false;
        bool quickTwoFingerGesture = false;
        bool secondFingerSeen = false;
        // Kept for the gestures' whole life, so that they still serve after the ground has left the stage.
        engine::Ref<engine::Action> press;
        engine::Ref<engine::Action> tap;
        engine::Ref<engine::Action> release;
    };

    bool isInView(engine::Vec2 point) const;
    void noteTapMove(const engine::Touch& touch);
    void pinch();
    void drag();
    void relax();
    void throwAfterDrag();
    void glideEnded();
    void clearHistory();

    // A ground that follows each move.
    const PanZoomFollowing& rules() const { return *limits_.following; }
    bool isInFollowedView(engine::Vec2 point) const;
    bool fingersDown() const { return follow_.first || follow_.second; }
    bool isHeld() const { return rules().held && rules().held(); }
    engine::Vec2 toParentSpace(engine::Vec2 point) const;
    engine::Vec2 toGroundSpace(engine::Vec2 point) const;
    Frame followStep();
    void followBegan(engine::Touches touches);
    void assignFinger(const engine::Touch& touch);
    void beginGesture(const engine::Touch& touch);
    void noteTouchDown(const engine::Touch& touch);
    void followMove(const engine::Touch& moved);
    bool moveTwoFingers(engine::Vec2& position, float& scale);
    void moveOneFinger(const engine::Touch& finger, engine::Vec2& position);
    void followEnded(engine::Touches touches);
    void zoomOnDoubleTap(const engine::Touch& ended);
    void releaseFinger(const engine::Touch& ended);
    void reportTwoFingerTap();
    void glideAfterFollowedDrag();
    void springBackAboutPinch();
    void onPress();
    void onTap();
    void onRelease();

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
    Following follow_;
};
