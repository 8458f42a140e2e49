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
