/*
 * Builds a sub-scene from a game layer with a UI layer above it, and maps scene types to their
 * factories and resources. The constructor attaches the layers, then init() runs the subclass's
 * bind(), in which addLayout() may be used. Loading the resources is left to the caller.
 */
#include "ui/scene/BaseSubScene.h"

#include "engine/scene/Director.h"
#include "routes/City.h"
#include "routes/Login.h"
#include "routes/Scenes.h"
#include "ui/overlay/BottomMask.h"

using namespace engine;

namespace {

constexpr int kUiLayerZ = 5;
constexpr int kBottomMaskZ = 2;

}  // namespace

// Both layers and the dialog stack are made by their member initialisers before this body runs, so
// they can be sized and attached here.
BaseSubScene::BaseSubScene(SubSceneType type) : type_(type) {
    setContentSize(Director::get().designSize());
    gameLayer_->setContentSize(contentSize());
    addChild(gameLayer_);
    addChild(uiLayer_, kUiLayerZ);
}

// bind() runs only after the node's own init has succeeded, and a false from either step makes the
// whole init false.
bool BaseSubScene::init() {
    return GameNode::init() && GameWidget::binding([this] { bind(); });
}

GameWidget* BaseSubScene::addLayout(std::string layoutFile) {
    auto* layout = GameWidget::require<GameWidget>(std::move(layoutFile));
    uiLayer_->addChild(layout);
    return layout;
}

BaseSubScene* BaseSubScene::createSubSceneByType(SubSceneType type) {
    switch (type) {
        case SubSceneType::City: return routes::createCityScene();
        case SubSceneType::CreateRole: return routes::createCreateRoleScene();
        case SubSceneType::Logon: return routes::createLogonScene();
        case SubSceneType::CityLost: return routes::createCityLostScene();
        case SubSceneType::Unpack: return routes::createUnpackScene();
        case SubSceneType::Download: return routes::createDownloadScene();
        case SubSceneType::Test: return routes::createTestScene();
        default: return nullptr;
    }
}

ResourceSetting BaseSubScene::getResourceSettingByType(SubSceneType type) {
    switch (type) {
        case SubSceneType::City: return routes::citySceneResources();
        case SubSceneType::Logon: return routes::logonSceneResources();
        case SubSceneType::CityLost: return routes::cityLostSceneResources();
        case SubSceneType::CreateRole: return routes::createRoleSceneResources();
        // Both scenes share one set of resources, so a change to it affects the two of them.
        case SubSceneType::Unpack:
        case SubSceneType::Download: return routes::unpackSceneResources();
        case SubSceneType::Test: return routes::testSceneResources();
        default: return {};
    }
}

void BaseSubScene::showBottomMask() {
    if (bottomMask_) return;
    bottomMask_ = create<BottomMask>();
    uiLayer_->addChild(bottomMask_, kBottomMaskZ);
}

// Clearing the pointer lets a later showBottomMask() add a new mask; otherwise its early return
// would keep the mask away.
void BaseSubScene::hideBottomMask() {
    if (bottomMask_) std::exchange(bottomMask_, nullptr)->removeFromParent();
}
