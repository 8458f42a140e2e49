#pragma once

#include <vector>

#include "data/records/Union.h"
#include "features/alliance/AllianceRules.h"
#include "ui/GameWidget.h"
#include "ui/Owner.h"
#include "ui/dialog/PopupDialog.h"

class DynamicAnimateVListView;
class EditText;
class UnionShopPanel;

/// One goods item of the alliance shop, with the buttons that the player's position allows.
class UnionShopGoodItem : public GameWidget {
public:
    UnionShopGoodItem() : GameWidget("KarthaneUI/game_main_ui_union_shop_good_item.json") {}

    void prepareShow(const MemUnionShopGoodsItem& record, int maxReserve, UnionShopPanel* panel);

protected:
    void bind() override;

private:
    void reserve();
    void buy();

    MemUnionShopGoodsItem record_;
    int maxReserve_ = 0;
    UnionShopPanel* panel_ = nullptr;
    /// A second tap before the purchase is answered buys nothing.
    SpendHold buying_;
};

/// The alliance shop: goods by kind, the player's help score and the alliance's, reservations, stock and the log.
/// The server decides each step; the panel checks the plain limits first and keeps its copy from the replies.
class UnionShopPanel : public GameWidget {
public:
    UnionShopPanel() : GameWidget("KarthaneUI/game_main_ui_union_shop_pnl.json") {}

    void prepareShow();
    void switchToSubPanel(alliance::UnionShopGoodType type);
    /// Takes what the player and the alliance paid off the shown scores.
    void refreshScore(long long myCost, long long unionCost);

    /// What the replies about one goods item change.
    void reserved(int gid);
    void bought(int gid);
    void stocked(int gid, int count);
    void cleared(int gid);

    long long myScore() const { return myScore_; }
    long long unionScore() const { return unionScore_; }
    alliance::UnionShopGoodType tab() const { return tab_; }
    const std::vector<MemUnionShopGoodsItem>& records() const { return records_; }

protected:
    void bind() override;

private:
    void refresh();
    void showScores();
    void refreshRows();
    MemUnionShopGoodsItem* recordOf(int gid);

    std::vector<MemUnionShopGoodsItem> records_;
    /// The records of the current tab, as indexes into `records_`.
    std::vector<std::size_t> shown_;
    alliance::UnionShopGoodType tab_ = alliance::UnionShopGoodType::None;
    long long myScore_ = 0;
    long long unionScore_ = 0;
    int maxReserve_ = 0;
    DynamicAnimateVListView* list_ = nullptr;
};

/// How many pieces of a goods item the alliance stocks, and what they cost its score.
class StockMultiGoodsDialog : public PopupDialog {
public:
    StockMultiGoodsDialog();

    /// Stocks for `panel`'s alliance score and tells it what was stocked.
    void prepareShow(const MemUnionShopGoodsItem& record, UnionShopPanel* panel);
    void update(float dt) override;
    void confirm();

protected:
    void bind() override;

private:
    MemUnionShopGoodsItem record_;
    Owner<UnionShopPanel> panel_;
    EditText* count_ = nullptr;
    int typed_ = 0;
};

/// One line of the shop's log: who bought or stocked what.
class UnionShopLogItem : public GameWidget {
public:
    UnionShopLogItem() : GameWidget("KarthaneUI/game_main_ui_union_shop_log_item.json") {}
    void prepareShow(const MemUnionShopLogItem& line);

protected:
    void bind() override;
};

/// The shop's log, ten lines at a time as it scrolls.
class UnionShopLogDialog : public PopupDialog {
public:
    UnionShopLogDialog();

    void getNextPage();
    const std::vector<MemUnionShopLogItem>& lines() const { return lines_; }

protected:
    void bind() override;
    void onShowDidEnd() override;

private:
    std::vector<MemUnionShopLogItem> lines_;
    int nextStart_ = 0;
    DynamicAnimateVListView* list_ = nullptr;
};
