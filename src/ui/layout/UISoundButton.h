#pragma once

#include <string>

#include "engine/widgets/Button.h"

/// The button that layouts make: it clicks when it is tapped.
class UISoundButton : public engine::Button {
public:
    using Button::Button;

    void setClickSound(std::string path) { clickSound_ = std::move(path); }
    const std::string& getClickSound() const { return clickSound_; }
    void toggleClickSound(bool on) { clicks_ = on; }
    bool isClickSoundEnabled() const { return clicks_; }

    void fireTouchEvent(engine::TouchEvent event) override;

private:
    std::string clickSound_ = "music/click_button.ogg";
    bool clicks_ = true;
};
