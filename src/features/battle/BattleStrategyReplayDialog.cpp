/*
 * Turns a stored report into a running replay. prepareShow asks for the report over one of two
 * protocols, and both replies end in show, which fills the header, health and defences, parses the
 * rounds and hands them to the field. The round callbacks carry it on from there: the end of a
 * round starts the next, and the end of the last schedules the result. Whose view the stored
 * result is read from depends on which of the two result setters was called.
 */
#include "features/battle/BattleStrategyReplayDialog.h"

#include "app/audio/AudioManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "features/battle/BattlePlayer.h"
#include "routes/Battle.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Battle.h"
#include "util/LocalizationManager.h"

using namespace engine;

namespace {

constexpr float kResultDelay = 1.0f;
constexpr float kMusicFade = 0.5f;
constexpr const char* kAttackSoldiers = "panel_attack_soldiers";
constexpr const char* kDefendSoldiers = "panel_defend_soldiers";

}  // namespace

void BattleStrategyReplayLogBar::bind() {
    line_ = child<Label>("text_log_item");
    button_ = child<Button>("btn_battlelog");
}

void BattleStrategyReplayLogBar::prepareShow(Color3 colour, const std::string& text) {
    line_->setColor(colour);
    line_->setText(text);
}

void BattleStrategyReplayDialog::bind() {
    BattleStrategyBaseDialog::bind();
    // Without the live controls the soldier lists go, and the field and the panels beside it take their room.
    auto* attackList = child<Widget>(kAttackSoldiers);
    auto* defendList = child<Widget>(kDefendSoldiers);
    // The widths are read before the lists are disabled; they are the distances by which
    // everything beside them moves outwards.
    const float left = attackList->size().width, right = defendList->size().width;
    attackList->setEnabled(false);
    defendList->setEnabled(false);
    for (const char* path : {"panel_attack_info"})
        child<Widget>(path)->setPositionX(child<Widget>(path)->position().x - left);
    for (const char* path : {"panel_defend_info", "panel_defences", "btn_quit"})
        child<Widget>(path)->setPositionX(child<Widget>(path)->position().x + right);
    BattleStrategyField* board = field();
    // With lists 200 wide, a field from 300 to 900 becomes one from 100 to 1100; top and bottom
    // stay.
    board->setViewFieldBorder(board->getViewFieldLeft() - left, board->getViewFieldRight() + right,
                              board->getViewFieldTop(), board->getViewFieldBottom());

    logBar_ = require<BattleStrategyReplayLogBar>();
    logBar_->setPosition({(size().width - logBar_->size().width) / 2, 0});
    addChild(logBar_, 5);
    logBar_->getButtonBattleLog()->setTapListener([this] { showBattleLogDialog(); });
    // This replaces the whole struct, so a result set before bind would be lost.
    result_ = {.live = true};
}

void BattleStrategyReplayDialog::prepareShow(bool viewOnly, int reportId, int battleId, bool hidePositions,
                                             std::string protocolType) {
    protocolType_ = std::move(protocolType);
    viewOnly_ = viewOnly;
    hidePositions_ = hidePositions;
    reportId_ = reportId;
    // The cross-server reply carries the same parts loose. They are put into a BattleRecord by
    // position, so their order here must follow that struct's fields.
    if (crossServer_) {
        request(VTProtocol::CrossBattle::GetReportDetailRequest{.reportId = reportId, .battleId = battleId},
                [this](const VTProtocol::CrossBattle::GetReportDetailResponse& reply) {
                    show({reply.reports, reply.battleMainInfo, reply.attackSoldierResult, reply.resistSoldierResult,
                          reply.defenceResult, reply.result, reply.reportId});
                });
    } else {
        request(VTProtocol::Report::GetReportDetailRequest{.reportId = reportId, .battleId = battleId},
                [this](const VTProtocol::Report::GetReportDetailResponse& reply) { show(reply); });
    }
}

