#pragma once

#include <functional>
#include <vector>

#include "app/Subscriber.h"
#include "data/records/Goods.h"
#include "data/records/Nobility.h"
#include "data/records/Shop.h"
#include "features/player/profile/VipRules.h"
#include "ui/GameWidget.h"
#include "ui/dialog/BaseDialog.h"
#include "ui/widgets/lists/GoodsOfferRow.h"

class DynamicAnimateVListView;

namespace engine {
class ScrollView;
}

/// One privilege of a VIP level's page.
class VipDetailItemPanel : public GameWidget {
public:
    VipDetailItemPanel() : GameWidget("KarthaneUI/game_main_ui_vip_detail_item.json") {}

    void prepareShow(const MemVipDetailItem& item);
    /// Lit while the player's level reaches the page's.
    void setFontColor(bool lit);
};

/// One VIP level's page: its privileges, lit as far as the player's level reaches. A sideways swipe over it turns
/// the pages.
class VipDetailBuffPanel : public GameWidget {
public:
    VipDetailBuffPanel() : GameWidget("KarthaneUI/game_main_ui_vip_detail_panel.json") {}

    void prepareShow(const std::vector<MemVipDetailItem>& privileges, int level, std::function<void(int step)> turn);
    /// After the player's level changed.
    void refreshUI();
    void setDetailItemVisible(bool visible);
    int level() const { return level_; }
    float contentHeight() const;

protected:
    void bind() override;

private:
    int level_ = 0;
    engine::ScrollView* content_ = nullptr;
    std::vector<VipDetailItemPanel*> rows_;
    std::function<void(int)> turn_;
};

/// The profile's VIP tab: the level and points on a bar between two levels, and a page for each level.
class VipInfoPanel : public GameWidget {
public:
    VipInfoPanel() : GameWidget("KarthaneUI/game_main_ui_vip_panel.json") {}

    void prepareShow();
    void refresh();
    void goToPage(int page);
    void jumpToPage(int page);
    int currentPage() const { return page_; }
    int points() const { return points_; }
    const std::vector<VipDetailBuffPanel*>& pages() const { return pages_; }
    void update(float dt) override;

protected:
    void bind() override;

private:
    void setLevelVisible(int page);
    void setSelectButton(int page);
    void onPointsGained(int points);

    engine::Widget* strip_ = nullptr;
    std::vector<engine::Widget*> buttons_;
    std::vector<VipDetailBuffPanel*> pages_;
    std::vector<MemLevelPoint> levels_;
    int page_ = vip::kFirstPage;
    int level_ = 0;
    vip::Bar bar_;
    int points_ = 0;
};

/// A row of the VIP goods: the good, what is owned of it, and its use or its offer.
class BuyVipItemListItem : public GoodsOfferRow {
public:
    BuyVipItemListItem() : GoodsOfferRow("KarthaneUI/game_main_ui_progress_boost_dialog_goods_item.json") {}
};

/// The goods that add VIP points, or those that make VIP run longer, with what the player owns of each.
class BuyVipItemListDialog : public BaseDialog {
public:
    enum class Kind { Points, Time };

    BuyVipItemListDialog();

    void prepareShow(Kind kind);
    const std::vector<MemGood>& shown() const { return shown_; }

protected:
    void bind() override;

private:
    void onGoods(const std::vector<MemGood>& goods);
    void onOffers(const std::vector<MemShopInfo>& offers);
    void showRows();
    void replaceShown(const MemGood& good);
    void use(const MemGood& good);
    void buy(const MemShopInfo& offer);
    bool isOfKind(int gid) const;

    Kind kind_ = Kind::Points;
    DynamicAnimateVListView* list_ = nullptr;
    std::vector<MemGood> goods_;
    std::vector<MemGood> shown_;
    std::vector<MemShopInfo> offers_;
    SpendHold buying_;
};
