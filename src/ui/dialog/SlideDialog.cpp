/*
 * Computes a place just beyond one edge of the screen and moves the dialog from there or to it,
 * with a sound.
 */
#include "ui/dialog/SlideDialog.h"

#include "app/audio/AudioManager.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"

using namespace engine;

// Only stores the values, which are read when an animation is made. A change between showing and
// hiding sends the dialog out by the new edge.
void SlideDialog::setSlideDirection(DialogSlideDirection edge, float seconds) {
    edge_ = edge;
    seconds_ = seconds;
}

Vec2 SlideDialog::offScreenPosition() const {
    const Size screen = Director::get().designSize();
    // The bounds are relative to the dialog's position, so the result holds for any anchor: with a
    // top bound of 500, the bottom edge gives y = -500.
    const Rect box = localBounds();
    switch (edge_) {
        case DialogSlideDirection::Right: return {screen.width - box.minX(), position().y};
        case DialogSlideDirection::Left: return {-box.maxX(), position().y};
        case DialogSlideDirection::Top: return {position().x, screen.height - box.minY()};
        default: return {position().x, -box.maxY()};
    }
}

Action* SlideDialog::showAnimation() {
    const Vec2 home = position();
    setPosition(offScreenPosition());
    playEffect("music/dialog_slide_in.ogg");
    return easeExponentialOut(moveTo(seconds_, home));
}

Action* SlideDialog::hideAnimation() {
    playEffect("music/dialog_slide_out.ogg");
    return easeExponentialOut(moveTo(seconds_, offScreenPosition()));
}
