/*
 * Builds the actions that bring a dialog in and take it out, and puts it at its starting place.
 * The resting place is not stored: `enter` takes it from the dialog's current position, so the
 * layout must be placed before then.
 */
#include "ui/dialog/DialogMotion.h"

#include "app/audio/AudioManager.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"

using namespace engine;

DialogMotion DialogMotion::slide(DialogSlideDirection edge, float seconds) {
    DialogMotion motion(Kind::Slide, seconds);
    motion.edge_ = edge;
    return motion;
}

DialogMotion DialogMotion::popUp(float seconds) {
    return {Kind::PopUp, seconds};
}

// Moves along one axis only, just far enough that the box touches the edge from outside. Using the
// bounds makes this work for any anchor: a box from -300 to 300 on a screen 720 wide goes right to
// x = 1020, where its left side is at 720.
Vec2 DialogMotion::offScreen(const Node& dialog) const {
    const Size screen = Director::get().designSize();
    const Rect box = dialog.localBounds();
    const Vec2 at = dialog.position();
    switch (edge_) {
        case DialogSlideDirection::Right: return {screen.width - box.minX(), at.y};
        case DialogSlideDirection::Left: return {-box.maxX(), at.y};
        case DialogSlideDirection::Top: return {at.x, screen.height - box.minY()};
        default: return {at.x, -box.maxY()};
    }
}

Vec2 DialogMotion::origin() const {
    return origin_.value_or(Director::get().designSize().center());
}

// To be called once per showing, since a second call in mid-motion would take the passing position
// for home. A pop-up ends at scale 1, whatever its scale was before.
Action* DialogMotion::enter(Node& dialog) const {
    const Vec2 home = dialog.position();
    switch (kind_) {
        case Kind::Slide:
            dialog.setPosition(offScreen(dialog));
            playEffect("music/dialog_slide_in.ogg");
            return easeExponentialOut(moveTo(seconds_, home));
        case Kind::PopUp:
            dialog.setScale(0);
            dialog.setPosition(origin());
            return easeExponentialOut(spawn(scaleTo(seconds_, 1), moveTo(seconds_, home)));
        case Kind::None: return nullptr;
    }
    return nullptr;
}

// Leaves the dialog where it is and starts from there. The caller must be ready for null, which
// means that there is nothing to wait for.
Action* DialogMotion::leave(Node& dialog) const {
    switch (kind_) {
        case Kind::Slide:
            playEffect("music/dialog_slide_out.ogg");
            return easeExponentialOut(moveTo(seconds_, offScreen(dialog)));
        case Kind::PopUp: return easeExponentialOut(spawn(scaleTo(seconds_, 0), moveTo(seconds_, origin())));
        case Kind::None: return nullptr;
    }
    return nullptr;
}
