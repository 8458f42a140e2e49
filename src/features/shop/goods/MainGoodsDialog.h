#pragma once

#include <vector>

#include "app/Subscriber.h"
#include "data/records/Goods.h"
#include "data/records/Shop.h"
#include "features/shop/goods/GoodsRules.h"
#include "ui/dialog/BaseDialog.h"

class DynamicAnimateVListView;
class MainShopGoodsItem;
class GeneralTitleBar;
class TabGroup;

/// The shop and the player's own goods in one dialog: two main tabs, and below them the goods types. Each switch asks
/// the server again, and the goods events keep the rows in step.
class MainGoodsDialog : public BaseDialog {
public:
    /// One shop row: the offer, and how many of its goods the player owns.
    struct ShopInfoHolder {
        MemShopInfo offer;
        int ownedCount = 0;
    };

    MainGoodsDialog();

    void prepareShow(shop::GoodsTabIndex tab = shop::GoodsTabIndex::Shop,
                     shop::GoodsCatalogTabIndex catalog = shop::GoodsCatalogTabIndex::Offers);
    void switchTo(shop::GoodsTabIndex tab, shop::GoodsCatalogTabIndex catalog);

    shop::GoodsTabIndex tab() const { return tab_; }
    shop::GoodsCatalogTabIndex catalog() const { return catalog_; }
    const std::vector<MemGood>& ownedGoods() const { return goods_; }
    const std::vector<ShopInfoHolder>& shopRows() const { return offers_; }
    const std::vector<MemVipShopInfo>& vipOffers() const { return vipOffers_; }

protected:
    void bind() override;
    void onShowDidEnd() override;
    void onHideDidEnd() override;
    void onExit() override;

private:
    enum class Rows { Owned, Things, Offers };

    /// Of the rows' buy buttons: one purchase at a time.
    SpendHold buying_;

    void bindTabs();
    void markDiscountsSeen();
    void placeCatalogTabs();
    void requestTab();
    /// Whether a reply that was asked for `tab` and `catalog` still fits what is shown.
    bool stillShown(shop::GoodsTabIndex tab, shop::GoodsCatalogTabIndex catalog) const;

    void showOwned(std::vector<MemGood> goods);
    void showThings(std::vector<MemThing> things);
    void showOffers(const std::vector<MemShopInfo>& offers, std::vector<MemVipShopInfo> vipOffers);
    void countOwned(const std::vector<MemGood>& owned);
    void rebuild(Rows rows);
    void fillRow(engine::Widget& row, int index);
    void use(const MemGood& good);
    void buy(const MainShopGoodsItem& row);
    int vipCount() const { return static_cast<int>(vipOffers_.size()); }

    void onBought(const MemGood& bought, int count);
    void onUsed(const MemGood* used);
    void onRenamed(int gid, bool spentGoods);
    /// Gives an owned row its new count, or takes it away at 0.
    void setOwnedCount(std::size_t index, int count);
    void onOfferBought(int gid);
    void onVipOfferBought(int sid);

    shop::GoodsTabIndex tab_ = shop::GoodsTabIndex::Shop;
    shop::GoodsCatalogTabIndex catalog_ = shop::GoodsCatalogTabIndex::Offers;
    Rows rows_ = Rows::Offers;
    bool jumpToTop_ = false;
    bool boxGuideReached_ = false;
    bool inFirstCityGuide_ = false;

    std::vector<MemGood> goods_;
    std::vector<MemThing> things_;
    std::vector<ShopInfoHolder> offers_;
    std::vector<MemVipShopInfo> vipOffers_;

    GeneralTitleBar* titleBar_ = nullptr;
    TabGroup* mainTabs_ = nullptr;
    TabGroup* catalogTabs_ = nullptr;
    DynamicAnimateVListView* list_ = nullptr;
    engine::Widget* banner_ = nullptr;
    engine::Node* bannerGlow_ = nullptr;
    engine::Node* bannerSparks_ = nullptr;
};
