#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "engine/scene/Touch.h"
#include "ui/ground/PanZoom.h"

/// What a ground hears from its `MoveScaleNode`. Taps, presses and releases come 0.3 s late, so that a second tap
/// can still make them a double tap. Points are design-screen points.
class MoveScaleNodeProtocol {
public:
    /// A finger has rested where it went down, or a quick tap is being delivered.
    virtual void handleTouchBegin(engine::Vec2 point) = 0;
    /// A tap, at the point where the finger went down.
    virtual void handleTouch(engine::Vec2 point) = 0;
    /// The gesture is over, or the finger has gone too far to tap.
    virtual void handleTouchEnd() = 0;
    /// At once, as the first finger of a gesture comes down.
    virtual void handleFirstTouchBegan(const engine::Touch& touch) = 0;
    /// At once, as the last finger leaves.
    virtual void handleLastTouchEnd(const engine::Touch& touch) = 0;
    virtual void handleAutoMoveScaleEnded() {}

protected:
    ~MoveScaleNodeProtocol() = default;
};

/// An invisible child of a ground that turns the fingers into panning, pinching, gliding and double-tap zooms of its
/// parent, and into taps and presses for the delegate.
class MoveScaleNode : public engine::Node, public engine::MultiTouchReceiver {
public:
    static constexpr float kDelaySeconds = 0.3f;
    /// Below the widgets of the scene, which are single-touch receivers and are asked first anyway.
    static constexpr int kTouchPriority = -128;

    MoveScaleNode();

    void setScaleRect(float minimum, float maximum) { range_ = {minimum, maximum}; }
    ScaleRange scaleRange() const { return range_; }
    void setPositionRect(engine::Vec2 viewCentre, engine::Size groundSize, engine::Size viewSize,
                         engine::Vec2 groundAnchor);
    const PanZoomFrame& frame() const { return frame_; }
    void setDelegate(MoveScaleNodeProtocol* delegate) { delegate_ = delegate; }
    /// For a ground that keeps itself in bounds.
    void setDealMoveByTarget(bool byTarget) { dealMoveByTarget_ = byTarget; }
    void setDoubleClickEnabled(bool enabled) { doubleTapEnabled_ = enabled; }

    /// The parent's position clamped so that it covers the view at `scale`.
    engine::Vec2 dealBorderPosition(engine::Vec2 position, float scale) const;

    void onEnter() override;
    void update(float dt) override;

    void onTouchesBegan(engine::Touches touches) override;
    void onTouchesMoved(engine::Touches touches) override;
    void onTouchesEnded(engine::Touches touches) override;
    void onTouchesCancelled(engine::Touches touches) override;

private:
    /// The single-finger gesture that may still become a press or a tap.
    struct PendingTap {
        const engine::Touch* touch = nullptr;
        engine::Vec2 start;
        int gesture = 0;
        bool pending = true;
    };

    bool isInView(engine::Vec2 point) const;
    void beginGesture(const engine::Touch& touch);
    void assignFinger(const engine::Touch& touch);
    void noteTouchDown(const engine::Touch& touch);
    void updateMove(const engine::Touch& moved);
    bool moveTwoFingers(engine::Vec2& position, float& scale);
    void moveOneFinger(const engine::Touch& finger, engine::Vec2& position);
    void zoomOnDoubleTap(const engine::Touch& ended);
    void releaseFinger(const engine::Touch& ended);
    void reportTwoFingerTap();
    void glide();
    void updateScale();
    engine::Vec2 toParentSpace(engine::Vec2 point) const;
    engine::Vec2 toGroundSpace(engine::Vec2 point) const;
    bool fingersDown() const { return first_ || second_; }

    void onPress();
    void onTap();
    void onRelease();

    MoveScaleNodeProtocol* delegate_ = nullptr;
    ScaleRange range_;
    PanZoomFrame frame_;
    bool dealMoveByTarget_ = false;
    bool doubleTapEnabled_ = true;

    const engine::Touch* first_ = nullptr;
    const engine::Touch* second_ = nullptr;
    /// Where each finger was at the last step taken.
    engine::Vec2 lastSeen_[2];
    int gestures_ = 0;
    std::optional<PendingTap> pendingTap_;
    /// The tap that the tap action will deliver, which a new gesture does not replace.
    std::optional<PendingTap> armedTap_;
    engine::Vec2 pinchCentre_;
    std::optional<engine::Vec2> pinchStart_[2];
    engine::Vec2 pinchEnd_[2];
    engine::Vec2 previousBegin_;
    engine::Vec2 lastDragStep_;

    // Milliseconds of the wall clock.
    std::int64_t lastBeginMillis_ = 0;
    std::int64_t lastEndMillis_ = 0;
    std::int64_t gestureStartMillis_ = 0;

    bool doubleTapArmed_ = false;
    bool movedWithOneFinger_ = false;
    bool movedWithTwoFingers_ = false;
    bool twoFingerTapReported_ = false;
    bool secondTwoFingerTapReported_ = false;
    bool quickTwoFingerGesture_ = false;
    bool secondFingerSeen_ = false;

    // Kept for the node's whole life, so that they still serve after it has left the stage and come back.
    engine::Ref<engine::Action> press_;
    engine::Ref<engine::Action> tap_;
    engine::Ref<engine::Action> release_;
};
