/*
 * Supplies the value types that positions and layouts are computed with, all in float. Vec2
 * carries the arithmetic; Rect is built from a Vec2 origin and a Size and derives its far edges
 * and centre from them. Transform maps points, and products of transforms chain from right to
 * left. Equality is exact throughout, with no tolerance for rounding.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <optional>

/// Points, sizes, rectangles and affine transforms, in design points with y pointing up.
namespace engine {

// Lets the constructors take integers, floats and doubles mixed, as in {1, 2.5}. The cast to float
// happens inside them, where braces would otherwise refuse the narrowing.
template <class T>
concept Number = std::integral<T> || std::floating_point<T>;

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(Number auto x, Number auto y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    // hypot keeps the squares from overflowing or vanishing on the way to the root.
    float length() const { return std::hypot(x, y); }
    /// The same direction with length 1; zero stays zero.
    Vec2 normalized() const { return *this == Vec2{} ? Vec2{} : *this / length(); }

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    // A zero divisor is not caught and gives infinities or NaN, which is why `normalized` tests
    // for zero first.
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
    constexpr bool operator==(const Vec2&) const = default;
};

inline float distance(Vec2 a, Vec2 b) {
    return (a - b).length();
}
constexpr float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
// Twice the signed area of the triangle that a and b span. With y up it is positive when b lies
// counterclockwise of a: (1, 0) and (0, 1) give 1. Swapping the arguments flips the sign.
constexpr float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
constexpr Vec2 midpoint(Vec2 a, Vec2 b) {
    return (a + b) / 2;
}

inline constexpr float kPi = 3.14159265358979323846f;

constexpr float toRadians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float toDegrees(float radians) {
    return radians * (180 / kPi);
}

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto width, Number auto height)
        : width(static_cast<float>(width)), height(static_cast<float>(height)) {}

    // A negative side counts as empty too, not just zero.
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    // Half the size, measured from the size's own corner; a rectangle adds its origin to get a
    // position.
    constexpr Vec2 center() const { return {width / 2, height / 2}; }

    constexpr Size operator+(Size other) const { return {width + other.width, height + other.height}; }
    constexpr Size operator-(Size other) const { return {width - other.width, height - other.height}; }
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;
};

// Anchored at its smallest x and y, which is the lower left corner with y up. The far edges are
// computed from the size, so changing x or y moves the whole rectangle. Negative sizes are stored
// as given, not turned round.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(Number auto x, Number auto y, Number auto width, Number auto height)
        : Rect(Vec2(x, y), Size(width, height)) {}
    constexpr Rect(Vec2 origin, Size size) : x(origin.x), y(origin.y), width(size.width), height(size.height) {}

    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr Vec2 center() const { return origin() + size().center(); }
    constexpr float minX() const { return x; }
    constexpr float minY() const { return y; }
    constexpr float maxX() const { return x + width; }
    constexpr float maxY() const { return y + height; }
    constexpr bool empty() const { return size().empty(); }

    /// Edges count as inside.
    constexpr bool contains(Vec2 point) const {
        // With a negative width or height the far edge lies below the near one, so no point is
        // inside.
        return point.x >= x && point.x <= maxX() && point.y >= y && point.y <= maxY();
    }
    /// Rectangles that only touch intersect too.
    constexpr bool intersects(const Rect& other) const {
        return x <= other.maxX() && other.x <= maxX() && y <= other.maxY() && other.y <= maxY();
    }
    /// The common part; empty when there is none.
    constexpr Rect intersection(const Rect& other) const {
        // The larger of the near edges and the smaller of the far ones bound the common part: (0,
        // 0, 10, 10) and (5, 5, 10, 10) give low (5, 5) and high (10, 10), hence (5, 5, 5, 5).
        const Vec2 low{std::max(x, other.x), std::max(y, other.y)};
        const Vec2 high{std::min(maxX(), other.maxX()), std::min(maxY(), other.maxY())};
        // Clamping keeps sizes from going negative when the rectangles are apart: an x range of 0
        // to 10 against 20 to 25 gives 10 - 20, which becomes width 0. Rectangles that only touch
        // also end up empty here, though `intersects` is true for them.
        return {low.x, low.y, std::max(high.x - low.x, 0.f), std::max(high.y - low.y, 0.f)};
    }
    constexpr bool operator==(const Rect&) const = default;
};

/// Distances inward from the four edges of a rectangle.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    constexpr bool operator==(const Insets&) const = default;
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Transform {
    // The defaults form the identity, which leaves points where they are.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Transform translation(Vec2 offset) { return {1, 0, 0, 1, offset.x, offset.y}; }
    static constexpr Transform scaling(float x, float y) { return {x, 0, 0, y, 0, 0}; }
    /// Clockwise. Quarter turns are exact.
    static Transform rotation(float degrees);

    constexpr Vec2 apply(Vec2 point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    /// The upright box around the transformed rectangle.
    Rect bounds(const Rect& rect) const;
    // The factor by which areas grow, negative when the transform mirrors. Zero means that the
    // plane falls onto a line or a point, and `inverse` then has nothing to return.
    constexpr float determinant() const { return a * d - b * c; }
    /// Nothing when the transform collapses the plane, as scale 0 does.
    std::optional<Transform> inverse() const;

    /// The transform that applies `inner` first and then this one.
    constexpr Transform operator*(const Transform& inner) const {
        // Order matters: translation({10, 0}) * scaling(2, 2) scales first and sends (1, 1) to
        // (12, 2), while the swapped product moves first and sends it to (22, 2).
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    constexpr bool operator==(const Transform&) const = default;
};

}  // namespace engine
