#pragma once

#include "engine/widgets/Label.h"
#include "engine/widgets/LoadingBar.h"
#include "features/login/Preloader.h"
#include "ui/scene/BaseSubScene.h"

class TitlePanel;

/// Stands between two scenes with a progress bar, while it loads what the second one wants. After the logon scene it
/// also shows a tip.
class SceneLoading : public BaseSubScene {
public:
    SceneLoading(SubSceneType from, SubSceneType to, BundleData bundle);

    void onCreated(const BundleData&) override;

protected:
    void bind() override;

private:
    void showLoginOnlyView(bool shown);
    void showRandomTip();
    float getCurrentLoadPercent() const;
    void updateSliderPercent();
    void updateLoadProgressView();
    void tick();

    SubSceneType from_;
    SubSceneType to_;
    BundleData bundle_;
    Preloader preloader_;
    /// The time between two steps of loading, and the time that the bar takes to follow one.
    float tickSeconds_ = 0.5f;
    int barGoal_ = 0;

    TitlePanel* title_ = nullptr;
    GameWidget* panel_ = nullptr;
    engine::LoadingBar* bar_ = nullptr;
    engine::Widget* head_ = nullptr;
    engine::Widget* tipBack_ = nullptr;
    engine::Label* tip_ = nullptr;
};
