#pragma once

#include "app/GameNode.h"
#include "app/assets/ResourceManager.h"
#include "engine/widgets/WidgetGroup.h"
#include "routes/Scenes.h"
#include "ui/dialog/DialogStack.h"
#include "util/BundleData.h"

/// One of the game's screens, of which the root scene holds one at a time: a game layer for grounds and sprites, and
/// above it a layer for widgets with its own stack of dialogs.
class BaseSubScene : public GameNode<engine::Node> {
public:
    explicit BaseSubScene(SubSceneType type);

    /// Null for the loading scene, which `GameScene` makes, and for a number without a scene.
    static BaseSubScene* createSubSceneByType(SubSceneType type);
    static ResourceSetting getResourceSettingByType(SubSceneType type);

    SubSceneType getType() const { return type_; }
    engine::Node* getGameLayer() const { return gameLayer_; }
    engine::WidgetGroup* getUILayer() const { return uiLayer_; }
    DialogStack& dialogs() { return dialogs_; }

    /// The scene has become the current one.
    virtual void onCreated(const BundleData&) {}
    virtual void playBgm() {}
    virtual void stopBgm() {}

    /// An invisible sheet that takes the touches of everything below the dialogs.
    void showBottomMask();
    void hideBottomMask();

protected:
    bool init() override;
    /// Builds the scene and listens to events; see `GameWidget::bind`.
    virtual void bind() {}
    /// Adds a layout to the UI layer. Like `GameWidget::child` it is never null, and for use while binding.
    GameWidget* addLayout(std::string layoutFile);

private:
    SubSceneType type_;
    engine::Node* const gameLayer_ = engine::create<engine::Node>();
    engine::WidgetGroup* const uiLayer_ = engine::create<engine::WidgetGroup>();
    DialogStack dialogs_{*uiLayer_};
    engine::Widget* bottomMask_ = nullptr;
};
