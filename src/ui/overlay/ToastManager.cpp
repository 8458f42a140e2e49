/*
 * Puts toasts on the running scene, for callers who go through `showToast`; no list is kept here,
 * and `toasts` finds those still up among the children of the scene's top layer.
 */
#include "ui/overlay/ToastManager.h"

#include "app/audio/AudioManager.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Battle.h"
#include "ui/guide/GuideManager.h"
#include "ui/overlay/Toast.h"

namespace {

bool isScreenHeld() {
    const auto& view = ViewController::getInstance();
    return GuideManager::getInstance().isGuideState() || view.getDialog(DialogType::BattleStrategyControlDialog) ||
           view.getDialog(DialogType::BattleStrategyReplayDialog);
}

}  // namespace

void ToastManager::addToast(ToastType type, const std::string& text, bool playSound) {
    GameScene* scene = ViewController::getInstance().getRunningScene();
    // With no scene, or while the guide or a battle strategy dialog holds the screen, the message
    // is dropped rather than queued, and no sound plays.
    Toast* toast = scene && !isScreenHeld() ? engine::create<Toast>() : nullptr;
    if (!toast) return;
    scene->addToast(toast);
    toast->prepareShow(type, text);
    if (playSound) playEffect(type == ToastType::Fail ? "music/toast_fail.ogg" : "music/toast_success.ogg");
}

std::vector<Toast*> ToastManager::toasts() const {
    std::vector<Toast*> shown;
    if (const GameScene* scene = ViewController::getInstance().getRunningScene()) {
        for (const auto& node : scene->topLayer()->children()) {
            // The pointers do not own: a toast removes itself once it has faded.
            if (auto* toast = dynamic_cast<Toast*>(node.get())) shown.push_back(toast);
        }
    }
    return shown;
}

void showToast(ToastType type, const std::string& text, bool playSound) {
    ViewController::getInstance().toastManager().addToast(type, text, playSound);
}
