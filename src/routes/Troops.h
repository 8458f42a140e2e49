#pragma once

class GameWidget;
struct MemReportTroop;

/// The ways into the screens of troops, marches and defences.
namespace routes {

/// The details of a march.
void showTroopDetail(const MemReportTroop& troop);
/// The wall window's tabs that raise defences and show their queue, for the wall of that id. Null while they cannot be
/// made.
GameWidget* createWallDraftPanel(int wallId);
GameWidget* createWallQueuePanel(int wallId);

}  // namespace routes
