/*
 * Keeps a changing handful of cloud sprites around the view, whose centre is `origin_`.
 * `prepareVisibleRegion` comes first, as it stores the view that later steps measure from and
 * fills the sky at once. `updateVisibleRegion` then follows drags and zooms, while `update` drifts
 * and ages the winds, drops the far ones and tops up their number when a random timer runs out.
 * `winds_` lists the same sprites that are children of the node, so the two must change together.
 */
#include "features/world/WorldSky.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/base/Random.h"

using namespace engine;

namespace {

constexpr int kFewestWinds = 4;
constexpr int kMostWinds = 10;
constexpr int kFirstCheckMillis = 2000;
constexpr int kLastCheckMillis = 4000;
constexpr int kAttempts = 12;
constexpr Size kWindBox{300, 150};
constexpr float kFadeInSeconds = 2;
/// Winds sit between the map and the viewer: they move half as far again as the map under a drag.
constexpr float kParallax = 0.5f;
constexpr float kClearScale = 0.75f;
constexpr float kFadePerScale = 425;

bool intersects(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

Rect around(Vec2 centre, Size size) {
    return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
}

}  // namespace

bool SkyWind::init() {
    if (!Sprite::init()) return false;
    setFrameName(fmt::format("sky_wind_{}.png", randomInt(1, 3)));
    speed_ = {randomFloat(8, 16), 0};
    return true;
}

void SkyWind::show(float dt, int zoomOpacity) {
    age_ += dt;
    // The fade-in scales the zoom's opacity: after 1 of the 2 seconds, a zoom opacity of 200 shows
    // as 100. A `dt` of 0 refreshes the opacity without ageing the wind.
    setOpacity(static_cast<int>(static_cast<float>(zoomOpacity) * std::min(age_ / kFadeInSeconds, 1.0f)));
}

bool WorldSky::init() {
    if (!Node::init()) return false;
    scheduleUpdate();
    return true;
}

int WorldSky::opacityAt(float scaleX, float scaleY) {
    // A mean scale of 0.75 or less gives the full 255, 1.05 gives about half, and from about 1.35
    // nothing is left.
    const float fade = 255 - ((scaleX + scaleY) / 2 - kClearScale) * kFadePerScale;
    return static_cast<int>(std::clamp(fade, 0.0f, 255.0f));
}

bool WorldSky::isWindNeedDelete(const SkyWind& wind) const {
    // Four views across means two each way from the centre, the same range in which `generateWind`
    // picks places, so a new wind is not dropped at birth.
    const Size far{size_.width * 4, size_.height * 4};
    const Size box = wind.contentSize();
    return !intersects(around(wind.position(), {box.width * wind.scaleX(), box.height * wind.scaleY()}),
                       around(origin_, far));
}

bool WorldSky::isRectVisible(const Rect& rect) const {
    return intersects(rect, around(origin_, size_));
}

void WorldSky::deleteFarWinds() {
    std::erase_if(winds_, [this](SkyWind* wind) {
        if (!isWindNeedDelete(*wind)) return false;
        // The sprite leaves its parent in the same pass that drops its pointer from `winds_`, so
        // later loops do not reach a removed node.
        wind->removeFromParent();
        return true;
    });
}

void WorldSky::scaleWind(SkyWind& wind) const {
    // The square root softens the zoom: a map scale of 0.25 gives 1 and a scale of 1 gives 2, so
    // four times the zoom only doubles the wind.
    wind.setScaleX(2 * std::sqrt(scaleX_));
    wind.setScaleY(2 * std::sqrt(scaleY_));
}

void WorldSky::generateWind(bool initial) {
    Vec2 candidate;
    // Looks for a place away from the other winds. After twelve crowded tries the last candidate
    // is used anyway, so the spacing is a preference and not a rule.
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // Except at the first fill, a place is drawn again until the wind's box lies outside the
        // view, so that no cloud appears before the player's eyes.
        do {
            candidate = origin_ + Vec2{randomFloat(-2 * size_.width, 2 * size_.width),
                                       randomFloat(-2 * size_.height, 2 * size_.height)};
        } while (!initial && isRectVisible(around(candidate, kWindBox)));
        const bool crowded = std::ranges::any_of(winds_, [&](const SkyWind* wind) {
            const Size box = wind->contentSize();
            return distance(wind->position(), candidate) < 1.5f * std::hypot(box.width, box.height);
        });
        if (!crowded) break;
    }
    auto* wind = create<SkyWind>();
    if (!wind) return;
    wind->setPosition(candidate);
    scaleWind(*wind);
    wind->show(0, opacityAt(scaleX_, scaleY_));
    addChild(wind);
    winds_.push_back(wind);
}

// `count` is a total to reach, not a number to add: with enough winds already there, the call just
// restarts the timer.
void WorldSky::fillUpTo(int count, bool initial) {
    while (static_cast<int>(winds_.size()) < count) generateWind(initial);
    elapsedMillis_ = 0;
    nextCheckMillis_ = static_cast<float>(randomInt(kFirstCheckMillis, kLastCheckMillis));
}

void WorldSky::prepareVisibleRegion(Vec2 origin, Size size, float scaleX, float scaleY) {
    origin_ = origin;
    size_ = size;
    scaleX_ = scaleX;
    scaleY_ = scaleY;
    deleteFarWinds();
    fillUpTo(randomInt(kFewestWinds, kMostWinds), true);
}

void WorldSky::updateVisibleRegion(Vec2 origin, Size size, float scaleX, float scaleY) {
    // Taken before `origin_` is overwritten below. If the origin moves by 100, the winds shift by
    // 50 the other way.
    const Vec2 moved = origin_ - origin;
    scaleX_ = scaleX;
    scaleY_ = scaleY;
    for (SkyWind* wind : winds_) {
        wind->setPosition(wind->position() + moved * kParallax);
        scaleWind(*wind);
        wind->show(0, opacityAt(scaleX, scaleY));
    }
    origin_ = origin;
    size_ = size;
}

void WorldSky::update(float dt) {
    const int opacity = opacityAt(scaleX_, scaleY_);
    for (SkyWind* wind : winds_) {
        wind->setPosition(wind->position() + wind->getSpeed() * dt);
        wind->show(dt, opacity);
    }
    deleteFarWinds();
    elapsedMillis_ += dt * 1000;
    if (elapsedMillis_ >= nextCheckMillis_) fillUpTo(randomInt(kFewestWinds, kMostWinds), false);
}
