#pragma once

/// The arithmetic of moving and zooming a city ground, apart from the touches that drive it.

#include <optional>

#include "engine/base/Geometry.h"

/// Where a ground may go: the part of the screen that it must always fill, and its own extent at scale 1.
struct PanZoomFrame {
    engine::Vec2 viewCentre;
    engine::Size viewSize;
    engine::Size groundSize;
    /// The point of the ground, as a fraction of its extent, that sits at its position.
    engine::Vec2 groundAnchor;
};

/// The frame of a ground whose square map, `mapSide` points a side and centred on the ground's position, is to cover
/// `shown`, the part of the screen where the ground is seen.
PanZoomFrame frameShowing(const engine::Rect& shown, float mapSide);

struct ScaleRange {
    float minimum = 1;
    float maximum = 1;

    /// A pinch may overshoot the maximum by this much, and springs back once the fingers lift.
    static constexpr float kOvershoot = 1.4f;

    bool allowsPinchTo(float scale) const { return scale >= minimum && scale <= maximum * kOvershoot; }
};

/// The position closest to `position` at which a ground of `scale` covers the view. Where the ground is narrower than
/// the view, its left (or bottom) edge stays on the view's.
engine::Vec2 clampToView(engine::Vec2 position, float scale, const PanZoomFrame& frame);

/// A change of scale that keeps one point of the ground where it is on the screen.
struct Zoom {
    float scale = 1;
    engine::Vec2 position;
};

/// The position after scaling from `scale` to `target` about `pivot`, a point in the ground's own space.
engine::Vec2 zoomAbout(engine::Vec2 position, float scale, float target, engine::Vec2 pivot);

/// A double tap zooms in to 2 (or the maximum) from the lower half of the range, and out to just above the minimum from
/// the upper half, about the tapped point of the ground.
Zoom doubleTapZoom(engine::Vec2 position, float scale, engine::Vec2 tapped, ScaleRange range);
bool doubleTapZoomsOut(float scale, ScaleRange range);

/// The two fingers of a pinch, before and after one move.
struct Pinch {
    engine::Vec2 from[2];
    engine::Vec2 to[2];
};

/// One step of a pinch, with the fingers in the ground's parent space: the scale follows the spread of the fingers,
/// and the ground point that was under their midpoint goes along under it. Nothing when the fingers were on one spot.
std::optional<Zoom> pinchStep(engine::Vec2 position, float scale, const Pinch& pinch);

/// The glide that follows a drag, from the last step of the finger.
struct Glide {
    engine::Vec2 target;
    float seconds = 0;
};
Glide glideAfterDrag(engine::Vec2 position, engine::Vec2 lastStep);

/// One frame of the spring back to the maximum after an overshooting pinch.
float springBack(float scale, float maximum);
