#pragma once

#include <set>
#include <vector>

#include "data/records/Exchange.h"
#include "ui/GameWidget.h"
#include "ui/Owner.h"

namespace engine {
class ImageView;
class Label;
}  // namespace engine

class EventListDetail;

/// One object that an offer of the black market takes or gives: goods, a thing, equipment or a material. A tap opens
/// what is known of it.
class EventComponentBlackExchangeIcon : public GameWidget {
public:
    EventComponentBlackExchangeIcon();

    void prepareShow(const MemBlackObject& object);
    void prepareShow(const MemGood& goods);
    void prepareShow(const MemThing& thing);
    void prepareShow(const MemUserArmorInfo& armour);
    void prepareShow(const MemStuff& stuff);
    /// Scales the icon to `width`.
    void setSize(float width);

protected:
    void bind() override;

private:
    void showDetail();
    /// Forgets what was shown before, so that a tap opens only the new object.
    void clearShown();

    engine::ImageView* icon_ = nullptr;
    engine::ImageView* border_ = nullptr;
    MemGood goods_;
    MemThing thing_;
    MemUserArmorInfo armour_;
    MemStuff stuff_;
};

/// How many of one goods that the offers take the player owns.
class EventComponentBlackExchangeItemCountPnl : public GameWidget {
public:
    EventComponentBlackExchangeItemCountPnl();

    void prepareShow(int gid, int count);
    void setCount(int count);
};

/// One offer: what it takes, what it gives, how many trades are left and the button that sends one.
class EventComponentBlackExchangeItem : public GameWidget {
public:
    /// The layout has room for one, two or three needs; an offer with more shows the first three.
    static constexpr int kMostNeedsShown = 3;

    explicit EventComponentBlackExchangeItem(int needCount);

    /// The detail that shows the row, which waits for a trade.
    void setDetail(const Owner<EventListDetail>& detail) { detail_ = detail; }
    void prepareShow(const MemBlackExchange& offer);
    bool tradable() const { return tradable_; }

protected:
    void bind() override;

private:
    /// Whether trades are left, and shows how many.
    bool showLimit();
    /// Whether every need is met; shows those that there is room for.
    bool showNeeds();
    void showTarget();
    void trade();

    int needCount_;
    MemBlackExchange offer_;
    bool tradable_ = false;
    engine::Widget* target_ = nullptr;
    EventComponentBlackExchangeIcon* targetIcon_ = nullptr;
    std::vector<engine::Widget*> needHolders_;
    std::vector<EventComponentBlackExchangeIcon*> needIcons_;
    Owner<EventListDetail> detail_;
};

/// The black market's offers, the first on top, with how many of each goods they take the player owns.
class EventComponentBlackExchangeList : public GameWidget {
public:
    static constexpr float kRowHeight = 188;
    static constexpr float kCountRoom = 60;
    static constexpr float kCountSpacing = 160;

    EventComponentBlackExchangeList();

    /// The detail that shows the list, handed to its rows; set before the rows are shown.
    void setDetail(const Owner<EventListDetail>& detail) { detail_ = detail; }
    void prepareShow(const std::vector<MemBlackExchange>& offers);
    void refreshNeedObjCount();
    const std::vector<EventComponentBlackExchangeItem*>& rows() const { return rows_; }
    const std::vector<EventComponentBlackExchangeItemCountPnl*>& countPanels() const { return countPanels_; }

protected:
    void bind() override;

private:
    std::vector<MemBlackExchange> offers_;
    engine::Widget* top_ = nullptr;
    engine::Widget* content_ = nullptr;
    engine::Widget* countBar_ = nullptr;
    std::vector<EventComponentBlackExchangeItem*> rows_;
    std::vector<EventComponentBlackExchangeItemCountPnl*> countPanels_;
    Owner<EventListDetail> detail_;
};
