#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/records/Battle.h"
#include "engine/base/Color.h"
#include "ui/GameWidget.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

/// Actions of a group, as orders carry them.
enum class BattleAction : int { Forward = 1, Defend = 2, Backward = 3 };

/// The live battle's buttons under the field.
class BattleStrategyBottomControlPanel : public GameWidget {
public:
    BattleStrategyBottomControlPanel()
        : GameWidget("KarthaneUI/game_battlecontrol_ui_battlecontrol_dialog_pnl_control.json") {}

    engine::Button* getButtonBattleLog() const { return log_; }
    engine::Button* getButtonEndRound() const { return endRound_; }
    engine::Button* getButtonAllBackward() const { return allBackward_; }
    engine::Button* getButtonAllDefend() const { return allDefend_; }
    engine::Button* getButtonAllForward() const { return allForward_; }
    engine::Button* getButtonRevert() const { return revert_; }
    engine::Button* getButtonGoLive() const { return goLive_; }
    engine::Label* getTextLogItem() const { return logLine_; }

    /// The forward icon points at the enemy.
    void setAsAttackActive();
    void setAsResistActive();
    void toggleState(bool enabled);
    void toggleRevertState(bool available);
    bool isControlEnabled() const { return enabled_; }
    void prepareShowLogItem(engine::Color3 colour, const std::string& text);
    /// The share button while a lord in an alliance may still share the battle, and the watchers' count.
    void prepareShowObserverView(int round, int observers, bool commanding, bool shared);

protected:
    void bind() override;

private:
    void placeAllButtons(float backwardX, float forwardX, bool mirrored);
    void refreshRevert();

    engine::Button *log_ = nullptr, *endRound_ = nullptr, *allBackward_ = nullptr, *allDefend_ = nullptr,
                   *allForward_ = nullptr, *revert_ = nullptr, *goLive_ = nullptr;
    engine::Label* logLine_ = nullptr;
    bool enabled_ = true, revertible_ = true;
};
