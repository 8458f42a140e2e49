#pragma once

#include "data/Kinds.h"
#include "engine/base/Geometry.h"

class BuildingTabPanel;

/// The ways into the city's administration.
namespace routes {

/// The city information dialog, on the page of one resource.
void showCityResource(ResourceType resource);
void showAddPopulation();
/// For the open city-switch dialog, if any.
void showSwitchCityGuideEffect();
/// The table of what each level of a kind gives, growing out of a world point.
void showLevelDetail(BuildingKind kind, int level, engine::Vec2 origin);

void showCityInfo();
void showFoodUse();
void showSwitchCity();
void showCitySummary();

/// The college window's tab of research.
BuildingTabPanel* createCollegeTab();

}  // namespace routes
