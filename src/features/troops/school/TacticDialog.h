#pragma once

#include <memory>
#include <vector>

#include "ui/GameWidget.h"
#include "ui/tactic/TacticSoldierItem.h"

class TacticPanel;

/// The overview of one kind of battle, slid over the tactics tab: its switches and a tile per kind in sections.
class TacticDialog : public GameWidget {
public:
    TacticDialog() : GameWidget("KarthaneUI/city_ground_dlg_tactic_pnl_tactic_dlg.json") {}

    void prepareShow(TacticPanel& tab, tacticRules::TacticType type);
    const std::vector<TacticSoldierItem*>& tiles() const { return tiles_; }
    void slideOut();

protected:
    void bind() override;

private:
    void addSwitches(TacticPanel& tab, tacticRules::TacticType type);
    void addSections(tacticRules::TacticType type);
    void addTitle(const char* key, float y);
    void addTile(tacticRules::BattleType type, int sid, int index, float firstRowY);
    void cull();

    std::shared_ptr<tacticRules::Records> records_;
    engine::Widget* tabBack_ = nullptr;
    std::vector<engine::Widget*> scrolled_;
    std::vector<TacticSoldierItem*> tiles_;
};
