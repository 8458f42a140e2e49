#pragma once

#include <vector>

#include "data/records/City.h"
#include "data/records/Goods.h"
#include "data/records/Shop.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "features/cityadmin/ResourceRules.h"
#include "ui/dialog/BaseDialog.h"
#include "ui/widgets/lists/DynamicVListView.h"
#include "ui/widgets/lists/GoodsOfferRow.h"

/// One source of a resource's bonus.
class NewResourceBuffDetailItemPanel : public GameWidget {
public:
    NewResourceBuffDetailItemPanel()
        : GameWidget("KarthaneUI/game_cityinfo_ui_resource_pnl_buff_detail_dlg_item_pnl.json") {}

    void prepareShow(const std::string& key, const std::string& value);
};

/// The production buff that runs for a resource, with its time left and the way to a boost.
class ResourceBufferItem : public GameWidget {
public:
    ResourceBufferItem() : GameWidget("KarthaneUI/game_cityinfo_ui_resource_buff_item_pnl.json") {}

    void prepareShow(ResourceType type);
    const MemBuffer& buffer() const { return buffer_; }

protected:
    void bind() override;

private:
    void refreshLeftTime();

    ResourceType type_ = ResourceType::None;
    MemBuffer buffer_;
    engine::ImageView* icon_ = nullptr;
    engine::Widget* timeBack_ = nullptr;
};

/// Where a resource's total bonus comes from, and its running buff.
class NewResourceBuffDetailDialog : public BaseDialog {
public:
    NewResourceBuffDetailDialog();

    /// May be called again while it is open.
    void prepareShow(resourceRules::NewResourceTabIndex tab, const ProductInfo& product);
    const std::vector<resourceRules::BonusRow>& rows() const { return rows_; }

protected:
    void bind() override;

private:
    ProductInfo product_;
    std::vector<resourceRules::BonusRow> rows_;
    DynamicVListView* list_ = nullptr;
    ResourceBufferItem* buffer_ = nullptr;
};

/// A good that boosts a resource's production.
class ResourceBoostItem : public GoodsOfferRow {
public:
    ResourceBoostItem() : GoodsOfferRow("KarthaneUI/game_cityinfo_ui_resource_boost_dlg_boost_item.json") {
        writeBareNumbers();
    }
};

/// The goods that boost one resource: used when owned, bought and used at once otherwise.
class ResourceBoostDialog : public BaseDialog {
public:
    ResourceBoostDialog();

    void prepareShow(ResourceType type);
    const std::vector<MemGood>& goods() const { return goods_; }

protected:
    void bind() override;

private:
    void requestGoods();
    void fillList();

    int speedType_ = 0;
    std::vector<MemGood> goods_;
    std::vector<MemShopInfo> offers_;
    DynamicVListView* list_ = nullptr;
    engine::Label* gold_ = nullptr;
    /// A second tap before the purchase is answered buys nothing.
    SpendHold buying_;
};
