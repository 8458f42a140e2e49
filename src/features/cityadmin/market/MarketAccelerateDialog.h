#pragma once

#include "data/records/Market.h"
#include "engine/widgets/Label.h"
#include "ui/dialog/BaseDialog.h"
#include "ui/widgets/goods/GoodsOffer.h"
#include "ui/widgets/lists/DynamicVListView.h"
#include "ui/widgets/lists/GoodsOfferRow.h"

/// The goods that speed a caravan up.
class MarketAccelerateGoodItem : public GoodsOfferRow {
public:
    MarketAccelerateGoodItem() : GoodsOfferRow("KarthaneUI/game_cityinfo_ui_resource_boost_dlg_boost_item.json") {}
};

/// Speeds a travelling caravan up with its goods: used when owned, bought at the shop's price when none are.
class MarketAccelerateDialog : public BaseDialog {
public:
    MarketAccelerateDialog();

    void prepareShow(const MemTrade& trade);
    const GoodsOffer& goods() const { return goods_; }

protected:
    void bind() override;

private:
    void refresh();

    MemTrade trade_;
    GoodsOffer goods_;
    DynamicVListView* list_ = nullptr;
    engine::Label* gold_ = nullptr;
};
