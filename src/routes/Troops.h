#pragma once

struct MemReportTroop;

/// The ways into the screens of marches and battles.
namespace routes {

/// The details of one of the player's marches.
void showTroopDetail(const MemReportTroop& troop);
/// The live control of a battle that the player commands.
void showBattleControl(int battleId);

}  // namespace routes
