/*
 * Runs a live battle for a player who commands one side or just watches. prepareShow fetches the
 * whole state and onBattleData builds the lists, field and panel from it; after that, new rounds
 * arrive as events, are merged into the groups and are fed to the field to be played. Between
 * rounds the player's orders are applied locally at once, sent to the server and then overwritten
 * by its reply, with snapshots kept for undoing. A timer compares the deadline with the server's
 * clock and takes control away shortly before the round is played. Replies and events for another
 * battle or round are dropped.
 */
#include "features/battle/control/BattleStrategyControlDialog.h"

#include <algorithm>
#include <cmath>

#include "app/audio/AudioManager.h"
#include "app/events/Battle.h"
#include "app/events/LogicMessageController.h"
#include "app/events/Troops.h"
#include "data/stores/PlayerStore.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "features/battle/BattlePlayer.h"
#include "features/battle/field/SoldierKinds.h"
#include "features/battle/replay/BattleReplayInfo.h"
#include "features/battle/result/BattleStrategyResultDialog.h"
#include "protocol/Battle.h"
#include "protocol/Chat.h"
#include "protocol/CrossBattleOp.h"
#include "routes/Battle.h"
#include "ui/ViewController.h"
#include "ui/dialog/CommonWarningDialog.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"

using namespace engine;

namespace {

constexpr float kCountdownInterval = 0.2f;
/// The player's window closes this long before the server plays the round.
constexpr std::int64_t kWaitingMillis = 3000;
/// The countdown ticks through the last seconds before the waiting.
constexpr std::int64_t kTickingMillis = 8000;
constexpr float kResultDelay = 1.0f;
constexpr float kMusicFade = 1.5f;
constexpr int kMaskLow = 128, kMaskHigh = 255;
constexpr float kMaskFade = 0.5f;
constexpr float kPanelX = 132;
constexpr float kQuitX = 1212;
constexpr float kInfoScale = 0.7f;
constexpr int kEditBarZ = 2147483646;
constexpr int kPanelZ = 5;
constexpr float kPercent = 100;
constexpr const char* kTickSound = "music/battle_round_countdown.ogg";
constexpr const char* kAlarmSound = "music/battle_alarm.ogg";

}  // namespace

// The seconds count down to the closing of the player's window, then start again for the waiting
// itself. With 10000 ms left this gives 7 (10000 - 3000), with 3500 it gives 1, and with 2500 it
// gives 3, counted to the deadline. Once the battle has ended there is no second count, so 2500
// gives 0.
int BattleStrategyControlDialog::shownSeconds(std::int64_t remaining, bool ended) {
    const float waiting = static_cast<float>(kWaitingMillis);
    const float left = static_cast<float>(remaining);
    const bool inWaiting = !ended && remaining > 0 && remaining <= kWaitingMillis;
    const float seconds = std::ceil((inWaiting ? left : left - waiting) / 1000.0f);
    // Clamping comes before the cast, because converting a float beyond the range of int is
    // undefined; a deadline long past ends at 0.
    return std::max(0, static_cast<int>(std::clamp(seconds, -1.0f, 1e6f)));
}

void BattleStrategyControlDialog::bind() {
    BattleStrategyBaseDialog::bind();
    // Both lists report scrolling, whichever side the player is on.
    for (const bool attack : {true, false}) {
        soldierView(attack)->setScrollListener([this](ScrollEvent event) {
            if (event == ScrollEvent::Scrolling) onSoldierItemsScroll();
        });
    }
    child<Widget>("btn_quit")->setPositionX(kQuitX);
    // Between the two lists the players' panels close up, so that the round and the field's length keep the middle.
    for (const char* info : {"panel_attack_info", "panel_defend_info"}) child<Widget>(info)->setScale(kInfoScale);
    auto* resistInfo = child<Widget>("panel_defend_info");
    // The panel moves right by the width it loses in scaling, so a panel 200 wide shifts by 60.
    resistInfo->setPositionX(resistInfo->position().x + resistInfo->size().width * (1 - kInfoScale));
    panel_ = require<BattleStrategyBottomControlPanel>();
    panel_->setPosition({kPanelX, 0});
    addChild(panel_, kPanelZ);
    for (Button* button : {panel_->getButtonBattleLog(), panel_->getButtonEndRound(), panel_->getButtonAllBackward(),
                           panel_->getButtonAllDefend(), panel_->getButtonAllForward(), panel_->getButtonRevert(),
                           panel_->getButtonGoLive()}) {
        // One handler serves the whole panel and tells the buttons apart by pointer, so the shared
        // clean-up is written once.
        button->setTapListener([this, button] { onControlButton(button); });
    }
    field()->addSoldierTouchedListener(
        [this](BaseReplaySoldier* attack, BaseReplaySoldier* resist) { onReplaySoldierTouched(attack, resist); });
    // The timer runs from bind on, before any data is there; updateRoundLeftTime returns early
    // until a battle and a deadline are set.
    schedule("countdown", kCountdownInterval, [this](float) { updateRoundLeftTime(); });
}

