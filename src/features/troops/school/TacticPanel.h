#pragma once

#include <memory>

#include "ui/tactic/TacticRules.h"
#include "ui/widgets/tabs/BuildingTabPanel.h"

/// One battle-operation switch of an overview, as a check box.
class SetBattleOperationItem : public GameWidget {
public:
    SetBattleOperationItem()
        : GameWidget("KarthaneUI/city_ground_dlg_tactic_pnl_tactic_dlg_set_battleoperation_item.json") {}

    /// `changed` sends the switches once one is turned.
    void prepareShow(std::shared_ptr<tacticRules::Records> records, tacticRules::TacticType type, bool npc,
                     std::function<void()> changed);
    void setTicked(bool ticked);

protected:
    void bind() override;

private:
    std::shared_ptr<tacticRules::Records> records_;
    int* switch_ = nullptr;
    std::function<void()> changed_;
};

/// The school window's tab of tactics: the resist and the attack overviews. It loads the city's two tactics and the
/// switches each time it is shown, and its buttons work once all three have come.
class TacticPanel : public BuildingTabPanel {
public:
    TacticPanel() : BuildingTabPanel("KarthaneUI/city_ground_dlg_tactic_pnl.json") {}

    void prepareShow(int buildingId) override;
    const std::shared_ptr<tacticRules::Records>& records() const { return records_; }
    /// Slides the overview of that kind of battle over the tab, once everything has come.
    void openOverview(tacticRules::TacticType type);
    void sendBattleOperation();

protected:
    void bind() override;

private:
    std::shared_ptr<tacticRules::Records> records_ = std::make_shared<tacticRules::Records>();
};