void BattleStrategyReplayDialog::setBattleReportResult(int ownerUid, int reportResult) {
    result_.live = false;
    result_.ownerUid = ownerUid;
    result_.result = reportResult;
}

void BattleStrategyReplayDialog::setBattleControlResult(int result) {
    result_.live = true;
    result_.result = result;
}

void BattleStrategyReplayDialog::show(const VTProtocol::Report::BattleRecord& record) {
    prepareShowBattleMainInfo(record.battleMainInfo);
    countCurrentSoldiersCount();
    refreshHealthBar();
    field()->prepareShow(record.battleMainInfo);
    refreshDefenceView(battleRules::defenceEntries(record.battleMainInfo));
    // The parser fills replay_, which has to be complete before the field is told to play it.
    BattleReplayParser().parse(record.reports, replay_);
    field()->playFullReplay(replay_);
    // Just the two player ids come from the record; the result and its view stay as the setters
    // left them.
    result_.attackUid = record.battleMainInfo.attackuid;
    result_.resistUid = record.battleMainInfo.resistuid;
    if (hidePositions_) hidePlayerLocations();
    attackResults_ = record.attackSoldierResult;
    resistResults_ = record.resistSoldierResult;
    defenceResults_ = record.defenceResult;
}

void BattleStrategyReplayDialog::onReplayRoundStart(int round) {
    hideBattleLogDialog();
    setText("text_round_count", tr("ui_battlereplay_main_round_count", round));
}

void BattleStrategyReplayDialog::onReplayStepStart(int round, int step) {
    // A step without a log line leaves the previous line standing.
    if (const auto line = logLineOfStep(round, step)) logBar_->prepareShow(line->colour, line->text);
}

void BattleStrategyReplayDialog::onReplayRoundEnd(int round) {
    // The last round is the one the parsed replay names as its end, so a replay whose end round is
    // 6 goes on after 5 and stops after 6.
    if (round != field()->getReplayInfo().getEndRound()) {
        field()->startNextRound();
        return;
    }
    // The timer is named so that resetReplay can cancel it.
    scheduleOnce("result", kResultDelay, [this] { showResultDialog(); });
}

void BattleStrategyReplayDialog::showResultDialog() {
    // The dialog passes itself along as the replay, together with the outcome already turned to
    // the attackers' view.
    routes::offerBattleResult({.viewOnly = viewOnly_,
                               .reportId = reportId_,
                               .attackUid = result_.attackUid,
                               .resistUid = result_.resistUid,
                               .result = judgeBattleResult(),
                               .protocolType = protocolType_,
                               .replay = this},
                              header_, attackResults_, resistResults_, defenceResults_);
    AudioManager::getInstance().fadeOut(music_, kMusicFade);
}

int BattleStrategyReplayDialog::getCurUserId() const {
    return battlePlayerUid(protocolType_);
}

int BattleStrategyReplayDialog::judgeBattleResult() const {
    return battleRules::judgeBattleResult(result_, getCurUserId());
}

void BattleStrategyReplayDialog::resetReplay() {
    // A restart within the second before the result would otherwise have the result dialog open
    // over the new run.
    unschedule("result");
    // The defences are rebuilt from the battle header, as at the start, because the replay has
    // been counting them down.
    refreshDefenceView(battleRules::defenceEntries(header_));
    countCurrentSoldiersCount();
    refreshHealthBar();
    field()->resetReplay();
    field()->checkNeedPlayRound();
}

void BattleStrategyReplayDialog::pauseReplay() {
    field()->pauseReplay();
}

void BattleStrategyReplayDialog::resumeReplay() {
    field()->resumeReplay();
}

void BattleStrategyReplayDialog::showBattleLogDialog() {
    BattleStrategyBaseDialog::showBattleLogDialog();
}

// Closing the log also resumes the replay. Since onReplayRoundStart calls this too, the start of a
// round closes an open log and keeps the replay going.
void BattleStrategyReplayDialog::hideBattleLogDialog() {
    ViewController::getInstance().hideDialog(DialogType::BattleStrategyLogDialog);
    resumeReplay();
}
