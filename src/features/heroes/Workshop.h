#pragma once

#include <vector>

#include "data/records/Hero.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ScrollView.h"
#include "ui/GameWidget.h"
#include "ui/Owner.h"
#include "ui/dialog/BaseDialog.h"
#include "ui/widgets/lists/GoodsOfferRow.h"
#include "ui/widgets/tabs/BuildingTabPanel.h"

namespace engine {
class SkeletonNode;
}
class DynamicVListView;
class WorkShopHeroBookPanel;

namespace skillBooks {

/// A book's kind, from 1 to 5 for the kinds on the shelf, read from its goods id.
int typeOf(const MemUserSkillBook& book);
/// Highest level first: each place in turn takes every later book of a higher level than the one there now, so that
/// books of one level stand in the order in which the exchanges bring them forward.
void sortBookByLevel(std::vector<MemUserSkillBook>& books);
/// Cells of the shelf, in whole rows, never fewer than `kLeastCells`.
inline constexpr int kColumns = 5;
inline constexpr int kLeastCells = 20;
int cellsFor(int books, int cellsNow);

}  // namespace skillBooks

/// A skill book's picture, with its level and its frame; grey when it stands for a book not there.
class HeroBookIcon : public GameWidget {
public:
    HeroBookIcon() : GameWidget("KarthaneUI/city_recruithall_skill_equip_book_item.json") {}

    void prepareShow(const MemUserSkillBook& book);
    /// Shows a kind of book by its goods id alone, as the hint of an empty slot.
    void prepareShow(int goodsId);
    void setLevelEnable(bool enabled);
    void setBorderEnable(bool enabled);
    /// 1 while the book stands for one that is there; 0 draws it grey without its level, unless the state is ignored.
    void setState(int state);
    int getState() const { return state_; }
    void setIgnoreStateView(bool ignore);
    /// Widens the icon by `x` to its left, the picture moving with it.
    void setViewOffsetX(float x);
    void onClickedShowInfo();
    const MemUserSkillBook& getBookInfo() const { return book_; }

protected:
    void bind() override;

private:
    void refreshView();

    MemUserSkillBook book_;
    engine::ImageView* picture_ = nullptr;
    engine::Widget* border_ = nullptr;
    bool levelEnable_ = true;
    bool borderEnable_ = true;
    bool ignoreStateView_ = true;
    int state_ = 1;
};

/// A book's card: its name, what it does and who holds it, with the ways to take it off and to raise it.
class HeroBookInfoDialog : public BaseDialog {
public:
    HeroBookInfoDialog();

    void prepareShow(const MemUserSkillBook& book);
    /// The workshop's shelf that opened the card, handed on to the raise; none when opened from elsewhere.
    void setShelf(const Owner<WorkShopHeroBookPanel>& shelf) { shelf_ = shelf; }

protected:
    void bind() override;

private:
    void layoutDescription();
    void takeOff();
    void upgrade();

    MemUserSkillBook book_;
    HeroBookIcon* icon_ = nullptr;
    Owner<WorkShopHeroBookPanel> shelf_;
};

/// A level drawn in digit pictures, tens before units.
class HeroBookLevelNumber : public engine::Widget {
public:
    void prepareShow(int number);
    float getWidth() const;

private:
    engine::ImageView* units_ = nullptr;
    engine::ImageView* tens_ = nullptr;
};

/// A book's level and, below the top level, an arrow to the next one.
class HeroBookLevelLabel : public engine::Widget {
public:
    bool init() override;
    void prepareShow(int level);
    int level() const { return level_; }
    const HeroBookLevelNumber& current() const { return *current_; }
    /// Shown only below the top level.
    const HeroBookLevelNumber& next() const { return *next_; }

private:
    void layoutView();

    engine::ImageView* currentMark_ = nullptr;
    engine::ImageView* nextMark_ = nullptr;
    engine::ImageView* arrow_ = nullptr;
    HeroBookLevelNumber* current_ = nullptr;
    HeroBookLevelNumber* next_ = nullptr;
    int level_ = 0;
};

/// Raises a book one level with material: the levels before and after, the material needed against that owned.
class WorkShopHeroBookUpgradeDialog : public BaseDialog {
public:
    static constexpr int kTopLevel = 10;

