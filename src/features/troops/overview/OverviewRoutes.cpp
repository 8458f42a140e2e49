/*
 * Opens the troop overview at its attacks and the detail of a single troop, either as a dialog or
 * as a panel for the caller to place.
 */
#include "features/troops/overview/TroopDetailDialog.h"
#include "features/troops/overview/TroopInfoDialog.h"
#include "routes/Troops.h"
#include "ui/ViewController.h"

void routes::showTroopInfo() {
    openDialog<TroopInfoDialog>(TroopInfoTabIndex::Attacks);
}

void routes::showTroopDetail(const MemReportTroop& troop) {
    openDialog<TroopDetailDialog>(troop);
}

GameWidget* routes::createTroopDetailPanel(const MemReportTroop& troop, bool kickBackAllowed) {
    auto* panel = engine::create<TroopDetailPanel>();
    // If creation fails, null goes back to the caller.
    if (panel) panel->prepareShow(troop, kickBackAllowed);
    return panel;
}
