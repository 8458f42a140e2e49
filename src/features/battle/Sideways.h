#pragma once

#include "engine/scene/Director.h"
#include "engine/widgets/Widget.h"

/// The battle screens are laid out for a landscape screen of the design's size turned: this shows one of them on the
/// portrait screen, rotated a quarter turn about the screen's centre.
inline void turnBattleScreenSideways(engine::Widget& screen) {
    screen.setRotation(-90);
    const engine::Size size = screen.size();
    screen.setPosition(engine::Director::get().designSize().center() + engine::Vec2{size.height / 2, -size.width / 2});
}
