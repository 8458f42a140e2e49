#pragma once

#include "engine/base/Geometry.h"

namespace engine {
class ImageView;
class SkeletonNode;
class Widget;
}  // namespace engine

/// The light that runs over a button worth pressing: a stripe crosses it again and again, and a flash plays each time
/// the stripe arrives. The stripe is a picture in a clipping panel of the button; the flash joins that panel too, so
/// that neither shows beyond the button.
class LightSweep {
public:
    LightSweep(engine::ImageView& stripe, engine::Widget& button, engine::Vec2 flashAt);

    void start();
    void stop();

private:
    engine::ImageView& stripe_;
    engine::SkeletonNode* flash_ = nullptr;
};
