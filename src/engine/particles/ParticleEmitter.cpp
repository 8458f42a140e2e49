/*
 * Emits particles over time and draws them from the emitter's node. Each update ages the
 * particles, removes the expired ones, and passes the part of the frame that lies within the
 * duration to `emit`, which turns it into whole births and carries the fraction over. Drawing
 * derives place, size, turn and color from a particle's age, and adds a shift that depends on the
 * position type.
 */
#include "engine/particles/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

Color4 mix(Color4 from, Color4 to, float share) {
    const auto channel = [share](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * share)); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

}  // namespace

ParticleEmitter::ParticleEmitter(std::string_view plistPath)
    : settings_(EmitterSettings::load(plistPath).value_or(EmitterSettings{})) {}

void ParticleEmitter::restart() {
    particles_.clear();
    // The carried fraction is dropped too, so the first birth after a restart does not come early.
    elapsed_ = owed_ = 0;
}

void ParticleEmitter::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleEmitter::update(float dt) {
    for (Particle& particle : particles_) particle.age += dt;
    // What remains has an age below its life, so the divisions by life when drawing give a share
    // below 1 and never divide by zero.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

    // With duration 2, 1.9 elapsed and a frame of 0.3, births cover 0.1 seconds and ended 0.2
    // seconds ago. Once the duration has passed this is zero or negative and nothing is emitted. A
    // negative duration never ends.
    const float emitting = settings_.duration < 0 ? dt : std::min(settings_.duration - elapsed_, dt);
    elapsed_ += dt;
    if (emitting > 0 && settings_.rate > 0 && settings_.picture) emit(emitting, dt - emitting);
}

void ParticleEmitter::emit(float seconds, float secondsAgo) {
    // At rate 10, a frame of 0.25 seconds owes 2.5 particles: two are born and 0.5 is carried
    // over. Their ages are (0.5 + 1) / 10 = 0.15 and 0.5 / 10 = 0.05 seconds.
    owed_ += seconds * settings_.rate;
    const float due = std::floor(owed_);
    owed_ -= due;

    const auto limit = static_cast<size_t>(std::max(settings_.maxParticles, 0));
    particles_.reserve(limit);
    // Each is as old as if it had been born on time. After a long frame only the youngest are worth making.
    for (int i = static_cast<int>(std::min<float>(due, limit)) - 1; i >= 0 && particles_.size() < limit; --i) {
        const Particle particle = newParticle(secondsAgo + (owed_ + i) / settings_.rate);
        // Leaves out particles that would have died within the frame, and those whose variance
        // gave them no life at all.
        if (particle.age < particle.life) particles_.push_back(particle);
    }
}

ParticleEmitter::Particle ParticleEmitter::newParticle(float age) const {
    Particle particle;
    particle.age = age;
    particle.life = settings_.life.pick();
    // Both origins are stored because the position type is consulted only when drawing, and may
    // change in between.
    particle.emitterInWorld = convertToWorldSpace({});
    particle.emitterInParent = position();
    particle.start = {settings_.x.pick(), settings_.y.pick()};
    const float angle = toRadians(settings_.angle.pick());
    particle.velocity = Vec2{std::cos(angle), std::sin(angle)} * settings_.speed.pick();
    particle.startSize = std::max(settings_.startSize.pick(), 0.f);
    // The sign of the base value is tested, not the picked one. A negative base copies the start
    // size already picked, so the particle keeps its size.
    particle.endSize = settings_.endSize.value < 0 ? particle.startSize : std::max(settings_.endSize.pick(), 0.f);
    particle.rotation = settings_.rotation.pick();
    particle.spin = settings_.spin.pick();
    return particle;
}

void ParticleEmitter::draw(Renderer& renderer, const Transform& toWorld) {
    if (particles_.empty() || !settings_.picture) return;
    // A unit square around the origin, so scaling by the size also keeps the particle centered.
    auto quad = settings_.picture->quad({-0.5, -0.5, 1, 1});
    const auto fromParent = toParent().inverse();
    // A transform that cannot be inverted leaves no way back to the parent's space, so nothing is
    // drawn.
    if (!quad || !fromParent) return;

    const Transform parentToWorld = toWorld * *fromParent;
    const Material paint = material(settings_.picture->texture());
    const Color4 tint = displayedColor();
    for (const Particle& particle : particles_) {
        const float age = particle.age;
        const float size = std::lerp(particle.startSize, particle.endSize, age / particle.life);
        const Vec2 place = particle.start + particle.velocity * age + settings_.gravity * (age * age / 2);
        // Applied from right to left: scaled, turned about its own center, then moved.
        const Transform toEmitter = Transform::translation(place) *
                                    Transform::rotation(particle.rotation + particle.spin * age) *
                                    Transform::scaling(size, size);
        quad->setColor(colorOf(particle, tint));
        renderer.drawQuad(paint, *quad,
                          Transform::translation(lagInWorld(particle, toWorld, parentToWorld)) * toWorld * toEmitter);
    }
}

Color4 ParticleEmitter::colorOf(const Particle& particle, Color4 tint) const {
    const float progress = particle.age / particle.life;
    Color4 color = mix(settings_.startColor, settings_.endColor, progress) * tint;
    // `fadeIn` is a share of the life, not seconds: at 0.2, a particle at progress 0.1 has half
    // its alpha. The condition also rules out dividing by zero.
    if (progress < settings_.fadeIn) color.a = static_cast<std::uint8_t>(color.a * progress / settings_.fadeIn);
    // Must come before alpha is cleared, so that fading still dims the color channels.
    color = color.premultiplied();
    // Light that covers nothing is added under the normal blend.
    if (settings_.additive) color.a = 0;
    return color;
}

/// How far the particle has been left behind by the emitter's own movement.
Vec2 ParticleEmitter::lagInWorld(const Particle& particle, const Transform& toWorld,
                                 const Transform& parentToWorld) const {
    switch (settings_.positionType) {
        // Born at 100 with the emitter now at 130, a particle is shifted by -30 and so stays put.
        // Only movement is undone; the emitter's present turn and scale still apply.
        case ParticlePositionType::Free: return particle.emitterInWorld - toWorld.apply({});
        case ParticlePositionType::Relative:
            return parentToWorld.apply(particle.emitterInParent) - parentToWorld.apply(position());
        case ParticlePositionType::Grouped: break;
    }
    return {};
}

void ParticleEmitter::copyFrom(const Node& source) {
    Node::copyFrom(source);
    // Particles, elapsed time and the carried fraction are not copied.
    settings_ = static_cast<const ParticleEmitter&>(source).settings_;
}

}  // namespace engine
