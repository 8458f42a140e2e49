#pragma once

#include <optional>
#include <vector>

#include "data/records/City.h"
#include "data/records/Goods.h"
#include "data/records/Shop.h"
#include "features/troops/march/GatherRules.h"
#include "features/troops/march/MarchPanels.h"
#include "ui/GameWidget.h"
#include "ui/Owner.h"
#include "ui/dialog/PopupDialog.h"
#include "ui/dialog/SlideDialog.h"
#include "ui/widgets/lists/DynamicVListView.h"
#include "ui/widgets/lists/GoodsOfferRow.h"

class StartTroopDialog;
namespace engine {
class CheckBox;
}

/// The goods that give a buff, of those that the march dialog was told of: same kind, or the buff's own good.
std::vector<MemGood> goodsOfBuff(const MemBuffer& buff, const std::vector<MemGood>& goods);
/// The buff's icon, after the first good that gives it; unchanged for a buff that no good gives.
void loadBuffIcon(engine::ImageView* icon, const std::vector<MemGood>& goods);

/// One buff of the city, with its time left; a tap shows the goods that give it.
class TroopBufferItem : public GameWidget {
public:
    TroopBufferItem() : GameWidget("KarthaneUI/game_main_ui_buffer_dialog_buffer_panel_item.json") {}

    void prepareShow(const MemBuffer& buff, const std::vector<MemGood>& goods, std::function<void()> opened);

protected:
    void bind() override;

private:
    void showTime();

    MemBuffer buff_;
    std::function<void()> opened_;
};

/// A good that gives a buff: use one that is owned, or buy one and use it at once.
class TroopBufferGoodItem : public GoodsOfferRow {
public:
    TroopBufferGoodItem() : GoodsOfferRow("KarthaneUI/game_main_ui_buffer_dialog_buffer_panel_good_item.json") {}
};

/// One line of the bonus summary: what is raised, and by how much.
class TroopBufferInfoItem : public GameWidget {
public:
    TroopBufferInfoItem() : GameWidget("KarthaneUI/city_ground_dlg_army_pnl_add_buffer_item.json") {}

    void prepareShow(const std::string& title, const std::string& value);
};

/// A food pack of the march's food dialog.
class StartTroopAddFoodItem : public GoodsOfferRow {
public:
    StartTroopAddFoodItem() : GoodsOfferRow("KarthaneUI/game_starttroop_ui_add_food_item.json") {}
};

/// The bonuses that apply to this march, from goods and from the VIP level.
class TroopBufferInfoPanel : public GameWidget {
public:
    TroopBufferInfoPanel() : GameWidget("KarthaneUI/city_ground_dlg_army_pnl_add_buffer_item_pnl.json") {}

    void prepareShow(const std::vector<MemBuffer>& buffs, CityType cityType);
    int lineCount() const { return static_cast<int>(goodsLines_.size() + vipLines_.size()); }

private:
    void setLines(std::vector<TroopBufferInfoItem*>& lines,
                  const std::vector<std::pair<std::string, std::string>>& texts);

    std::vector<TroopBufferInfoItem*> goodsLines_;
    std::vector<TroopBufferInfoItem*> vipLines_;
};

/// The goods that give one buff, sliding in over the list.
class TroopBufferDetailPanel : public GameWidget {
public:
    TroopBufferDetailPanel() : GameWidget("KarthaneUI/city_ground_dlg_army_pnl_add_buffer_item_detail.json") {}

    void prepareShow(const MemBuffer& buff, std::vector<MemGood> goods, GoodsOfferRow::Actions actions);
    void refresh(const MemBuffer& buff);
    int buftype() const { return buff_.buftype; }
    DynamicVListView* list() const { return list_; }

protected:
    void bind() override;

private:
    void showTime();
    void fillRows();

    MemBuffer buff_;
    std::vector<MemGood> goods_;
    std::vector<MemShopInfo> offers_;
    GoodsOfferRow::Actions actions_;
    DynamicVListView* list_ = nullptr;
};

/// The city's buffs before a march, with the goods that give them and the bonuses that apply.
class StartTroopAddBufferPanel : public SlideDialog {
public:
    StartTroopAddBufferPanel();

    /// Over `march`, which takes the buffs bought or used here.
    void prepareShow(StartTroopDialog& march, std::vector<MemBuffer> buffs, std::vector<MemGood> goods,
                     CityType cityType);
    void showDetail(const MemBuffer& buff);
    void hideDetail();
    /// A good was used: the buffs of its kind or good last until the new end time.
    void refreshBuffer(const MemBuffer& buff);
    TroopBufferDetailPanel* detail() const { return detail_; }
    TroopBufferInfoPanel* info() const { return info_; }
    const std::vector<MemBuffer>& buffers() const { return buffs_; }

protected:
    void bind() override;

private:
    void fill();
    void takeCount(const MemGood& bought);
    GoodsOfferRow::Actions goodsActions();
    void use(const MemGood& good);
    void buy(const MemShopInfo& offer);
    void applied(const MemGood& used, const MemGood& reply);

    Owner<StartTroopDialog> march_;
    std::vector<MemBuffer> buffs_;
    std::vector<MemGood> goods_;
    CityType cityType_ = CityType::Player;
    DynamicVListView* list_ = nullptr;
    TroopBufferInfoPanel* info_ = nullptr;
    TroopBufferDetailPanel* detail_ = nullptr;
    /// A second tap before the purchase is answered buys nothing.
    SpendHold buying_;
};

/// Food packs for a march that lacks food: use one owned, or buy one and use it; each adds its thousands to the city.
class StartTroopAddFoodDialog : public SlideDialog {
public:
    StartTroopAddFoodDialog();

    /// Over `march`, which takes the food added here.
    void prepareShow(StartTroopDialog& march, int cityId, float food);
    void refreshFoodCount(int value);
    float food() const { return food_; }
    const std::vector<MemGood>& packs() const { return packs_; }
    DynamicVListView* list() const { return list_; }

protected:
    void bind() override;

private:
    void refreshResourcePackItems();
    void use(const MemGood& pack);

    int cityId_ = 0;
    float food_ = 0;
    Owner<StartTroopDialog> march_;
    std::vector<MemGood> goods_;
    std::vector<MemShopInfo> offers_;
    std::vector<MemGood> packs_;
    DynamicVListView* list_ = nullptr;
    /// A second tap before the purchase is answered buys nothing.
    SpendHold buying_;
};

/// Tips on marching, with a box that switches them, and the march dialog's info button, off for good.
class StartTroopsTipsDialog : public PopupDialog {
public:
    StartTroopsTipsDialog();

    /// Over `march`, whose tips button goes once the tips are hidden for good.
    void prepareShow(StartTroopDialog& march);

protected:
    void bind() override;

private:
    void close();

    Owner<StartTroopDialog> march_;
    engine::CheckBox* notShow_ = nullptr;
};

/// What a gathering has yielded so far, counted on from the server's checkpoint once a second.
class TroopDetailGatherGoodsDialog : public PopupDialog {
public:
    TroopDetailGatherGoodsDialog();

    void prepareShow(int kind, int level, int heroLevel, int stored, std::int64_t start, std::int64_t checkpoint,
                     int foodUse);
    const std::optional<gatherRules::Estimate>& estimate() const { return estimate_; }

protected:
    void bind() override;

private:
    void updateResourceCount();

    gatherRules::Gathering gathering_;
    std::optional<gatherRules::Estimate> estimate_;
    DynamicVListView* list_ = nullptr;
};
