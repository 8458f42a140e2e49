#pragma once

#include <string>

enum class ChatShareType;
class GameWidget;
struct MemCrossMapStrongPointInfo;
struct MemPvpCampInfo;
struct MemWorldGridInfo;

/// The ways into the dialogs of the player's cross-server troops, of the tiles of the cross-server map and of the
/// players met there.
namespace routes {

/// What a tapped tile of the cross-server map holds: a strong point or a camp whose information has loaded, or any
/// other tile.
void showCrossStrongPoint(const MemCrossMapStrongPointInfo& point);
void showCrossCamp(const MemPvpCampInfo& camp);
void showCrossWildTile(const MemWorldGridInfo& grid);
/// Sends a new troop from the player's city `cityId` to the cross-server battle.
void stationCrossTroop(int cityId, const std::string& cityName);
/// The rows of the player's troops on the cross-server map, which follow the troop store; null while it cannot be
/// made. Not yet on stage.
GameWidget* createCrossTroopProgressPanel();
/// The player's troops still on the cross-server map, to be called home.
void showCallBackCrossTroops();
/// The card of a player of the cross-server battle, by cross-server user id.
void showCrossUserInfo(int crossUserId);
/// Shares a report or a place into the cross-server chat, with a comment that starts as `text`.
void shareToCrossServer(ChatShareType type, int shareId, const std::string& text);

}  // namespace routes
