#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "data/EquipmentUtil.h"
#include "data/kinds/Equipment.h"
#include "data/records/Equipment.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/ScrollView.h"
#include "features/heroes/smith/CellGrid.h"
#include "features/heroes/smith/RowGrowth.h"
#include "ui/GameWidget.h"
#include "ui/Owner.h"
#include "ui/dialog/BaseDialog.h"
#include "ui/widgets/equipment/EquipmentIcons.h"
#include "ui/widgets/tabs/BuildingTabPanel.h"

class ManageHeroDetailPanel;

/// The seven entries of the equipment tab, in their order.
enum class BlackSmithEquipListItemType { Bag = 0, Suits = 1, Weapon, Helmet, Armour, Shoes, Accessory };

/// One entry of the equipment tab.
class BlackSmithEquipListItem : public GameWidget {
public:
    BlackSmithEquipListItem() : GameWidget("KarthaneUI/blacksmith_tab_equip_list_item.json") {}

    void prepareShow(BlackSmithEquipListItemType type);
    BlackSmithEquipListItemType type() const { return type_; }
    static std::string getEquipListItemImage(BlackSmithEquipListItemType type);

protected:
    void bind() override;

private:
    void open() const;

    BlackSmithEquipListItemType type_{};
};

/// The blacksmith's equipment tab: the player's bag, the suits and the five parts that can be forged.
class BlackSmithEquipPanel : public BuildingTabPanel {
public:
    static constexpr int kEntries = 7;

    BlackSmithEquipPanel() : BuildingTabPanel("KarthaneUI/blacksmith_tab_equip_panel.json") {}

    void prepareShow(int buildingId) override;
    void showMyEquipment();

protected:
    void bind() override;

private:
    engine::ListView* list_ = nullptr;
};

/// The pieces that the player owns, part by part, in a grid of four columns.
/// The bag's tabs: each shows the pieces of the part of its number.
enum class BlackSmithMyEquipTabType { Helmet = 1, Armour = 2, Shoes = 3, Accessory = 4, Weapon = 5 };

class BlackSmithMyEquipPanel : public GameWidget {
public:
    BlackSmithMyEquipPanel() : GameWidget("KarthaneUI/blacksmith_tab_equip_my_pnl.json") {}

    void prepareShow(int unused);
    /// The pieces of the tab's part, best colour first.
    void switchToPanel(BlackSmithMyEquipTabType tab);
    const std::vector<BlackSmithMyEquipItem*>& cells() const { return cells_; }
    const std::vector<MemUserArmorInfo>& pieces() const { return pieces_; }

protected:
    void bind() override;
    void update(float dt) override;

private:
    void dealItemCount(int count);
    void refreshView();
    void open(const BlackSmithMyEquipItem& cell);
    MemUserArmorInfo* pieceOf(int aid);

    std::vector<MemUserArmorInfo> pieces_;
    std::vector<BlackSmithMyEquipItem*> cells_;
    cellGrid::InView inView_;
    engine::ScrollView* scroll_ = nullptr;
    BlackSmithMyEquipTabType tab_ = BlackSmithMyEquipTabType::Weapon;
    bool shown_ = false;
};

/// How forging works, on a page of its own.
class BlackSmithTipsDialog : public BaseDialog {
public:
    BlackSmithTipsDialog();
    void prepareShow() {}

protected:
    void bind() override;
};

/// One piece: its name in its colour, its attributes, its suit and the suit's effects, and as the caller asks the
/// ways to share it, take it off its hero or break it down into material.
class EquipmentDetailDialog : public BaseDialog {
public:
    using TakeOff = std::function<void(const MemUserArmorInfo&)>;

    EquipmentDetailDialog();

    void prepareShow(const MemUserArmorInfo& piece, const std::vector<MemEquipmentSuitInfoItem>& suit, bool showTakeOff,
                     bool showShare, bool showBreakDown);
    /// The hero's page that opened the detail, which takes the piece off; none when opened from elsewhere.
    void setHeroPage(const Owner<ManageHeroDetailPanel>& page) { page_ = page; }
    /// Takes the place of asking the hero's page to take the piece off.
    void setTakeOffCallback(TakeOff callback) { takeOff_ = std::move(callback); }
    float height() const { return height_; }

protected:
    void bind() override;

private:
    void refreshView(bool suitPanel, bool showShare, bool showTakeOff, bool showBreakDown);
    void takeOff();
    void breakDown();

    MemUserArmorInfo piece_;
    BlackSmithMyEquipItem* icon_ = nullptr;
    TakeOff takeOff_;
    Owner<ManageHeroDetailPanel> page_;
    float height_ = 0;
};

/// The suit of a piece as its detail lists it: each member, lit when `highlighted`.
std::vector<MemEquipmentSuitInfoItem> suitMembers(const MemUserArmorInfo& piece,
                                                  const std::function<bool(int cfgId)>& highlighted = {});

/// One row of the choice of a piece for a hero's slot, or the last row that leads to the blacksmith.
class RecruithallArmorItemPanel : public GameWidget {
public:
    explicit RecruithallArmorItemPanel(bool horseLayout);

    void prepareShow(const MemUserArmorInfo& piece, bool lastRow);
    /// The last row of the horse's slot, which has no blacksmith to lead to.
    void setNoneHorse();
    /// What the row's button does with the piece's id: the choice it lies in puts the piece on.
    void setOnPutOn(std::function<void(int aid)> onPutOn) { onPutOn_ = std::move(onPutOn); }
    /// The hero's page of the choice the row lies in, which takes a piece off and hears of it from the piece's detail.
    void setHeroPage(const Owner<ManageHeroDetailPanel>& page) { page_ = page; }
    const MemUserArmorInfo& piece() const { return piece_; }

protected:
    void bind() override;

private:
    void openDetail() const;
    /// Gives a long description the room it needs, and returns how much taller the row grows for it.
    float fitDescription();

    MemUserArmorInfo piece_;
    std::function<void(int aid)> onPutOn_;
    Owner<ManageHeroDetailPanel> page_;
    BlackSmithMyEquipItem* icon_ = nullptr;
    bool horseLayout_ = false;
    RowGrowth growth_;
    engine::Label* description_ = nullptr;
    engine::Size descriptionSize_;
};

/// The pieces that can go into one slot of a hero, each with a button to put it on.
class RecruithallArmorDialog : public BaseDialog {
public:
    RecruithallArmorDialog();

    void prepareShow(EquipmentPartType part, const std::vector<MemUserArmorInfo>& pieces, std::int64_t heroId,
                     int unused);
    /// The hero's page that opened the choice, which puts a piece on and takes one off; its rows are told too.
    void setHeroPage(const Owner<ManageHeroDetailPanel>& page);
    void refreshOneItem(const MemUserArmorInfo& piece);
    void putOnArmor(int aid);
    const std::vector<MemUserArmorInfo>& candidates() const { return candidates_; }
    const std::vector<RecruithallArmorItemPanel*>& rows() const { return rows_; }

protected:
    void bind() override;

private:
    /// Rows from the top, as tall as each is.
    void stackRows();
    void refreshItem();

    std::vector<MemUserArmorInfo> candidates_;
    std::vector<RecruithallArmorItemPanel*> rows_;
    engine::ScrollView* scroll_ = nullptr;
    EquipmentPartType part_ = EquipmentPartType::Helmet;
    std::int64_t heroId_ = 0;
    Owner<ManageHeroDetailPanel> page_;
};
