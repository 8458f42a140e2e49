#include "ui/CityPlaces.h"

#include <array>

#include "app/events/World.h"
#include "routes/City.h"
#include "ui/ViewController.h"

namespace cityPlaces {
namespace {

/// The owner id that the world gives the barbarians.
constexpr int kBarbarians = 894;
constexpr auto kFolder = "KarthaneUI/world_ui/";

}  // namespace

std::string cityIcon(int type, int governmentLevel, int uid) {
    if (uid == kBarbarians) return std::string(kFolder) + "world_tile_city_babarian.png";
    constexpr std::array<const char*, 5> kOthers{"world_tile_city_county.png", "world_tile_city_shire.png",
                                                 "world_little_city_province.png", "world_little_city_capital.png",
                                                 "world_tile_city_npc.png"};
    if (type == 0) {
        constexpr int kLevelsAPicture = 2;
        constexpr int kPictures = 5;
        // A level beyond the last picture has none; checked first, so that no level from the server overflows.
        if (governmentLevel > kLevelsAPicture * kPictures) return {};
        const int picture = (std::max(governmentLevel, 1) + kLevelsAPicture - 1) / kLevelsAPicture;
        return std::string(kFolder) + "world_tile_city_player_lv" + std::to_string(picture) + ".png";
    }
    const bool known = type >= 1 && type <= 4;
    return std::string(kFolder) + kOthers[static_cast<std::size_t>(known ? type - 1 : kOthers.size() - 1)];
}

void jumpToTile(int tileId) {
    ViewController::getInstance().removeAllDialogs();
    routes::loadGround(CitySceneType::World);
    trigger<LogicTriggerEvent::WorldMovedToTile>(tileId);
}

}  // namespace cityPlaces
