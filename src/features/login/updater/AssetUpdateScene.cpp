/*
 * Drives the update screen by a timer. Each step lets the derived scene show its progress and then
 * checks whether the work is over, in which case it moves on to the next scene. The derived scene
 * keeps done_, total_ and finished_ up to date, and this class reads them.
 */
#include "features/login/updater/AssetUpdateScene.h"

#include "app/assets/ResourceManager.h"
#include "app/audio/AudioManager.h"
#include "features/login/TitlePanel.h"
#include "ui/ViewController.h"
#include "ui/widgets/Tweens.h"

using namespace engine;

namespace {

constexpr int kFull = 100;
constexpr float kMusicVolume = 0.6f;
constexpr float kTipPadding = 29;
constexpr float kTipLift = 4;

}  // namespace

AssetUpdateScene::AssetUpdateScene(SubSceneType type, SubSceneType next) : BaseSubScene(type), next_(next) {}

void AssetUpdateScene::bind() {
    title_ = GameWidget::require<TitlePanel>();
    getUILayer()->addChild(title_);
    GameWidget* panel = addLayout("KarthaneUI/game_loading_pnl.json");
    bar_ = panel->child<LoadingBar>("imageview_loading_back/loading_resouce");
    panel->child("imageview_loading_back/img_head")->setVisible(false);
    tipBack_ = panel->child("imageview_tip_bg");
    tip_ = panel->child<Label>("imageview_tip_bg/text_tip");
    progress_ = panel->child<Label>("text_progress");
}

void AssetUpdateScene::onCreated(const BundleData&) {
    title_->setContactShown(true);
    schedule("update", kUpdateSeconds, [this] { updatePerSecond(); });
}

void AssetUpdateScene::playBgm() {
    AudioManager::getInstance().playBackgroundMusic("music/loading_bgm.ogg", {.volume = kMusicVolume});
}

void AssetUpdateScene::stopBgm() {
    AudioManager::getInstance().stopAllBackgroundMusic();
}

void AssetUpdateScene::setTip(const std::string& text) {
    tip_->setText(text);
    // The text is set first because its height decides the rest: a text 60 high makes the
    // background 89 and puts the tip at 4 + 44.5 = 48.5.
    tipBack_->setHeight(tip_->textSize().height + kTipPadding);
    tip_->setPositionY(kTipLift + tipBack_->size().height / 2);
}

void AssetUpdateScene::updateSliderPercent() {
    // Cut to a whole percent, so 2 of 3 gives 66. Needs total_ above 0.
    const auto percent = static_cast<float>(static_cast<int>(static_cast<double>(done_) * kFull / total_));
    // The running action is stopped so that two do not pull at the bar. The new one starts where
    // the bar stands and lasts one update period.
    bar_->stopAllActions();
    bar_->runAction(create<BarProgressFromTo>(kUpdateSeconds, bar_->percent(), percent));
}

void AssetUpdateScene::updatePerSecond() {
    if (!active_) return;
    updateProgressView();
    // Both conditions count: while done_ and total_ are still 0 the first one holds nothing back,
    // and finished_ alone keeps the scene here.
    if (done_ < total_ || !finished_) return;
    // Cleared before leaving, so that a further step cannot change the scene a second time.
    active_ = false;
    ResourceManager::getInstance().loadResource(getResourceSettingByType(SubSceneType::Logon));
    ViewController::getInstance().gotoScene(next_, {}, /*force=*/true);
}
