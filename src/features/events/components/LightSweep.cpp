/*
 * Loops a stripe across a button and plays a flash at the end of each crossing. The constructor
 * hides both; start and stop find the loop by one action tag. If the flash cannot be created, the
 * stripe runs alone.
 */
#include "features/events/components/LightSweep.h"

#include "engine/actions/Actions.h"
#include "engine/render/Material.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/widgets/ImageView.h"

using namespace engine;

namespace {

constexpr const char* kFlash = "Animation/saoguang";
constexpr const char* kClip = "animation";
constexpr int kFlashZ = 100;
constexpr int kSweepAction = 1;
constexpr float kFrom = -45;
// Passes after the first start here. A round takes 1.2 + 1.0 = 2.2 seconds, the pause spent at
// this end.
constexpr float kBack = -43;
constexpr float kTo = 338;
constexpr float kCrossSeconds = 1.2f;
constexpr float kPauseSeconds = 1.0f;

}  // namespace

LightSweep::LightSweep(ImageView& stripe, Widget& button, Vec2 flashAt) : stripe_(stripe) {
    stripe_.setBlendFunc(kAdditiveBlend);
    stripe_.setVisible(false);
    flash_ = create<SkeletonNode>(std::string(kFlash) + ".json", std::string(kFlash) + ".atlas");
    if (!flash_) return;
    flash_->setBlendFunc(kAdditiveBlend);
    flash_->setVisible(false);
    flash_->setPosition(flashAt);
    // The stripe's clipping panel covers the button, and keeps the flash within it too.
    Node* host = stripe_.parent() ? stripe_.parent() : &button;
    host->addChild(flash_, kFlashZ);
}

void LightSweep::start() {
    // A second start replaces the running loop; otherwise two would move the stripe at once.
    stripe_.stopActionByTag(kSweepAction);
    stripe_.setPositionX(kFrom);
    stripe_.setVisible(true);
    const float y = stripe_.position().y;
    // The callbacks capture the nodes and not this, so the loop does not use the LightSweep
    // object, but both nodes must live while it runs.
    SkeletonNode* flash = flash_;
    ImageView& stripe = stripe_;
    stripe_.runAction(repeatForever(sequence(moveTo(kCrossSeconds, {kTo, y}), call([flash] {
                                                 if (!flash) return;
                                                 flash->setVisible(true);
                                                 flash->setAnimation(0, kClip, false);
                                             }),
                                             call([&stripe] { stripe.setPositionX(kBack); }), delay(kPauseSeconds))),
                      kSweepAction);
}

void LightSweep::stop() {
    stripe_.stopActionByTag(kSweepAction);
    stripe_.setVisible(false);
    if (!flash_) return;
    flash_->clearTracks();
    flash_->setVisible(false);
}
