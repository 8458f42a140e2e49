#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/widgets/Label.h"
#include "engine/widgets/LoadingBar.h"

/// A bar that fills by itself until a server time, with the time left written on it.
class CountdownBar : public engine::LoadingBar {
public:
    using Formatter = std::string (*)(std::int64_t secondsLeft);

    CountdownBar();

    /// `totalSeconds` is what the whole bar stands for. Keep it when a speed-up brings the end forward.
    void start(std::int64_t endTime, std::int64_t totalSeconds);
    /// Leaves the bar and the text as they are.
    void stop() { running_ = false; }
    std::int64_t secondsLeft() const;

    /// Hours, minutes and seconds at first.
    void setFormatter(Formatter formatter) { formatter_ = formatter; }
    /// Called once for each `start`, in a later frame, when no time is left.
    void setEndListener(std::function<void()> listener) { onEnd_ = std::move(listener); }
    engine::Label* label() const { return label_; }

    void onEnter() override;
    void update(float dt) override;

protected:
    void layoutRenderers() override;

private:
    void refresh();

    engine::Label* const label_ = addRenderer(engine::create<engine::Label>(), "time");
    Formatter formatter_;
    std::function<void()> onEnd_;
    std::int64_t endTime_ = 0;
    std::int64_t totalSeconds_ = 1;
    bool running_ = false;
};
