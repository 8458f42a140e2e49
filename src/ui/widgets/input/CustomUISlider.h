#pragma once

#include "engine/widgets/Slider.h"

/// The slider of the seek bars: code that moves it can tell its listener, as a drag would.
class CustomUISlider : public engine::Slider {
public:
    /// Calls the listener with the percentage as it stands.
    void invokePercentChangeEvent() { firePercentChanged(); }
};
