/*
 * Drives a Preloader from a timer and lets a bar follow its progress. Two schedules run side by
 * side: "tick" loads and decides when to leave, while "bar" runs every frame to set the bar's goal
 * and redraw its head and text. They meet in the bar's percent, since the scene moves on only when
 * the bar has visibly reached its end.
 */
#include "features/login/SceneLoading.h"

#include <algorithm>

#include "app/assets/UITexMemoryManager.h"
#include "engine/base/Random.h"
#include "features/login/TitlePanel.h"
#include "ui/ViewController.h"
#include "ui/widgets/Tweens.h"
#include "util/LocalizationManager.h"

using namespace engine;

namespace {

constexpr int kFull = 100;
constexpr float kHurriedTickSeconds = 1 / 60.f;
constexpr float kTipPadding = 29;
constexpr float kTipLift = 4;

// The bar's glowing head keeps clear of the rounded ends, and grows to its full length on the way.
constexpr int kHeadFirstPercent = 4;
constexpr int kHeadLastPercent = 94;
constexpr float kHeadGrownPercent = 20;

std::string getRandomTipString() {
    // A missing or empty list gives an empty tip.
    const auto* tips = LocalizationManager::getInstance().getStringArray("loading_ui_txt_tips_zk");
    return tips && !tips->empty() ? (*tips)[randomNumber() % tips->size()] : "";
}

}  // namespace

SceneLoading::SceneLoading(SubSceneType from, SubSceneType to, BundleData bundle)
    : BaseSubScene(SubSceneType::Loading),
      from_(from),
      to_(to),
      bundle_(std::move(bundle)),
      preloader_(getResourceSettingByType(to)) {}

void SceneLoading::bind() {
    title_ = GameWidget::require<TitlePanel>();
    getUILayer()->addChild(title_);
    panel_ = addLayout("KarthaneUI/game_loading_pnl.json");
    bar_ = panel_->child<LoadingBar>("imageview_loading_back/loading_resouce");
    head_ = panel_->child("imageview_loading_back/img_head");
    tipBack_ = panel_->child("imageview_tip_bg");
    tip_ = panel_->child<Label>("imageview_tip_bg/text_tip");
}

void SceneLoading::onCreated(const BundleData&) {
    // The list of interface textures is read here once, at once, so the bar need not wait for it.
    UITexMemoryManager::getInstance().scanUIImages();
    const bool afterLogon = from_ == SubSceneType::Logon;
    showLoginOnlyView(afterLogon);
    ViewController::getInstance().getRunningScene()->startShowBgAnimation(afterLogon, BgAnimType::FestivalIfOn);

    // Switching accounts hurries back to the logon: short ticks, nothing unloaded, no visible bar.
    // tickSeconds_ has to be set before the schedule below reads it.
    if (to_ == SubSceneType::Logon && bundle_.isMember(BundleKey::kZKSwitchAccount)) {
        tickSeconds_ = kHurriedTickSeconds;
        preloader_.skipUnloading();
        // The bar is only hidden. It must go on filling, because tick waits for its percent.
        panel_->setShown("imageview_loading_back", false);
    }
    updateLoadProgressView();
    schedule("tick", tickSeconds_, [this] { tick(); });
    schedule("bar", 0, [this] {
        updateSliderPercent();
        updateLoadProgressView();
    });
}

void SceneLoading::showLoginOnlyView(bool shown) {
    title_->setContactShown(shown);
    tipBack_->setEnabled(shown);
    panel_->setShown("text_progress", shown);
    if (shown) showRandomTip();
}

void SceneLoading::showRandomTip() {
    tip_->setText(getRandomTipString());
    tipBack_->setHeight(tip_->textSize().height + kTipPadding);
    tip_->setPositionY(kTipLift + tipBack_->size().height / 2);
}

float SceneLoading::getCurrentLoadPercent() const {
    return preloader_.progress();
}

void SceneLoading::updateSliderPercent() {
    const int goal = static_cast<int>(getCurrentLoadPercent() * kFull);
    // This runs every frame, so without the check the animation would start anew each time and
    // hardly advance.
    if (std::exchange(barGoal_, goal) == goal) return;
    bar_->stopAllActions();
    // Starts from where the bar stands now, so a new goal does not make it jump. With one of three
    // resources done the goal is 33.
    bar_->runAction(create<BarProgressFromTo>(tickSeconds_, bar_->percent(), static_cast<float>(goal)));
}

void SceneLoading::updateLoadProgressView() {
    // In whole percents, as the text shows them.
    const int percent = static_cast<int>(bar_->percent());
    head_->setVisible(percent >= kHeadFirstPercent && percent <= kHeadLastPercent);
    // Measured from the bar's middle: on a bar 400 wide, 25 percent puts the head at -100 and 50
    // percent at 0.
    head_->setPositionX(bar_->size().width * (static_cast<float>(percent) / kFull - 0.5f));
    head_->setScaleX(std::min(static_cast<float>(percent) / kHeadGrownPercent, 1.f));
    panel_->setText("text_progress", tr("loading_ui_txt_current_progress", percent));
}

void SceneLoading::tick() {
    preloader_.step();
    // Loading usually ends before the bar arrives, so both are checked.
    if (!preloader_.isLoaded() || bar_->percent() < kFull) return;
    // The sheets' frames have to be registered before the next scene is entered.
    preloader_.finish();
    ViewController::getInstance().gotoScene(to_, bundle_, /*force=*/true);
}
