#pragma once

#include "features/troops/ArmyItem.h"
#include "ui/DraftingWindow.h"
#include "ui/GameWidget.h"
#include "ui/widgets/lists/DynamicVListView.h"

class ArmyDetailDialog;

/// The draft tab of a barracks' or the wall's window: the idle people or the wall's room, and a row for each kind that
/// the window lists. A row's detail opens over the tab.
class DraftPanel : public GameWidget, public DraftingTab {
public:
    DraftPanel(int buildingId, bool wall);

    void refill() override;
    void showArmyDetail(int sid);
    ArmyDetailDialog* detail() const;

protected:
    void bind() override;

private:
    void refreshPeople();

    DynamicVListView* list_ = nullptr;
    int buildingId_ = 0;
    bool wall_ = false;
};
