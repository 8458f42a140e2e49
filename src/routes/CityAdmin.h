#pragma once

#include "data/Kinds.h"

/// The ways into the city's administration.
namespace routes {

/// The city information dialog, on the page of one resource.
void showCityResource(ResourceType resource);
void showAddPopulation();
/// The ways into the city's administration: resources, government, research, storage, trade and the list of cities.
namespace routes {

/// For the open city-switch dialog, if any.
void showSwitchCityGuideEffect();

}  // namespace routes
