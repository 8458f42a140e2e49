/*
 * Holds the transform operations that need trigonometry, absolute values or a test for a missing
 * inverse.
 */
#include "engine/base/Geometry.h"

namespace engine {

Transform Transform::rotation(float degrees) {
    float sine = std::sin(toRadians(degrees));
    float cosine = std::cos(toRadians(degrees));
    // Radians in float are inexact, so the cosine of 90 degrees comes out as a tiny number instead
    // of 0; rounding makes it exact.
    if (std::fmod(degrees, 90.f) == 0) {
        sine = std::round(sine);
        cosine = std::round(cosine);
    }
    return {cosine, -sine, sine, cosine, 0, 0};
}

Rect Transform::bounds(const Rect& rect) const {
    // Absolute values add up the extent of both sides whatever their signs: a 4 by 2 box turned by
    // 90 degrees becomes 2 by 4, set around the transformed centre.
    const Size size{std::abs(a * rect.width) + std::abs(c * rect.height),
                    std::abs(b * rect.width) + std::abs(d * rect.height)};
    return {apply(rect.center()) - size.center(), size};
}

std::optional<Transform> Transform::inverse() const {
    const float area = determinant();
    // Refuses infinite, NaN and denormal determinants as well as zero, since dividing by them
    // gives useless numbers.
    if (!std::isnormal(area)) return std::nullopt;
    return Transform{d / area, -b / area, -c / area, a / area, (c * ty - d * tx) / area, (b * tx - a * ty) / area};
}

}  // namespace engine
