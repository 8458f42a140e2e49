#pragma once

#include <optional>

#include "app/events/BusEvent.h"
#include "data/Kinds.h"

struct MemBuilding;
struct MemBuildingLevelUpInfo;
struct MemCityShortInfo;

enum class BuildingOperation { Upgrade = 1, Demolish = 2 };

/// Asks the city scene to make another of the player's cities the current one.
struct CitySwitch {
    int cityId = 0;
    CitySceneType ground = CitySceneType::InCity;
    /// Whether to go through the loading scene. When empty, as the last switch did.
    std::optional<bool> throughLoading;
};

/// The events of the city scene, its grounds and its buildings. Values are lent for the call only, and a pointer may be
/// null.
namespace LogicTriggerEvent {

using BuildingWorkStarted = BusEvent<1, void(BuildingOperation, const MemBuilding&)>;
using BuildingWorkFinished = BusEvent<2, void(BuildingOperation, const MemBuilding&)>;
using BuildingWorkCancelled = BusEvent<3, void(BuildingOperation, const MemBuilding&)>;
using BuildingKindChanged = BusEvent<4, void(const MemBuilding&)>;
using BuildingLevelGranted = BusEvent<175, void(const MemBuildingLevelUpInfo&)>;
using CitySwitched = BusEvent<53, void(const CitySwitch&)>;
using AssignCityChosen = BusEvent<62, void(int choice, const MemCityShortInfo&)>;
using LeavingOutCity = BusEvent<129>;
using InCityLoaded = BusEvent<139>;
using OutCityLoaded = BusEvent<140>;
using WorldLoaded = BusEvent<141>;
using BuildSlotsReset = BusEvent<153>;
using CityTouchEnded = BusEvent<154>;
using GroundTapped = BusEvent<156>;
using PanelsRefreshed = BusEvent<159>;
using BufferDialogOpened = BusEvent<170>;
using TopBarRefreshed = BusEvent<176>;
using NeedsChanged = BusEvent<200>;
using FirstRatingDue = BusEvent<181>;
using SecondRatingDue = BusEvent<182>;
using ThirdRatingDue = BusEvent<183>;

}  // namespace LogicTriggerEvent
