#pragma once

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
