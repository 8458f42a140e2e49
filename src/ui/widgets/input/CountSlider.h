#pragma once

#include <functional>

#include "engine/widgets/Slider.h"
#include "ui/GameWidget.h"

class EditText;

/// Chooses a whole number in a range: by a slider, by minus and plus, or by typing it. The slider takes up any change
/// of width.
class CountSlider : public GameWidget {
public:
    CountSlider() : GameWidget("KarthaneUI/count_slider.json") {}

    /// Brings the value into the range. A maximum below the minimum counts as the minimum.
    void setRange(int minimum, int maximum);
    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }
    int value() const { return value_; }
    void setValue(int value);
    /// Hears of each change that the player makes.
    void setChangeListener(std::function<void(int value)> listener) { listener_ = std::move(listener); }

protected:
    void bind() override;
    void onSizeChanged() override;
    void copyFrom(const Node& source) override;

private:
    void choose(std::int64_t value);

    engine::Slider* slider_ = nullptr;
    EditText* field_ = nullptr;
    std::function<void(int)> listener_;
    /// The width that the parts are laid out for.
    float fittedWidth_ = 0;
    int minimum_ = 0;
    int maximum_ = 0;
    int value_ = 0;
};
