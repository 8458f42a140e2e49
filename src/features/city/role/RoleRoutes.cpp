// The ways into the scenes of a new player and of a lost city.

#include "features/city/role/SceneCityLost.h"
#include "features/city/role/SceneCreateRole.h"
#include "routes/City.h"

BaseSubScene* routes::createCityLostScene() {
    return engine::create<SceneCityLost>();
}

ResourceSetting routes::cityLostSceneResources() {
    return {};
}

BaseSubScene* routes::createCreateRoleScene() {
    return engine::create<SceneCreateRole>();
}

// The form keeps the sheet that the logon before it and the city after it share, so that the city need not wait for it.
ResourceSetting routes::createRoleSceneResources() {
    return {PlistImageRes("Images/common_misc.plist")};
}
