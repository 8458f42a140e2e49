#pragma once

#include <string_view>

/// The sheets of the city scene, which its grounds load as they are entered (the one it shares with other scenes its
/// resource list loads before it starts), and the pictures of those sheets that batch nodes draw from directly. Frames
/// are named beside the classes that show them.
namespace ResourceName {

namespace Plist {
inline constexpr std::string_view CITY_BACKGROUND = "Images/city_background.plist";
inline constexpr std::string_view CITY_OUT_BACKGROUND = "Images/city_out_background.plist";
/// The inner city's buildings and figures with the wall, the water and the building sites, so that the ground's
/// things draw from one page.
inline constexpr std::string_view CITY_BUILDINGS = "Images/city_buildings.plist";
inline constexpr std::string_view CITY_BUILDINGS_OUT = "Images/city_buildings_out.plist";
inline constexpr std::string_view GROUND_DECOR = "Images/ground_decor.plist";
/// The level labels, and the queue badges with their counts and clips.
inline constexpr std::string_view COMMON_MISC = "Images/common_misc.plist";
inline constexpr std::string_view CITY_WALL_CONSTRUCT = "Images/city_wall_construct.plist";
}  // namespace Plist

namespace Image {
inline constexpr std::string_view CITY_BACKGROUND = "Images/city_background.jpg";
inline constexpr std::string_view CITY_OUT_BACKGROUND = "Images/city_out_background.jpg";
inline constexpr std::string_view COMMON_MISC = "Images/common_misc.png";
inline constexpr std::string_view CITY_BUILDINGS = "Images/city_buildings.png";
}  // namespace Image

}  // namespace ResourceName
