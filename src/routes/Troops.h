#pragma once

#include <cstdint>

class BuildingTabPanel;
class GameWidget;
struct MemReportTroop;

/// The ways into the screens of the player's troops, marches, defences and battles, the stratagems and the enemy's
/// marches.
namespace routes {

void showTroopInfo();
/// The details of one of the player's marches.
void showTroopDetail(const MemReportTroop& troop);
/// The live control of a battle that the player commands.
void showBattleControl(int battleId);
/// The wall window's tabs that raise defences and show their queue, for the wall of that id. Null while they cannot be
/// made.
GameWidget* createWallDraftPanel(int wallId);
GameWidget* createWallQueuePanel(int wallId);
/// The same tabs of a barracks' window.
GameWidget* createBarrackDraftPanel(int barrackId);
GameWidget* createBarrackQueuePanel(int barrackId);
/// The military school window's tab of the wounded and the fled soldiers.
BuildingTabPanel* createSchoolWoundedTab();
/// Its tab of the city's battle tactics.
BuildingTabPanel* createSchoolTacticTab();
/// The stratagems that fit a target, a troop when `troopId` is above 0 and else the city; `heroId`, when above 0, is
/// the hero that must give the order.
void showTricks(bool own, int targetCityId, int troopId, std::int64_t heroId);
/// The stratagems in effect; `alarmed` while one was just used on the player.
void showBuffs(bool alarmed);
/// The enemy's marches and wars; `enemiesComing` while marches are on their way.
void showEnemyInfo(bool enemiesComing);
/// The tutorial's battle.
void showBattleGuide();

}  // namespace routes
