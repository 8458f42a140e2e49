#include "ui/BuildingFrames.h"

#include <fmt/format.h>

#include "util/LookUp.h"

namespace {

constexpr std::pair<BuildingKind, const char*> kFrameStems[] = {
    {BuildingKind::Farmland, "outbuilding_farmland"},
    {BuildingKind::LumberMill, "outbuilding_lumbermill"},
    {BuildingKind::Quarry, "outbuilding_quarry"},
    {BuildingKind::IronMine, "outbuilding_ironmine"},
    {BuildingKind::House, "inbuilding_house"},
    {BuildingKind::Government, "inbuilding_goverment"},
    {BuildingKind::College, "inbuilding_institute"},
    {BuildingKind::MilitarySchool, "inbuilding_forceyard"},
    {BuildingKind::Barracks, "inbuilding_barrack"},
    {BuildingKind::Hotel, "inbuilding_hotel"},
    {BuildingKind::RecruitHall, "inbuilding_recruithall"},
    {BuildingKind::Embassy, "inbuilding_temple"},
    {BuildingKind::Market, "inbuilding_market"},
    {BuildingKind::Blacksmith, "inbuilding_blacksmith"},
    {BuildingKind::Workshop, "inbuilding_warhouse"},
    {BuildingKind::Stable, "inbuilding_stable"},
    {BuildingKind::Warehouse, "inbuilding_barn"},
    {BuildingKind::Inn, "inbuilding_inn"},
    {BuildingKind::Tower, "inbuilding_tower"},
    {BuildingKind::Wall, "inbuilding_wall"},
};

}  // namespace

std::string buildingFrameName(BuildingKind kind, int level) {
    return fmt::format("{}{}.png", lookUp(kFrameStems, kind, "inbuilding_house"),
                       level < kGrandBuildingLevel ? "" : "2");
}
