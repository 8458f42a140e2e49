// The ways into the battle replays.

#include "features/battle/BattleStrategyReplayDialog.h"
#include "routes/Battle.h"
#include "ui/ViewController.h"

void routes::showBattleReplay(int reportId, int battleId, int ownerUid, int reportResult, bool hidePositions) {
    auto* dialog = engine::create<BattleStrategyReplayDialog>();
    if (!dialog) return;
    ViewController::getInstance().showDialog(dialog);
    dialog->prepareShow(false, reportId, battleId, hidePositions, BattleStrategyReplayDialog::kBattle);
    dialog->setBattleReportResult(ownerUid, reportResult);
}

void routes::showBattleReplayOfLiveResult(int reportId, int battleId, int result) {
    auto* dialog = engine::create<BattleStrategyReplayDialog>();
    if (!dialog) return;
    ViewController::getInstance().showDialog(dialog);
    dialog->prepareShow(true, reportId, battleId, false, BattleStrategyReplayDialog::kBattle);
    dialog->setBattleControlResult(result);
}
