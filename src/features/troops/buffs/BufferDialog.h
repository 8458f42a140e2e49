#pragma once

#include <optional>
#include <vector>

#include "data/records/City.h"
#include "data/records/Goods.h"
#include "data/records/Shop.h"
#include "features/troops/buffs/BuffRules.h"
#include "ui/GameWidget.h"
#include "ui/dialog/SlideDialog.h"

class BufferPanel;
class DynamicVListView;
class TabGroup;
class TabbedPages;
namespace engine {
class ImageView;
}

/// The index of the buff dialog's tabs.
enum class BufferDialogTabIndex { Buffers = 0, Tricks = 1 };

/// A row's remaining time, hidden once it has run out.
class BuffTimeBar {
public:
    /// `owner` has "img_bar_back" and its "lbl_bar_time".
    static void show(GameWidget& owner, const MemBuffer* buff);
};

/// One kind of buff: the remaining time of the one that runs, and the way to its goods.
class BufferItem : public GameWidget {
public:
    BufferItem() : GameWidget("KarthaneUI/game_main_ui_buffer_dialog_buffer_panel_item.json") {}

    void prepareShow(BufferPanel* panel, std::size_t group);
    std::size_t group() const { return group_; }

protected:
    void bind() override;
    void update(float dt) override;

private:
    BufferPanel* panel_ = nullptr;
    std::size_t group_ = 0;
};

/// One goods of a kind: use it, or buy and use it at once.
class BufferGoodItem : public GameWidget {
public:
    BufferGoodItem() : GameWidget("KarthaneUI/game_main_ui_buffer_dialog_buffer_panel_good_item.json") {}

    void prepareShow(BufferPanel* panel, std::size_t goods);
    const MemShopInfo& offer() const { return offer_; }

protected:
    void bind() override;

private:
    MemGood& good() const;
    void fill();
    void onOffer(const std::vector<MemShopInfo>& offers);
    void use();
    void buy();
    void buyAndUse();
    void onUsed(const MemGood& used, bool bought);
    void showIntroduction();

    BufferPanel* panel_ = nullptr;
    std::size_t goods_ = 0;
    MemShopInfo offer_;
    bool firstFill_ = true;
    /// A second tap before the purchase is answered buys nothing.
    SpendHold buying_;
};

/// The goods of one kind, which slides in over the list.
class BufferDetailPanel : public GameWidget {
public:
    BufferDetailPanel() : GameWidget("KarthaneUI/game_main_ui_buffer_dialog_buffer_panel_item_detail.json") {}

    void prepareShow(BufferPanel* panel, std::size_t group);
    /// Takes a goods without stock or offer off the page.
    void removeGoods(std::size_t goods);
    void refresh();
    std::size_t group() const { return group_; }
    const buffRules::Group& shown() const { return shown_; }

protected:
    void bind() override;
    void update(float dt) override;

private:
    BufferPanel* panel_ = nullptr;
    std::size_t group_ = 0;
    buffRules::Group shown_;
    DynamicVListView* list_ = nullptr;
};

/// The player's buff goods by kind, with the time left of each running buff.
class BufferPanel : public GameWidget {
public:
    BufferPanel() : GameWidget("KarthaneUI/game_main_ui_buffer_dialog_buffer_panel.json") {}

    void prepareShow();
    void refresh();
    void showDetail(std::size_t group);
    void hideDetail();

    std::vector<MemGood>& goods() { return goods_; }
    const std::vector<buffRules::Group>& groups() const { return groups_; }
    /// The running buff of a group, or null.
    const MemBuffer* buffOf(std::size_t group) const;
    BufferDetailPanel* detail() const { return detail_; }
    /// A goods of the list was used: its buff starts or lasts longer.
    void dealUseGoods(const MemGood& used);

protected:
    void bind() override;

private:
    buffRules::Buffs buffs_;
    std::vector<MemGood> goods_;
    std::vector<buffRules::Group> groups_;
    DynamicVListView* list_ = nullptr;
    BufferDetailPanel* detail_ = nullptr;
};

/// What boosts the player: the buff goods, and the stratagems acting on the city.
class BufferDialog : public SlideDialog {
public:
    BufferDialog();

    void prepareShow(BufferDialogTabIndex tab);
    void switchToPanel(BufferDialogTabIndex index);
    GameWidget* getCurrentPanel() const;

protected:
    void bind() override;

private:
    TabGroup* tabs_ = nullptr;
    TabbedPages* pages_ = nullptr;
};
