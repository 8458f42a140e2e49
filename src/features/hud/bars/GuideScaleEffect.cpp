#include "features/hud/bars/GuideScaleEffect.h"

#include "engine/actions/Actions.h"
#include "engine/skeleton/SkeletonNode.h"

using namespace engine;

namespace {

constexpr float kLifeSeconds = 3;

}  // namespace

void GuideScaleEffect::bind() {
    light_ = require<SkeletonNode>("Animation/light_effect.json", "Animation/light_effect.atlas");
    addNode(light_, 1);
    setVisible(false);
}

void GuideScaleEffect::show() {
    setVisible(true);
    light_->setAnimation(0, "animation", false);
    runAction(sequence(delay(kLifeSeconds), removeSelf()));
}
