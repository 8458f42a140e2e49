/*
 * Draws a button with a skeleton centred in the widget's box. Layout decides its scale and
 * position, and the press state its brightness, sound and visibility.
 */
#include "ui/widgets/SpineButton.h"

#include "app/audio/AudioManager.h"

using namespace engine;

namespace {

constexpr float kPressedBrightness = 1.5f;

}  // namespace

SpineButton::SpineButton() : skeleton_(addRenderer(create<SkeletonNode>(), "skeleton")) {}

SpineButton::SpineButton(std::string_view skeletonFile, std::string_view atlasFile, float scale)
    : skeleton_(addRenderer(create<SkeletonNode>(skeletonFile, atlasFile, scale), "skeleton")) {
    setTouchEnabled(true);
    naturalSizeChanged();
}

void SpineButton::ignoreContentAdaptWithSize(bool ignore) {
    stretches_ = !ignore;
    layoutRenderers();
}

void SpineButton::layoutRenderers() {
    const Size natural = naturalSize();
    // A natural side of 0 can't be divided by, so the scale stays 1. A natural 100 by 50 in a box
    // of 200 by 50 is scaled by 2 and 1.
    const bool stretch = stretches_ && natural.width > 0 && natural.height > 0;
    skeleton_->setScaleX(stretch ? size().width / natural.width : 1);
    skeleton_->setScaleY(stretch ? size().height / natural.height : 1);
    skeleton_->setPosition(localBounds().center());
}

void SpineButton::refreshLook() {
    const bool pressed = pressEffect_ && isFocused() && isBright();
    if (pressed) playEffect("music/click_button.ogg");
    skeleton_->setBrightness(pressed ? kPressedBrightness : 1);
    // Without the bright state the skeleton is hidden altogether.
    skeleton_->setVisible(isBright());
}

void SpineButton::copyFrom(const Node& source) {
    Widget::copyFrom(source);
    // The cast requires that source is a SpineButton.
    const auto& button = static_cast<const SpineButton&>(source);
    pressEffect_ = button.pressEffect_;
    stretches_ = button.stretches_;
}
