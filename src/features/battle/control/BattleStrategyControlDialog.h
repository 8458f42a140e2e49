#pragma once

#include <cstdint>
#include <stack>
#include <string>
#include <vector>

#include "features/battle/BattleStrategyBaseDialog.h"
#include "features/battle/control/BattleStrategyTargetActionEditBar.h"
#include "features/battle/control/ControlParts.h"
#include "protocol/BattleControl.h"
#include "ui/dialog/types/Battle.h"

namespace engine {
class ListView;
}

/// The state of my groups before a change, to go back to.
struct ControlRevertDataHolder {
    std::vector<int> sids, actions, targets;
};

/// A battle fought round by round: the lords give each of their groups an action and a target before the round's
/// deadline, then watch the round play; anyone else may watch all of it. Commands go out under the battle's protocol,
/// "Battle" or "CrossBattleOp".
class BattleStrategyControlDialog : public BattleStrategyBaseDialog {
public:
    explicit BattleStrategyControlDialog(DialogKind type = DialogType::BattleStrategyControlDialog)
        : BattleStrategyBaseDialog(type) {}

    void prepareShow(int battleId, std::string protocolType);

    enum class MySide { None, Attack, Resist };
    MySide mySide() const { return mySide_; }
    int currentRound() const { return round_; }
    bool isEnded() const { return ended_; }
    int observers() const { return observers_; }
    BattleStrategyBottomControlPanel* controlPanel() const { return panel_; }
    BattleStrategyTargetActionEditBar* editBar() const { return editBar_; }
    std::size_t revertDepth() const { return revertStack_.size(); }

    void onReplaySoldierTouched(BaseReplaySoldier* attack, BaseReplaySoldier* resist);
    void hideTargetActionEditBar();
    /// What the countdown shows, in whole seconds, from the time left before the deadline.
    static int shownSeconds(std::int64_t remainingMillis, bool ended);

protected:
    void bind() override;
    void onEnter() override;
    void onExit() override;
    void onReplayRoundStart(int round) override;
    void onReplayRoundEnd(int round) override;
    void onReplayStepStart(int round, int step) override;
    void onUnitHit(BattleReplaySide side, BattleReplaySoldierOrDefence kind, int id, int value, int before,
                   int lost) override;
    void countCurrentSoldiersCount() override;
    void hideBattleLogDialog() override;

    // What the tutorial's battle does otherwise.
    virtual void onControlButton(engine::Button* button);
    virtual void onSoldierItemsScroll();
    virtual void trueShowResultDialog();

    void setCurrentRound(int round, std::int64_t deadline);
    void setInitialControlState(bool attackEnded, bool resistEnded);
    void setMyControlState(bool on);
    void showResult();
    void storeCurrentToRevertStack();
    void clearRevertStack();
    void tryRevertToLastControlState();
    void setMySoldierNextStepAction(int action);
    void setSides(int attackUid, int resistUid);
    int currentRoundNumber() const { return round_; }

private:
    template <VTProtocol::Literal Type>
    void onBattleData(const VTProtocol::BattleControl::GetBattleDataResponse<Type>& reply);
    /// Sends the command under the battle's protocol, and nothing for any other; `then` hears a reply of this battle's
    /// current round.
    template <template <VTProtocol::Literal> class Request, class Fill, class Then>
    void sendCommand(Fill fill, Then then, ReplyOptions options = {.busy = false});

    // Lists.
    std::vector<BattleSoldierControlData>& myGroups() { return groups(mySide_ == MySide::Attack); }
    void onSoldierItemClick(BattleStrategyBaseSoldierItem& row, bool attack, int sid) override;

    // The round cycle.
    void startInRoundMask();
    void stopInRoundMask();
    void updateRoundLeftTime();
    void showPhase(const char* key);
    void endRound();
    void onNewRound(int battleId, const MemBattleNewRoundInfo& info);
    void onBattleEnded(int reportId, int battleId, const MemBattleResult& result);
    void refreshObserverView();
    void goLive();
    bool commanding() const { return mySide_ != MySide::None; }

    // Tactics.
    void showTargetActionEditBar(bool attack, int sid, engine::Vec2 point);
    void onSoldierItemTargetChange(bool attack, int sid, int target);
    void onSoldierItemActionChange(bool attack, int sid, int action);
    void orderGroup(int sid, int action, int target);
    void setAllSoldierNextStepTacticsByAction(int action);
    ControlRevertDataHolder currentActionTargets();
    void setMySoldierTargetAction(int sid, int target, int action);
    void setMySoldierDifferentTargetAction(const std::vector<int>& sids, const std::vector<int>& actions,
                                           const std::vector<int>& targets);

    std::string protocolType_;
    int battleId_ = 0;
    int round_ = 0;
    std::int64_t deadline_ = 0;
    int attackUid_ = 0, resistUid_ = 0;
    MySide mySide_ = MySide::None;
    bool ended_ = false, maskShown_ = false, waiting_ = false, shared_ = false;
    int reportId_ = 0;
    MemBattleResult result_;
    std::stack<ControlRevertDataHolder> revertStack_;
    int observers_ = 0;
    std::int64_t lastTick_ = 0;
    std::vector<MemBattleSoldier> defences_;
    BattleStrategyTargetActionEditBar* editBar_ = nullptr;
    BattleStrategyBottomControlPanel* panel_ = nullptr;
};
