#pragma once

#include <vector>

#include "data/records/Goods.h"
#include "data/records/Shop.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/ScrollView.h"
#include "features/heroes/smith/CellGrid.h"
#include "ui/GameWidget.h"
#include "ui/dialog/BaseDialog.h"
#include "ui/widgets/lists/GoodsOfferRow.h"
#include "ui/widgets/tabs/BuildingTabPanel.h"

/// A material's picture in the frame of its colour, with its count; its layout decides the size.
class StuffPicture : public GameWidget {
public:
    using GameWidget::GameWidget;

    void prepareShow(const MemStuff& material);
    void removeIcon(bool shown = false);
    const MemStuff& stuff() const { return material_; }

protected:
    /// The large frame, or the small one.
    virtual bool smallBorder() const { return false; }

private:
    MemStuff material_;
};

/// A cell of the materials grid, marked when four of it make one of the next colour.
class BlackSmithStuffItemPanel : public StuffPicture {
public:
    BlackSmithStuffItemPanel() : StuffPicture("KarthaneUI/blacksmith_tab_stuff_item.json") {}

    void prepareShow(const MemStuff& material);
    void removeIcon();
    void setItemTouchEnabled(bool enabled);

protected:
    void bind() override;
};

/// The blacksmith's materials: the normal ones and the special ones, in a grid of five columns.
class BlackSmithStuffPanel : public BuildingTabPanel {
public:
    enum Tab { Normal = 0, Special = 1 };

    BlackSmithStuffPanel() : BuildingTabPanel("KarthaneUI/blacksmith_tab_stuff_panel.json") {}

    void prepareShow(int buildingId) override;
    void refreshItem(int tab);
    const std::vector<BlackSmithStuffItemPanel*>& cells() const { return cells_; }
    int currentTab() const { return tab_; }

protected:
    void bind() override;
    void update(float dt) override;

private:
    void load();
    std::vector<MemStuff> ofTab(int tab) const;
    std::vector<engine::Widget*> cellWidgets() const;

    std::vector<MemStuff> materials_;
    std::vector<BlackSmithStuffItemPanel*> cells_;
    cellGrid::InView inView_;
    engine::ScrollView* scroll_ = nullptr;
    int tab_ = Normal;
    bool jumpToTop_ = false;
};

/// A material's card: what it is, how many the player has, and the way to combine it.
class BlackSmithStuffDetailDialog : public BaseDialog {
public:
    BlackSmithStuffDetailDialog();

    void prepareShow(const MemStuff& material, const std::vector<MemStuff>& all);

protected:
    void bind() override;

private:
    MemStuff material_;
    std::vector<MemStuff> all_;
    BlackSmithStuffItemPanel* cell_ = nullptr;
};

/// A material in the combining window: a source or the result, or one colour's count.
class BlackSmithSynthItemPanel : public StuffPicture {
public:
    BlackSmithSynthItemPanel() : StuffPicture("KarthaneUI/blacksmith_synth_stuff_stuff_item.json") {}
    void setSelect(bool selected) { setShown("img_select", selected); }
    void setCountNumber(int count);
    void showFinalAction();
};

class BlackSmithSynthSmallItemPanel : public StuffPicture {
public:
    BlackSmithSynthSmallItemPanel() : StuffPicture("KarthaneUI/blacksmith_synth_stuff_small_stuff_item.json") {}
    void setSelect(bool selected) { setShown("img_select", selected); }
    void setCountNumber(int count);

protected:
    bool smallBorder() const override { return true; }
};

/// Combines four of a material's colour into one of the next: the counts of each colour, the result with its four
/// sources, and the choice of another colour to make.
class BlackSmithSynthStuffDialog : public BaseDialog {
public:
    static constexpr int kColors = 5;

    BlackSmithSynthStuffDialog();

    void prepareShow(const MemStuff& target, const std::vector<MemStuff>& materials);
    /// Materials gained while the window is open.
    void buyStuffRefresh(const std::vector<MemStuff>& gained);
    /// Chooses the colour to make, from green to orange; nothing until the colours' ids are known.
    void chooseColor(int colour);
    const MemStuff& target() const { return target_; }
    const std::vector<int>& counts() const { return counts_; }
    int sourcesShown() const { return sources_; }

protected:
    void bind() override;
    void onExit() override;

private:
    void setEveryColorItem();
    void setCenterItemColor();
    void combine();
    void refreshAfterSpine();
    void setAllItemTouch(bool enabled);
    MemStuff inColor(int colour) const;

    MemStuff target_;
    std::vector<MemStuff> materials_;
    std::vector<int> counts_ = std::vector<int>(kColors, 0);
    std::vector<int> colorIds_;
    std::vector<BlackSmithSynthSmallItemPanel*> colorCells_;
    std::vector<BlackSmithSynthItemPanel*> sourceCells_;
    BlackSmithSynthItemPanel* result_ = nullptr;
    engine::SkeletonNode* animation_ = nullptr;
    int sources_ = 0;
};

/// A row of the shop of materials.
class BuyArmorStuffItem : public GoodsOfferRow {
public:
    BuyArmorStuffItem() : GoodsOfferRow("KarthaneUI/game_main_ui_progress_boost_dialog_goods_item.json") {}

    void prepareShow(const MemGood& goods, const MemShopInfo* offer);
};

/// The goods that give materials: those owned to use, the others to buy.
class BuyArmorStuffDialog : public BaseDialog {
public:
    BuyArmorStuffDialog();

    struct ByGroup {
        int group = 0;
    };

    /// The goods of these materials, or of all when none are named.
    void prepareShow(const std::vector<int>& materialIds);
    void prepareShow(ByGroup materials);
    const std::vector<MemGood>& shownGoods() const { return shown_; }

protected:
    void bind() override;

private:
    void onGoods(const std::vector<MemGood>& goods);
    void onOffers(const std::vector<MemShopInfo>& offers);
    void refreshRows();
    const MemShopInfo* offerOf(int gid) const;

    std::vector<MemGood> collected_;
    std::vector<MemShopInfo> offers_;
    std::vector<MemGood> shown_;
    engine::ListView* list_ = nullptr;
};
