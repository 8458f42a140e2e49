#pragma once

#include <string>

#include "engine/widgets/Label.h"
#include "engine/widgets/LoadingBar.h"
#include "ui/scene/BaseSubScene.h"

class TitlePanel;

/// The screen that the asset updater shows while it works: the title, a bar, a progress text and a tip. Every half
/// second it shows how far the work has come, and once the work is done and the bar has caught up it goes on to the
/// next scene, at once and without the loading scene.
class AssetUpdateScene : public BaseSubScene {
public:
    static constexpr float kUpdateSeconds = 0.5f;

    AssetUpdateScene(SubSceneType type, SubSceneType next);

    void playBgm() override;
    void stopBgm() override;

    /// How much of the work is done, in the scene's own units.
    long long done() const { return done_; }
    long long total() const { return total_; }
    bool isFinished() const { return finished_; }

protected:
    void bind() override;
    void onCreated(const BundleData& bundle) override;

    /// Shows the progress in the label; called every half second while the scene is active.
    virtual void updateProgressView() = 0;
    void updateSliderPercent();
    void setTip(const std::string& text);
    void setProgressText(const std::string& text) { progress_->setText(text); }
    void stopUpdating() { active_ = false; }
    float barPercent() const { return bar_->percent(); }

    long long done_ = 0;
    long long total_ = 0;
    bool finished_ = false;

private:
    void updatePerSecond();

    SubSceneType next_;
    bool active_ = true;
    TitlePanel* title_ = nullptr;
    engine::LoadingBar* bar_ = nullptr;
    engine::Widget* tipBack_ = nullptr;
    engine::Label* tip_ = nullptr;
    engine::Label* progress_ = nullptr;
};
