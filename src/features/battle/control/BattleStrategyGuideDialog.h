#pragma once

#include <vector>

#include "features/battle/control/BattleStrategyControlDialog.h"
#include "features/battle/replay/BattleReplayInfo.h"
#include "protocol/Report.h"

/// The tutorial's battle: a battle that the server has fought already, commanded round by round as a live one, but
/// each ended round plays the next stored round and nothing is sent. The attacker always wins.
class BattleStrategyGuideDialog : public BattleStrategyControlDialog {
public:
    BattleStrategyGuideDialog() : BattleStrategyControlDialog(DialogType::BattleStrategyGuideDialog) {}

    void prepareShowGuide(int cityId);
    const BattleReplayInfo& replay() const { return replay_; }

protected:
    void bind() override;
    void onReplayRoundEnd(int round) override;
    void onControlButton(engine::Button* button) override;
    /// A scroll keeps the edit bar open.
    void onSoldierItemsScroll() override {}
    void trueShowResultDialog() override;

private:
    void show(const VTProtocol::Report::BattleRecord& record);

    BattleReplayInfo replay_;
    std::vector<MemBattleResultSoldier> attackResults_, resistResults_, defenceResults_;
};
