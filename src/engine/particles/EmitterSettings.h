#pragma once

#include <optional>
#include <string_view>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

/// What a particle keeps its place in once it is born: the world, the emitter's parent, or the emitter.
enum class ParticlePositionType { Free = 0, Relative = 1, Grouped = 2 };

/// A value that differs from particle to particle by up to `variance` to either side.
struct Varied {
    float value = 0;
    float variance = 0;

    float pick() const;
};

/// How an emitter makes its particles. docs/formats.md explains each value.
struct EmitterSettings {
    static constexpr float kForever = -1;
    static constexpr float kSameAsStartSize = -1;

    /// Nothing, and reported, when the `.plist` or its picture is absent or damaged.
    static std::optional<EmitterSettings> load(std::string_view path);

    Ref<SpriteFrame> picture;
    float rate = 10;
    int maxParticles = 200;
    float duration = kForever;
    Varied life{1};
    Varied speed;
    Varied angle{90};
    Varied x;
    Varied y;
    Varied startSize{16};
    Varied endSize{kSameAsStartSize};
    Varied rotation;
    Varied spin;
    Vec2 gravity;
    Color4 startColor;
    Color4 endColor{kWhite, 0};
    float fadeIn = 0;
    bool additive = false;
    ParticlePositionType positionType = ParticlePositionType::Free;
};

}  // namespace engine
