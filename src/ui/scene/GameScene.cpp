/*
 * Switches sub-scenes and keeps the layers that outlast them. replaceScene() goes through a
 * loading scene when there is one to show, or else loads the resources itself and calls
 * forceReplaceScene(); both ways end in enterSubScene(), which makes the new scene current. The
 * old scene is removed before the new one is added, so subScene_ is null in between.
 */
#include "ui/scene/GameScene.h"

#include <limits>

#include <spdlog/spdlog.h>

#include "app/settings/Settings.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/SkeletonNode.h"
#include "routes/Login.h"
#include "routes/Scenes.h"
#include "ui/overlay/BottomMask.h"
#include "ui/overlay/EditMaskLayer.h"
#include "ui/overlay/GlobalMaskLayer.h"
#include "util/SpecialUIUtil.h"

using namespace engine;

namespace {

constexpr int kFront = std::numeric_limits<int>::max();
constexpr int kBack = std::numeric_limits<int>::min();
constexpr int kToastZ = 1;

std::string backgroundName(BgAnimType type) {
    // The festival picture needs all three: the type that allows it, the setting switched on and
    // the check for this screen.
    const bool festival = type == BgAnimType::FestivalIfOn && Settings::kSpecialUi.get() != 0 &&
                          SpecialUIUtil::checkUINeedSpecial("gamescene");
    return festival ? "Animation/vt_loading_summerversion" : "Animation/vt_loading";
}

}  // namespace

GameScene::GameScene(SubSceneType first) : first_(first) {
    addChild(topLayer_, kFront);
}

bool GameScene::init() {
    globalMask_ = create<GlobalMaskLayer>();
    topLayer_->addChild(globalMask_);
    return Scene::init();
}

void GameScene::onEnter() {
    Scene::onEnter();
    const auto& paths = Director::get().files().searchPaths();
    for (size_t i = 0; i < paths.size(); ++i) spdlog::debug("SearchPath({}: {})", i, paths[i]);
    replaceScene(first_);
}

void GameScene::onExit() {
    removeSubScene();
    Scene::onExit();
}

void GameScene::replaceScene(SubSceneType type, const BundleData& bundle) {
    // The old type is read before removeSubScene() clears the pointer. With no scene before, as on
    // the first start, there is no loading scene, so the resources are loaded here before the
    // target is made. Otherwise the loading scene receives the target type and the bundle.
    const auto from = subScene_ ? std::optional(subScene_->getType()) : std::nullopt;
    removeSubScene();
    if (auto* loading = from ? routes::createLoadingScene(*from, type, bundle) : nullptr) {
        return enterSubScene(loading);
    }
    ResourceManager::getInstance().loadResource(BaseSubScene::getResourceSettingByType(type));
    forceReplaceScene(type, bundle);
}

// Loads no resources, so what the scene needs has to be there already.
void GameScene::forceReplaceScene(SubSceneType type, const BundleData& bundle) {
    removeSubScene();
    enterSubScene(BaseSubScene::createSubSceneByType(type), bundle);
}

// Dialogs go while their scene is still attached. The pointer is cleared before the scene leaves
// its parent, so code run by the removal finds no current scene.
void GameScene::removeSubScene() {
    if (subScene_) subScene_->dialogs().removeAll();
    if (subScene_) std::exchange(subScene_, nullptr)->removeFromParent();
}

// A null scene still removes the old one and leaves none current. onCreated() comes last, when the
// scene is attached and getCurrentSubScene() already returns it.
void GameScene::enterSubScene(BaseSubScene* scene, const BundleData& bundle) {
    removeSubScene();
    if (!scene) return;
    subScene_ = scene;
    addChild(scene, 0);
    scene->onCreated(bundle);
}

void GameScene::addToast(Node* toast) {
    topLayer_->addChild(toast, kToastZ);
}

// Shares the top layer's order value, so it stands in front by being added later.
void GameScene::addScroll(Node* scroll) {
    addChild(scroll, kFront);
}

void GameScene::showBlank() {
    if (blank_) return;
    blank_ = create<BottomMask>();
    topLayer_->addChild(blank_, kFront);
}

void GameScene::hideBlank() {
    if (blank_) std::exchange(blank_, nullptr)->removeFromParent();
}

// The mask is not remembered here: each call adds another, and the caller has to remove the one it
// gets.
Node* GameScene::showEditTextMask() {
    auto* mask = create<EditMaskLayer>();
    topLayer_->addChild(mask);
    return mask;
}

void GameScene::startShowBgAnimation(bool play, BgAnimType type) {
    const std::string name = backgroundName(type);
    // The node's name records which animation it shows, so the same background is kept and a
    // different one replaces it.
    if (!background_ || background_->name() != name) {
        stopBgAnimation();
        background_ = create<SkeletonNode>(name + ".json", name + ".atlas");
        background_->setName(name);
        addChild(background_, kBack);
    }
    if (!play) {
        background_->clearTracks();
        background_->setToSetupPose();
    } else if (!background_->isPlaying()) {
        // Reached only when nothing is playing, so repeated calls don't restart a running loop.
        background_->setAnimation(0, "animation", true);
    }
}

void GameScene::stopBgAnimation() {
    if (!background_) return;
    // The texture's file name comes from the node's name, so this has to precede the line that
    // gives the node up.
    Director::get().textures().remove(background_->name() + ".png");
    std::exchange(background_, nullptr)->removeFromParent();
}
