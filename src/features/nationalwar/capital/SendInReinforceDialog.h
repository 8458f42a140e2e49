#pragma once

#include <map>
#include <vector>

#include "data/records/Soldier.h"
#include "ui/GameWidget.h"
#include "ui/dialog/BaseDialog.h"
#include "ui/widgets/troops/ChoiceRow.h"

class ArmyAvatar;
class DynamicVListView;

/// A kind of soldier in the pool: how many wait there and how many go in.
class NationalWarSendInSoldierItem : public GameWidget {
public:
    NationalWarSendInSoldierItem() : GameWidget("KarthaneUI/nationalwar_ui_send_in_soldier_panel.json") {}

    /// `chose` hears every count that the player chooses.
    void prepareShow(const MemSoldierOwned& soldier, int chosen, std::function<void(int sid, int count)> chose);
    ChoiceRow& choice() { return choice_; }
    int sid() const { return sid_; }

protected:
    void bind() override;

private:
    ChoiceRow choice_;
    ArmyAvatar* avatar_ = nullptr;
    std::function<void(int, int)> chose_;
    int sid_ = 0;
};

/// Sends soldiers of the alliance's reinforcement pool into its war troop; the server decides what may go.
class NationalWarSendInReinforceDialog : public BaseDialog {
public:
    NationalWarSendInReinforceDialog();

    void prepareShow();
    void setSelect(int soldierId, int count);
    int getTotalCount() const;
    void startTroop();
    const std::map<int, int>& selection() const { return selection_; }
    DynamicVListView* list() const { return list_; }

protected:
    void bind() override;

private:
    void showTotal();

    DynamicVListView* list_ = nullptr;
    std::vector<MemSoldierOwned> rows_;
    std::map<int, int> selection_;
    int poolTotal_ = 0;
};
