/*
 * Lets a finger set the percentage of a bar. A touch on the slider itself reaches
 * `checkChildInfo`, goes through `slideTo` to `setPercent`, and calls the listener if the value
 * changed. `layoutRenderers` places the thumb from the same percentage.
 */
#include "engine/widgets/Slider.h"

#include <cmath>

#include "engine/render/NineSlice.h"
#include "engine/widgets/Pictures.h"

namespace engine {

Slider::Slider() {
    Widget::setTouchEnabled(true);
    setPercent(0);
}

void Slider::loadThumbTexture(std::string_view thumb) {
    thumb_->setFrame(findPicture(thumb));
    layoutRenderers();
}

void Slider::setTrackHeight(float height) {
    trackHeight_ = height;
    layoutRenderers();
}

void Slider::firePercentChanged() {
    if (const auto listener = listener_) listener(static_cast<int>(percent()));
}

bool Slider::hitTest(Vec2 world) const {
    return Widget::hitTest(world) || thumb_->containsWorldPoint(world);
}

void Slider::checkChildInfo(TouchEvent event, Widget* sender, const Touch& touch) {
    if (sender != this) return Widget::checkChildInfo(event, sender, touch);
    if (event == TouchEvent::Began || event == TouchEvent::Moved) slideTo(touch.location);
}

// Rounds to a whole percentage: a finger 51 points into a width of 200 gives 25.5, so 26. The
// value is read back after `setPercent`, so a move within the same step stays silent.
void Slider::slideTo(Vec2 world) {
    const float before = percent();
    setPercent(std::round((convertToNodeSpace(world).x - localBounds().x) / size().width * 100));
    if (percent() != before) firePercentChanged();
}

Rect Slider::trackBounds() const {
    const Rect bounds = localBounds();
    // A track of 10 in a height of 40 leaves 15 on either side.
    return trackHeight_ > 0 ? Rect(bounds.x, bounds.center().y - trackHeight_ / 2, bounds.width, trackHeight_) : bounds;
}

void Slider::layoutRenderers() {
    LoadingBar::layoutRenderers();
    const Rect bounds = localBounds();
    thumb_->setPosition({bounds.x + bounds.width * percent() / 100, bounds.center().y});
}

void Slider::copyFrom(const Node& source) {
    trackHeight_ = static_cast<const Slider&>(source).trackHeight_;
    LoadingBar::copyFrom(source);
}

}  // namespace engine
