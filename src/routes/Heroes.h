#pragma once

#include "engine/base/Geometry.h"

struct MemBuilding;
struct MemHero;

/// The ways into the heroes' screens.
namespace routes {

/// The window of the hotel or the recruit hall, on the tab that suits its level. The caller plays the sound.
void showHeroBuildingWindow(const MemBuilding& building);
/// A hero's details, growing from the world point `origin`.
void showHeroDetail(const MemHero& hero, engine::Vec2 origin);
/// The hotel's recruiting, with its later tabs locked below the level that opens them.
void showHotelRecruiting(int buildingId, bool lockLaterTabs);
void showWorkshopBooks(int buildingId);
void showBlacksmithCraft(int buildingId);

}  // namespace routes
