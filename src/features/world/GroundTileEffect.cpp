/*
 * Builds the animated extras of a tile as child sprites in three layers: lake or swamp decoration
 * at the bottom, fire above it and the shield on top. Fire and shield are made on request, and
 * further requests are ignored while they exist. Lake and swamp share one batch node, so showing
 * either clears what was there and sets the blend mode anew. Their positions come from fixed
 * tables chosen by level.
 */
#include "features/world/GroundTileEffect.h"

#include <array>
#include <span>

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/render/Material.h"
#include "features/world/WorldPictures.h"
#include "ui/GraphicsUtil.h"

using namespace engine;

namespace {

constexpr int kDecorationZ = 0;
constexpr int kFireZ = 1;
constexpr int kShieldZ = 2;
constexpr Vec2 kDecorationAt{-150, -75};
constexpr int kSuperShieldState = 7;

struct Shine {
    Vec2 at;
    float degrees;
};
constexpr std::array<Shine, 4> kSmallLake{{{{117, 81}, 98}, {{152, 77}, 176}, {{183, 76}, 205}, {{133, 67}, 11}}};
constexpr std::array<Shine, 5> kMiddleLake{
    {{{122, 89}, 320}, {{188, 69}, 54}, {{164, 63}, 82}, {{146, 54}, 0}, {{138, 73}, 153}}};
constexpr std::array<Shine, 7> kLargeLake{{{{100, 90}, 172.6f},
                                           {{137, 99}, 327.6f},
                                           {{207, 73}, 150.6f},
                                           {{175, 55}, 153.6f},
                                           {{151, 68}, 18.6f},
                                           {{124, 71}, 63.6f},
                                           {{97, 67}, 340.6f}}};

struct Bubble {
    Vec2 at;
    float scale;
    float delay;
};
constexpr std::array<Bubble, 3> kSmallSwamp{{{{199, 86}, 1, 0}, {{180, 64}, 0.67f, 0.2f}, {{145, 61}, 0.67f, 0.8f}}};
constexpr std::array<Bubble, 4> kMiddleSwamp{
    {{{129, 81}, 1, 0}, {{205, 83}, 1, 0.4f}, {{143, 70}, 0.67f, 0.6f}, {{165, 110}, 0.67f, 0.8f}}};
constexpr std::array<Bubble, 6> kLargeSwamp{{{{83, 72}, 1, 0},
                                             {{205, 87}, 1, 0.4f},
                                             {{128, 77}, 0.67f, 0.6f},
                                             {{194, 81}, 0.67f, 0.8f},
                                             {{139, 66}, 1, 1.2f},
                                             {{157, 114}, 0.67f, 1.4f}}};

// Levels up to 3 take the first table, 4 to 6 the second and 7 on the third, so a lake of level 5
// gets five shines. The span points into the caller's array, which must outlive it, as the
// constants above do.
template <class Entry, std::size_t A, std::size_t B, std::size_t C>
std::span<const Entry> byLevel(int level, const std::array<Entry, A>& low, const std::array<Entry, B>& middle,
                               const std::array<Entry, C>& high) {
    if (level <= 3) return low;
    if (level <= 6) return middle;
    return high;
}

bool isBig(CityType cityType) {
    return world_pictures::isBigCity(cityType);
}

/// Starts a looping animation on `sprite` after `seconds`.
void animateAfter(Sprite& sprite, const FrameSeries& frames, float frameDelay, float seconds) {
    Animation loop = GraphicsUtil::createAnimation(frames, frameDelay);
    // Without frames the sprite stays blank, but the callers still add it, so it counts as shown.
    if (loop.frames.empty()) return;
    // Gives the sprite a picture during the delay, before the loop sets one.
    sprite.setFrame(loop.frames.front());
    sprite.runAction(sequence(delay(seconds), repeatForever(animate(std::move(loop)))));
}

}  // namespace

std::size_t GroundTileEffect::decorationCount() const {
    return decoration_ ? decoration_->children().size() : 0;
}

void GroundTileEffect::showAttackedEffect(CityType cityType) {
    // A later call with another city type doesn't resize the fire; it has to be hidden first.
    if (fire_) return;
    fire_ = create<Sprite>();
    const bool big = isBig(cityType);
    fire_->setScale(big ? 4 : 2);
    // Scale and anchor go together: 4 × 0.125 and 2 × 0.25 both put the anchor half an unscaled
    // picture height above the bottom edge, so both sizes share one base.
    fire_->setAnchorPoint(big ? Vec2{0.5f, 0.125f} : Vec2{0.5f, 0.25f});
    animateAfter(*fire_, {"tile_fire_{}.png", 12, 0}, 0.15f, 0);
    addChild(fire_, kFireZ);
}

void GroundTileEffect::hideAttackedEffect() {
    if (fire_) fire_->removeFromParent();
    fire_ = nullptr;
}

void GroundTileEffect::showProtectEffect(CityType cityType, int cityState) {
    if (shield_) return;
    shield_ = Sprite::withFrameName(cityState == kSuperShieldState ? "tile_shelter_super.png" : "tile_shelter.png");
    // shield_ is still null here, so the next call tries again.
    if (!shield_) return;
    const bool big = isBig(cityType);
    shield_->setScale(big ? 2 : 1);
    // The anchor halves as the scale doubles: 2 × 0.14433756 is about 0.28867513, which keeps the
    // shield's lower edge at the same place.
    shield_->setAnchorPoint(big ? Vec2{0.5f, 0.14433756f} : Vec2{0.5f, 0.28867513f});
    addChild(shield_, kShieldZ);
}

BatchNode* GroundTileEffect::newDecoration(bool additive) {
    if (decoration_) {
        decoration_->removeAllChildren();
    } else {
        decoration_ = create<BatchNode>("Images/world_tilemap.png");
        decoration_->setPosition(kDecorationAt);
        addChild(decoration_, kDecorationZ);
    }
    // Set on reuse too, or a node left additive by a lake would brighten the bubbles of a swamp.
    decoration_->setBlendFunc(additive ? kAdditiveBlend : kNormalBlend);
    return decoration_;
}

void GroundTileEffect::showLakeShineEffect(int level) {
    BatchNode* batch = newDecoration(true);
    for (const Shine& shine : byLevel<Shine>(level, kSmallLake, kMiddleLake, kLargeLake)) {
        auto* sprite = create<Sprite>();
        sprite->setPosition(shine.at);
        sprite->setRotation(shine.degrees);
        sprite->setBlendFunc(kAdditiveBlend);
        // A random start within the first second keeps the shines from glinting in step.
        animateAfter(*sprite, {"world_tile_lake_shine_{}.jpg", 24, 1}, 0.125f, randomFloat(0, 1));
        batch->addChild(sprite);
    }
}

void GroundTileEffect::showSwampBubbleEffect(int level) {
    BatchNode* batch = newDecoration(false);
    for (const Bubble& bubble : byLevel<Bubble>(level, kSmallSwamp, kMiddleSwamp, kLargeSwamp)) {
        auto* sprite = create<Sprite>();
        sprite->setPosition(bubble.at);
        sprite->setScale(bubble.scale);
        // The delays are fixed in the table, so the stagger is the same each time.
        animateAfter(*sprite, {"world_tile_swamp_bubble_{}.png", 30, 0}, 0.04f, bubble.delay);
        batch->addChild(sprite);
    }
}
