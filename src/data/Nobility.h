#pragma once

#include <string>

/// The ranks of nobility, 0 a commoner to 11 the king.
namespace nobility {

inline constexpr int kHighest = 11;

/// The title of a rank; the lowest one's for a rank that there is not.
std::string name(int rank);

}  // namespace nobility
