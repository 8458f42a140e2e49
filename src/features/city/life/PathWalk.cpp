/*
 * Converts walk positions to points and headings, and distances to changes of walk position. add
 * stores a length for each pair of neighbours, so lengths_ stays one shorter than points_. No
 * walker is kept here: step takes a state by value and returns the next one.
 */
#include "features/city/life/PathWalk.h"

#include <algorithm>
#include <cmath>

using namespace engine;

void PathPoints::add(Vec2 point) {
    if (!points_.empty()) lengths_.push_back(distance(points_.back(), point));
    points_.push_back(point);
}

// Clamping lets the last point, which has no segment after it, use the one before it.
float PathPoints::segment(int index) const {
    if (lengths_.empty()) return 0;
    const int last = static_cast<int>(lengths_.size()) - 1;
    return lengths_[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

Vec2 PathPoints::pointAt(float position) const {
    if (points_.empty()) return {};
    const int index = static_cast<int>(position);
    const int last = count() - 1;
    if (index >= last) return points_.back();
    const Vec2 from = at(index);
    return from + (at(index + 1) - from) * (position - static_cast<float>(index));
}

// The result is as long as the segment, not a unit vector. On the last point the final segment
// still counts.
Vec2 PathPoints::heading(float position, WalkDirection direction) const {
    if (count() < 2) return {};
    const int last = count() - 1;
    int index = static_cast<int>(position);
    if (index + 1 >= last) index = last - 1;
    const Vec2 along = at(index + 1) - at(index);
    return direction == WalkDirection::Forward ? along : -along;
}

WalkState PathPoints::step(WalkState state, float distance) const {
    if (count() < 2) return state;
    const float last = static_cast<float>(count() - 1);
    const int index = static_cast<int>(state.position);
    const bool onLast = index == count() - 1;
    const float lastLength = segment(count() - 2);
    // A distance of 10 on a segment 50 long adds 0.2 to the position. Two equal neighbours have
    // length 0, which must not be divided by.
    const auto along = [&](float length) { return length > 0 ? distance / length : 0.f; };
    if (state.direction == WalkDirection::Forward) {
        if (onLast) {
            state.position = std::min(state.position - along(lastLength), last);
            state.direction = WalkDirection::Backward;
        } else {
            state.position += along(segment(index));
            if (state.position > last) {
                state.position = last;
                state.direction = WalkDirection::Backward;
            }
        }
    } else if (onLast) {
        // On three points, a walker that overshoots stops at 2 facing Backward; the next step
        // holds it at 2 and flips it to Forward, and the one after walks it back.
        state.position = std::min(state.position + along(lastLength), last);
        state.direction = WalkDirection::Forward;
    } else {
        state.position -= along(segment(index));
        if (state.position < 0) {
            state.position = 0;
            state.direction = WalkDirection::Forward;
        }
    }
    return state;
}
