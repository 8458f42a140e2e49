#pragma once

#include <vector>

#include "ui/GameWidget.h"

namespace engine {
class SkeletonNode;
}  // namespace engine

/// The flash of light that the city top bar lays over each of its entries when the tutorial makes them pop in. It
/// plays once and then takes itself away.
class GuideScaleEffect : public GameWidget {
public:
    void show();

protected:
    void bind() override;

private:
    engine::SkeletonNode* light_ = nullptr;
};

/// The buttons that the tutorial holds back at first and then lets pop in, each with a flash.
class GuideEffectButtons {
public:
    /// Finds the buttons by name anywhere below `root`; those it does not find are left out.
    void gather(engine::Widget& root);
    /// Shrinks them all away.
    void hide();
    /// Makes them all grow in, brighten for a moment and flash.
    void show();

private:
    std::vector<engine::Widget*> buttons_;
};
