#pragma once

class GameWidget;
struct MemReportTroop;

/// The ways into the screens of troops, marches, defences and battles.
namespace routes {

/// The details of one of the player's marches.
void showTroopDetail(const MemReportTroop& troop);
/// The live control of a battle that the player commands.
void showBattleControl(int battleId);
/// The wall window's tabs that raise defences and show their queue, for the wall of that id. Null while they cannot be
/// made.
GameWidget* createWallDraftPanel(int wallId);
GameWidget* createWallQueuePanel(int wallId);

}  // namespace routes
