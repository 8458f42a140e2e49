#pragma once

#include <map>
#include <vector>

#include "data/records/Exchange.h"
#include "data/records/Goods.h"
#include "data/records/Shop.h"
#include "ui/GameWidget.h"
#include "ui/Owner.h"

class EventBaseDetailDialog;

/// One goods of the festival and its action: bought, used, shared, sent, or traded for beer or tickets. A trade for
/// beer waits on the detail that shows the row.
class EventComponentTreasureGoodItem : public GameWidget {
public:
    EventComponentTreasureGoodItem();

    void setDetail(const Owner<EventBaseDetailDialog>& detail) { detail_ = detail; }
    void prepareShow(const MemGood& cost, const MemGood& target, const MemShopInfo& offer);
    void onButtonClicked();

protected:
    void bind() override;

private:
    /// How the button looks for each kind of goods.
    void showBuy();
    void showUse(bool usable);
    void showCost(std::string_view icon, int amount, std::string_view title, std::string_view texture);
    void buy();

    MemGood cost_;
    MemGood target_;
    MemShopInfo offer_;
    /// A second tap before the purchase is answered buys nothing.
    SpendHold buying_;
    Owner<EventBaseDetailDialog> detail_;
};

/// The goods rows of the treasure and beer events, the first on top.
class EventComponentTreasureGoods : public GameWidget {
public:
    static constexpr float kRowHeight = 169;

    EventComponentTreasureGoods();
    /// The detail that shows the block, handed to its rows; set before the rows are shown.
    void setDetail(const Owner<EventBaseDetailDialog>& detail) { detail_ = detail; }
    void prepareShow(const std::vector<MemGood>& goods, const std::map<int, MemShopInfo>& offers);
    const std::vector<EventComponentTreasureGoodItem*>& rows() const { return rows_; }

protected:
    /// One row: what its goods costs, the goods, and its offer.
    struct Row {
        MemGood cost;
        MemGood target;
        MemShopInfo offer;
    };

    void bind() override;
    /// Stacks the rows above `bottom` points left for the block's own part.
    void showRows(const std::vector<Row>& rows, float bottom);
    static MemShopInfo offerOf(const std::map<int, MemShopInfo>& offers, int gid);

    Owner<EventBaseDetailDialog> detail_;

private:
    engine::Widget* top_ = nullptr;
    engine::Widget* content_ = nullptr;
    std::vector<EventComponentTreasureGoodItem*> rows_;
};

/// What a treasure and its key need to open: how many of each the player has.
class TreasureKeyItem : public GameWidget {
public:
    static constexpr float kHeight = 54;

    TreasureKeyItem();
    void setDetail(const Owner<EventBaseDetailDialog>& detail) { detail_ = detail; }
    void prepareShow(int treasures, int keys);

protected:
    void bind() override;

private:
    Owner<EventBaseDetailDialog> detail_;
};

/// The mid-autumn exchanges as goods rows, the first on top, with the treasure and key counts below them.
class EventComponentMidAutumnExchangeList : public EventComponentTreasureGoods {
public:
    void prepareShow(const std::vector<MemMidAutumnExchange>& exchanges, const std::map<int, MemShopInfo>& offers);
    TreasureKeyItem* keys() const { return keys_; }

private:
    TreasureKeyItem* keys_ = nullptr;
};

/// The treasure event's button that opens a treasure with its key.
class EventComponentTreasureExchange : public GameWidget {
public:
    EventComponentTreasureExchange();
    void setDetail(const Owner<EventBaseDetailDialog>& detail) { detail_ = detail; }
    void prepareShow(bool enabled);

protected:
    void bind() override;

private:
    Owner<EventBaseDetailDialog> detail_;
};
