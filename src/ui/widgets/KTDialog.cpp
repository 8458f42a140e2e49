/*
 * Runs a pop-up's scale animations and reports their end through onShowDone and onCloseDone.
 * Closing ends by removing the node's children and then the node itself.
 */
#include "ui/widgets/KTDialog.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr int kTouchPriority = -128;
constexpr float kOvershootScale = 1.1f;
constexpr float kSettleSeconds = 0.05f;

Action* zoomTo(float scale) {
    constexpr float kSeconds = 0.5f, kRate = 0.3f;
    return easeOut(scaleTo(kSeconds, scale), kRate);
}

}  // namespace

void KTDialog::onEnter() {
    Node::onEnter();
    Director::get().touches().add(this, stageLifetime(), kTouchPriority);
}

void KTDialog::onShow() {
    // A close still running must end here, or its last step would remove the dialog that is being
    // shown.
    stopAllActions();
    runAction(sequence(zoomTo(kOvershootScale), scaleTo(kSettleSeconds, 1), call([this] { onShowDone(); })));
}

void KTDialog::onClose() {
    stopAllActions();
    runAction(sequence(zoomTo(0), call([this] { onCloseDone(); })));
}

void KTDialog::onCloseDone() {
    removeAllChildren();
    removeFromParent();
}
