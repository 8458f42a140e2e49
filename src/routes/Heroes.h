#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Geometry.h"

class BuildingTabPanel;
struct MemUserArmorInfo;
struct MemBuilding;
struct MemHero;
struct MemHeroTalent;
struct MemStuff;

/// The ways into the screens of heroes and their equipment.
namespace routes {

/// The window of the hotel or the recruit hall, on the tab that suits its level. The caller plays the sound.
void showHeroBuildingWindow(const MemBuilding& building);
/// A hero's details, growing from the world point `origin`.
void showHeroDetail(const MemHero& hero, engine::Vec2 origin);
/// The same for one of the player's heroes known by its id alone, which it asks the server for.
void showHeroDetailOf(std::int64_t heroId, engine::Vec2 origin);
/// The hotel's recruiting, with its later tabs locked below the level that opens them.
void showHotelRecruiting(int buildingId, bool lockLaterTabs);
/// The workshop's window, opened on its shelf of skill books.
void showWorkshopBooks(int buildingId);
/// The workshop window's shelf of skill books.
BuildingTabPanel* createWorkshopBooksTab();
/// The blacksmith's window, opened on its equipment.
void showBlacksmithCraft(int buildingId);
/// The blacksmith window's materials and equipment tabs.
BuildingTabPanel* createBlacksmithStuffTab();
BuildingTabPanel* createBlacksmithEquipTab();
/// Appoints a city's official, who may be none; from the city summary, its back button leads back there.
void showAppointHero(int cityId, const MemHero* official, bool fromSummary);
/// The recruit hall's window, on its information or on its heroes.
void showRecruitHall(int buildingId, bool heroes);
/// Passes gained materials to `BlackSmithSynthStuffDialog::buyStuffRefresh`, if that dialog is open.
void addMaterialsToOpenSynthesis(const std::vector<MemStuff>& materials);
/// A horse's detail, without its take-off button.
void showHorseDetail(const MemUserArmorInfo& horse);
/// A skill's card: the effect of its present level, or of its next.
void showSkillInfo(const MemHeroTalent& talent, bool presentLevel);
/// An equipment piece's detail with the members of its suit.
void showEquipmentDetail(const MemUserArmorInfo& piece);

}  // namespace routes
