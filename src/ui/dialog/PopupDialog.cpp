/*
 * Scales and moves a dialog between a point of the screen and its resting place.
 */
#include "ui/dialog/PopupDialog.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"

using namespace engine;

Vec2 PopupDialog::origin() const {
    return origin_.value_or(Director::get().designSize().center());
}

Action* PopupDialog::showAnimation() {
    // Must be read before `setPosition` below, or the dialog would grow without leaving the
    // origin.
    const Vec2 home = position();
    setScale(0);
    setPosition(origin());
    return easeExponentialOut(spawn(scaleTo(seconds_, 1), moveTo(seconds_, home)));
}

Action* PopupDialog::hideAnimation() {
    return easeExponentialOut(spawn(scaleTo(seconds_, 0), moveTo(seconds_, origin())));
}
