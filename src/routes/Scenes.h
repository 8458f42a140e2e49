#pragma once

#include "app/assets/ResourceManager.h"

class BaseSubScene;
class BundleData;

enum class SubSceneType {
    City = 1,
    CreateRole = 2,
    Logon = 3,
    Loading = 4,
    CityLost = 6,
    Unpack = 7,
    Download = 8,
    Test = 9
};

/// The sub-scenes, and what each wants loaded before it is made. Switch between them through `ViewController`.
namespace routes {

BaseSubScene* createCityScene();
ResourceSetting citySceneResources();

BaseSubScene* createCreateRoleScene();

BaseSubScene* createCityLostScene();
ResourceSetting cityLostSceneResources();

BaseSubScene* createLogonScene();
ResourceSetting logonSceneResources();

/// It loads what `to` wants, and then switches there with the bundle.
BaseSubScene* createLoadingScene(SubSceneType from, SubSceneType to, const BundleData& bundle);

BaseSubScene* createUnpackScene();
BaseSubScene* createDownloadScene();
ResourceSetting unpackSceneResources();

BaseSubScene* createTestScene();
ResourceSetting testSceneResources();

}  // namespace routes
