/*
 * Makes animations from numbered frames, switches shaders, and answers questions of geometry. The
 * tests of containment build on one another: `isWidgetContain` takes the inner node's corners in
 * world space, `covers` checks each against the outer node's outline, and `isInPolygon` counts the
 * edges that a ray crosses. Working on corners and not on upright boxes keeps this right for
 * rotated nodes.
 */
#include "ui/GraphicsUtil.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/scene/Director.h"

using namespace engine;

namespace {

bool isOnSegment(Vec2 point, Vec2 a, Vec2 b) {
    constexpr float kTolerance = 0.01f;
    const Vec2 edge = b - a;
    // The nearest place on the edge, from 0 at `a` to 1 at `b`. An edge without length would
    // divide by zero, so it is treated as the point `a`.
    const float along = edge == Vec2{} ? 0 : std::clamp(dot(point - a, edge) / dot(edge, edge), 0.f, 1.f);
    return distance(point, a + edge * along) <= kTolerance;
}

}  // namespace

std::string FrameSeries::nameAt(int index) const {
    // The pattern is known only at run time; one that is malformed throws.
    return fmt::format(fmt::runtime(pattern), first + index);
}

Animation GraphicsUtil::createAnimation(const FrameSeries& frames, float delay) {
    Animation animation{.frameDelay = delay};
    for (int i = 0; i < frames.count; ++i) {
        // Frames that are not found are left out, so the animation may be shorter than `count`.
        if (auto* frame = Director::get().spriteFrames().frame(frames.nameAt(i))) animation.frames.emplace_back(frame);
    }
    return animation;
}

void GraphicsUtil::grayScale(Node& node) {
    node.setShader(Shader::Gray);
}

void GraphicsUtil::setDefaultShader(Node& node) {
    node.setShader(Shader::Plain);
}

std::string GraphicsUtil::convertColorToHex(Color3 color) {
    return fmt::format("#{:02x}{:02x}{:02x}", color.r, color.g, color.b);
}

float GraphicsUtil::calculateAngle(Vec2 from, Vec2 to) {
    const float degrees = toDegrees(std::atan2(to.y - from.y, to.x - from.x));
    // The result lies above 0 and up to 360: straight right gives 360, not 0, and -90 becomes 270.
    return degrees > 0 ? degrees : degrees + 360;
}

bool GraphicsUtil::isInPolygon(Vec2 point, std::span<const Vec2> polygon) {
    bool inside = false;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[(i + 1) % polygon.size()];
        if (isOnSegment(point, a, b)) return true;
        // An edge owns its lower end only, so that a ray through a corner counts once.
        const bool spans = (a.y <= point.y) != (b.y <= point.y);
        // `spans` rules out level edges, so the division is never by zero. Each edge crossed to
        // the right of the point flips the answer.
        if (spans && point.x < a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
    }
    return inside;
}

GraphicsUtil::Corners GraphicsUtil::cornersOf(const Rect& rect) {
    // The corners go around the rectangle in order, because `isInPolygon` joins neighbours into
    // edges.
    return {{rect.origin(), {rect.maxX(), rect.y}, {rect.maxX(), rect.maxY()}, {rect.x, rect.maxY()}}};
}

GraphicsUtil::Corners GraphicsUtil::worldCorners(const Node& node) {
    const Transform toWorld = node.toWorld();
    Corners corners = cornersOf(node.localBounds());
    for (Vec2& corner : corners) corner = toWorld.apply(corner);
    return corners;
}

bool GraphicsUtil::covers(const Node& node, const Corners& points) {
    const Corners outline = worldCorners(node);
    // Testing corners is enough, since a node's outline is convex: what lies between points inside
    // it is inside too.
    return std::ranges::all_of(points, [&](Vec2 point) { return isInPolygon(point, outline); });
}

bool GraphicsUtil::isWidgetContain(const Node& inner, const Node& outer) {
    return covers(outer, worldCorners(inner));
}
