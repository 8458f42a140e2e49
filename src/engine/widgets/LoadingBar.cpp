/*
 * Lays a fill over a track and shortens it to the percentage. The setters change the pictures or
 * the bar's values, and layoutRenderers derives both areas anew from trackBounds, so a subclass
 * that moves the track moves the fill too.
 */
#include "engine/widgets/LoadingBar.h"

#include <algorithm>

#include "engine/render/NineSlice.h"
#include "engine/widgets/Pictures.h"

namespace engine {

void LoadingBar::loadTexture(std::string_view fill) {
    fill_->setFrame(findPicture(fill));
    naturalSizeChanged();
}

void LoadingBar::loadTrackTexture(std::string_view track) {
    track_->setFrame(findPicture(track));
    naturalSizeChanged();
}

void LoadingBar::setSlice(const Insets& slice) {
    track_->setInsets(slice);
    fill_->setInsets(slice);
    layoutRenderers();
}

void LoadingBar::setInset(float inset) {
    bar_.inset = inset;
    layoutRenderers();
}

void LoadingBar::setDirection(Direction direction) {
    bar_.direction = direction;
    layoutRenderers();
}

void LoadingBar::setPercent(float percent) {
    bar_.percent = percent > 0 ? std::min(percent, 100.f) : 0;
    layoutRenderers();
}

Size LoadingBar::naturalSize() const {
    return sizeOf(track_->frame() ? track_->frame() : fill_->frame());
}

void LoadingBar::layoutRenderers() {
    // A width of 200 at 25 percent leaves 50; a bar that grows to the left then starts at 150.
    const auto filledPart = [this](Rect whole) {
        const float width = whole.width * bar_.percent / 100;
        if (bar_.direction == Direction::Left) whole.x = whole.maxX() - width;
        whole.width = width;
        return whole;
    };
    const Rect track = trackBounds();
    const Rect room{track.origin() + Vec2(bar_.inset, bar_.inset), track.size() - Size(bar_.inset, bar_.inset) * 2};
    const Rect picture{{}, sizeOf(fill_->frame())};
    // Without borders, picture and area lose the same share, so the fill is cut and not squeezed.
    // With borders, the whole picture is fitted into the shorter area.
    fill_->setTextureRect(fill_->insets() == Insets{} ? filledPart(picture) : picture);
    fill_->setVisible(bar_.percent > 0);
    cover(*fill_, filledPart(room));
    cover(*track_, track);
}

void LoadingBar::copyFrom(const Node& source) {
    bar_ = static_cast<const LoadingBar&>(source).bar_;
    Widget::copyFrom(source);
}

}  // namespace engine
