// The routes into the cross-server troops' screens, the tile dialogs of the cross-server map and its players' cards.

#include "features/crossbattle/troops/CrossShareDialogs.h"
#include "features/crossbattle/troops/CrossStartTroopDialog.h"
#include "features/crossbattle/troops/CrossTileDialogs.h"
#include "features/crossbattle/troops/CrossTroopPicker.h"
#include "features/crossbattle/troops/CrossTroopProgress.h"
#include "routes/CrossBattle.h"
#include "ui/ViewController.h"

// Like the other tile routes, takes the whole record, so the dialog has its data without looking
// it up.
void routes::showCrossStrongPoint(const MemCrossMapStrongPointInfo& point) {
    openDialog<CrossBattleStrongPointInfoDialog>(point);
}

void routes::showCrossCamp(const MemPvpCampInfo& camp) {
    openDialog<CrossBattleCampInfoDialog>(camp);
}

void routes::showCrossWildTile(const MemCrossGridInfo& grid) {
    openDialog<CrossBattleWildInfoDialog>(grid);
}

// The second and third arguments are fixed here; callers choose only the city and its name.
void routes::stationCrossTroop(int cityId, const std::string& cityName) {
    openDialog<CrossBattleStartTroopDialog>(cityId, true, 0, cityName);
}

// The caller must add the panel to a parent itself. It gets the base type and so needn't know the
// panel's class.
GameWidget* routes::createCrossTroopProgressPanel() {
    return engine::create<CrossBattleTroopProgressPanel>();
}

// Needs no troop from the caller, since the dialog asks the server for the list after it is shown.
void routes::showCallBackCrossTroops() {
    openDialog<CallBackCrossServerTroopDialog>();
}

void routes::showCrossUserInfo(int crossUserId) {
    openDialog<CrossBattleUserInfoDialog>(crossUserId);
}

void routes::shareToCrossServer(ChatShareType type, std::int64_t shareId, const std::string& text) {
    openDialog<CrossBattleShareDialog>(type, shareId, text);
}
