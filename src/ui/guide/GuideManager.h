#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Lifetime.h"
#include "ui/guide/GuideScript.h"
#include "util/Singleton.h"

class GuideLayer;

/// Runs one tutorial script at a time over the city scene. The game tells it what the player does through signals,
/// and a signal that the current step waits for moves the script on.
class GuideManager : public Singleton<GuideManager> {
public:
    /// Loads the newcomer's script.
    void init() { initGuideType(GuideType::Newcomer); }

    /// Whether a script holds the screen. Much of the game refuses other actions meanwhile.
    bool isGuideState() const { return layer() != nullptr; }
    GuideType getGuideType() const { return type_; }
    /// 0 while no script runs.
    int getCurrentStep() const;
    /// The step and the sub-step that the overlay shows and waits for now; empty while no script runs.
    const MemGuideConfig& getCurrentStepConfig() const { return isGuideState() ? step_ : kNoStep; }
    const MemGuideSubStep& getCurrentSubStep() const { return isGuideState() ? subStep_ : kNoSubStep; }
    /// The number of steps of the loaded script.
    int maxStep() const { return static_cast<int>(steps_.size()); }

    /// Ignored while no script runs.
    void triggerSignal(std::string_view signal);
    /// Where the sub-step shown waits for `signal` from a row of a list, which may stand anywhere in it: the
    /// rectangle keeps the columns that the script gives it and takes the row's height and place (world points).
    void fitTouchRectToRow(std::string_view signal, const engine::Rect& row);

    void initGuideType(GuideType type);
    /// Starts a script in place of any that runs. The battle's script is shown only once.
    void showGuideType(GuideType type, int firstStep = 1);
    /// Goes to a step, or the next one after it that still makes sense. Without one, the script ends.
    void triggerStepId(int id);
    /// Whether a step of the loaded script makes sense for the city as it is now.
    bool checkStepValid(int id) const;

    /// The progress of the newcomer's script, which never goes back except to 0.
    int getSavedStep() const;
    void saveStep(int step);
    /// Marks the newcomer's script as done and takes it off the screen. Other scripts are left alone.
    void endNewerGuide();
    /// The same, and asks for a place on the world map if the city has none yet.
    void forceHideNewerGuide();
    /// Whether the script for a second city is due.
    bool checkDoSecondGuide() const;
    /// For the city scene as it shows a ground with no script running: takes the newcomer's script up after its
    /// saved step, or marks it done where it no longer applies. True when the script now runs.
    bool startNewerGuide();

private:
    static inline const MemGuideConfig kNoStep{};
    static inline const MemGuideSubStep kNoSubStep{};

    GuideLayer* layer() const { return onStage_.alive() ? layer_ : nullptr; }
    const MemGuideConfig* getConfigById(int id) const;
    void initLayerWithStepId(int id);
    void switchToSubStep(int id);
    void endStep();
    void endScript();
    void manageExtraOption(MemGuideSubStep& subStep);
    void getNewerTaskReward();

    GuideType type_ = GuideType::None;
    std::vector<MemGuideConfig> steps_;
    MemGuideConfig step_;
    MemGuideSubStep subStep_;
    GuideLayer* layer_ = nullptr;
    engine::Lifetime::Watch onStage_;
    int claimedTaskId_ = 0;
};

/// Tells the tutorial that something happened: `guideSignal("touch_building_slot")`.
void guideSignal(std::string_view signal);
