#pragma once

#include <string_view>
#include <vector>

#include "engine/particles/EmitterSettings.h"
#include "engine/scene/Node.h"

namespace engine {

/// Sends out particles from its position while it is on stage. With a damaged file it stays empty.
class ParticleEmitter : public Node {
public:
    ParticleEmitter() = default;
    explicit ParticleEmitter(std::string_view plistPath);

    /// To be changed freely: `settings().rate = 12`, `settings().life = {0.6, 0.2}`.
    EmitterSettings& settings() { return settings_; }
    const EmitterSettings& settings() const { return settings_; }

    size_t particleCount() const { return particles_.size(); }
    /// Drops all particles and starts the duration again.
    void restart();

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const Transform& toWorld) override;

protected:
    void copyFrom(const Node& source) override;

private:
    /// Fixed at birth apart from the age, from which all else follows, so long frames change nothing.
    struct Particle {
        float age = 0;
        float life = 0;
        Vec2 emitterInWorld;
        Vec2 emitterInParent;
        Vec2 start;
        Vec2 velocity;
        float startSize = 0;
        float endSize = 0;
        float rotation = 0;
        float spin = 0;
    };

    void emit(float seconds, float secondsAgo);
    Particle newParticle(float age) const;
    Color4 colorOf(const Particle& particle, Color4 tint) const;
    Vec2 lagInWorld(const Particle& particle, const Transform& toWorld, const Transform& parentToWorld) const;

    EmitterSettings settings_;
    std::vector<Particle> particles_;
    float elapsed_ = 0;
    float owed_ = 0;  ///< The part of a particle that is due and not yet born.
};

}  // namespace engine
