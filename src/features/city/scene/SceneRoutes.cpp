// The ways into the city scene.

#include "app/assets/ResourceManager.h"
#include "features/city/ground/CityGround.h"
#include "features/city/ground/GroundTable.h"
#include "features/city/scene/ResourceName.h"
#include "features/city/scene/SceneBaseCity.h"
#include "routes/City.h"

using namespace engine;

BaseSubScene* routes::createCityScene() {
    return create<SceneBaseCity>();
}

ResourceSetting routes::cityGroundPictures() {
    namespace Plist = ResourceName::Plist;
    const bool festive = ground_table::isFestive("scenebasecity");
    ResourceSetting pictures =
        festive ? ResourceSetting{PlistImageRes("Images/city_background_special.plist",
                                                "Images/city_background_special.jpg"),
                                  PlistImageRes("Images/city_out_background_special.plist",
                                                "Images/city_out_background_special.jpg")}
                : ResourceSetting{PlistImageRes(std::string(Plist::CITY_BACKGROUND),
                                                std::string(ResourceName::Image::CITY_BACKGROUND)),
                                  PlistImageRes(std::string(Plist::CITY_OUT_BACKGROUND),
                                                std::string(ResourceName::Image::CITY_OUT_BACKGROUND))};
    // What stands on the grounds: buildings, figures, water and sky. A window that shows a building loads its sheet
    // by itself, and the wall its scaffolding while it is built.
    for (const std::string_view sheet : {Plist::CITY_BUILDINGS, Plist::CITY_BUILDINGS_OUT, Plist::GROUND_DECOR})
        pictures.push_back(PlistImageRes(std::string(sheet)));
    return pictures;
}

ResourceSetting routes::citySceneResources() {
    // Only the sheet that the city shares with the logon and the maps waits in the loading scene, which starts a sheet
    // each half second. The grounds and what stands on them are the ground's own, which it reads as it is entered
    // (`enterCityGround`); the chat's faces come with the first one shown, and the mixer decodes each track as it
    // first plays.
    return {PlistImageRes(std::string(ResourceName::Plist::COMMON_MISC))};
}

std::optional<CitySceneType> routes::currentGround() {
    const SceneBaseCity* scene = SceneBaseCity::running();
    return scene ? scene->currentGround() : std::nullopt;
}

void routes::loadGround(CitySceneType ground) {
    if (SceneBaseCity* scene = SceneBaseCity::running()) scene->loadGround(ground);
}

void routes::guideToSlot(int yx, Vec2 position, float scale) {
    SceneBaseCity* scene = SceneBaseCity::running();
    CityGround* ground = scene ? scene->cityGround() : nullptr;
    if (!ground) return;
    ground->guideMoveSlot(yx, position, scale);
    ground->lightUpYx(yx);
}

void routes::awaitCityPlacement() {
    if (SceneBaseCity* scene = SceneBaseCity::running()) scene->awaitCityPlacement();
}
