/*
 * Moves cloud shadows and at most one eagle across a city ground, all driven by CitySky's
 * per-frame update. A shadow is held twice, as a child of the node and in shadows_, while the
 * eagle is only a child, found again by its tag. Each kind has a timer that counts up to a
 * randomly drawn delay, then places a newcomer on an edge of the outer rectangle and draws the
 * next delay. prepareVisibleRegion supplies the rectangles that placing and removal rely on, so it
 * belongs before the first update. The eagle's change between flapping and gliding runs on its own
 * one-second schedule, apart from its movement.
 */
#include "features/city/life/CitySky.h"

#include <algorithm>
#include <array>

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "ui/GraphicsUtil.h"

using namespace engine;

namespace {

constexpr FrameSeries kShadows{"sky_wind_shadow_{}.png", SkyWindShadow::kTypes};
constexpr FrameSeries kWings{"sky_eagle_{}.png", 9};
constexpr std::string_view kGliding = "sky_eagle_2.png";
constexpr int kWingsTag = 1;

float below(float limit) {
    return randomFloat(0, limit);
}

}  // namespace

SkyWindShadow* SkyWindShadow::create() {
    auto* shadow = engine::create<SkyWindShadow>();
    shadow->randType();
    shadow->randSpeed();
    return shadow;
}

void SkyWindShadow::randType() {
    setFrameName(kShadows.nameAt(randomNumber() % kTypes));
    setScale(kScale);
}

void SkyWindShadow::randSpeed() {
    speed_ = {randomFloat(kMinSpeed, kMaxSpeed), 0};
}

// Cuts the quad to the frame's outline and draws that polygon of at most 12 corners. Without a
// quad the count stays 0, so the fallback test never reads through an empty optional.
void SkyWindShadow::draw(Renderer& renderer, const Transform& toWorld) {
    if (opacity() == 0 || !frame() || !renderer.isVisible({{}, contentSize()}, toWorld)) return;
    const auto shown = quad();
    std::array<Vertex, 12> corners;
    const std::size_t count = shown ? frame()->outlineWithin(*shown, corners) : 0;
    if (count == 0 || shown->topLeft.color.a == 0) return Sprite::draw(renderer, toWorld);
    renderer.drawPolygon(material(texture()), std::span(corners).first(count), toWorld);
}

SkyEagle* SkyEagle::create() {
    return engine::create<SkyEagle>();
}

bool SkyEagle::init() {
    setFrameName(kGliding);
    // With one tick a second, a phase ends on the first tick at or past its drawn length: a flight
    // of 12.4 seconds lasts about 13.
    schedule("eagle", 1, [this](float dt) { updatePerSecond(dt); });
    return true;
}

void SkyEagle::onEnter() {
    Sprite::onEnter();
    startFlyAnimation();
}

void SkyEagle::startFlyAnimation() {
    stopActionByTag(kWingsTag);
    // The former action is stopped first, so a repeated call does not leave two flapping
    // animations on one sprite.
    runAction(repeatForever(animate(GraphicsUtil::createAnimation(kWings, kFrameSeconds))), kWingsTag);
    flying_ = true;
    resetAnimateTimeTick();
}

void SkyEagle::stopFlyAnimation() {
    stopActionByTag(kWingsTag);
    // Set after the animation has stopped, which would otherwise put its next wing frame over this
    // picture.
    setFrameName(kGliding);
    flying_ = false;
    resetAnimateTimeTick();
}

void SkyEagle::resetAnimateTimeTick() {
    flyingTime_ = randomFloat(kMinFlying, kMaxFlying);
    restingTime_ = randomFloat(kMinResting, kMaxResting);
    flown_ = 0;
    rested_ = 0;
}

void SkyEagle::updatePerSecond(float dt) {
    if (flying_) {
        flown_ += dt;
        if (flown_ >= flyingTime_) stopFlyAnimation();
        return;
    }
    rested_ += dt;
    if (rested_ >= restingTime_) startFlyAnimation();
}

CitySky* CitySky::create() {
    return engine::create<CitySky>();
}

bool CitySky::init() {
    nextEagleDelay_ = static_cast<float>(randomInt(kMinEagleDelay, kMaxEagleDelay));
    nextWindDelay_ = static_cast<float>(randomInt(kMinWindDelay, kMaxWindDelay));
    scheduleUpdate();
    return true;
}

void CitySky::addShadow(Vec2 at) {
    SkyWindShadow* shadow = SkyWindShadow::create();
    shadow->setPosition(at);
    addChild(shadow);
    shadows_.emplace_back(shadow);
}

void CitySky::prepareVisibleRegion(const Rect& visible, const Rect& outer) {
    visible_ = visible;
    outer_ = outer;
    // These shadows start anywhere in the visible part, so the sky is not empty until the first
    // one drifts in. A further call adds to those already there.
    const int count = randomInt(kMinShadows, kMaxShadows);
    for (int index = 0; index < count; ++index)
        addShadow({visible.x + below(visible.width), visible.y + below(visible.height)});
}

SkyEagle* CitySky::eagle() const {
    return dynamic_cast<SkyEagle*>(childByTag(kEagleTag));
}

void CitySky::update(float dt) {
    updateEagle(dt);
    updateWind(dt);
}

void CitySky::updateEagle(float dt) {
    if (SkyEagle* bird = eagle()) {
        if (outer_.contains(bird->position()))
            bird->setPosition(bird->position() + bird->getSpeed() * dt);
        else
            bird->removeFromParent();
        // The timer stands still while an eagle is present, so the next delay counts from its
        // departure, not from its arrival.
        return;
    }
    eagleTimer_ += dt;
    if (eagleTimer_ < nextEagleDelay_) return;
    SkyEagle* bird = SkyEagle::create();
    const bool fromLeft = randomInt(0, 1) == 0;
    // Both parts of the eagle's speed are positive, so it starts on the edge of least x or of
    // least y and flies inwards.
    bird->setPosition(fromLeft ? Vec2{outer_.x, outer_.y + below(outer_.height)}
                               : Vec2{outer_.x + below(outer_.width), outer_.y});
    addChild(bird, std::nullopt, kEagleTag);
    eagleTimer_ = 0;
    nextEagleDelay_ = static_cast<float>(randomInt(kMinEagleDelay, kMaxEagleDelay));
}

void CitySky::updateWind(float dt) {
    // One pass both moves and removes. The test comes before the move, so a shadow that steps
    // outside is taken away on the next update.
    std::erase_if(shadows_, [&](const Ref<SkyWindShadow>& shadow) {
        if (outer_.contains(shadow->position())) {
            shadow->setPosition(shadow->position() + shadow->getSpeed() * dt);
            return false;
        }
        shadow->removeFromParent();
        return true;
    });
    // Unlike the eagle's, this timer runs on whatever is in the sky, so several shadows can drift
    // at once.
    windTimer_ += dt;
    if (windTimer_ < nextWindDelay_) return;
    addShadow({outer_.x, outer_.y + below(outer_.height)});
    windTimer_ = 0;
    nextWindDelay_ = static_cast<float>(randomInt(kMinWindDelay, kMaxWindDelay));
}
