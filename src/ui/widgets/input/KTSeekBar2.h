#pragma once

#include <cstdint>
#include <functional>

#include "ui/GameWidget.h"

class CustomUISlider;
class EditText;

/// What moved a seek bar.
enum class SeekBarEvent {
    /// The reduce button: to the minimum.
    Minimum = 0,
    /// The add button: to the maximum.
    Maximum = 1,
    /// `setCurrentValue`.
    Set = 2,
    /// The slider or the number field.
    Moved = 3,
};

/// Chooses a whole number from 0 to a maximum: by the slider, by jumping to either end, or by typing it. The slider
/// takes up any change of width. The value is 50 of 100 until told otherwise.
class KTSeekBar2 : public GameWidget {
public:
    using Listener = std::function<void(KTSeekBar2& bar, SeekBarEvent event, int value)>;

    static constexpr int kMinValue = 0;

    KTSeekBar2();

    /// Brings the value down to a lower maximum. A negative maximum counts as 0.
    void setMaxValue(int maximum);
    int getMaxValue() const { return maximum_; }
    int getMinValue() const { return kMinValue; }
    int getCurrentValue() const { return value_; }
    /// Kept within the limits, and reported as `SeekBarEvent::Set`.
    void setCurrentValue(int value);
    /// Hears of every change, with what made it.
    void setEventListener(Listener listener) { listener_ = std::move(listener); }

    /// Whether the value can be typed; the field is hidden when it cannot.
    void setInputEnabled(bool enabled);
    /// Whether the two limits are shown under the slider's ends.
    void setLimitsShown(bool shown);

protected:
    void bind() override;
    void onSizeChanged() override;
    void copyFrom(const Node& source) override;

private:
    /// Takes the value, within the limits, and shows it; the slider goes to `percent`, or to where the value lies.
    void change(SeekBarEvent event, std::int64_t value, float percent = -1);
    void refresh();

    CustomUISlider* slider_ = nullptr;
    EditText* field_ = nullptr;
    engine::Widget* back_ = nullptr;
    Listener listener_;
    /// The width that the parts are laid out for.
    float fittedWidth_ = 0;
    int maximum_ = 100;
    int value_ = 50;
};
