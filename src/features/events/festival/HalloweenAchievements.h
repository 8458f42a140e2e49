#pragma once

#include <vector>

#include "data/records/Event.h"
#include "ui/GameWidget.h"
#include "ui/Owner.h"

class EventComoinentGiftRewardItemBig;
class EventListDetail;

/// One reward of an achievement, with its count beside it.
class EventComponentHalloweenRewardIcon : public GameWidget {
public:
    static constexpr int kCellSize = 82;

    EventComponentHalloweenRewardIcon();
    void prepareShow(const MemGood& goods);
    void prepareShow(const MemStuff& stuff);
    void prepareShow(const MemUserArmorInfo& armour);
    void prepareShow(const MemHero& hero);

protected:
    void bind() override;

private:
    EventComoinentGiftRewardItemBig* cell_ = nullptr;
};

/// What an achievement gives, the first reward rightmost.
class EventComponentHalloweenRewardPnl : public GameWidget {
public:
    static constexpr float kCellStep = 140;

    EventComponentHalloweenRewardPnl();
    void prepareShow(const MemAchieveMent& achievement);
    const std::vector<EventComponentHalloweenRewardIcon*>& cells() const { return cells_; }

protected:
    void bind() override;

private:
    EventComponentHalloweenRewardIcon* cellAt(std::size_t index);

    engine::Widget* holder_ = nullptr;
    std::vector<EventComponentHalloweenRewardIcon*> cells_;
};

/// How the day's and the festival's achievements differ.
struct AchievementLook {
    const char* listTitle;
    float rowHeight;
    const char* rowLayout;
    /// Where the progress stands, from the row.
    const char* progressLabel;
    /// The festival's rows also hide the progress once claimed, and show the description.
    bool world;
};

/// One achievement: its name, progress and rewards, and the button that claims them once reached; the claim waits on
/// the detail that shows the row.
class HalloweenAchieveItem : public GameWidget {
public:
    explicit HalloweenAchieveItem(const AchievementLook& look);
    void setDetail(const Owner<EventListDetail>& detail) { detail_ = detail; }
    void prepareShow(const MemAchieveMent& achievement);

protected:
    void bind() override;

private:
    void claim();

    const AchievementLook& look_;
    MemAchieveMent achievement_;
    EventComponentHalloweenRewardPnl* rewards_ = nullptr;
    Owner<EventListDetail> detail_;
};

class HalloweenAchieveDailyItem : public HalloweenAchieveItem {
public:
    HalloweenAchieveDailyItem();
};

class HalloweenAchieveWorldItem : public HalloweenAchieveItem {
public:
    HalloweenAchieveWorldItem();
};

/// The achievements of a day or of the whole festival, the first on top.
class EventComponentHalloweenAchieve : public GameWidget {
public:
    explicit EventComponentHalloweenAchieve(const AchievementLook& look);
    /// The detail that shows the list, handed to its rows; set before the rows are shown.
    void setDetail(const Owner<EventListDetail>& detail) { detail_ = detail; }
    void prepareShow(const std::vector<MemAchieveMent>& achievements);
    const std::vector<HalloweenAchieveItem*>& rows() const { return rows_; }

protected:
    void bind() override;
    virtual HalloweenAchieveItem* makeRow() = 0;

private:
    const AchievementLook& look_;
    engine::Widget* top_ = nullptr;
    engine::Widget* content_ = nullptr;
    std::vector<HalloweenAchieveItem*> rows_;
    Owner<EventListDetail> detail_;
};

class EventComponentHalloweenAchieveDaily : public EventComponentHalloweenAchieve {
public:
    EventComponentHalloweenAchieveDaily();

protected:
    HalloweenAchieveItem* makeRow() override;
};

class EventComponentHalloweenAchieveWorld : public EventComponentHalloweenAchieve {
public:
    EventComponentHalloweenAchieveWorld();

protected:
    HalloweenAchieveItem* makeRow() override;
};
