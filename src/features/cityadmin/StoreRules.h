#pragma once

#include <array>
#include <cstdint>
#include <string_view>

/// The shares of the warehouses' safe room, in whole percents, and the room that each gives.
namespace storeRules {

inline constexpr int kWhole = 100;

/// Food, wood, stone and iron.
using Shares = std::array<int, 4>;

/// Sets one share, and when the four come to more than the whole, shrinks the other three in proportion to what they
/// had, rounding down, so that the changed one keeps its value.
Shares withShare(Shares shares, int changed, int value);
int freeShare(const Shares& shares);
/// The room that a share of the total gives.
std::int64_t roomOf(int share, float factor, std::int64_t capacity);
/// A typed share: its leading digits, 0 without any, kept within 0 and the whole.
int typedShare(std::string_view text);

}  // namespace storeRules
