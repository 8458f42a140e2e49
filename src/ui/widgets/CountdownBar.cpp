/*
 * Turns a server end time into a bar fill and a text: start stores the span and draws once, then
 * update redraws while the bar runs, until no time is left.
 */
#include "ui/widgets/CountdownBar.h"

#include <algorithm>

#include "util/ServerClock.h"
#include "util/TimeUtil.h"

using namespace engine;

namespace {

constexpr float kFontSize = 20;

}  // namespace

CountdownBar::CountdownBar() : formatter_(TimeUtil::formatTimeSecondsToHMS) {
    label_->setFontSize(kFontSize);
    label_->setFontStyle(FontStyle::Outline);
}

void CountdownBar::start(std::int64_t endTime, std::int64_t totalSeconds) {
    endTime_ = endTime;
    // At least 1, because refresh divides by it.
    totalSeconds_ = std::max<std::int64_t>(totalSeconds, 1);
    running_ = true;
    refresh();
}

std::int64_t CountdownBar::secondsLeft() const {
    return secondsUntil(endTime_);
}

void CountdownBar::onEnter() {
    LoadingBar::onEnter();
    scheduleUpdate();
}

void CountdownBar::update(float) {
    if (!running_) return;
    refresh();
    if (secondsLeft() > 0) return;
    // Stopping first lets the listener call start for a new countdown without having it switched
    // off here.
    stop();
    if (const auto listener = onEnd_) listener();
}

void CountdownBar::refresh() {
    const double left = static_cast<double>(endTime_) - ServerClock::getInstance().getCurrentTimeSeconds();
    // With 30 of 120 seconds left this is 100 - 25 = 75.
    setPercent(static_cast<float>(100 - 100 * left / static_cast<double>(totalSeconds_)));
    label_->setText(formatter_(secondsLeft()));
}

void CountdownBar::layoutRenderers() {
    LoadingBar::layoutRenderers();
    label_->setPosition(localBounds().center());
}
