#pragma once

#include <functional>
#include <string_view>

#include "engine/widgets/LoadingBar.h"

namespace engine {

/// A bar with a thumb, which a finger sets to whole percentages. `setPercent` does not call the listener.
class Slider : public LoadingBar {
public:
    Slider();

    void loadThumbTexture(std::string_view thumb);
    /// Draws the bar thinner than the widget, which stays easy to hit. 0 is the full height.
    void setTrackHeight(float height);

    void setChangeListener(std::function<void(int percent)> listener) { listener_ = std::move(listener); }
    /// Calls the listener with the current percentage.
    void firePercentChanged();

    /// The thumb counts too where it juts out.
    bool hitTest(Vec2 world) const override;
    /// Keeps the drag from the scroll views above.
    void checkChildInfo(TouchEvent event, Widget* sender, const Touch& touch) override;

protected:
    Rect trackBounds() const override;
    void layoutRenderers() override;
    void copyFrom(const Node& source) override;

private:
    void slideTo(Vec2 world);

    NineSlice* const thumb_ = addPicture("thumb");
    std::function<void(int)> listener_;
    float trackHeight_ = 0;
};

}  // namespace engine
