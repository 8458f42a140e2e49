#pragma once

#include <map>
#include <vector>

#include "data/NationalWarUtil.h"
#include "data/records/Soldier.h"
#include "data/records/Troop.h"
#include "ui/GameWidget.h"
#include "ui/dialog/BaseDialog.h"
#include "ui/widgets/lists/DynamicVListView.h"
#include "ui/widgets/troops/ChoiceRow.h"

namespace nationalWar {

/// The march speed that the technics give: 5% a level of the first march-speed technic.
float speedBonus(const std::vector<MemStartTroopTechnic>& technics);

}  // namespace nationalWar

/// One soldier kind of the supported city, and how many of it go.
class NationalWarStartConveneSoldierItem : public GameWidget {
public:
    NationalWarStartConveneSoldierItem()
        : GameWidget("KarthaneUI/city_ground_dlg_army_pnl_starttroop_dlg_troops_panel_troop_item.json") {}

    void prepareShow(const MemSoldierOwned& soldier, int chosen, std::function<void(int sid, int count)> chose);
    ChoiceRow& choice() { return choice_; }

protected:
    void bind() override;

private:
    ChoiceRow choice_;
    std::function<void(int, int)> chose_;
    int sid_ = 0;
};

/// Sends soldiers of the supported city to the war: to the convening camp while the alliance convenes, or as
/// reinforcements of its army later.
class NationalWarStartConveneDispatchDialog : public BaseDialog {
public:
    NationalWarStartConveneDispatchDialog();

    void prepareShow(NationalWarStartTroopType kind);
    /// A count of 0 or less takes the kind out of the selection.
    void setSelect(int sid, int count);
    int getTotalCount() const;
    const std::map<int, int>& selection() const { return selection_; }

protected:
    void bind() override;
    void onShowDidEnd() override;

private:
    void getSoldierInfo();
    void refresh();
    void tick();
    void startTroop();
    void showReinforceLimit();

    NationalWarStartTroopType kind_ = NationalWarStartTroopType::Dispatch;
    std::vector<MemSoldierOwned> soldiers_;
    std::map<int, int> selection_;
    MemNationalWarTotalInfo status_;
    DynamicVListView* list_ = nullptr;
    int cityId_ = 0;
    float speedBonus_ = 0;
};

namespace nationalWar {

/// From the supported city only: dispatch while convening, reinforcements later; otherwise a toast says why not.
void showDispatchOrReinforceDialog();

}  // namespace nationalWar