void BattleStrategyControlDialog::onEnter() {
    BattleStrategyBaseDialog::onEnter();
    trigger<LogicTriggerEvent::EnemyInfoRead>();
    listen<LogicTriggerEvent::BattleRoundBegan>(
        [this](int battleId, const MemBattleNewRoundInfo& info) { onNewRound(battleId, info); });
    listen<LogicTriggerEvent::BattleEnded>([this](int reportId, int battleId, const MemBattleResult& result) {
        onBattleEnded(reportId, battleId, result);
    });
    listen<LogicTriggerEvent::BattleObserversChanged>([this](int count) {
        observers_ = count;
        refreshObserverView();
    });
}

void BattleStrategyControlDialog::onExit() {
    trigger<LogicTriggerEvent::EnemyTroopsChanged>(playerStore().attackTroopCount());
    const int me = battlePlayerUid(protocolType_);
    // An observer has to sign off from the battle; the two players don't. The check uses the ids
    // in the battle header, and a dialog that never got a battle id sends nothing.
    if (battleId_ != 0 && me != header_.attackuid && me != header_.resistuid)
        sendRequest(VTProtocol::Battle::LeaveBattleByObserverRequest{.battleId = battleId_});
    stopAwaitingReplies();
    BattleStrategyBaseDialog::onExit();
}

template <template <VTProtocol::Literal> class Request, class Fill, class Then>
void BattleStrategyControlDialog::sendCommand(Fill fill, Then then, ReplyOptions options) {
    // Both protocols have the same commands under a different type literal. This lambda is
    // instantiated once for each, and the message type follows from protocolType_ at run time; any
    // other type sends nothing.
    const auto send = [&]<VTProtocol::Literal Type>(Request<Type> message) {
        // The filler runs right here, before sendCommand returns, so callers may capture their
        // locals by reference in it. The reply handler is copied and runs later, so it must
        // capture by value.
        fill(message);
        request(
            message, [then](const auto& reply) { then(reply); }, options);
    };
    if (protocolType_ == kBattleProtocol) send(Request<"Battle">{});
    if (protocolType_ == kCrossBattleProtocol) send(Request<"CrossBattleOp">{});
}

// Also used to start over: onNewRound calls it for the same battle when the field has missed a
// round, so what follows must cope with being run twice.
void BattleStrategyControlDialog::prepareShow(int battleId, std::string protocolType) {
    protocolType_ = std::move(protocolType);
    battleId_ = battleId;
    auto& audio = AudioManager::getInstance();
    // The alarm may still be sounding when the player comes to the battle, so it is stopped here.
    audio.stopAudio(audio.getSoundIdByName(kAlarmSound));
    ReplyOptions options{.onError = [this](const auto&) {
        // Without data there is nothing to show, so both answers close the dialog. The closing
        // goes through a timer with no delay instead of running inside the warning's own callback.
        showWarning(*this, {.title = tr("ui_battlereplay_txt_error_title"),
                            .content = tr("ui_battlereplay_txt_error_content"),
                            .plainQuestion = true,
                            .onConfirm = [this] { scheduleOnce("close", 0, [this](float) { hideDialog(); }); },
                            .onCancel = [this] { scheduleOnce("close", 0, [this](float) { hideDialog(); }); }});
    }};
    sendCommand<VTProtocol::BattleControl::GetBattleDataRequest>(
        [battleId](auto& message) { message.battleId = battleId; }, [this](const auto& reply) { onBattleData(reply); },
        options);
}

