/*
 * Turns the kind, level, type and owner of a tile or city into the name of a picture frame, with
 * plain functions that keep no state.
 */
#include "features/world/WorldPictures.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

namespace world_pictures {
namespace {

// Indexed by the numeric value of `TileKind`, so the order here must follow that enum. Slot 0 is a
// filler that `tileImageName` turns away.
constexpr std::array<const char*, 8> kTerrainNames{"",      "ground",   "hill", "forest",
                                                   "grass", "ironpeak", "lake", "swamp"};
constexpr int kLevelsPerStep = 3;
constexpr int kSteps = 3;
constexpr int kLevelsPerCityPicture = 2;
constexpr int kCityPictures = 5;

// Levels count from 1. With three levels a step and three steps, levels 1 to 3 give 1, 4 to 6 give
// 2, and 7 or more give 3; a level of 0 still gives 1.
int stepOf(int level, int perStep, int steps) {
    return std::clamp((level - 1) / perStep + 1, 1, steps);
}

}  // namespace

std::string tileImageName(TileKind kind, int level) {
    if (kind == TileKind::Boss) return "world_tile_ground_lv1.png";
    if (kind == TileKind::City) return "world_tile_city_player_lv1.png";
    const auto terrain = static_cast<std::size_t>(kind);
    if (terrain < 1 || terrain >= kTerrainNames.size()) return "world_tile_city_npc.png";
    return fmt::format("world_tile_{}_lv{}.png", kTerrainNames[terrain], stepOf(level, kLevelsPerStep, kSteps));
}

std::string cityImageName(int uid, CityType cityType, int cityLevel) {
    // The owner is tested before the type, so a barbarian city of whatever type gets this picture.
    if (uid == kBarbarianUid) return "world_tile_city_babarian.png";
    switch (cityType) {
        case CityType::Player:
            return fmt::format("world_tile_city_player_lv{}.png",
                               stepOf(cityLevel, kLevelsPerCityPicture, kCityPictures));
        case CityType::County: return "world_tile_city_county.png";
        case CityType::Shire: return "world_tile_city_shire.png";
        case CityType::Province: return "world_tile_city_province.png";
        case CityType::Capital: return "world_tile_city_capital.png";
    }
    return "world_tile_city_npc.png";
}

bool isBigCity(CityType cityType) {
    return cityType == CityType::Province || cityType == CityType::Capital;
}

}  // namespace world_pictures
