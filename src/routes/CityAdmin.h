#pragma once

#include "data/Kinds.h"
#include "engine/base/Geometry.h"

class BuildingTabPanel;
struct MemBuffer;
struct MemTrickInfo;

/// The ways into the city's administration.
namespace routes {

/// The city information dialog, on the page of one resource.
void showCityResource(ResourceType resource);
void showAddPopulation();
/// For the open city-switch dialog, if any.
void showSwitchCityGuideEffect();
/// The table of what each level of a kind gives, growing out of a world point.
void showLevelDetail(BuildingKind kind, int level, engine::Vec2 origin);
/// The same for a technology, and for the tower with its short texts, as the enemy's reports show it.
void showTechnicLevelDetail(int tid, int level, engine::Vec2 origin);
void showTowerLevelDetail(engine::Vec2 origin);

/// The warehouse window's tab of storage shares.
BuildingTabPanel* createStorageTab();

/// The government's window on its tab of the city's people and taxes.
void showGovernmentCity();
/// What founding a new city on free ground takes, growing from the screen point `origin`.
void showEmptyCityIntroduction(engine::Vec2 origin);
/// What a city's state means (1 no war, 2 protection, 3 normal, 4 national war), growing from the screen point
/// `origin`.
void showCityStateWarning(int kind, engine::Vec2 origin);
/// The government window's tabs: the city's people, taxes, levies and pacifying; the city's wild fields.
BuildingTabPanel* createGovernmentCityTab();
BuildingTabPanel* createGovernmentFieldsTab();

/// A stratagem that can act on a city, and one in effect on it.
void showCityTrickDetail(const MemTrickInfo& trick);
void showCityTrickDetail(const MemBuffer& buffer);

void showCityInfo();
/// Renames the current city: the first time for free, later with the rename goods.
void showChangeCityName(bool again);
void showFoodUse();
void showSwitchCity();
void showCitySummary();

/// The college window's tab of research.
BuildingTabPanel* createCollegeTab();

/// The market window's tabs of trade with other players and with the merchant.
BuildingTabPanel* createTradeWithUserTab();
BuildingTabPanel* createMerchantTab();
/// The current city's own trades at the market, for the badge of its tab.
int marketTradeCount();

}  // namespace routes
