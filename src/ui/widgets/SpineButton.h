#pragma once

#include <string_view>

#include "engine/skeleton/SkeletonNode.h"
#include "engine/widgets/Widget.h"

/// A button drawn by a skeleton, whose origin is its middle. It brightens and clicks when it is pressed.
class SpineButton : public engine::Widget {
public:
    /// For clones.
    SpineButton();
    SpineButton(std::string_view skeletonFile, std::string_view atlasFile, float scale = 1);

    /// Plays the clips: `button->skeleton()->setAnimation(0, "animation", true)`.
    engine::SkeletonNode* skeleton() const { return skeleton_; }
    bool isPressStateChangeEffect() const { return pressEffect_; }
    void togglePressStateChangeEffect(bool on) { pressEffect_ = on; }
    /// The area that takes touches. The skeleton keeps its own size, unless it is told not to ignore this one.
    void setWidgetsize(engine::Size size) { setSize(size); }
    void ignoreContentAdaptWithSize(bool ignore);

    engine::Size naturalSize() const override { return skeleton_->contentSize(); }

protected:
    void layoutRenderers() override;
    void refreshLook() override;
    void copyFrom(const engine::Node& source) override;

private:
    engine::SkeletonNode* const skeleton_;
    bool pressEffect_ = true;
    bool stretches_ = false;
};
