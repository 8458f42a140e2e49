#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "features/battle/BattleRules.h"
#include "features/battle/BattleStrategyBaseDialog.h"
#include "features/battle/replay/BattleReplayInfo.h"
#include "protocol/CrossBattle.h"
#include "protocol/Report.h"
#include "ui/GameWidget.h"
#include "ui/dialog/types/Battle.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

/// The line of the battle log under a replay, and the button that opens the whole log.
class BattleStrategyReplayLogBar : public GameWidget {
public:
    BattleStrategyReplayLogBar()
        : GameWidget("KarthaneUI/game_battlecontrol_ui_battlecontrol_dialog_battlelog_bottom_bar.json") {}

    void prepareShow(engine::Color3 colour, const std::string& text);
    engine::Button* getButtonBattleLog() const { return button_; }
    engine::Label* line() const { return line_; }

protected:
    void bind() override;

private:
    engine::Label* line_ = nullptr;
    engine::Button* button_ = nullptr;
};

/// Replays a stored battle from its report: asks for its rounds, plays them one after another on the field with the
/// log line of each step beneath, and shows the result after the last.
class BattleStrategyReplayDialog : public BattleStrategyBaseDialog {
public:
    static constexpr const char* kBattle = "Battle";
    static constexpr const char* kCrossBattleOp = "CrossBattleOp";

    BattleStrategyReplayDialog() : BattleStrategyBaseDialog(DialogType::BattleStrategyReplayDialog) {}

    /// Before `prepareShow`, for a report of the cross-server battle.
    void setCrossServerBattleTrue() { crossServer_ = true; }
    void prepareShow(bool viewOnly, int reportId, int battleId, bool hidePositions, std::string protocolType);
    /// From a report: its owner and its result from his view.
    void setBattleReportResult(int ownerUid, int reportResult);
    /// From a live battle's result, which is from the attackers' view.
    void setBattleControlResult(int result);

    void resetReplay();
    void pauseReplay();
    void resumeReplay();
    /// The outcome from the attackers' view.
    int judgeBattleResult() const;

    BattleStrategyReplayLogBar* logBar() const { return logBar_; }
    const BattleReplayInfo& replay() const { return replay_; }

protected:
    void bind() override;
    void onReplayRoundStart(int round) override;
    void onReplayRoundEnd(int round) override;
    void onReplayStepStart(int round, int step) override;
    void showBattleLogDialog() override;
    void hideBattleLogDialog() override;

private:
    void show(const VTProtocol::Report::BattleRecord& record);
    void showResultDialog();
    int getCurUserId() const;

    std::string protocolType_ = kBattle;
    bool viewOnly_ = false, hidePositions_ = false, crossServer_ = false;
    int reportId_ = 0;
    battleRules::ResultView result_;
    BattleReplayInfo replay_;
    std::vector<MemBattleResultSoldier> attackResults_, resistResults_, defenceResults_;
    BattleStrategyReplayLogBar* logBar_ = nullptr;
};