template <VTProtocol::Literal Type>
void BattleStrategyControlDialog::onBattleData(const VTProtocol::BattleControl::GetBattleDataResponse<Type>& reply) {
    prepareShowBattleMainInfo(reply.battleMainInfo);
    setShown("panel_defences", reply.battleMainInfo.walllevel >= 1);
    mergeGroups(true, reply.attackSoldierList, true);
    mergeGroups(false, reply.resistSoldierList, true);
    defences_.clear();
    // The wall goes into the list as defence 0, with its health as the count, and just for a city
    // that has a wall.
    if (reply.battleMainInfo.walllevel > 0) defences_.push_back({.sid = 0, .count = reply.wallHp});
    for (const MemBattleSoldier& defence : reply.defenceList) {
        // Defences already used up are left out.
        if (defence.count > 0) defences_.push_back(defence);
    }
    std::vector<std::pair<int, int>> entries;
    for (const MemBattleSoldier& defence : defences_) entries.emplace_back(defence.sid, defence.count);
    refreshDefenceView(entries);
    countCurrentSoldiersCount();
    // The largest health seen is kept as the full bar. When the data is fetched again in
    // mid-battle the current health is lower, and taking it as the total would show a damaged side
    // as full.
    originalAttackHealth_ = std::max(originalAttackHealth_, attackHealth_);
    originalResistHealth_ = std::max(originalResistHealth_, resistHealth_);
    refreshHealthBar();
    // The sides come before the control state, which depends on whether and for whom the player
    // commands.
    setSides(reply.attackUid, reply.resistUid);
    setCurrentRound(reply.round, reply.nextRoundTime);
    setInitialControlState(reply.attackEndCurrentRound, reply.resistEndCurrentRound);
    field()->prepareShow(reply.battleMainInfo, reply.round, reply.attackSoldierList, reply.resistSoldierList,
                         reply.defenceList, reply.wallHp);
    setShown("panel_round_info", true);
    if (mySide_ == MySide::Attack) panel_->setAsAttackActive();
    if (mySide_ == MySide::Resist) panel_->setAsResistActive();
    observers_ = reply.totalObserver;
    shared_ = reply.battleShare;
    // Zero lets the next tick or countdown number come at once, without waiting for a second to
    // pass.
    lastTick_ = 0;
    refreshObserverView();
}

/// The health of the groups as they stand now; the totals stay those of the battle's start.
void BattleStrategyControlDialog::countCurrentSoldiersCount() {
    BattleStrategyBaseDialog::countCurrentSoldiersCount();
    const auto sum = [](const std::vector<BattleSoldierControlData>& groups) {
        double total = 0;
        // Health is the head count times the health of one soldier: 100 soldiers of 50 each add
        // 5000. Negative counts add nothing, and the sum is a double so that large armies don't
        // overflow an int.
        for (const auto& group : groups)
            total += static_cast<double>(std::max(group.soldier.count, 0)) * singleSoldierHp(group.soldier.sid);
        return total;
    };
    attackHealth_ = static_cast<std::int64_t>(sum(attackSoldiers()));
    resistHealth_ = static_cast<std::int64_t>(sum(resistSoldiers()));
    for (const MemBattleSoldier& defence : defences_) {
        // The wall's count already is its health, so it is added as it stands; the other defences
        // don't count towards the bar.
        if (defence.sid == 0) resistHealth_ += std::max(defence.count, 0);
    }
}

void BattleStrategyControlDialog::setSides(int attackUid, int resistUid) {
    attackUid_ = attackUid;
    resistUid_ = resistUid;
    const int me = battlePlayerUid(protocolType_);
    // A player who is neither the attacker nor the defender gets None and merely watches.
    mySide_ = me == attackUid_ ? MySide::Attack : me == resistUid_ ? MySide::Resist : MySide::None;
}

// Lists.

void BattleStrategyControlDialog::onSoldierItemClick(BattleStrategyBaseSoldierItem& row, bool attack, int sid) {
    BattleSoldierControlData* group = findGroup(attack, sid);
    if (!group || !group->controllable) return;
    // A second click on the selected group works as a toggle and closes the bar.
    if (group->selected) {
        hideTargetActionEditBar();
        unselectAllSoldierItems();
        return;
    }
    const Size size = row.size();
    // The bar hangs on the inner edge of the row, at half its height: the right edge for
    // attackers, the left for defenders. The point goes through world space because the row lies
    // inside a scrolling list and the bar is a child of the dialog.
    const Vec2 anchor = row.convertToWorldSpace({attack ? size.width : 0, size.height / 2});
    showTargetActionEditBar(attack, sid, convertToNodeSpace(anchor));
    unselectAllSoldierItems();
    // The group is marked after unselectAllSoldierItems, which would clear the mark again, and is
    // looked up afresh after the calls above.
    if ((group = findGroup(attack, sid))) group->selected = true;
    refreshSoldierView(attack);
}

