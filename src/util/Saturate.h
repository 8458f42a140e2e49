#pragma once

#include <algorithm>
#include <limits>

/// Arithmetic on numbers from the server, which may be anything: results stop at the ends of an int.

/// Cuts toward zero. Not-a-number is 0.
constexpr int saturatedInt(double value) {
    using Limits = std::numeric_limits<int>;
    return value == value ? static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max())) : 0;
}

constexpr int saturatedSum(int a, int b) {
    return saturatedInt(static_cast<double>(a) + b);
}
