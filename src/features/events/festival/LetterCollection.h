#pragma once

#include <map>
#include <vector>

#include "ui/GameWidget.h"
#include "ui/Owner.h"

class EventGoodsExchangeDetail;

/// One letter of the festival and how many the player owns.
class EventComponentLetterItem : public GameWidget {
public:
    EventComponentLetterItem();
    void prepareShow(int gid, int count);
};

/// The festival's letters side by side.
class EventComponentLetterPnl : public GameWidget {
public:
    static constexpr float kItemY = 3;

    EventComponentLetterPnl();
    void prepareShow(const std::vector<int>& gids, const std::map<int, int>& owned);
    const std::vector<EventComponentLetterItem*>& items() const { return items_; }

protected:
    void bind() override;

private:
    std::vector<EventComponentLetterItem*> items_;
};

/// One trade of letters: what it gives, how many times the letters owned allow it, and the button that makes one
/// after the player confirms; the detail that shows the row waits for it.
class EventComponentLetterExchangeItem : public GameWidget {
public:
    EventComponentLetterExchangeItem();
    void setDetail(const Owner<EventGoodsExchangeDetail>& detail) { detail_ = detail; }
    void prepareShow(int type, int possible);

protected:
    void bind() override;

private:
    /// The warning goes without answering when the row leaves the stage.
    void confirmTrade();

    int type_ = 0;
    Owner<EventGoodsExchangeDetail> detail_;
};

/// The four trades of letters, the first on top.
class EventComponentLetterExchange : public GameWidget {
public:
    static constexpr float kRowHeight = 169;

    EventComponentLetterExchange();
    /// The detail that shows the trades, handed to its rows; set before the rows are shown.
    void setDetail(const Owner<EventGoodsExchangeDetail>& detail) { detail_ = detail; }
    void prepareShow(const std::map<int, int>& possibleByType);
    const std::vector<EventComponentLetterExchangeItem*>& rows() const { return rows_; }

protected:
    void bind() override;

private:
    engine::Widget* top_ = nullptr;
    engine::Widget* content_ = nullptr;
    std::vector<EventComponentLetterExchangeItem*> rows_;
    Owner<EventGoodsExchangeDetail> detail_;
};
