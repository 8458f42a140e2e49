#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "data/records/CrossBattle.h"
#include "ui/GameWidget.h"
#include "ui/dialog/BaseDialog.h"
#include "ui/tactic/TacticRules.h"

class TacticSoldierItem;

/// One switch of live command: against defenders of nobody's, or against other players.
class BattleSetBattleOperationItem : public GameWidget {
public:
    BattleSetBattleOperationItem()
        : GameWidget("KarthaneUI/city_ground_dlg_tactic_pnl_tactic_dlg_set_battleoperation_item.json") {}

    /// `turned` hears the box's new state.
    void prepareShow(bool isNpc, bool ticked, std::function<void(bool ticked)> turned);
    void setTicked(bool ticked);

protected:
    void bind() override;

private:
    std::function<void(bool)> turned_;
};

/// The cross-server battle's tactics, one for all of the player's troops there: the two switches of live command
/// and the default action and target of each kind of soldier. Each change is stored on the server at once, and a
/// change that the server refuses is put back.
class CrossServerTacticDialog : public BaseDialog {
public:
    CrossServerTacticDialog();
    ~CrossServerTacticDialog() override;

    void prepareShow();

    const tacticRules::Records& records() const { return *records_; }
    const MemCrossServerOperation& operation() const { return operation_; }
    const std::vector<TacticSoldierItem*>& cells() const { return cells_; }
    BattleSetBattleOperationItem* switchRow(bool npc) const { return npc ? npcRow_ : playerRow_; }

protected:
    void bind() override;

private:
    void refreshTactics();
    void addSwitches();
    void addScrollChild(engine::Widget* widget, engine::Vec2 position);
    void cull();
    void turn(bool npc, bool ticked);
    void refreshBattleOperation(const MemCrossServerOperation& before);
    void storeTactics(const tacticRules::Records& before);

    std::shared_ptr<tacticRules::Records> records_ = std::make_shared<tacticRules::Records>();
    MemCrossServerOperation operation_;
    bool built_ = false;
    BattleSetBattleOperationItem* npcRow_ = nullptr;
    BattleSetBattleOperationItem* playerRow_ = nullptr;
    std::vector<engine::Widget*> scrolled_;
    std::vector<TacticSoldierItem*> cells_;
};
