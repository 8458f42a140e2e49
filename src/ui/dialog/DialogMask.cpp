/*
 * Draws the black veil under one dialog, fading it to about half opacity and back. It starts fully
 * transparent but already takes touches, so input below is blocked before any darkening.
 */
#include "ui/dialog/DialogMask.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "ui/ViewController.h"

using namespace engine;

namespace {

constexpr float kOverhang = 100;
constexpr float kFadeSeconds = 0.5f;
constexpr int kDimmedOpacity = 128;

}  // namespace

DialogMask::DialogMask(const BaseDialog& dialog) : dialog_(dialog) {
    setName("dialog_mask");
    setBackgroundColor({0, 0, 0, 255});
    setOpacity(0);
    // The veil passes the screen by 100 on every side: for a width of 720 it is 920 wide and runs
    // from -100 to 820.
    setSize(Director::get().designSize() + Size{2 * kOverhang, 2 * kOverhang});
    setPosition({-kOverhang, -kOverhang});
    setTouchEnabled(true);
}

void DialogMask::startFadeIn() {
    if (dialog_.isNeedMask()) runAction(fadeTo(kFadeSeconds, kDimmedOpacity));
}

void DialogMask::startFadeOut() {
    // A fade-in still running would otherwise go on changing the same opacity as the fade-out.
    stopAllActions();
    runAction(fadeTo(kFadeSeconds, 0));
}

void DialogMask::visit(Renderer& renderer, const Transform& parentToWorld) {
    // Blending the whole screen is the dearest thing a frame does, and under a full page nobody sees it.
    const auto screen = GraphicsUtil::cornersOf({Vec2{}, Director::get().designSize()});
    const bool unseen = opacity() == 0 || (dialog_.isOpaque() && GraphicsUtil::covers(dialog_, screen)) ||
                        ViewController::getInstance().isHidden(screen, &dialog_);
    if (!unseen) Layout::visit(renderer, parentToWorld);
}
