/*
 * Shows the crier as the sprite itself, the listeners as its children and the speech bubble in a
 * separate label node. Because the bubble is outside the crowd's own tree, the overrides for
 * position, scale and removal repeat each change on it. Init sets up still pictures; `prepareShow`
 * has to follow to start the loops.
 */
#include "features/city/life/CityCrowd.h"

#include <vector>

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/SkeletonNode.h"
#include "ui/GraphicsUtil.h"

using namespace engine;

namespace {

constexpr FrameSeries kChief1{"city_crowd_chief1_{}.png", 8};
constexpr FrameSeries kChief2{"city_crowd_chief2_{}.png", 13};
constexpr FrameSeries kChief3{"city_crowd_chief3_{}.png", 25};
constexpr FrameSeries kCouple{"city_crowd_couple_{}.png", 16};
constexpr FrameSeries kFarmer1{"city_crowd_farmer1_{}.png", 9};
constexpr FrameSeries kFarmer2{"city_crowd_farmer2_{}.png", 12};
constexpr std::string_view kFarmer3 = "city_crowd_farmer3.png";
constexpr int kBubbleZ = 6;

/// Frames `from` to `to` of a series, counted from 1.
FrameSeries part(const FrameSeries& frames, int from, int to) {
    // Frames 7 to 16 give a count of 10 and a start six after the series' own first.
    return {frames.pattern, to - from + 1, frames.first + from - 1};
}

Action* play(const FrameSeries& frames, float frameSeconds) {
    return animate(GraphicsUtil::createAnimation(frames, frameSeconds));
}

Sprite* listener(std::string_view frame, Node& crowd, int z) {
    Sprite* sprite = Sprite::withFrameName(frame);
    // An empty sprite takes the place of a missing picture, so that the loops still have a target.
    if (!sprite) sprite = create<Sprite>();
    sprite->setAnchorPoint({0, 0});
    crowd.addChild(sprite, z);
    return sprite;
}

}  // namespace

CityCrowd::CityCrowd(Node* labelNode) : labelNode_(labelNode) {}

CityCrowd::~CityCrowd() = default;

CityCrowd* CityCrowd::create(Node* labelNode) {
    return engine::create<CityCrowd>(labelNode);
}

bool CityCrowd::init() {
    setFrame(Director::get().spriteFrames().frame(kChief1.nameAt(0)));
    setAnchorPoint({0, 0});
    couple_ = listener(kCouple.nameAt(0), *this, 4);
    farmer1_ = listener(kFarmer1.nameAt(0), *this, 3);
    farmer2_ = listener(kFarmer2.nameAt(0), *this, 2);
    farmer3_ = listener(kFarmer3, *this, 1);
    bubble_ = engine::create<SkeletonNode>("Animation/dialogue.json", "Animation/dialogue.atlas", 1.f);
    bubble_->setSkin("default");
    if (labelNode_) labelNode_->addChild(bubble_, kBubbleZ);
    bubble_->setPosition(position() + kBubbleOffset);
    // With the crowd scaled by the inverse of `kFirstZoom`, that zoom cancels out and the bubble
    // stands at 0.65 * 0.75 = 0.4875.
    bubble_->setScale(kBubbleScale * kPictureScale * scale());
    return true;
}

void CityCrowd::prepareShow() {
    constexpr float kCoupleFrame = 1.f / 13;
    // Each loop has its own length, about 4.1 seconds here, 4.8 and 7 for the two farmers and
    // 13.75 for the crier, so the parts drift against each other. `farmer3_` is one still picture.
    // Earlier loops are not stopped, so call this once.
    couple_->runAction(repeatForever(sequence(delay(2), play(part(kCouple, 1, 6), kCoupleFrame), delay(0.9f),
                                              play(part(kCouple, 7, 16), kCoupleFrame))));
    farmer1_->runAction(repeatForever(sequence(delay(4), play(kFarmer1, 1.f / 11))));
    farmer2_->runAction(repeatForever(sequence(delay(6), play(kFarmer2, 1.f / 12))));
    constexpr float kChiefFrame = 1.f / 8;
    runAction(repeatForever(
        sequence({play(kChief1, kChiefFrame), play(part(kChief2, 1, 4), kChiefFrame), delay(1),
                  play(part(kChief2, 5, 10), kChiefFrame), delay(1), play(part(kChief2, 11, 13), kChiefFrame),
                  play(kChief1, kChiefFrame), play(part(kChief3, 1, 5), kChiefFrame), delay(1.5f),
                  play(part(kChief3, 6, 16), kChiefFrame), delay(1.5f), play(part(kChief3, 17, 21), kChiefFrame),
                  delay(2), play(part(kChief3, 22, 25), kChiefFrame)})));
    bubble_->setAnimation(0, "animation", true);
}

void CityCrowd::setPosition(Vec2 position) {
    IsometrySprite::setPosition(position);
    // The bubble is null until init has made it, and a position may be set earlier.
    if (bubble_) bubble_->setPosition(position + kBubbleOffset);
}

void CityCrowd::setScale(float scale) {
    IsometrySprite::setScale(scale);
    if (bubble_) bubble_->setScale(kBubbleScale * kPictureScale * scale);
}

void CityCrowd::removeFromParent(bool cleanup) {
    // The bubble goes first, as the crowd may be gone once its parent lets go of it.
    if (bubble_) bubble_->removeFromParent(cleanup);
    IsometrySprite::removeFromParent(cleanup);
}
