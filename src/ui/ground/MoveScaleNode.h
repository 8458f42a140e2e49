#pragma once

#include <memory>

#include "engine/scene/Node.h"
#include "engine/scene/Touch.h"
#include "ui/ground/PanZoom.h"
#include "ui/ground/PanZoomGestures.h"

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

/// An invisible child of a ground that hands the fingers to the `PanZoomGestures` of its parent, which follow each
/// move: panning, pinching, gliding and double-tap zooms of the ground, and taps and presses for the delegate.
class MoveScaleNode : public engine::Node, public engine::MultiTouchReceiver {
public:
    /// Below the widgets of the scene, which are single-touch receivers and are asked first anyway.
    static constexpr int kTouchPriority = -128;

    MoveScaleNode();
    ~MoveScaleNode() override;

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
    /// The gestures of the parent, made once the node is on it, with the limits set until then.
    PanZoomGestures* gestures();

    MoveScaleNodeProtocol* delegate_ = nullptr;
    ScaleRange range_;
    PanZoomFrame frame_;
    bool dealMoveByTarget_ = false;
    bool doubleTapEnabled_ = true;
    std::unique_ptr<PanZoomGestures> gestures_;
};
