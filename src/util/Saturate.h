#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

/// Arithmetic on numbers from the server, which may be anything: results stop at the ends of an int.

/// Cuts toward zero. Not-a-number is 0.
constexpr int saturatedInt(double value) {
    using Limits = std::numeric_limits<int>;
    return value == value ? static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max())) : 0;
}

/// The same for 64 bits, whose highest value a double cannot hold.
constexpr std::int64_t saturatedInt64(double value) {
    using Limits = std::numeric_limits<std::int64_t>;
    constexpr auto kLowest = static_cast<double>(Limits::min());
    if (value != value) return 0;
    if (value < kLowest) return Limits::min();
    return value < -kLowest ? static_cast<std::int64_t>(value) : Limits::max();
}

/// The distance between two of the server's numbers, which may be any.
constexpr double difference(std::int64_t to, std::int64_t from) {
    return static_cast<double>(to) - static_cast<double>(from);
}

constexpr int saturatedSum(int a, int b) {
    return saturatedInt(static_cast<double>(a) + b);
}
