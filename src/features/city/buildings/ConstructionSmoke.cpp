/*
 * Blows puffs of smoke out of an area given as a strip of triangles, each new vertex forming one
 * with the two before it. Vertices come first, then start, which needs at least three and begins
 * the updates. From then on update spawns a puff at a random point whenever a random delay has
 * passed, and each puff removes itself when its frames are over.
 */
#include "features/city/buildings/ConstructionSmoke.h"

#include <cmath>
#include <limits>

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/render/Sprite.h"
#include "ui/GraphicsUtil.h"

using namespace engine;

namespace {

constexpr FrameSeries kPuff{"city_construct_smoke_{}.png", ConstructionSmoke::kPuffFrames};
constexpr float kMinLife = 1;
constexpr float kMaxLife = 2;
/// Lifetimes of 0.36 s to 0.72 s.
constexpr float kLifeUnit = 9.f / 25;
constexpr float kMinPuffScale = 0.5f;
constexpr float kMaxPuffScale = 1.4f;

float heron(Vec2 a, Vec2 b, Vec2 c) {
    const float ab = distance(a, b), bc = distance(b, c), ca = distance(c, a);
    const float s = (ab + bc + ca) / 2;
    const float square = s * (s - ab) * (s - bc) * (s - ca);
    // Rounding can bring the product for a flat triangle slightly below zero, where the root would
    // be NaN.
    return square > 0 ? std::sqrt(square) : 0;
}

}  // namespace

ConstructionSmoke::ConstructionSmoke() : BatchNode(kPicture) {}

bool ConstructionSmoke::init() {
    delay_ = nextDelay();
    return true;
}

void ConstructionSmoke::addSpawnPolygonVertex(Vec2 point) {
    polygon_.push_back(point);
    const std::size_t count = polygon_.size();
    if (count < 3) return;
    const float area = heron(polygon_[count - 3], polygon_[count - 2], polygon_[count - 1]);
    areas_.push_back(area);
    totalArea_ += area;
}

void ConstructionSmoke::start() {
    if (polygon_.size() < 3) return;
    delay_ = nextDelay();
    elapsed_ = 0;
    scheduleUpdate();
}

float ConstructionSmoke::nextDelay() const {
    if (totalArea_ <= 0) return std::numeric_limits<float>::infinity();
    // A larger area smokes more often: at four times the reference area the delay is halved.
    return randomFloat(kMinDelay, kMaxDelay) * std::sqrt(kReferenceArea / totalArea_);
}

Vec2 ConstructionSmoke::randomPoint() const {
    switch (polygon_.size()) {
        case 0: return {};
        case 1: return polygon_[0];
        case 2: {
            const float a = randomFloat();
            return polygon_[0] * a + polygon_[1] * (1 - a);
        }
        default: break;
    }
    const float wanted = randomFloat(0, totalArea_);
    std::size_t triangle = 0;
    // Picks a triangle in proportion to its area: with areas 1 and 3, a wanted 2.5 passes the
    // first and lands in the second. The index check keeps rounding from running past the end.
    for (float sum = areas_[0]; sum < wanted && triangle + 1 < areas_.size(); sum += areas_[triangle]) ++triangle;
    const float a = randomFloat(), b = randomFloat();
    const Vec2 edge = polygon_[triangle] * a + polygon_[triangle + 1] * (1 - a);
    return edge * b + polygon_[triangle + 2] * (1 - b);
}

void ConstructionSmoke::update(float dt) {
    elapsed_ += dt;
    if (delay_ > elapsed_) return;
    spawnPuff();
    delay_ = nextDelay();
    elapsed_ = 0;
}

void ConstructionSmoke::spawnPuff() {
    Sprite* puff = Sprite::withFrameName(kPuff.nameAt(0));
    if (!puff) return;
    const float life = randomFloat(kMinLife, kMaxLife) * kLifeUnit;
    const float scale = randomFloat(kMinPuffScale, kMaxPuffScale) * sizeScale_;
    puff->setPosition(randomPoint());
    puff->setOpacity(kPuffOpacity);
    puff->setScale(scale);
    addChild(puff);
    // The scale action changes nothing to see, as the puff already has that size; it holds
    // removeSelf back until the frames have run.
    puff->runAction(spawn(animate(GraphicsUtil::createAnimation(kPuff, life / kPuffFrames)),
                          sequence(scaleTo(life, scale), removeSelf())));
}
