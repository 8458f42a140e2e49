#pragma once

#include <array>

#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

namespace engine {
class TextNode;
}

/// Where the current city is: out of sight, an arrow at the edge of the view that points to it with the distance;
/// in sight, a marker that bobs above it. A tap on the edge arrow takes the view home.
class CurrentCityArrow : public engine::Node {
public:
    bool init() override;
    /// The view's rectangle about its centre, in the ground's space.
    void prepareShow(const engine::Rect& view);
    /// `offset` is the city from the view centre, on the screen.
    void pointTo(engine::Vec2 offset, int distance, float layerScale);
    bool isAtEdge() const { return atEdge_; }
    /// Only the edge arrow takes a tap.
    bool getIsTouchArrowByPoint(engine::Vec2 touch, engine::Vec2 arrowOnScreen) const;
    std::string distanceText() const;
    float labelY() const;
    engine::Sprite* arrow() const { return arrow_; }

    /// The label's height by the distance: nearer cities leave room for a longer number.
    static float labelHeightFor(int distance);

private:
    /// Beside the arrow, reading along it.
    void placeLabel(int distance, bool acrossTopOrBottom);

    engine::Sprite* arrow_ = nullptr;
    engine::TextNode* label_ = nullptr;
    engine::Rect inner_;
    std::array<float, 4> cornerAngles_{};
    float direction_ = 0;
    bool atEdge_ = false;
    bool bobbing_ = false;
};
