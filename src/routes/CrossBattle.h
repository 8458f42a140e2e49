#pragma once

#include <cstdint>
#include <string>

class GameWidget;
enum class ChatShareType;
struct MemCrossMapStrongPointInfo;
struct MemPvpCampInfo;
struct MemReport;
struct MemCrossGridInfo;

/// The ways into the cross-server battle: its map, the screens of its bottom bar and its event window, the dialogs of
/// the player's troops and of the map's tiles, and the players met there.
namespace routes {

/// What a tapped tile of the cross-server map holds: a strong point or a camp whose information has loaded, or any
/// other tile.
void showCrossStrongPoint(const MemCrossMapStrongPointInfo& point);
void showCrossCamp(const MemPvpCampInfo& camp);
void showCrossWildTile(const MemCrossGridInfo& grid);
/// Sends a new troop from the player's city `cityId` to the cross-server battle.
void stationCrossTroop(int cityId, const std::string& cityName);
/// The rows of the player's troops on the cross-server map, which follow the troop store; null while it cannot be
/// made. Not yet on stage.
GameWidget* createCrossTroopProgressPanel();
/// The player's troops still on the cross-server map, to be called home.
void showCallBackCrossTroops();
/// The card of a player of the cross-server battle, by cross-server user id.
void showCrossUserInfo(int crossUserId);
/// Closes the windows, shows the cross-server map and centres it on the tile y * 1000 + x; a tile off the map leaves
/// the view where it opens. A link to a place of the map, a report's place and the entry to the battle lead here.
void showCrossBattleMap(int tileId);

/// The bottom bar's buttons besides a new troop: the player's standing, the reports and the tactics.
void showCrossServerMyInfo();
void showCrossBattleReports();
void showCrossServerTactics();
/// The event's details and its rankings.
void showCrossServerEntry();
/// A cross-server report shared in chat: read only, its places unknown.
void showSharedCrossBattleReport(const MemReport& report);
/// Shares a report or a place into the cross-server chat, with a comment that starts as `text`.
void shareToCrossServer(ChatShareType type, std::int64_t shareId, const std::string& text);

}  // namespace routes
