#pragma once

#include <vector>

#include "data/records/Goods.h"
#include "data/records/Shop.h"
#include "ui/dialog/SlideDialog.h"
#include "ui/widgets/lists/DynamicVListView.h"

/// One good that brings people: used while some are owned, else bought and used at once. Each fill starts it afresh,
/// without the offer of the good that the row showed before.
class AddDraftPopulationGoodItem : public GameWidget {
public:
    AddDraftPopulationGoodItem() : GameWidget("KarthaneUI/barrack_dlg_draft_dlg_add_people_good_item.json") {}

    void prepareShow(const MemGood& good, const MemShopInfo* offer);

protected:
    void bind() override;

private:
    MemGood good_;
    std::optional<MemShopInfo> offer_;
};

/// The goods that bring people to the city, for a draft that lacks them. It closes after the first use or purchase.
class AddDraftPopulationDialog : public SlideDialog {
public:
    AddDraftPopulationDialog();

    void prepareShow();
    /// A use or purchase went through.
    void onPeopleAdded();

protected:
    void bind() override;

private:
    void fill();

    DynamicVListView* list_ = nullptr;
    std::vector<MemGood> goods_;
    std::vector<MemShopInfo> offers_;
};