void BattleStrategyControlDialog::onReplaySoldierTouched(BaseReplaySoldier* attack, BaseReplaySoldier* resist) {
    // Touches on the field count just for someone who commands, and then only on his own side's
    // soldier.
    if (!commanding()) return;
    const bool mine = mySide_ == MySide::Attack;
    BaseReplaySoldier* touched = mine ? attack : resist;
    // A touch that hits none of the player's own soldiers closes the bar and drops the selection.
    if (!touched) {
        unselectAllSoldierItems();
        hideTargetActionEditBar();
        return;
    }
    const int sid = touched->getSoldierId();
    auto& list = groups(mine);
    const auto found = std::ranges::find_if(list, [sid](const auto& group) { return group.soldier.sid == sid; });
    if (found == list.end() || !found->controllable) return;
    const int index = static_cast<int>(found - list.begin());
    // A row out of sight is brought into the list's view first; one in sight is pressed where it stands.
    ListView* view = soldierView(mine);
    BattleStrategyBaseSoldierItem* row = soldierRow(mine, index);
    const Rect place = row ? row->boundingBox() : Rect{};
    // The inner offset turns the row's place in the list into its place in the view. A top at or
    // below 0 lies under the view, a bottom at or over its height lies above it.
    const float top = place.maxY() + view->innerOffset().y, bottom = place.minY() + view->innerOffset().y;
    if (!row || top <= 0 || bottom >= view->size().height)
        view->jumpToPercentVertical(
            static_cast<float>((index + 1) * static_cast<int>(kPercent) / static_cast<int>(list.size())));
    if (row) onSoldierItemClick(*row, mine, sid);
}

// The round cycle.

void BattleStrategyControlDialog::setCurrentRound(int round, std::int64_t deadline) {
    round_ = round;
    // The deadline is kept in seconds as the server sends it; updateRoundLeftTime multiplies it by
    // 1000 to compare it with the clock.
    deadline_ = deadline;
    setText("text_round_count", tr("ui_battlereplay_main_round_count", round));
}

void BattleStrategyControlDialog::showPhase(const char* key) {
    setText("panel_round_info/label_control_phase", tr(key));
    setShown("panel_round_info/text_left_time", true);
}

void BattleStrategyControlDialog::setInitialControlState(bool attackEnded, bool resistEnded) {
    // A player can come back to a round he has already ended; he then waits for the opponent
    // instead of getting his controls again.
    const bool myEnded = (mySide_ == MySide::Attack && attackEnded) || (mySide_ == MySide::Resist && resistEnded);
    // The enemy's groups are never the player's to command.
    if (commanding()) toggleSoldierItemsControlState(mySide_ != MySide::Attack, false);
    if (commanding() && myEnded) {
        toggleSoldierItemsControlState(mySide_ == MySide::Attack, false);
        panel_->toggleState(false);
        setText("panel_round_info/label_control_phase", tr("ui_battlereplay_wait_opp_phase"));
    } else if (commanding()) {
        toggleSoldierItemsControlState(mySide_ == MySide::Attack, true);
        panel_->toggleState(true);
        showPhase("ui_battlereplay_command_phase");
        startInRoundMask();
    } else {
        // For a watcher both lists are locked, but the phase and the time are shown as for a
        // player.
        toggleSoldierItemsControlState(true, false);
        toggleSoldierItemsControlState(false, false);
        panel_->toggleState(false);
        showPhase("ui_battlereplay_command_phase");
    }
    // Undo is offered just as long as there is a snapshot to go back to.
    panel_->toggleRevertState(!revertStack_.empty());
}

void BattleStrategyControlDialog::setMyControlState(bool on) {
    if (!on) stopInRoundMask();
    // The mask starts once a round. Stopping it doesn't clear maskShown_, so a mask the player has
    // dismissed stays away until onReplayRoundEnd resets the flag.
    if (on && !maskShown_) startInRoundMask();
    panel_->toggleState(on);
    if (commanding()) toggleSoldierItemsControlState(mySide_ == MySide::Attack, on);
}

