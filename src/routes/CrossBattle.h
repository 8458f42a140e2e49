#pragma once

#include <string>

enum class ChatShareType;
struct MemReport;

/// The ways into the cross-server battle: its map, and the screens of its bottom bar and its event window.
namespace routes {

/// Closes the windows, shows the cross-server map and centres it on the tile y * 1000 + x; a tile off the map leaves
/// the view where it opens. A link to a place of the map, a report's place and the entry to the battle lead here.
void showCrossBattleMap(int tileId);

/// The bottom bar's buttons: the player's standing, the reports and the tactics.
void showCrossServerMyInfo();
void showCrossBattleReports();
void showCrossServerTactics();
/// The event's details and its rankings.
void showCrossServerEntry();
/// A cross-server report shared in chat: read only, its places unknown.
void showSharedCrossBattleReport(const MemReport& report);
/// Shares a report or a place into the cross-server chat, with a comment that starts as `text`.
void shareToCrossServer(ChatShareType type, int shareId, const std::string& text);

}  // namespace routes
