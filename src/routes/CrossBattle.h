#pragma once

struct MemReport;

/// The ways into the cross-server battle's own windows: the tactics, the reports, the player's standing and the
/// event's window. The map itself is reached through `routes/World.h`.
namespace routes {

/// The default tactic of each kind of soldier and the two switches of live command.
void showCrossServerTactics();
/// The cross-server battle's reports, newest first.
void showCrossBattleReports();
/// The player's and his alliance's rank and score, and his troops on the map.
void showCrossServerMyInfo();
/// The event's details, its rewards by place and its rankings.
void showCrossServerEntry();
/// A cross-server report shared in chat: read only, its places unknown.
void showSharedCrossBattleReport(const MemReport& report);

}  // namespace routes
