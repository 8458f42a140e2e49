/*
 * Computes positions and scales for pans, pinches, double taps, glides and the spring back from
 * the arguments alone, keeping no state. The double tap and the pinch both rest on zoomAbout.
 * Zooms and glides may end out of bounds here; the gestures restrain them before use.
 */
#include "ui/ground/PanZoom.h"

#include <cmath>
#include <cstdlib>

using namespace engine;

namespace {

constexpr float kZoomInScale = 2;
constexpr float kZoomOutFactor = 1.25f;
constexpr float kGlideReach = 15;
/// A last step of no more than this, on both axes, is a finger that came to rest.
constexpr int kRestingStep = 4;
constexpr float kShortStep = 100;
constexpr float kShortStepBoost = 2;
constexpr float kMinGlideShare = 0.6f;
constexpr float kGlideSeconds = 1.5f;
constexpr float kSpringShare = 1.f / 6;
constexpr float kSpringSnap = 0.0005f;

/// One axis: first the far edge may not come inside the view, then the near edge, which wins.
float clampAxis(float p, float scale, float anchor, float extent, float centre, float view) {
    // For a view from 0 to 100 and an extent of 200 anchored at 0.5, p stays within 0 to 100 at
    // scale 1. With an extent of 50 the first test gives 75 and the second 25, which puts the near
    // edge on 0.
    const float farEdge = centre + view / 2;
    const float nearEdge = centre - view / 2;
    if (p + (1 - anchor) * extent * scale < farEdge) p = farEdge - (1 - anchor) * extent * scale;
    if (p - anchor * extent * scale > nearEdge) p = nearEdge + anchor * extent * scale;
    return p;
}

}  // namespace

PanZoomFrame frameShowing(const Rect& shown, float mapSide) {
    return {shown.center(), shown.size(), {mapSide, mapSide}, {0.5f, 0.5f}};
}

Vec2 clampToView(Vec2 position, float scale, const PanZoomFrame& frame) {
    return {clampAxis(position.x, scale, frame.groundAnchor.x, frame.groundSize.width, frame.viewCentre.x,
                      frame.viewSize.width),
            clampAxis(position.y, scale, frame.groundAnchor.y, frame.groundSize.height, frame.viewCentre.y,
                      frame.viewSize.height)};
}

Vec2 zoomAbout(Vec2 position, float scale, float target, Vec2 pivot) {
    // A ground point g is seen at position + g * scale. With position 10, pivot 5 and scale 1 to
    // 2, the position becomes 5 and the pivot stays at 15.
    return position - pivot * (target - scale);
}

bool doubleTapZoomsOut(float scale, ScaleRange range) {
    // A scale below the minimum also counts as zooming out, which brings it back into the range.
    return !(scale >= range.minimum && scale <= (range.minimum + range.maximum) / 2);
}

Zoom doubleTapZoom(Vec2 position, float scale, Vec2 tapped, ScaleRange range) {
    const float target =
        doubleTapZoomsOut(scale, range) ? range.minimum * kZoomOutFactor : std::min(range.maximum, kZoomInScale);
    return {target, zoomAbout(position, scale, target, tapped)};
}

std::optional<Zoom> pinchStep(Vec2 position, float scale, const Pinch& pinch) {
    const float before = distance(pinch.from[0], pinch.from[1]);
    if (before <= 0 || scale <= 0) return std::nullopt;
    const float target = scale * distance(pinch.to[0], pinch.to[1]) / before;
    // The ground point under the old midpoint, which is to stay under the new one.
    const Vec2 held = (midpoint(pinch.from[0], pinch.from[1]) - position) / scale;
    const Vec2 shift = midpoint(pinch.to[0], pinch.to[1]) - midpoint(pinch.from[0], pinch.from[1]);
    return Zoom{target, zoomAbout(position, scale, target, held) + shift};
}

Glide glideAfterDrag(Vec2 position, Vec2 lastStep) {
    const bool resting = std::abs(static_cast<int>(lastStep.x)) <= kRestingStep &&
                         std::abs(static_cast<int>(lastStep.y)) <= kRestingStep;
    // A step of (30, 40) has length 50, doubled to 100, and glides 1.5 s; one of length 20 gets
    // the least share, 0.9 s.
    float reach = lastStep.length();
    if (reach < kShortStep) reach *= kShortStepBoost;
    const float share = std::max(reach / kShortStep, kMinGlideShare);
    return {resting ? position : position + lastStep * kGlideReach, kGlideSeconds * share};
}

float springBack(float scale, float maximum) {
    if (scale <= maximum) return scale;
    // Each frame takes off a sixth of the excess, 1.3 to 1.25 for a maximum of 1; the snap makes
    // it arrive exactly.
    const float next = scale - (scale - maximum) * kSpringShare;
    return next - maximum < kSpringSnap ? maximum : next;
}
