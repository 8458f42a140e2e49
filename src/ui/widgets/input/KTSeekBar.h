#pragma once

#include <functional>

#include "ui/GameWidget.h"

class CustomUISlider;

namespace engine {
class Button;
}

/// A slider between a reduce and an add button, which move it by a tenth. It reads as an amount out of a total.
/// Code may swap any of the three parts for its own.
class KTSeekBar : public GameWidget {
public:
    using Listener = std::function<void(KTSeekBar& bar, int percent)>;

    /// How far a side button moves the slider, in percent.
    static constexpr int kStepPercent = 10;

    /// The old part leaves the bar.
    void setSlider(CustomUISlider* slider);
    void setReduceButton(engine::Button* button);
    void setAddButton(engine::Button* button);
    CustomUISlider* getSlider() const { return slider_; }
    engine::Button* getReduceButton() const { return reduce_; }
    engine::Button* getAddButton() const { return add_; }

    /// A negative total counts as 0.
    void setTotalAmount(int total);
    int getTotalAmount() const { return total_; }
    /// Kept within 0 and the total.
    void setCurrentAmount(int amount);
    int getCurrentAmount() const;

    /// Hears of each change of the percentage that the player makes.
    void setPercentChangeListener(Listener listener) { listener_ = std::move(listener); }

protected:
    void bind() override;
    void onSizeChanged() override { arrange(); }
    void copyFrom(const Node& source) override;

private:
    template <class Part>
    void replace(Part*& slot, Part* part, const char* name);
    void step(int percent);
    /// The buttons at the ends, the slider between them.
    void arrange();

    CustomUISlider* slider_ = nullptr;
    engine::Button* reduce_ = nullptr;
    engine::Button* add_ = nullptr;
    Listener listener_;
    int total_ = 0;
};
