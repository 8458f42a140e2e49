// The ways into the scenes before the city, and the dialogs of logging in.

#include "features/login/SceneLoading.h"
#include "features/login/SceneLogon.h"
#include "features/login/dialogs/ExplainAccountDialog.h"
#include "features/login/updater/SceneTest.h"
#include "features/login/updater/SceneUnpack.h"
#include "features/login/updater/ScenesDownload.h"
#include "routes/Login.h"
#include "ui/ViewController.h"

using namespace engine;

BaseSubScene* routes::createLoadingScene(SubSceneType from, SubSceneType to, const BundleData& bundle) {
    return create<SceneLoading>(from, to, bundle);
}

BaseSubScene* routes::createLogonScene() {
    return create<SceneLogon>();
}

ResourceSetting routes::logonSceneResources() {
    return {PlistImageRes("Images/common_misc.plist")};
}

void routes::showExplainAccountDialog() {
    openDialog<ExplainAccountDialog>();
}

BaseSubScene* routes::createTestScene() {
    return create<SceneTest>();
}

ResourceSetting routes::testSceneResources() {
    return SceneTest::getResourceSetting();
}

BaseSubScene* routes::createUnpackScene() {
    return engine::create<SceneUnpack>();
}

// Both scenes show only what the root scene and the logon share.
ResourceSetting routes::unpackSceneResources() {
    return {};
}

BaseSubScene* routes::createDownloadScene() {
    return engine::create<ScenesDownload>();
}
