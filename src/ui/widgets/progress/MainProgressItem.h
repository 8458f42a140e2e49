#pragma once

#include <cstdint>

#include "data/QueueTimes.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LoadingBar.h"
#include "ui/GameWidget.h"
#include "ui/widgets/progress/ProgressType.h"

/// One running queue in the queue panel: a name, an extra line, a countdown, a bar and a button. Each kind keeps its
/// own copy of the queue, follows the changes to it and redraws itself every frame.
class MainProgressItem : public GameWidget {
public:
    MainProgressItem();

    virtual ProgressType getProgressType() const = 0;
    /// The queue's id, by which the panel finds the row.
    virtual int getId() const = 0;
    virtual std::int64_t getStateStartTime() const { return 0; }

    /// Never below 0.
    void setProgressBarPercent(int percent);
    int progressBarPercent() const;

protected:
    void bind() override;

    /// Moves the bar to `percent` and writes the time left, only when that brings the bar forward: a change that puts
    /// the end later leaves the row as it is until the time catches up.
    void advance(double percent, double remaining);
    /// `advance` for a queue of these times, whose bar spans its start to its planned end; answers the seconds left.
    double advanceTowards(const QueueTimes& times);
    void setTimeLeft(double remaining);

    engine::Label* name_ = nullptr;
    engine::Label* extra_ = nullptr;
    engine::Label* time_ = nullptr;
    engine::LoadingBar* bar_ = nullptr;
    engine::Button* speedup_ = nullptr;
    engine::Button* view_ = nullptr;
    engine::Button* finish_ = nullptr;
};

/// Stands in the list while a category has no queue.
class MainProgressEmptyItem : public GameWidget {
public:
    MainProgressEmptyItem();

    void prepareShow(ProgressCatType category);
};

/// The current server time in seconds.
double nowSeconds();
