#pragma once

/// The reward cells of event, shop and sign-in rewards: one reward of any kind with its amount, which opens the
/// reward's detail when tapped. The big cell has a count badge and also shows heroes; the small one has an "x3"
/// caption. Each fill replaces what the cell held before, so a reused cell always opens its latest reward.

#include <optional>
#include <string>
#include <string_view>

#include "data/records/Equipment.h"
#include "data/records/Event.h"
#include "data/records/Goods.h"
#include "data/records/Hero.h"
#include "ui/GameWidget.h"

namespace engine {
class ImageView;
class Label;
}  // namespace engine

/// What a cell holds. One kind at a time: the one whose id is valid, all others being -1.
struct HeldReward {
    enum class Kind { None, Goods, Horse, Armour, Stuff, Hero };

    MemEventGoodInfoItem goods{.gid = -1};
    MemArmorInfo armour;
    MemStuff stuff{.cfgId = -1};
    MemOneYearHero hero;
    /// Identical armour pieces gathered in the cell.
    int armourCount = 0;

    HeldReward();
    /// What a tap opens: the first kind whose id is valid. Money is none.
    Kind kind() const;
};

/// The part both cells share: the icon, the colour frame, the reward held and the detail on a tap.
class EventRewardCell : public GameWidget {
public:
    const HeldReward& held() const { return held_; }
    /// One more of the armour piece shown.
    void addArmorCount();
    /// Opens the reward's detail; a money cell or a cell never filled opens nothing.
    void showDetail();

protected:
    EventRewardCell(std::string layout, bool showsHeroes);
    void bind() override;

    /// Forgets every reward held, then frames the icon (or not) and gives it its picture and scale.
    void present(std::string_view picture, float scale, std::optional<int> colour);
    void presentGoods(int gid, float scale);
    virtual void showAmount(int count) = 0;

    HeldReward held_;
    engine::ImageView* icon_ = nullptr;
    engine::ImageView* frame_ = nullptr;

private:
    bool showsHeroes_;
};

class EventComoinentGiftRewardItemBig : public EventRewardCell {
public:
    EventComoinentGiftRewardItemBig();

    /// Whether the count badge may show; owners that want a bare picture clear it before filling.
    bool showCount = true;

    void prepareShow(const MemEventGoodInfoItem& goods);
    void prepareShow(const MemGood& goods);
    void prepareShow(const MemStuff& stuff);
    void prepareShow(const MemArmorInfo& armour);
    void prepareShow(const MemUserArmorInfo& armour);
    void prepareShow(const MemOneYearHero& hero);
    void prepareShow(const MemHero& hero);
    /// Gems; `besideIcon` puts the amount beside and below the icon instead of on the badge.
    void prepareShowMoney(int amount, bool besideIcon);

    /// Scales the cell uniformly to `size` wide.
    void setSize(int size);
    using EventRewardCell::setSize;
    void setGray(bool gray);

protected:
    void bind() override;
    void showAmount(int count) override;

private:
    void showBadge(bool shown, std::string_view text);

    engine::ImageView* badge_ = nullptr;
    engine::Label* number_ = nullptr;
};

class EventComoinentGiftRewardItemSmall : public EventRewardCell {
public:
    EventComoinentGiftRewardItemSmall();

    void prepareShow(const MemEventGoodInfoItem& goods);
    void prepareShow(const MemStuff& stuff);
    void prepareShow(const MemArmorInfo& armour);
    void prepareShowMoney(int amount);

protected:
    void bind() override;
    void showAmount(int count) override;

private:
    engine::Label* caption_ = nullptr;
};
