// The ways into the battle replays, the battle log and the results.

#include "data/DataManager.h"
#include "features/battle/BattlePlayer.h"
#include "features/battle/BattleStrategyReplayDialog.h"
#include "features/battle/control/BattleStrategyControlDialog.h"
#include "features/battle/control/BattleStrategyGuideDialog.h"
#include "features/battle/log/BattleStrategyLogDialog.h"
#include "features/battle/result/BattleStrategyResultDialog.h"
#include "routes/Battle.h"
#include "routes/Troops.h"
#include "ui/ViewController.h"

void routes::showBattleReplay(int reportId, int battleId, int ownerUid, int reportResult, bool hidePositions) {
    auto* dialog = engine::create<BattleStrategyReplayDialog>();
    if (!dialog) return;
    ViewController::getInstance().showDialog(dialog);
    dialog->prepareShow(false, reportId, battleId, hidePositions, BattleStrategyReplayDialog::kBattle);
    dialog->setBattleReportResult(ownerUid, reportResult);
}

void routes::showCrossBattleReplay(int reportId, int battleId, int ownerUid, int reportResult, bool viewOnly,
                                   bool hidePositions) {
    auto* dialog = engine::create<BattleStrategyReplayDialog>();
    if (!dialog) return;
    ViewController::getInstance().showDialog(dialog);
    dialog->setCrossServerBattleTrue();
    dialog->prepareShow(viewOnly, reportId, battleId, hidePositions, BattleStrategyReplayDialog::kBattle);
    dialog->setBattleReportResult(ownerUid, reportResult);
}

void routes::showBattleReplayOfLiveResult(int reportId, int battleId, int result) {
    auto* dialog = engine::create<BattleStrategyReplayDialog>();
    if (!dialog) return;
    ViewController::getInstance().showDialog(dialog);
    dialog->prepareShow(true, reportId, battleId, false, BattleStrategyReplayDialog::kBattle);
    dialog->setBattleControlResult(result);
}

void routes::showBattleLog() {
    auto& view = ViewController::getInstance();
    auto* screen = view.getDialog<BattleStrategyBaseDialog>();
    if (!screen) return;
    auto* log = engine::create<BattleStrategyLogDialog>();
    if (!log) return;
    view.showDialog(log);
    const BattleStrategyField& field = *screen->field();
    log->prepareShow(field.getCurrentRound(), field.getCurrentStep(), field.getReplayInfo());
}

void routes::offerBattleResult(const BattleResultInfo& info, const MemBattleMainInfo& header,
                               const std::vector<MemBattleResultSoldier>& attack,
                               const std::vector<MemBattleResultSoldier>& resist,
                               const std::vector<MemBattleResultSoldier>& defences) {
    auto* dialog = engine::create<BattleStrategyResultDialog>();
    if (!dialog) return;
    dialog->prepareShow(info.viewOnly, info.reportId, info.attackUid, info.resistUid, info.result, header, attack,
                        resist, defences, info.protocolType);
    ViewController::getInstance().showDialog(dialog);
}

namespace {

void showControl(int battleId, std::string_view protocol) {
    auto* dialog = engine::create<BattleStrategyControlDialog>();
    if (!dialog) return;
    ViewController::getInstance().showDialog(dialog);
    dialog->prepareShow(battleId, std::string(protocol));
}

}  // namespace

void routes::showBattleControl(int battleId) {
    showControl(battleId, kBattleProtocol);
}

void routes::showCrossBattleControl(int battleId) {
    showControl(battleId, "CrossBattleOp");
}

void routes::showBattleGuide() {
    auto* dialog = engine::create<BattleStrategyGuideDialog>();
    if (!dialog) return;
    ViewController::getInstance().showDialog(dialog);
    dialog->prepareShowGuide(DataManager::getInstance().getCurrentCityId());
}
