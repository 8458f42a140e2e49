#pragma once

#include "data/Kinds.h"

/// The ways into the city's administration.
namespace routes {

/// The city information dialog, on the page of one resource.
void showCityResource(ResourceType resource);
void showAddPopulation();
/// For the open city-switch dialog, if any.
void showSwitchCityGuideEffect();

void showCityInfo();
void showFoodUse();
void showSwitchCity();
void showCitySummary();

}  // namespace routes
