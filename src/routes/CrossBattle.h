#pragma once

#include <string>

class GameWidget;
enum class ChatShareType;
struct MemCrossMapStrongPointInfo;
struct MemPvpCampInfo;
struct MemReport;
struct MemWorldGridInfo;

/// The ways into the cross-server battle: its map, the dialogs of its tiles, and the screens of its bottom bar and its
/// event window.
namespace routes {

/// Closes the windows, shows the cross-server map and centres it on the tile y * 1000 + x; a tile off the map leaves
/// the view where it opens. A link to a place of the map, a report's place and the entry to the battle lead here.
void showCrossBattleMap(int tileId);

/// What a tap on a tile of the map opens: a strong point or a camp whose details have come, or any other tile.
void showCrossStrongPointInfo(const MemCrossMapStrongPointInfo& point);
void showCrossCampInfo(const MemPvpCampInfo& camp);
void showCrossWildInfo(const MemWorldGridInfo& grid);

/// The bottom bar's buttons: a new troop from the city `cityId`, the player's standing, the reports and the tactics.
void showCrossStartTroop(int cityId, const std::string& cityName);
void showCrossServerMyInfo();
void showCrossBattleReports();
void showCrossServerTactics();
/// The rows of the player's cross-server troops, for the bottom bar. Null while there are none to make.
GameWidget* createCrossTroopProgressPanel();
/// The event's details and its rankings.
void showCrossServerEntry();
/// A cross-server report shared in chat: read only, its places unknown.
void showSharedCrossBattleReport(const MemReport& report);
/// Shares a report or a place into the cross-server chat, with a comment that starts as `text`.
void shareToCrossServer(ChatShareType type, int shareId, const std::string& text);

}  // namespace routes
