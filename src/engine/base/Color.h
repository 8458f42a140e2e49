/*
 * Blends colours channel by channel in integer arithmetic, with one rounding rule shared by
 * tinting and premultiplying. A default colour is opaque white, which leaves whatever it
 * multiplies unchanged.
 */
#pragma once

#include <cstdint>

/// Colours with eight bits a channel.
namespace engine {

/// The product of two channels, where 255 stands for 1.
constexpr std::uint8_t modulate(std::uint8_t a, std::uint8_t b) {
    // The operands widen to int, so 255 * 255 cannot overflow. Adding 127 rounds to the nearest
    // value: 200 * 200 is 40000, which plain division would cut to 156, while 40127 / 255 gives
    // 157.
    return static_cast<std::uint8_t>((a * b + 127) / 255);
}

struct Color3 {
    std::uint8_t r = 255, g = 255, b = 255;

    constexpr Color3() = default;
    // Values outside 0 to 255 wrap instead of being clamped: 256 becomes 0 and -1 becomes 255.
    constexpr Color3(int r, int g, int b)
        : r(static_cast<std::uint8_t>(r)), g(static_cast<std::uint8_t>(g)), b(static_cast<std::uint8_t>(b)) {}

    constexpr Color3 operator*(Color3 other) const {
        return {modulate(r, other.r), modulate(g, other.g), modulate(b, other.b)};
    }
    constexpr bool operator==(const Color3&) const = default;
};

struct Color4 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Color4() = default;
    constexpr Color4(Color3 color, int a = 255) : r(color.r), g(color.g), b(color.b), a(static_cast<std::uint8_t>(a)) {}
    constexpr Color4(int r, int g, int b, int a = 255) : Color4(Color3(r, g, b), a) {}

    constexpr Color3 rgb() const { return {r, g, b}; }
    /// The form that images and vertices hold.
    constexpr Color4 premultiplied() const { return {rgb() * Color3(a, a, a), a}; }
    constexpr Color4 operator*(Color4 other) const { return {rgb() * other.rgb(), modulate(a, other.a)}; }
    constexpr bool operator==(const Color4&) const = default;
};

inline constexpr Color3 kWhite{255, 255, 255};
inline constexpr Color3 kBlack{0, 0, 0};
inline constexpr Color3 kRed{255, 0, 0};
inline constexpr Color3 kGreen{0, 255, 0};
inline constexpr Color3 kBlue{0, 0, 255};
inline constexpr Color3 kYellow{255, 255, 0};
// Black as well as clear, so it equals its own premultiplied form.
inline constexpr Color4 kTransparent{0, 0, 0, 0};

}  // namespace engine