void BattleStrategyControlDialog::startInRoundMask() {
    if (!commanding()) return;
    maskShown_ = true;
    auto* mask = find<Widget>(std::string(soldierPanel(mySide_ == MySide::Attack)) + "/imageview_in_round");
    if (!mask) return;
    mask->setEnabled(true);
    // A pulse left from before would go on beside the new one and fight over the opacity.
    mask->stopAllActions();
    mask->setOpacity(kMaskLow);
    // One pulse takes a second: half up from 128 to 255, half back down.
    mask->runAction(repeatForever(sequence(fadeTo(kMaskFade, kMaskHigh), fadeTo(kMaskFade, kMaskLow))));
}

void BattleStrategyControlDialog::stopInRoundMask() {
    if (!commanding()) return;
    auto* mask = find<Widget>(std::string(soldierPanel(mySide_ == MySide::Attack)) + "/imageview_in_round");
    if (!mask) return;
    mask->stopAllActions();
    mask->setEnabled(false);
}

void BattleStrategyControlDialog::updateRoundLeftTime() {
    if (battleId_ == 0 || deadline_ == 0) return;
    const auto now = static_cast<std::int64_t>(ServerClock::getInstance().getCurrentTimeMillis());
    const std::int64_t remaining = deadline_ * 1000 - now;
    const int seconds = shownSeconds(remaining, ended_);
    // The timer fires about five times a second, and this lets one call through per clock second:
    // after a tick at 12400, 12800 is still second 12, and 13000 is the next.
    const bool nextSecond = now / 1000 > lastTick_ / 1000;
    // Ticks sound from 8000 ms left down to just above 3000, the last five seconds of the player's
    // window. Then the numbers on the field take over.
    if (!ended_ && remaining > kWaitingMillis && remaining <= kTickingMillis && nextSecond) {
        AudioManager::getInstance().playEffect(kTickSound);
        lastTick_ = now;
    } else if (!ended_ && remaining > 0 && remaining <= kWaitingMillis) {
        // The change to waiting happens once a round; onNewRound clears the flag for the next
        // deadline.
        if (!waiting_) {
            waiting_ = true;
            setShown("panel_round_info", false);
            setText("panel_round_info/label_control_phase", tr("ui_battlereplay_wait_opp_phase"));
            hideTargetActionEditBar();
            setMyControlState(false);
        }
        if (nextSecond) {
            field()->showSecondCountDownAnimation(seconds);
            lastTick_ = now;
        }
    }
    setText("panel_round_info/text_left_time", tr("ui_battlereplay_left_seconds", seconds));
}

void BattleStrategyControlDialog::onSoldierItemsScroll() {
    // The bar was placed beside the row as it stood when clicked, so once the list moves it would
    // point at the wrong row.
    unselectAllSoldierItems();
    hideTargetActionEditBar();
}

void BattleStrategyControlDialog::onControlButton(Button* button) {
    // Whatever the button, the open bar, the selection and the log go first. The log button relies
    // on this order, since it opens the log again right after.
    hideTargetActionEditBar();
    unselectAllSoldierItems();
    hideBattleLogDialog();
    if (button == panel_->getButtonBattleLog()) return showBattleLogDialog();
    if (button == panel_->getButtonEndRound()) return endRound();
    if (button == panel_->getButtonRevert()) {
        stopInRoundMask();
        return tryRevertToLastControlState();
    }
    if (button == panel_->getButtonGoLive()) return goLive();
    const std::pair<Button*, BattleAction> all[] = {{panel_->getButtonAllForward(), BattleAction::Forward},
                                                    {panel_->getButtonAllDefend(), BattleAction::Defend},
                                                    {panel_->getButtonAllBackward(), BattleAction::Backward}};
    for (const auto& [allButton, action] : all) {
        if (button == allButton) setAllSoldierNextStepTacticsByAction(static_cast<int>(action));
    }
}

void BattleStrategyControlDialog::endRound() {
    // The panel is switched off before the reply comes, so the round isn't ended twice; an error
    // switches it on again.
    panel_->toggleState(false);
    stopInRoundMask();
    // All orders go along with the command, so the server ends the round with what the player
    // sees.
    const ControlRevertDataHolder orders = currentActionTargets();
    const int round = round_;
    ReplyOptions options{.busy = false, .onError = [this](const auto&) { panel_->toggleState(true); }};
    sendCommand<VTProtocol::BattleControl::EndCurrentRoundCommandRequest>(
        [&](auto& message) {
            message.battleId = battleId_;
            message.round = round;
            message.stypes = orders.sids;
            message.actions = orders.actions;
            message.targets = orders.targets;
        },
        [this](const auto& reply) {
            // A reply may arrive when the next round has begun, and would then take away the new
            // round's controls.
            if (reply.battleId != battleId_ || reply.round != round_) return;
            setMyControlState(false);
            showPhase("ui_battlereplay_wait_opp_phase");
        },
        options);
}

