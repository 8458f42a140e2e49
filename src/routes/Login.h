#pragma once

#include "app/assets/ResourceManager.h"
#include "routes/Scenes.h"

class BaseSubScene;
class BundleData;

/// The ways into the login's scenes and dialogs.
namespace routes {

/// The sub-scenes of logging in and of updating, and what each wants loaded before it is made.
BaseSubScene* createLogonScene();
ResourceSetting logonSceneResources();
/// It loads what `to` wants, and then switches there with the bundle.
BaseSubScene* createLoadingScene(SubSceneType from, SubSceneType to, const BundleData& bundle);
BaseSubScene* createUnpackScene();
BaseSubScene* createDownloadScene();
ResourceSetting unpackSceneResources();
BaseSubScene* createTestScene();
ResourceSetting testSceneResources();

void showExplainAccountDialog();

}  // namespace routes
