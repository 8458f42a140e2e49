#pragma once

/// The rows of the goods dialog: an owned good, a quest item, and a shop or VIP offer. The list uses rows again as it
/// scrolls, so each fill sets every part that its kind of row uses.

#include <functional>

#include "data/records/Goods.h"
#include "data/records/Shop.h"
#include "features/shop/goods/GoodsRules.h"
#include "ui/GameWidget.h"

class GoodsFace;
namespace engine {
class ImageView;
}

class MainGoodsItem : public GameWidget {
public:
    MainGoodsItem() : GameWidget("KarthaneUI/game_main_ui_goods_dlg_good_item.json") {}

protected:
    void bind() override;
    /// The row itself was tapped.
    virtual void onRowTapped() {}
    /// Where a pop-up about the row grows from.
    engine::Vec2 iconCentre();
    void setTexts(const std::string& name, const std::string& description, int count);

    GoodsFace* face_ = nullptr;
    engine::ImageView* picture_ = nullptr;
};

class MainSelfGoodsItem : public MainGoodsItem {
public:
    void prepareShow(const MemGood& good, std::function<void(const MemGood&)> use);

private:
    void bind() override;
    void onRowTapped() override;

    MemGood good_;
    std::function<void(const MemGood&)> use_;
};

class MainSelfThingItem : public MainGoodsItem {
public:
    void prepareShow(const MemThing& thing);

private:
    void onRowTapped() override;

    MemThing thing_;
};

class MainShopGoodsItem : public MainGoodsItem {
public:
    using Buy = std::function<void(const MainShopGoodsItem&)>;

    void prepareShow(const MemShopInfo& offer, shop::GoodsCatalogTabIndex tab, Buy buy);
    void prepareShow(const MemVipShopInfo& offer, Buy buy);
    void setOwnCount(int count);

    bool isVip() const { return offer_.gid == kVipRow && vipOffer_.sid > 0; }
    const MemShopInfo& offer() const { return offer_; }
    const MemVipShopInfo& vipOffer() const { return vipOffer_; }
    shop::GoodsCatalogTabIndex catalogTab() const { return tab_; }

private:
    static constexpr int kVipRow = -1;

    void bind() override;
    void onRowTapped() override;
    void showBadge(shop::OfferBadge badge);
    void showVipCountdown();

    MemShopInfo offer_;
    MemVipShopInfo vipOffer_;
    shop::GoodsCatalogTabIndex tab_ = shop::GoodsCatalogTabIndex::Offers;
    int ownedCount_ = 0;
    Buy buy_;
};
