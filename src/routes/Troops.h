#pragma once

enum class StartTroopOrder;

class BuildingTabPanel;
class GameWidget;
struct MemReportTroop;

/// The ways into the screens of the player's troops, marches, defences and battles, the stratagems and the enemy's
/// marches.
namespace routes {

/// The march dialog: soldiers of the city `cityId` sent on `order` to the tile y * 1000 + x.
void startTroop(int cityId, StartTroopOrder order, int targetTileId);
void showTroopInfo();
/// The details of one of the player's marches.
void showTroopDetail(const MemReportTroop& troop);
/// The same detail as a panel to embed, for a troop on a field; `kickBackAllowed` when the field is the player's. Null
/// while it cannot be made.
GameWidget* createTroopDetailPanel(const MemReportTroop& troop, bool kickBackAllowed);
/// The live control of a battle that the player commands.
void showBattleControl(int battleId);
/// The same for a battle of the cross-server map, whose commands go out under its own protocol.
void showCrossBattleControl(int battleId);
/// The wall window's tabs that raise defences and show their queue, for the wall of that id. Null while they cannot be
/// made.
GameWidget* createWallDraftPanel(int wallId);
GameWidget* createWallQueuePanel(int wallId);
/// The same tabs of a barracks' window.
GameWidget* createBarrackDraftPanel(int barrackId);
GameWidget* createBarrackQueuePanel(int barrackId);
/// The military school window's tab of the city's soldiers, with a march from there.
BuildingTabPanel* createSchoolArmyTab();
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

}  // namespace routes
