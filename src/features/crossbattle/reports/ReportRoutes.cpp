/*
 * Opens the cross-server report dialogs: the whole list, or one report handed in by the caller, as
 * a shared copy without its places.
 */
#include "features/crossbattle/reports/BattleReportDetailDialog.h"
#include "features/crossbattle/reports/BattleReportMainDialog.h"
#include "routes/CrossBattle.h"
#include "ui/ViewController.h"

void routes::showCrossBattleReports() {
    openDialog<BattleReportMainDialog>();
}

void routes::showSharedCrossBattleReport(const MemReport& report) {
    openDialog<BattleReportDetailDialog>(0, 1, report, CrossReportView{.sharedCopy = true, .hidePlaces = true});
}