void BattleStrategyControlDialog::onNewRound(int battleId, const MemBattleNewRoundInfo& info) {
    if (battleId != battleId_) return;
    // The field can go on only with the round right after its own. At round 3, round 4 is played,
    // but round 5 means one was missed, and the whole state is fetched again.
    if (field()->getCurrentRound() + 1 < info.round) return prepareShow(battleId_, protocolType_);
    mergeGroups(true, info.attackSoldierList, false);
    mergeGroups(false, info.resistSoldierList, false);
    // The snapshots hold orders for the round now past, so they can't be undone to any more.
    clearRevertStack();
    setCurrentRound(info.round, info.nextRoundTime);
    refreshObserverView();
    // Commands stay locked while the round plays; onReplayRoundEnd gives them back.
    setMyControlState(false);
    field()->feedReplayRound(info.round, info.oneRoundPlay);
    waiting_ = false;
}

void BattleStrategyControlDialog::onReplayRoundStart(int) {
    setShown("panel_round_info", false);
    hideBattleLogDialog();
    hideTargetActionEditBar();
    unselectAllSoldierItems();
}

void BattleStrategyControlDialog::onReplayStepStart(int round, int step) {
    if (const auto line = logLineOfStep(round, step)) panel_->prepareShowLogItem(line->colour, line->text);
}

void BattleStrategyControlDialog::onUnitHit(BattleReplaySide side, BattleReplaySoldierOrDefence kind, int id, int value,
                                            int before, int lost) {
    // The base handles the hit first; what follows keeps the soldier lists in step, so hits on
    // defences and the wall end here.
    BattleStrategyBaseDialog::onUnitHit(side, kind, id, value, before, lost);
    if (kind != BattleReplaySoldierOrDefence::Soldier) return;
    const bool attack = side == BattleReplaySide::Attack;
    if (BattleSoldierControlData* group = findGroup(attack, id)) {
        // The count is worked out from the count before the hit, not from the group's own: 120
        // before and 150 lost gives 0. A negative loss counts as none.
        group->soldier.count = std::max(0, before - std::max(lost, 0));
        // A group with nobody left can't be given orders any more.
        if (group->soldier.count < 1) group->controllable = false;
        refreshSoldierView(attack);
    }
}

void BattleStrategyControlDialog::onReplayRoundEnd(int round) {
    // A newer round has arrived while this one was playing, so the field is asked to go on and the
    // controls stay off.
    if (round < round_) {
        field()->checkNeedPlayRound();
        return;
    }
    setShown("panel_round_info", true);
    showPhase("ui_battlereplay_command_phase");
    // The end of the battle came during this round, and onBattleEnded left the result to be shown
    // here.
    if (ended_) return showResult();
    // Clearing the flag lets the mask start again for the new command phase.
    maskShown_ = false;
    setMyControlState(commanding());
}

void BattleStrategyControlDialog::onBattleEnded(int reportId, int battleId, const MemBattleResult& result) {
    if (battleId != battleId_) return;
    reportId_ = reportId;
    ended_ = true;
    result_ = result;
    // The last round is still being played, so the result waits for onReplayRoundEnd, which sees
    // ended_; otherwise it would give away the outcome.
    if (field()->isPlayingRound()) return;
    unselectAllSoldierItems();
    hideTargetActionEditBar();
    showResult();
}

void BattleStrategyControlDialog::showResult() {
    setMyControlState(false);
    // The short delay leaves the last state of the field in view before the result covers it.
    scheduleOnce("result", kResultDelay, [this](float) { trueShowResultDialog(); });
    AudioManager::getInstance().fadeOut(music_, kMusicFade);
}

void BattleStrategyControlDialog::trueShowResultDialog() {
    openDialog<BattleStrategyResultDialog>(false, reportId_, result_, protocolType_, this);
}

void BattleStrategyControlDialog::refreshObserverView() {
    panel_->prepareShowObserverView(round_, observers_, commanding(), shared_);
}

void BattleStrategyControlDialog::goLive() {
    sendRequest(VTProtocol::Chat::ShareEthRequest{
        .shareType = ChatShareType::Battle, .shareId = battleId_, .channel = ChatChannelType::Union});
    // The battle is marked as shared at once, without waiting for a reply, and the panel is
    // redrawn from that.
    shared_ = true;
    refreshObserverView();
}

