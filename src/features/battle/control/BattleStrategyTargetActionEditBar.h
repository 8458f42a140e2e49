#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/GameWidget.h"
#include "ui/widgets/tabs/TabGroup.h"

namespace engine {
class ImageView;
}

/// Target codes: soldier types 1..12, the defences 13..17 (their number + 12), the wall.
namespace battleTargets {
inline constexpr int kFirstDefence = 13;
inline constexpr int kTower = 15;
inline constexpr int kWall = 18;
}  // namespace battleTargets

/// The targets a group may take, a tab each with the target's icon, and a mark on the chosen one. The defenders' tabs
/// face the other way and run from the right end, so that they open away from their list.
class TabGroupBattleStrategyTargets : public TabGroup {
public:
    static constexpr float kTabWidth = 68;

    void addTargetBySid(int code);
    /// 0 outside the tabs.
    int getTargetSidByIndex(int index) const;
    /// The first tab with that code; nothing when there is none.
    void selectButtonBySid(int code);
    void selectButton(int index) override;
    const std::vector<int>& codes() const { return codes_; }

protected:
    explicit TabGroupBattleStrategyTargets(bool fromRight) : fromRight_(fromRight) {}
    void bind() override;

private:
    void layoutTabs();

    bool fromRight_;
    std::vector<int> codes_;
    engine::ImageView* mask_ = nullptr;
};

class TabGroupBattleStrategyTargetsAttack : public TabGroupBattleStrategyTargets {
public:
    TabGroupBattleStrategyTargetsAttack() : TabGroupBattleStrategyTargets(false) {}
};

class TabGroupBattleStrategyTargetsResist : public TabGroupBattleStrategyTargets {
public:
    TabGroupBattleStrategyTargetsResist() : TabGroupBattleStrategyTargets(true) {}
};

/// Forward, defend and backward, with a back behind the chosen one.
class TabGroupBattleStrategyActions : public TabGroup {
public:
    /// 1, 2, 3 for the three tabs; 0 outside them.
    int getActionIdByIndex(int index) const;
    void selectButtonByAction(int action);
    void selectButton(int index) override;

protected:
    using TabGroup::TabGroup;
    void bind() override;
};

class TabGroupBattleStrategyActionsAttack : public TabGroupBattleStrategyActions {
public:
    TabGroupBattleStrategyActionsAttack()
        : TabGroupBattleStrategyActions(
              "KarthaneUI/game_battlecontrol_ui_targetactionedit_bar_actions_attack_pnl.json") {}
};

class TabGroupBattleStrategyActionsResist : public TabGroupBattleStrategyActions {
public:
    TabGroupBattleStrategyActionsResist()
        : TabGroupBattleStrategyActions(
              "KarthaneUI/game_battlecontrol_ui_targetactionedit_bar_actions_resist_pnl.json") {}
};

/// The bar that opens beside a selected group: the targets it may take and its three actions. Choosing tells the
/// listeners; the bar itself changes nothing.
class BattleStrategyTargetActionEditBar : public GameWidget {
public:
    using Changed = std::function<void(bool attack, int sid, int value)>;

    /// Soldiers take any soldier type and the wall; only archers, ballistas and catapults take the tower, and nobody
    /// the other defences.
    static bool checkIsTargetValid(int sid, int code);

    void prepareShow(int sid, const std::vector<int>& candidates, int target, int action);
    void addSoldierItemTargetChangeEventListener(Changed changed) { targetChanged_ = std::move(changed); }
    void addSoldierItemActionChangeEventListener(Changed changed) { actionChanged_ = std::move(changed); }
    int sid() const { return sid_; }
    const std::vector<int>& targetCodes() const { return targets_->codes(); }
    engine::Button* targetTab(int index) const { return targets_->getButtonAt(index); }
    int selectedTarget() const { return targets_->getTargetSidByIndex(targets_->selectedIndex()); }
    int selectedAction() const { return actions_->getActionIdByIndex(actions_->selectedIndex()); }

protected:
    /// What the attackers' and the defenders' bars differ in.
    struct Side {
        bool attack;
        TabGroupBattleStrategyTargets* (*targets)();
        TabGroupBattleStrategyActions* (*actions)();
    };
    explicit BattleStrategyTargetActionEditBar(const Side& side)
        : GameWidget("KarthaneUI/game_battlecontrol_ui_targetactionedit_bar.json"), side_(side) {}
    void bind() override;
    void fireSoldierItemTargetChaneEvent(int target);
    void fireSoldierItemActionChaneEvent(int action);

private:
    void onTargetTab(int index);
    void onActionTab(int index);
    void layoutBar();

    const Side& side_;
    int sid_ = 0;
    TabGroupBattleStrategyTargets* targets_ = nullptr;
    TabGroupBattleStrategyActions* actions_ = nullptr;
    Changed targetChanged_, actionChanged_;
};

class BattleStrategyAttackTargetActionEditBar : public BattleStrategyTargetActionEditBar {
public:
    static const Side kSide;
    BattleStrategyAttackTargetActionEditBar() : BattleStrategyTargetActionEditBar(kSide) {}
};

class BattleStrategyResistTargetActionEditBar : public BattleStrategyTargetActionEditBar {
public:
    static const Side kSide;
    BattleStrategyResistTargetActionEditBar() : BattleStrategyTargetActionEditBar(kSide) {}
};
