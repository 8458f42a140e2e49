/*
 * Builds the name of the sheet frame for a building: a table gives the stem for its kind, and the
 * level decides whether a "2" goes before ".png".
 */
#include "ui/BuildingFrames.h"

#include <fmt/format.h>

#include "util/LookUp.h"

namespace {

// Each stem goes into the frame name unchanged, so its spelling has to match the picture in the
// sheet.
constexpr std::pair<BuildingKind, const char*> kFrameStems[] = {
    {BuildingKind::Farmland, "outbuilding_farmland"}, {BuildingKind::LumberMill, "outbuilding_lumbermill"},
    {BuildingKind::Quarry, "outbuilding_quarry"},     {BuildingKind::IronMine, "outbuilding_ironmine"},
    {BuildingKind::House, "inbuilding_house"},        {BuildingKind::Government, "inbuilding_goverment"},
    {BuildingKind::College, "inbuilding_institute"},  {BuildingKind::SchoolField, "inbuilding_forceyard"},
    {BuildingKind::Barrack, "inbuilding_barrack"},    {BuildingKind::Hotel, "inbuilding_hotel"},
    {BuildingKind::Office, "inbuilding_recruithall"}, {BuildingKind::HongluTemple, "inbuilding_temple"},
    {BuildingKind::Market, "inbuilding_market"},      {BuildingKind::BlackSmith, "inbuilding_blacksmith"},
    {BuildingKind::WarHouse, "inbuilding_warhouse"},  {BuildingKind::Stable, "inbuilding_stable"},
    {BuildingKind::Barn, "inbuilding_barn"},          {BuildingKind::Inn, "inbuilding_inn"},
    {BuildingKind::Tower, "inbuilding_tower"},        {BuildingKind::Wall, "inbuilding_wall"},
};

}  // namespace

std::string buildingFrameName(BuildingKind kind, int level) {
    // Farmland gives "outbuilding_farmland.png" at level 4 and "outbuilding_farmland2.png" at
    // level 5. There is no lower bound, so level 0 has the plain picture too.
    return fmt::format("{}{}.png", lookUp(kFrameStems, kind, "inbuilding_house"),
                       level < kGrandBuildingLevel ? "" : "2");
}