void BattleStrategyControlDialog::hideBattleLogDialog() {
    ViewController::getInstance().hideDialog(DialogType::BattleStrategyLogDialog);
}

// Tactics.

void BattleStrategyControlDialog::showTargetActionEditBar(bool attack, int sid, Vec2 point) {
    // Closing the old bar first keeps it to one bar at a time and clears the marks of the previous
    // group.
    hideTargetActionEditBar();
    if (attack) stopInRoundMask();
    const BattleSoldierControlData* group = findGroup(attack, sid);
    if (!group) return;
    const int target = group->soldier.target;
    const BattleReplaySide own = attack ? BattleReplaySide::Attack : BattleReplaySide::Resist;
    const BattleReplaySide other = attack ? BattleReplaySide::Resist : BattleReplaySide::Attack;
    field()->showFromSelectEffect(own, convertSoldierIdToSoldierType(sid));
    field()->showTargetSelectEffect(other, target);
    flashDefenceTarget(target);
    std::vector<int> candidates;
    for (const auto& enemy : groups(!attack)) {
        // Candidates are target codes, not ids: the types of the enemy groups that still have
        // soldiers.
        if (enemy.soldier.count > 0) candidates.push_back(enemy.soldier.type);
    }
    // Just the attackers can aim at buildings. The wall has id 0 and is skipped in the loop, then
    // added under its own code if the city has one.
    if (attack) {
        for (const MemBattleSoldier& defence : defences_) {
            if (defence.count > 0 && defence.sid != 0) candidates.push_back(defence.type);
        }
        if (header_.walllevel > 0) candidates.push_back(battleTargets::kWall);
    }
    editBar_ = attack
                   ? static_cast<BattleStrategyTargetActionEditBar*>(create<BattleStrategyAttackTargetActionEditBar>())
                   : create<BattleStrategyResistTargetActionEditBar>();
    if (!editBar_) return;
    addChild(editBar_, kEditBarZ);
    editBar_->prepareShow(sid, candidates, target, group->soldier.action);
    const Size size = editBar_->size();
    // With a bar of 300 by 200 and the point at (500, 400), an attacker's bar is placed at (500,
    // 300) and a defender's at (200, 300): each opens towards the field and is centred on the row.
    editBar_->setPosition(point + Vec2{attack ? 0 : -size.width, -size.height / 2});
    editBar_->addSoldierItemTargetChangeEventListener(
        [this](bool side, int changed, int code) { onSoldierItemTargetChange(side, changed, code); });
    editBar_->addSoldierItemActionChangeEventListener(
        [this](bool side, int changed, int action) { onSoldierItemActionChange(side, changed, action); });
}

void BattleStrategyControlDialog::hideTargetActionEditBar() {
    if (editBar_) {
        editBar_->removeFromParent();
        // The pointer is cleared with the removal, since it also tells whether a bar is open.
        editBar_ = nullptr;
    }
    // The marks on the field and the defence list are cleared even when no bar is open, so this
    // can be called at any time.
    field()->hideFromSelectCircle();
    field()->hideTargetSelectCircle();
    field()->hideAllSelectFlashEffect();
    stopDefenceFlash();
}

void BattleStrategyControlDialog::onSoldierItemTargetChange(bool attack, int sid, int target) {
    const BattleSoldierControlData* group = findGroup(attack, sid);
    field()->showTargetSelectEffect(attack ? BattleReplaySide::Resist : BattleReplaySide::Attack, target);
    flashDefenceTarget(target);
    // The new target is highlighted in any case, but choosing the same one again sends nothing and
    // leaves no snapshot to undo.
    if (!group || group->soldier.target == target) return;
    orderGroup(sid, group->soldier.action, target);
}

void BattleStrategyControlDialog::onSoldierItemActionChange(bool attack, int sid, int action) {
    const BattleSoldierControlData* group = findGroup(attack, sid);
    if (!group || group->soldier.action == action) return;
    orderGroup(sid, action, group->soldier.target);
}

