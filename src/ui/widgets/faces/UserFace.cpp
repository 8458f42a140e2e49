/*
 * Shows an avatar either as a FaceBase picture or as a looping skeleton on a clipped stage.
 * refresh empties the stage first and then fills one of the two, by the id. layoutRenderers fits
 * the stage and its animation to the face.
 */
#include "ui/widgets/faces/UserFace.h"

#include <fmt/format.h>

#include "engine/files/Files.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/widgets/ImageView.h"
#include "ui/ResourceUtil.h"

using namespace engine;

namespace {

constexpr int kLastStillAvatar = 100;
constexpr float kAnimationWidth = 200;
constexpr int kAnimationTag = 1;

}  // namespace

bool UserFace::init() {
    // Made before FaceBase::init, so that a layout pass from there on finds the stage.
    stage_ = create<Layout>();
    stage_->setName("pnl_animation");
    stage_->setClipping(true);
    addChild(stage_);
    return FaceBase::init();
}

void UserFace::refresh(int avatarId) {
    const bool still = avatarId <= kLastStillAvatar;
    stage_->removeAllNodes();
    faceImage()->setVisible(still);
    if (still)
        setFace(ResourceUtil::getAvatarIcon(avatarId));
    else
        setDynamicFace(avatarId);
}

void UserFace::setDynamicFace(int avatarId) {
    const std::string skeleton = fmt::format("Animation/dynamic_face_{}.json", avatarId);
    const std::string atlas = fmt::format("Animation/dynamic_face_{}.atlas", avatarId);
    const Files& files = Director::get().files();
    // A skeleton needs both of its files; without them the stage stays empty.
    if (!files.exists(skeleton) || !files.exists(atlas)) return;
    auto* animation = create<SkeletonNode>(skeleton, atlas);
    if (animate_) animation->setAnimation(0, "animation", true);
    stage_->addNode(animation, {}, kAnimationTag);
    // A new animation gets its scale and place only in a layout pass.
    layoutRenderers();
}

void UserFace::layoutRenderers() {
    FaceBase::layoutRenderers();
    if (!stage_) return;
    stage_->setSize(size());
    stage_->setPosition(localBounds().origin());
    if (Node* animation = stage_->nodeByTag(kAnimationTag)) {
        // Width alone sets the scale: a face 100 wide gives 100 / 200 = 0.5. The stage cuts off
        // what reaches beyond it.
        animation->setScale(size().width / kAnimationWidth);
        animation->setPosition(size().center());
    }
}
