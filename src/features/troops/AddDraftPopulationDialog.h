#pragma once

#include <string>
#include <vector>

#include "data/records/Goods.h"
#include "data/records/Shop.h"
#include "ui/dialog/BaseDialog.h"
#include "ui/widgets/lists/DynamicVListView.h"
#include "ui/widgets/lists/GoodsOfferRow.h"

/// One good that brings people: used while some are owned, else bought and used at once.
class AddDraftPopulationGoodItem : public GoodsOfferRow {
public:
    AddDraftPopulationGoodItem() : GoodsOfferRow("KarthaneUI/barrack_dlg_draft_dlg_add_people_good_item.json") {}
};

/// The goods that bring people to the city, for a draft that lacks them. It closes after the first use or purchase.
class AddDraftPopulationDialog : public BaseDialog {
public:
    AddDraftPopulationDialog();

    void prepareShow();

protected:
    /// A dialog of the same goods in another layout, with the same children.
    explicit AddDraftPopulationDialog(std::string layout);

    void bind() override;
    /// The goods are asked for once the dialog has slid in.
    void onShowDidEnd() override;

private:
    void fill();
    void use(const MemGood& good);
    void buy(const MemShopInfo& offer);
    /// A use or purchase went through.
    void onPeopleAdded();

    DynamicVListView* list_ = nullptr;
    std::vector<MemGood> goods_;
    std::vector<MemShopInfo> offers_;
    /// A second tap before the purchase is answered buys nothing.
    SpendHold buying_;
};

/// The same goods for the city's people, from the city summary and from a need of people.
class AddPopulationDialog : public AddDraftPopulationDialog {
public:
    AddPopulationDialog() : AddDraftPopulationDialog("KarthaneUI/game_cityinfo_ui_add_population.json") {}
};
