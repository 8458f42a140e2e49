/*
 * Builds the endless bounce from two absolute moves, so each round ends exactly at `rest` without
 * drift.
 */
#include "ui/guide/GuideArrow.h"

#include "engine/actions/Actions.h"

using namespace engine;

namespace {

constexpr float kBounce = 20;
constexpr float kBounceSeconds = 0.5f;

}  // namespace

Action* bounceOutward(Vec2 rest, Vec2 outward) {
    return repeatForever(sequence(moveTo(kBounceSeconds, rest + outward * kBounce), moveTo(kBounceSeconds, rest)));
}
