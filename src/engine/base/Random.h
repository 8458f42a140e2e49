#pragma once

#include <cstdint>
#include <functional>

/// The one source of random numbers, for the main thread. Not fit for secrets.
namespace engine {

void seedRandom(std::uint64_t seed);

/// From 0 to 2^31 - 1. The other functions derive from it.
int randomNumber();

/// From `low` to `high`, both included.
int randomInt(int low, int high);
float randomFloat(float low = 0, float high = 1);

/// Replaces `randomNumber`, for tests. An empty function brings the generator back.
void setRandomSource(std::function<int()> source);

}  // namespace engine