/// The server's answer overwrites the order with what it accepted.
void BattleStrategyControlDialog::orderGroup(int sid, int action, int target) {
    sendCommand<VTProtocol::BattleControl::SetSoldierTacticsRequest>(
        [&](auto& message) {
            message.battleId = battleId_;
            message.round = round_;
            message.stype = sid;
            message.soldierAction = action;
            message.target = target;
        },
        [this](const auto& reply) {
            if (reply.battleId == battleId_ && reply.round == round_)
                setMySoldierTargetAction(reply.stype, reply.target, reply.soldierAction);
        });
    // The snapshot must be taken before the order is applied, or undoing would restore the new
    // order. Mind the parameters: setMySoldierTargetAction takes the target before the action, the
    // other way round from this method.
    storeCurrentToRevertStack();
    setMySoldierTargetAction(sid, target, action);
}

void BattleStrategyControlDialog::setAllSoldierNextStepTacticsByAction(int action) {
    sendCommand<VTProtocol::BattleControl::SetAllSoldierNextStepTacticsRequest>(
        [&](auto& message) {
            message.battleId = battleId_;
            message.round = round_;
            message.soldierAction = action;
        },
        [this](const auto& reply) {
            // As with a single order, the reply sets the accepted action again, provided the round
            // is still the same.
            if (reply.battleId == battleId_ && reply.round == round_) setMySoldierNextStepAction(reply.soldierAction);
        });
    stopInRoundMask();
    // One snapshot covers the whole army, so a single undo takes back the order to all groups.
    storeCurrentToRevertStack();
    setMySoldierNextStepAction(action);
}

// Three parallel lists, where index i is the same group in each; a watcher gets them empty. The
// same form serves for ending the round and for undoing.
ControlRevertDataHolder BattleStrategyControlDialog::currentActionTargets() {
    ControlRevertDataHolder holder;
    if (!commanding()) return holder;
    for (const auto& group : myGroups()) {
        holder.sids.push_back(group.soldier.sid);
        holder.actions.push_back(group.soldier.action);
        holder.targets.push_back(group.soldier.target);
    }
    return holder;
}

void BattleStrategyControlDialog::storeCurrentToRevertStack() {
    revertStack_.push(currentActionTargets());
    panel_->toggleRevertState(true);
}

void BattleStrategyControlDialog::clearRevertStack() {
    revertStack_ = {};
    panel_->toggleRevertState(false);
}

void BattleStrategyControlDialog::tryRevertToLastControlState() {
    if (revertStack_.empty()) return;
    // The snapshot is copied before the pop destroys it. Nothing is pushed in its place, so an
    // undo can't itself be undone.
    const ControlRevertDataHolder holder = revertStack_.top();
    revertStack_.pop();
    panel_->toggleRevertState(!revertStack_.empty());
    sendCommand<VTProtocol::BattleControl::SetAllSoldierNextStepDiffrentTacticsRequest>(
        [&](auto& message) {
            message.battleId = battleId_;
            message.round = round_;
            message.stypes = holder.sids;
            message.actions = holder.actions;
            message.targets = holder.targets;
        },
        [this](const auto& reply) {
            if (reply.battleId == battleId_ && reply.round == round_)
                setMySoldierDifferentTargetAction(reply.stypes, reply.actions, reply.targets);
        });
    // The old orders show at once, and the server's reply replaces them with what it accepted.
    setMySoldierDifferentTargetAction(holder.sids, holder.actions, holder.targets);
}

void BattleStrategyControlDialog::setMySoldierTargetAction(int sid, int target, int action) {
    if (!commanding()) return;
    BattleSoldierControlData* group = findGroup(mySide_ == MySide::Attack, sid);
    // An id without a group on the player's side is passed over, as can happen with the ids of an
    // older snapshot or a reply.
    if (!group) return;
    group->soldier.target = target;
    group->soldier.action = action;
    refreshSoldierView(mySide_ == MySide::Attack);
}

void BattleStrategyControlDialog::setMySoldierNextStepAction(int action) {
    if (!commanding()) return;
    for (auto& group : myGroups()) group.soldier.action = action;
    refreshSoldierView(mySide_ == MySide::Attack);
}

void BattleStrategyControlDialog::setMySoldierDifferentTargetAction(const std::vector<int>& sids,
                                                                    const std::vector<int>& actions,
                                                                    const std::vector<int>& targets) {
    // Lists of unequal length can't be matched up group by group, so nothing is applied instead of
    // a part.
    if (sids.size() != actions.size() || sids.size() != targets.size()) return;
    for (std::size_t i = 0; i < sids.size(); ++i) setMySoldierTargetAction(sids[i], targets[i], actions[i]);
}
