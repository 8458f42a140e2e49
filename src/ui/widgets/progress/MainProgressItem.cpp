/*
 * Draws the part that the rows of the queue panel share. bind looks up the widgets and puts the
 * row in its starting state; after that advanceTowards turns a queue's times into a percentage and
 * the seconds left, and advance decides whether they reach the bar and the countdown. The empty
 * item only picks a message for its category.
 */
#include "ui/widgets/progress/MainProgressItem.h"

#include <algorithm>
#include <cmath>

#include "data/QueueProgress.h"
#include "util/LocalizationManager.h"
#include "util/Saturate.h"
#include "util/ServerClock.h"
#include "util/TimeUtil.h"

using namespace engine;

namespace {

/// By `ProgressType`.
constexpr const char* kIcons[] = {"hud/queues/row_troop.png",    "hud/queues/row_barrack.png",
                                  "hud/queues/row_defence.png",  "hud/queues/row_research.png",
                                  "hud/queues/row_building.png", "hud/queues/row_escape.png",
                                  "hud/queues/row_wounded.png"};

}  // namespace

double nowSeconds() {
    return ServerClock::getInstance().getCurrentTimeSeconds();
}

MainProgressItem::MainProgressItem() : GameWidget("KarthaneUI/game_main_ui_bottom_progress_item.json") {}

void MainProgressItem::bind() {
    name_ = child<Label>("imageview_progress_back/text_progress_name");
    extra_ = child<Label>("imageview_progress_back/text_extra_info");
    time_ = child<Label>("imageview_progress_back/text_time");
    bar_ = child<LoadingBar>("imageview_progress_back/bar_progress");
    speedup_ = child<Button>("btn_speedup");
    view_ = child<Button>("btn_view");
    finish_ = child<Button>("btn_wounded_boost");
    child<Label>("btn_wounded_boost/lbl_cost");
    child<Label>("btn_speedup/lbl_speedup");
    // Only marches are viewed, and only healing and recall are finished for gold.
    view_->setEnabled(false);
    finish_->setEnabled(false);
    // The enum value is the index into kIcons, so a new kind needs its picture at the same place:
    // Wounded is 6 and takes the seventh entry.
    setImage("imageview_progress_back/imageview_icon", kIcons[static_cast<std::size_t>(getProgressType())]);
    // advance only moves the bar forward, so it has to start at the bottom. The time is first
    // written once a percentage above 0 arrives.
    setProgressBarPercent(0);
}

void MainProgressItem::setProgressBarPercent(int percent) {
    bar_->setPercent(static_cast<float>(std::max(percent, 0)));
}

int MainProgressItem::progressBarPercent() const {
    return static_cast<int>(bar_->percent());
}

void MainProgressItem::advance(double percent, double remaining) {
    constexpr double kFullBar = 100;
    // The server's times may be any: a bar past its end is full, and one that is not a number stays.
    if (!(percent > bar_->percent())) return;
    // The cap comes after the comparison: on a full bar, 130 still passes the test above, so the
    // time left goes on being written while the bar stays at 100.
    setProgressBarPercent(saturatedInt(std::min(percent, kFullBar)));
    setTimeLeft(remaining);
}

double MainProgressItem::advanceTowards(const QueueTimes& times) {
    // The countdown runs to the actual end, but the bar's span is the planned one. With start 100,
    // planned end 200, end 160 and now 130, 30 seconds remain out of a span of 100. Past the end
    // the result is negative; only the displayed text is held at zero.
    const double remaining = static_cast<double>(times.end) - nowSeconds();
    advance(progressPercent(remaining, difference(times.plannedEnd, times.start)), remaining);
    return remaining;
}

void MainProgressItem::setTimeLeft(double remaining) {
    time_->setText(TimeUtil::getDurationStringSeconds(saturatedInt64(std::max(remaining, 0.0))));
}

MainProgressEmptyItem::MainProgressEmptyItem()
    : GameWidget("KarthaneUI/game_main_ui_bottom_progress_empty_item.json") {}

void MainProgressEmptyItem::prepareShow(ProgressCatType category) {
    constexpr const char* kMessages[] = {"progress_troop_empty_message", "progress_train_empty_message",
                                         "progress_research_empty_message", "progress_build_empty_message"};
    const auto index = static_cast<std::size_t>(category);
    // Auto is 4 and has no entry among the four messages, so for it the text stays as it was.
    if (index < std::size(kMessages)) setText("text_progress_empty_message", tr(kMessages[index]));
}