    WorkShopHeroBookUpgradeDialog();

    void prepareShow(const MemUserSkillBook& book);
    /// The workshop's shelf whose count of material follows the raise's, when the raise was opened from it.
    void setShelf(const Owner<WorkShopHeroBookPanel>& shelf) { shelf_ = shelf; }
    void addGood(int count);
    int owned() const { return owned_; }
    int needed() const { return needed_; }
    const MemUserSkillBook& book() const { return book_; }
    const HeroBookLevelLabel* levelLabel() const { return level_; }
    const engine::SkeletonNode* flash() const { return flash_; }

protected:
    void bind() override;

private:
    void decorate(engine::Widget& back);
    void show();
    void upgrade();
    void refreshCount();

    MemUserSkillBook book_;
    HeroBookIcon* icon_ = nullptr;
    HeroBookLevelLabel* level_ = nullptr;
    engine::SkeletonNode* flash_ = nullptr;
    std::string nextDescription_;
    int owned_ = 0;
    int needed_ = 0;
    bool firstShow_ = true;
    Owner<WorkShopHeroBookPanel> shelf_;
};

/// A material good: used when owned, bought and used at once while none is, once the shop offers it.
class WorkShopAddGoodItem : public GoodsOfferRow {
public:
    WorkShopAddGoodItem() : GoodsOfferRow("KarthaneUI/workshop_hero_add_good_item.json") {}
};

/// The goods that turn into book material, for the book being raised.
class WorkShopAddGoodDialog : public BaseDialog {
public:
    /// The goods of book material.
    static constexpr int kGoods[] = {999800, 999801, 999802};

    WorkShopAddGoodDialog();

    /// The goods for `upgrade`, the dialog that raises the book, which counts the material gained.
    void prepareShow(const Owner<WorkShopHeroBookUpgradeDialog>& upgrade) { upgrade_ = upgrade; }
    const std::vector<MemGood>& goods() const { return goods_; }

protected:
    void bind() override;
    void onShowDidEnd() override;

private:
    void fillList();
    void use(const MemGood& good);
    void buy(const MemShopInfo& offer);
    /// Hands material gained to the upgrade dialog, while it is open.
    void addGood(int count);

    Owner<WorkShopHeroBookUpgradeDialog> upgrade_;
    std::vector<MemGood> goods_;
    std::vector<MemShopInfo> offers_;
    DynamicVListView* list_ = nullptr;
    /// A second tap before the purchase is answered buys nothing.
    SpendHold buying_;
};

/// One cell of the shelf: a book, marked when a hero holds it, or nothing.
class WorkShopHeroBookItem : public GameWidget {
public:
    WorkShopHeroBookItem() : GameWidget("KarthaneUI/workshop_hero_book_item.json") {}

    void prepareShow(const MemUserSkillBook& book);
    void removeIcon();
    const MemUserSkillBook& getBookInfo() const { return book_; }

protected:
    void bind() override;

private:
    MemUserSkillBook book_;
    HeroBookIcon* icon_ = nullptr;
};

/// The workshop's shelf: every skill book of the player under five kinds, in a grid, and the material owned.
class WorkShopHeroBookPanel : public BuildingTabPanel {
public:
    static constexpr int kKinds = 5;

    WorkShopHeroBookPanel() : BuildingTabPanel("KarthaneUI/workshop_hero_book_pnl.json") {}

    void prepareShow(int buildingId) override;
    /// Shows the books of one kind, from 1 to 5.
    void refresh(int type);
    void setTalentStuff(int count);
    const std::vector<WorkShopHeroBookItem*>& cells() const { return cells_; }
    int shownType() const { return type_; }

protected:
    void bind() override;

private:
    void dealItemCount(int count);
    void refreshView();
    void addRow();
    WorkShopHeroBookItem* cellWith(int bookId) const;
    MemUserSkillBook* keptBook(int bookId);

    std::vector<MemUserSkillBook> books_;
    std::vector<WorkShopHeroBookItem*> cells_;
    engine::ScrollView* scroll_ = nullptr;
    int talentStuff_ = 0;
    int type_ = 1;
};
