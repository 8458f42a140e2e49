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

/// Target codes: soldier types 1..12, the defences 13..17 (their number + 12), the wall.
namespace battleTargets {
inline constexpr int kFirstDefence = 13;
inline constexpr int kTower = 15;
inline constexpr int kWall = 18;

/// The small mark of a target in the lists and the edit bar.
std::string smallIcon(int code);
/// The mark of an action in a list row.
std::string actionIcon(int action);
/// Soldiers take any soldier type and the wall; only archers, ballistas and catapults take the tower, and nobody the
/// other defences.
bool isValidTarget(int sid, int code);
}  // namespace battleTargets

/// One group as a list row holds it.
struct BattleSoldierControlData {
    MemBattleSoldier soldier;
    bool controllable = false;
    bool selected = false;
};

/// A row of either side's soldier list: the group's kind, its target and action, how many are left. The defenders'
/// rows face the other way.
class BattleStrategySoldierItem : public GameWidget {
public:
    using Pressed = std::function<void(BattleStrategySoldierItem& row, bool attack, int sid)>;

    explicit BattleStrategySoldierItem(bool attack);

    void prepareShow(const BattleSoldierControlData& data);
    void addSoldierItemPressEventListener(Pressed pressed) { pressed_ = std::move(pressed); }
    const BattleSoldierControlData& data() const { return data_; }
    bool isAttack() const { return attack_; }

protected:
    void bind() override;

private:
    void press();

    bool attack_;
    BattleSoldierControlData data_;
    Pressed pressed_;
};

/// The bar that opens beside a selected group: the targets it may take and its three actions. Choosing tells the
/// listeners; the bar itself changes nothing.
class BattleStrategyTargetActionEditBar : public GameWidget {
public:
    using Changed = std::function<void(bool attack, int sid, int value)>;
    static constexpr float kTabWidth = 68;

    explicit BattleStrategyTargetActionEditBar(bool attack);

    void prepareShow(int sid, const std::vector<int>& candidates, int target, int action);
    void addSoldierItemTargetChangeEventListener(Changed changed) { targetChanged_ = std::move(changed); }
    void addSoldierItemActionChangeEventListener(Changed changed) { actionChanged_ = std::move(changed); }
    int sid() const { return sid_; }
    const std::vector<int>& targetCodes() const { return codes_; }
    engine::Button* targetTab(int index) const { return targetTabs_.at(static_cast<std::size_t>(index)); }
    int selectedTarget() const { return selectedTarget_; }
    int selectedAction() const { return selectedAction_; }

protected:
    void bind() override;

private:
    void addTarget(int code);
    void selectTarget(int code);
    void selectAction(int action);
    void layoutBar();

    bool attack_;
    int sid_ = 0;
    int selectedTarget_ = 0, selectedAction_ = 0;
    std::vector<int> codes_;
    std::vector<engine::Button*> targetTabs_;
    engine::Widget* targets_ = nullptr;
    engine::Widget* actions_ = nullptr;
    engine::Node* targetMask_ = nullptr;
    Changed targetChanged_, actionChanged_;
};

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
