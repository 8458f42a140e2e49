#pragma once

#include <string>
#include <vector>

#include "data/records/City.h"
#include "data/records/Goods.h"
#include "data/records/Shop.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "features/cityadmin/ResourceRules.h"
#include "ui/Owner.h"
#include "ui/widgets/lists/DynamicVListView.h"
#include "ui/widgets/lists/GoodsOfferRow.h"
#include "ui/widgets/tabs/TabGroup.h"

class NewResourceBuffDetailDialog;

/// The five tabs of the resource panel, each with the city's amount of its resource.
class NewResourceTabGroup : public TabGroup {
public:
    NewResourceTabGroup() : TabGroup("KarthaneUI/game_cityinfo_ui_resource_tabs.json") {}

    void setCount(resourceRules::NewResourceTabIndex tab, int count);

protected:
    void bind() override;
};

/// One figure of a resource: its name, its value, and the button that explains it.
class ResourceDetailInfoItem : public GameWidget {
public:
    ResourceDetailInfoItem() : GameWidget("KarthaneUI/game_cityinfo_ui_resource_pnl_detail_pnl_info_item.json") {}

    void prepareShow(const resourceRules::FigureRow& row, std::function<void()> onButton);

protected:
    void bind() override;

private:
    engine::Button* button_ = nullptr;
};

/// A pack of one resource, used from the stock or bought and used at once.
class NewResourcePackItem : public GoodsOfferRow {
public:
    NewResourcePackItem() : GoodsOfferRow("KarthaneUI/game_cityinfo_ui_resource_pnl_pack_item.json") {
        writeBareNumbers();
    }
};

enum class NewResourceShowType { PacksOnly = 0, FiguresAndPacks = 1 };

/// The city's resources, one tab each: the gain in an hour, where it comes from, and the packs of that resource. It can
/// show the packs alone, for topping a resource up.
class NewResourcePanel : public GameWidget {
public:
    NewResourcePanel() : GameWidget("KarthaneUI/game_cityinfo_ui_resource_pnl.json") {}

    void prepareShow(NewResourceShowType type);
    void switchTo(resourceRules::NewResourceTabIndex tab);

    resourceRules::NewResourceTabIndex selectedTab() const { return tab_; }
    const ProductInfo& product() const { return product_; }
    const std::vector<MemGood>& shownPacks() const { return shown_; }
    /// The first offer of the last pack list for that good, or null.
    const MemShopInfo* getCorrespondingShopInfo(int gid) const;

protected:
    void bind() override;

private:
    void requestProduct();
    void refreshTabResourceCounts();
    void changeTypeLayout();
    void refreshFigures();
    void refreshResourcePackItems();
    void onPacksUsed(const MemGood& used);
    void openBreakdown();
    void buy(const MemShopInfo& offer);

    NewResourceShowType type_ = NewResourceShowType::FiguresAndPacks;
    resourceRules::NewResourceTabIndex tab_ = resourceRules::NewResourceTabIndex::Food;
    ProductInfo product_;
    /// The breakdown of the production opened from here, which follows a new answer.
    Owner<NewResourceBuffDetailDialog> breakdown_;
    std::vector<MemGood> packs_;
    std::vector<MemShopInfo> offers_;
    std::vector<MemGood> shown_;
    resourceRules::Figures figures_;

    NewResourceTabGroup* tabs_ = nullptr;
    engine::Widget* stats_ = nullptr;
    engine::Widget* items_ = nullptr;
    engine::Widget* listHolder_ = nullptr;
    engine::Label* title_ = nullptr;
    DynamicVListView* figureList_ = nullptr;
    DynamicVListView* packList_ = nullptr;
    engine::Widget* bottomPart_ = nullptr;
    /// A second tap before the purchase is answered buys nothing.
    SpendHold buying_;
};
