#pragma once

enum class StartTroopOrder;

class BuildingTabPanel;
class GameWidget;
struct MemReportTroop;

/// The ways into the screens of the player's troops, marches, defences and battles, the stratagems and the enemy's
/// marches.
namespace routes {

void showTroopInfo();
/// The march dialog, from the city of that id to the tile of that id.
void startTroop(int cityId, StartTroopOrder order, int targetTileId);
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
/// The stratagems in effect; `alarmed` while one was just used on the player.
void showBuffs(bool alarmed);
/// The stratagems that can be used on the city of that id, which is the player's own or another's.
void showStratagems(bool ownCity, int cityId);
/// The enemy's marches and wars; `enemiesComing` while marches are on their way.
void showEnemyInfo(bool enemiesComing);
/// The tutorial's battle.
void showBattleGuide();
/// The march dialog, set out from one of the player's cities to a tile with an order.
void startTroop(int cityId, StartTroopOrder order, int targetCid);

}  // namespace routes
