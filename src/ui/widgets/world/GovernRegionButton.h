#pragma once

#include "ui/layout/UISoundButton.h"

/// The button that shows the region a county or shire governs, with a halo that pulses out behind it. The tile
/// pop-up of such a city and the world's top bar both have one.
class GovernRegionButton : public UISoundButton {
public:
    static constexpr float kSide = 64;

    GovernRegionButton();
    bool init() override;
};
