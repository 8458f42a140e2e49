// The ways into the battle replays, the battle log and the results.

#include "data/stores/CityStore.h"
#include "features/battle/BattlePlayer.h"
#include "features/battle/BattleStrategyReplayDialog.h"
#include "features/battle/control/BattleStrategyControlDialog.h"
#include "features/battle/control/BattleStrategyGuideDialog.h"
#include "features/battle/log/BattleStrategyLogDialog.h"
#include "features/battle/result/BattleStrategyResultDialog.h"
#include "routes/Battle.h"
#include "routes/Troops.h"
#include "ui/ViewController.h"

// Fills the dialog completely, result included, before it is shown. The owner goes along with the
// result because a stored code is told from the owner's side. If no dialog could be made, nothing
// is shown.
void routes::showBattleReplay(int reportId, int battleId, int ownerUid, int reportResult, bool hidePositions) {
    auto* dialog = prepareDialog<BattleStrategyReplayDialog>(false, reportId, battleId, hidePositions,
                                                             BattleStrategyReplayDialog::kBattle);
    if (!dialog) return;
    dialog->setBattleReportResult(ownerUid, reportResult);
    ViewController::getInstance().showDialog(dialog);
}

void routes::showCrossBattleReplay(int reportId, int battleId, int ownerUid, int reportResult, bool viewOnly,
                                   bool hidePositions) {
    auto* dialog = engine::create<BattleStrategyReplayDialog>();
    if (!dialog) return;
    // Set before prepareShow, so the dialog already knows that the battle is cross-server while it
    // prepares. That is why this route creates and prepares the dialog in separate steps instead
    // of through prepareDialog.
    dialog->setCrossServerBattleTrue();
    dialog->prepareShow(viewOnly, reportId, battleId, hidePositions, BattleStrategyReplayDialog::kBattle);
    dialog->setBattleReportResult(ownerUid, reportResult);
    ViewController::getInstance().showDialog(dialog);
}

void routes::showBattleReplayOfLiveResult(int reportId, int battleId, int result) {
    auto* dialog =
        prepareDialog<BattleStrategyReplayDialog>(true, reportId, battleId, false, BattleStrategyReplayDialog::kBattle);
    if (!dialog) return;
    // A live result comes without an owner, so it takes another setter than the stored reports
    // above.
    dialog->setBattleControlResult(result);
    ViewController::getInstance().showDialog(dialog);
}

void routes::showBattleLog() {
    // Looks for the base type, so both a replay and a live battle are found; with neither open
    // there is no log to show.
    auto* screen = ViewController::getInstance().getDialog<BattleStrategyBaseDialog>();
    if (!screen) return;
    const BattleStrategyField& field = *screen->field();
    // A replay waits while its log is open; a live battle goes on.
    auto* replay = dynamic_cast<BattleStrategyReplayDialog*>(screen);
    // The log starts from the round and step the field has reached. replay is null for a live
    // battle, which leaves the log nothing to hold up.
    screen->setLog(openDialog<BattleStrategyLogDialog>(field.getCurrentRound(), field.getCurrentStep(),
                                                       field.getReplayInfo(), replay));
}

void routes::offerBattleResult(const BattleResultInfo& info, const MemBattleMainInfo& header,
                               const std::vector<MemBattleResultSoldier>& attack,
                               const std::vector<MemBattleResultSoldier>& resist,
                               const std::vector<MemBattleResultSoldier>& defences) {
    // The result code is passed on as it stands in info; this route does not turn it to another
    // side's view.
    openDialog<BattleStrategyResultDialog>(info.viewOnly, info.reportId, info.attackUid, info.resistUid, info.result,
                                           header, attack, resist, defences, info.protocolType, info.replay);
}

namespace {

void showControl(int battleId, std::string_view protocol) {
    // Copied into a string, so the dialog's argument doesn't depend on the caller's view.
    openDialog<BattleStrategyControlDialog>(battleId, std::string(protocol));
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
    // The guide has its own prepare call and takes the current city where the other battles take a
    // battle id.
    dialog->prepareShowGuide(cityStore().getCurrentCityId());
    ViewController::getInstance().showDialog(dialog);
}
