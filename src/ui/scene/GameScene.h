#pragma once

#include "engine/scene/Scene.h"
#include "ui/scene/BaseSubScene.h"

class GlobalMaskLayer;

namespace engine {
class SkeletonNode;
}

enum class BgAnimType { Normal, FestivalIfOn };

/// The engine's one scene for the life of the game. It holds the current sub-scene, and what outlasts a switch: the
/// loading animation behind, and the toasts and network overlays in front.
class GameScene : public engine::Scene {
public:
    explicit GameScene(SubSceneType first = SubSceneType::Logon);

    BaseSubScene* getCurrentSubScene() const { return subScene_; }
    /// Switches through the loading scene, which brings in what the target needs.
    void replaceScene(SubSceneType type, const BundleData& bundle = {});
    /// Switches at once.
    void forceReplaceScene(SubSceneType type, const BundleData& bundle = {});
    /// The same for a scene that is made already.
    void enterSubScene(BaseSubScene* scene, const BundleData& bundle = {});

    /// In front of every sub-scene and its dialogs.
    engine::WidgetGroup* topLayer() const { return topLayer_; }
    void addToast(engine::Node* toast);
    /// In front of the top layer too.
    void addScroll(engine::Node* scroll);
    /// Null when its layout is missing.
    GlobalMaskLayer* globalMask() const { return globalMask_; }
    /// Swallows every touch.
    void showBlank();
    void hideBlank();
    /// For `EditTextManager`, which takes the mask away again.
    engine::Node* showEditTextMask();

    /// Without `play` it is a still picture.
    void startShowBgAnimation(bool play, BgAnimType type);
    void stopBgAnimation();

    void onEnter() override;
    void onExit() override;

protected:
    bool init() override;

private:
    void removeSubScene();

    SubSceneType first_;
    engine::WidgetGroup* const topLayer_ = engine::create<engine::WidgetGroup>();
    BaseSubScene* subScene_ = nullptr;
    GlobalMaskLayer* globalMask_ = nullptr;
    engine::Widget* blank_ = nullptr;
    engine::SkeletonNode* background_ = nullptr;
};
