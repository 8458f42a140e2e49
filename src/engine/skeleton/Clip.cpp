/*
 * Samples a clip's timelines at one moment and writes the results into a pose through member
 * pointers. Numbers are blended between two neighbouring keys, while attachment names switch at
 * each key.
 */
#include "engine/skeleton/Clip.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float eased(Clip::Curve curve, float t) {
    switch (curve) {
        case Clip::Curve::Smooth: return t * t * (3 - 2 * t);
        case Clip::Curve::In: return t * t;
        case Clip::Curve::Out: return t * (2 - t);
        case Clip::Curve::Step: return 0;
        case Clip::Curve::Linear: break;
    }
    return t;
}

/// The last key at or before `time`, or else the first.
template <class Keys>
auto keyAt(const Keys& keys, float time) {
    // The search starts at the second key, so one step back lands on a real key even before the
    // first time. With keys at 0, 1 and 2, time 1.5 gives the key at 1.
    return std::partition_point(keys.begin() + 1, keys.end(), [time](const auto& key) { return key.time <= time; }) - 1;
}

float valueAt(const std::vector<Clip::Key<float>>& keys, float time) {
    const auto key = keyAt(keys, time);
    const auto next = key + 1;
    // Past this line `next->time > time > key->time`, so the division below has a positive divisor
    // even where keys share a time.
    if (time <= key->time || next == keys.end()) return key->value;
    return std::lerp(key->value, next->value, eased(key->curve, (time - key->time) / (next->time - key->time)));
}

}  // namespace

void Clip::apply(float time, Pose& pose) const {
    for (const auto& line : bones) pose.bones[line.target].*line.property = valueAt(line.keys, time);
    for (const auto& line : colors) pose.slots[line.target].*line.property = valueAt(line.keys, time);
    for (const auto& line : attachments) pose.slots[line.target].*line.property = keyAt(line.keys, time)->value;
}

}  // namespace engine
