/*
 * Draws numbers from one Mersenne Twister or from a replacement, and fits them to ranges. The
 * shared state has no lock.
 */
#include "engine/base/Random.h"

#include <random>

namespace engine {
namespace {

constexpr double kRandomRange = 1u << 31;

std::mt19937_64 generator;
std::function<int()> replacement;

}  // namespace

void seedRandom(std::uint64_t seed) {
    generator.seed(seed);
}

int randomNumber() {
    // Dropping 33 of 64 bits leaves the top 31, so the result fits an int and is never negative.
    return replacement ? replacement() : static_cast<int>(generator() >> 33);
}

int randomInt(int low, int high) {
    if (high <= low) return low;
    // The 64-bit span avoids overflow for wide ranges. For 1 to 6, a draw of 13 gives 1 + 13 % 6 =
    // 2.
    return static_cast<int>(low + randomNumber() % (std::int64_t{high} - low + 1));
}

float randomFloat(float low, float high) {
    // The quotient is below 1 as a double, but the cast to float can round it up to 1.
    return low + (high - low) * static_cast<float>(randomNumber() / kRandomRange);
}

void setRandomSource(std::function<int()> source) {
    replacement = std::move(source);
}

}  // namespace engine
