/*
 * Plays a battle from a stored report while the player gives orders as in a live one. The report's
 * header fills both lists of groups and the field, and its rounds are parsed into one replay that
 * the field holds from the start. The end-round button then lets the field play one further round
 * and takes control away; the end of that round gives control back or, after the replay's last
 * round, leads to the result. The result lists kept while loading are used only at that last step.
 */
#include "features/battle/control/BattleStrategyGuideDialog.h"

#include "engine/widgets/Button.h"
#include "features/battle/BattlePlayer.h"
#include "features/battle/field/SoldierKinds.h"
#include "routes/Battle.h"
#include "ui/ViewController.h"
#include "ui/guide/GuideManager.h"

using namespace engine;

namespace {

/// The stored battle's groups begin with these orders: the player's hold, the defenders go forward, all at kind 2.
constexpr int kAttackAction = 2, kResistAction = 1, kFirstTarget = 2;

// Makes one group for each entry in soldiers, looking its position up by the same id. An id
// without a position gets 0, and a position without soldiers makes no group.
std::vector<MemBattleSoldier> groupsOf(const IntMap& soldiers, const IntMap& positions, int action, int (*hpOf)(int)) {
    std::vector<MemBattleSoldier> groups;
    for (const auto& [sid, count] : soldiers) {
        const auto position = positions.find(sid);
        groups.push_back({.position = position == positions.end() ? 0 : position->second,
                          .action = action,
                          .target = kFirstTarget,
                          .sid = sid,
                          .type = convertSoldierIdToSoldierType(sid),
                          .count = count,
                          .hp = hpOf(sid)});
    }
    return groups;
}

}  // namespace

void BattleStrategyGuideDialog::bind() {
    BattleStrategyControlDialog::bind();
    setShown("panel_round_info", false);
}

void BattleStrategyGuideDialog::prepareShowGuide(int cityId) {
    request(VTProtocol::Report::GetGuideBattleReportRequest{.cityId = cityId},
            [this](const VTProtocol::Report::GetGuideBattleReportResponse& reply) { show(reply); });
}

void BattleStrategyGuideDialog::show(const VTProtocol::Report::BattleRecord& record) {
    const MemBattleMainInfo& header = record.battleMainInfo;
    prepareShowBattleMainInfo(header);
    setShown("panel_defences", header.walllevel >= 1);
    mergeGroups(true, groupsOf(header.attacksoldiers, header.attackpos, kAttackAction, singleSoldierHp), true);
    mergeGroups(false, groupsOf(header.resistsoldiers, header.resistpos, kResistAction, singleSoldierHp), true);
    countCurrentSoldiersCount();
    refreshHealthBar();
    field()->prepareShow(header);
    refreshDefenceView({});
    // The replay is parsed into the member before the field gets it, and onReplayRoundEnd() later
    // asks the same member for the last round.
    BattleReplayParser().parse(record.reports, replay_);
    field()->setFullReplay(replay_);
    setSides(header.attackuid, header.resistuid);
    // The attacking side starts with its round still open, the defending side with its round
    // already ended.
    setInitialControlState(false, true);
    setShown("panel_round_info", false);
    attackResults_ = record.attackSoldierResult;
    resistResults_ = record.resistSoldierResult;
    defenceResults_ = record.defenceResult;
    GuideManager::getInstance().triggerSignal("open_battle_dialog");
}

void BattleStrategyGuideDialog::onControlButton(Button* button) {
    BattleStrategyBottomControlPanel* panel = controlPanel();
    if (button == panel->getButtonEndRound()) {
        hideTargetActionEditBar();
        unselectAllSoldierItems();
        GuideManager::getInstance().triggerSignal("touch_end_round_button");
        panel->toggleState(false);
        clearRevertStack();
        // The round number moves on before the field starts to play, and the deadline is passed as
        // 0. The revert stack is emptied first, so a revert cannot reach back into a round that
        // has ended.
        setCurrentRound(currentRoundNumber() + 1, 0);
        setMyControlState(false);
        field()->startNextRound();
        return;
    }
    const std::pair<Button*, BattleAction> all[] = {{panel->getButtonAllForward(), BattleAction::Forward},
                                                    {panel->getButtonAllDefend(), BattleAction::Defend},
                                                    {panel->getButtonAllBackward(), BattleAction::Backward}};
    for (const auto& [allButton, action] : all) {
        if (button != allButton) continue;
        hideTargetActionEditBar();
        unselectAllSoldierItems();
        // The orders are stored before they are overwritten, so that a revert finds the state from
        // before this button.
        storeCurrentToRevertStack();
        setMySoldierNextStepAction(static_cast<int>(action));
        return;
    }
    if (button == panel->getButtonRevert()) {
        hideTargetActionEditBar();
        unselectAllSoldierItems();
        return tryRevertToLastControlState();
    }
    BattleStrategyControlDialog::onControlButton(button);
}

void BattleStrategyGuideDialog::onReplayRoundEnd(int round) {
    // The last round goes straight to the result and does not give control back.
    if (round == replay_.getEndRound()) return showResult();
    setMyControlState(mySide() != MySide::None);
}

void BattleStrategyGuideDialog::trueShowResultDialog() {
    // The attacker is the player's own uid, not the uid in the report's header.
    routes::offerBattleResult({.viewOnly = false,
                               .reportId = 0,
                               .attackUid = battlePlayerUid(kBattleProtocol),
                               .resistUid = 0,
                               .result = 0,
                               .protocolType = ""},
                              header_, attackResults_, resistResults_, defenceResults_);
}
