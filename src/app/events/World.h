#pragma once

#include "app/events/BusEvent.h"
#include "data/kinds/World.h"

struct MemCityField;
struct MemGatherInfo;
struct MemTroopInWorld;
struct MemWorldCityInfo;

/// The events of the world map: tiles, favourites, gathering, monsters and bosses. Values are lent for the call only,
/// and a pointer may be null.
namespace LogicTriggerEvent {

using CityFounded = BusEvent<0, void(const MemWorldCityInfo&)>;
using FavoriteDeleted = BusEvent<5>;
using FavoriteAdded = BusEvent<6>;
using FavoriteRenamed = BusEvent<7>;
using WorldMovedToTile = BusEvent<31, void(int tileId)>;
using WorldInfoToggled = BusEvent<32>;
using WorldLocationsToggled = BusEvent<33>;
using WorldTroopsChanged = BusEvent<34>;
using WorldBlocksRequested = BusEvent<63>;
using WorldBlocksReceived = BusEvent<64>;
using GovernedRegionShown = BusEvent<103, void(int cityId, CityType cityType)>;
using GovernedRegionHidden = BusEvent<104>;
using FavoriteTargetChosen = BusEvent<128, void(int tileId)>;
using FieldDiscarded = BusEvent<130, void(const MemCityField&)>;
using GatherStarted = BusEvent<157, void(const MemGatherInfo&)>;
using GatherEnded = BusEvent<158, void(int gridId)>;
using OverviewMapTapped = BusEvent<164>;
using MonsterKilled = BusEvent<202, void(int position)>;
using MonstersRefreshed = BusEvent<203>;
using WorldTroopChanged = BusEvent<204, void(const MemTroopInWorld&)>;
using BossesRefreshed = BusEvent<218>;
using BossHitPointsChanged = BusEvent<219, void(int position)>;
using BossKilled = BusEvent<220, void(int position)>;
/// The national war's times or the stage of the player's alliance in it moved: `handlers::changeNationalWar`.
using NationalWarChanged = BusEvent<356>;

}  // namespace LogicTriggerEvent
