#pragma once

#include <string_view>

#include "engine/widgets/Widget.h"

namespace engine {

/// A bar that is filled to a percentage, over an optional track. A sliced fill stretches; any other is cut off.
class LoadingBar : public Widget {
public:
    /// The way in which the fill grows.
    enum class Direction { Right, Left };

    void loadTexture(std::string_view fill);
    void loadTrackTexture(std::string_view track);
    /// The border of both pictures that keeps its size.
    void setSlice(const Insets& slice);
    /// The gap between the track's edge and the fill.
    void setInset(float inset);
    void setDirection(Direction direction);

    float percent() const { return bar_.percent; }
    /// Limited to 0 to 100; what is not a number counts as 0.
    void setPercent(float percent);

    Size naturalSize() const override;

protected:
    /// Where the track lies, in the widget's own space.
    virtual Rect trackBounds() const { return localBounds(); }
    void layoutRenderers() override;
    void copyFrom(const Node& source) override;

private:
    struct Bar {
        float percent = 100;
        float inset = 0;
        Direction direction = Direction::Right;
    };

    NineSlice* const track_ = addPicture("track");
    NineSlice* const fill_ = addPicture("fill");
    Bar bar_;
};

}  // namespace engine
