#pragma once

#include <string_view>

#include "engine/widgets/Label.h"

/// A gain such as "Wood +500" that rises from the middle of the screen, flies off and removes itself.
class ScrollToUp : public engine::Label {
public:
    /// `order` counts from 1: each waits for those before it.
    ScrollToUp(std::string_view name, int amount, int order);

    /// These start it, for an upright and for a sideways screen. Its parent's space must be the screen's.
    void downToTop();
    void downToTopHorizon();

private:
    void launch(engine::Vec2 from, float secondsApart, engine::Action* flight);

    int order_;
};
