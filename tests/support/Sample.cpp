/*
 * Hashes the environment's text into a seed, then continues that hash over each round's name, so
 * that a draw depends on those two texts and `oneIn`.
 */
#include "Sample.h"

#include <cstdlib>
#include <string>

namespace {

/// FNV-1a: small, and the same on every machine, as a sample must be.
constexpr std::uint64_t kOffset = 14'695'981'039'346'656'037ULL;
constexpr std::uint64_t kPrime = 1'099'511'628'211ULL;

std::uint64_t hashed(std::string_view text, std::uint64_t start = kOffset) {
    std::uint64_t hash = start;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= kPrime;
    }
    return hash;
}

}  // namespace

Sample Sample::fromEnvironment() {
    const char* text = std::getenv("VALTORRE_SAMPLE");
    if (!text || !*text) return Sample();
    return Sample(hashed(text));
}

bool Sample::takes(std::string_view name, int oneIn) const {
    // This also keeps a zero or negative `oneIn` away from the modulo below.
    if (!seed_ || oneIn <= 1) return true;
    return hashed(name, *seed_) % static_cast<std::uint64_t>(oneIn) == 0;
}
