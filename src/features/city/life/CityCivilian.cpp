/*
 * Picks a random look for a walker and, when given a direction, chooses one of two drawn
 * animations and mirrors it where needed. Inner and outer walkers share all of this and differ
 * only in the frame table that the virtual `walks` returns.
 */
#include "features/city/life/CityCivilian.h"

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr int kFrames = 12;
constexpr float kHalfTurn = 180;
constexpr float kQuarterTurn = 90;
constexpr float kThreeQuarterTurn = 270;

// Rows follow the order of `Look`, whose number is the index.
const CityCivilian::WalkTable kInner{{
    {{"civilian_male_brown_northwest_{}.png", kFrames}, {"civilian_male_brown_southwest_{}.png", kFrames}},
    {{"civilian_male_white_northwest_{}.png", kFrames}, {"civilian_male_white_southwest_{}.png", kFrames}},
    {{"civilian_female_blue_northwest_{}.png", kFrames}, {"civilian_female_blue_southwest_{}.png", kFrames}},
    {{"civilian_female_red_northwest_{}.png", kFrames}, {"civilian_female_red_southwest_{}.png", kFrames}},
}};

const CityCivilian::WalkTable kOuter{{
    {{"civilian_male_brown_northwest_out_{}.png", kFrames}, {"civilian_male_brown_southwest_out_{}.png", kFrames}},
    {{"civilian_male_white_northwest_out_{}.png", kFrames}, {"civilian_male_white_southwest_out_{}.png", kFrames}},
    {{"civilian_female_blue_northwest_out_{}.png", kFrames}, {"civilian_female_blue_southwest_out_{}.png", kFrames}},
    {{"civilian_female_red_northwest_out_{}.png", kFrames}, {"civilian_female_red_southwest_out_{}.png", kFrames}},
}};

}  // namespace

CityCivilian* CityCivilian::create() {
    return engine::create<CityCivilian>();
}

CityCivilianOut* CityCivilianOut::create() {
    return engine::create<CityCivilianOut>();
}

const CityCivilian::WalkTable& CityCivilian::walks() const {
    return kInner;
}

const CityCivilian::WalkTable& CityCivilianOut::walks() const {
    return kOuter;
}

bool CityCivilian::init() {
    look_ = static_cast<Look>(randomNumber() % kLooks);
    // The outer walker's own table is used because this is init; in a constructor the base table
    // would answer.
    setFrame(Director::get().spriteFrames().frame(walks()[static_cast<std::size_t>(look_)].northWest.nameAt(0)));
    setAnchorPoint(kAnchor);
    speed_ = kSpeed;
    return true;
}

void CityCivilian::setDirection(Vec2 direction) {
    direction_ = direction;
    const float angle = GraphicsUtil::calculateAngle({}, direction);
    const bool north = angle <= kHalfTurn;
    const Heading heading = north ? Heading::North : Heading::South;
    // The animation restarts only on a change between north and south, so that a small turn does
    // not throw the walk back to its first frame.
    if (heading != heading_) {
        heading_ = heading;
        const Walks& walk = walks()[static_cast<std::size_t>(look_)];
        stopAllActions();
        runAction(repeatForever(
            animate(GraphicsUtil::createAnimation(north ? walk.northWest : walk.southWest, kFrameSeconds))));
    }
    // Set on every call, as left and right can change within one heading: 45 mirrors the
    // north-west frames and 135 does not, 225 shows south-west as drawn and 300 mirrors it.
    setFlipX(north ? angle <= kQuarterTurn : angle > kThreeQuarterTurn);
}
