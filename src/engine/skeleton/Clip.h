#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

/// Where a bone sits on its parent, or a picture on its bone.
struct Placement {
    float x = 0;
    float y = 0;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;

    Transform transform() const {
        return Transform::translation({x, y}) * Transform::rotation(rotation) * Transform::scaling(scaleX, scaleY);
    }
};

struct SlotPose {
    std::string attachment;  ///< Empty shows nothing.
    float red = 1;
    float green = 1;
    float blue = 1;
    float opacity = 1;
};

/// All that a clip can change about a skeleton.
struct Pose {
    std::vector<Placement> bones;
    std::vector<SlotPose> slots;
};

/// A named animation of a skeleton: for each value that it moves, a timeline of keys.
struct Clip {
    enum class Curve { Linear, Smooth, In, Out, Step };

    template <class Value>
    struct Key {
        float time = 0;
        Value value{};
        Curve curve = Curve::Linear;  ///< Leads to the next key.
    };

    template <class Target, class Value>
    struct Timeline {
        size_t target = 0;
        Value Target::*property = nullptr;
        std::vector<Key<Value>> keys;  ///< In order of time, never empty.
    };

    /// Overwrites the values that this clip moves, and leaves the others.
    void apply(float time, Pose& pose) const;

    float duration = 0;
    std::vector<Timeline<Placement, float>> bones;
    std::vector<Timeline<SlotPose, float>> colors;
    std::vector<Timeline<SlotPose, std::string>> attachments;
};

}  // namespace engine
