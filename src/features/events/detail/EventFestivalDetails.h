#pragma once

/// The details of the festival's exchange events, the black market and the achievements. They ask for the player's
/// festival goods and their offers, and ask again when goods are used or bought anywhere, or when one of their rows
/// has traded, opened or collected something.

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "data/records/Event.h"
#include "data/records/Exchange.h"
#include "data/records/Goods.h"
#include "data/records/Shop.h"
#include "features/events/detail/EventBaseDetailDialog.h"

namespace festivalDetail {

/// The festival's ticket, which every goods request asks for too.
inline constexpr int kTicket = 506;
/// What the mid-autumn exchanges take.
inline constexpr int kMidAutumnGoods = 519;

struct OwnedGoods {
    std::vector<MemGood> goods;
    /// The ticket's count, when the reply had it.
    std::optional<int> tickets;
};
/// The wanted goods of a reply, the ticket taken out; `newestFirst` lists them in the reverse of the reply's order.
OwnedGoods ownedGoods(const std::vector<MemGood>& reply, const std::set<int>& wanted, bool newestFirst);
/// How often each of the four letter exchanges can be made.
std::map<int, int> letterExchanges(const std::map<int, int>& letterCounts);
/// The treasure opens only when the player has one of each of its goods.
bool treasureOpens(const std::vector<MemGood>& owned);
/// Keeps what each mid-autumn exchange takes and what the player owns of it, for the rows' trade dialog, shows the
/// mid-autumn goods on the festival's list, and gives the targets.
std::set<int> keepExchangeCounts(const std::vector<MemMidAutumnExchange>& exchanges);
/// Offers for the given goods, the first of each.
std::map<int, MemShopInfo> offersFor(const std::vector<MemShopInfo>& offers, const std::set<int>& gids);

}  // namespace festivalDetail

/// Letters, treasure and beer: the player's goods of the event, then (but for letters) their offers.
class EventGoodsExchangeDetail : public EventBaseDetailDialog {
public:
    /// Asks again for everything, as after a row's exchange.
    void refreshAll();

protected:
    /// The goods asked for, in the order asked; the ticket last.
    EventGoodsExchangeDetail(std::vector<int> gids, bool newestFirst, bool withOffers);
    void bind() override;
    void onShowDidEnd() override;
    void buildPanel(int index) override;
    /// The event's own blocks below the rules.
    virtual void addEventBlocks() = 0;
    /// Whether a goods use or purchase anywhere concerns the page, which then asks again; a page may also say what
    /// the use did.
    virtual bool onGoodsUsed(const MemGood& goods) = 0;
    virtual bool onGoodsBought(int gid) = 0;

    std::vector<int> gids_;
    std::vector<MemGood> owned_;
    std::map<int, MemShopInfo> offers_;

private:
    bool newestFirst_;
    bool withOffers_;
};

class EventDetailColletLetterDialog : public EventGoodsExchangeDetail {
public:
    EventDetailColletLetterDialog();

protected:
    void addEventBlocks() override;
    bool onGoodsUsed(const MemGood&) override { return false; }
    bool onGoodsBought(int) override { return false; }
};

class EventDetailTreasureDialog : public EventGoodsExchangeDetail {
public:
    EventDetailTreasureDialog();

protected:
    void onShowDidEnd() override;
    void addEventBlocks() override;
    bool onGoodsUsed(const MemGood& goods) override;
    bool onGoodsBought(int gid) override;
};

class EventDetailBeerDialog : public EventGoodsExchangeDetail {
public:
    EventDetailBeerDialog();
    /// A row's beer exchange was answered: says so and asks again.
    void onBeerExchanged();

protected:
    void addEventBlocks() override;
    bool onGoodsUsed(const MemGood& goods) override;
    bool onGoodsBought(int gid) override;
};

class EventDetailMidAutumnExchange : public EventBaseDetailDialog {
public:
    void refreshAll();

protected:
    void bind() override;
    void onShowDidEnd() override;
    void buildPanel(int index) override;

private:
    std::vector<MemMidAutumnExchange> exchanges_;
    std::vector<MemAccumulateReward> rewards_;
    int accumulateCount_ = 0;
    std::string gotRewards_;
    std::map<int, MemShopInfo> offers_;
};

/// The black market and the achievements: one list whose rows act by themselves; the detail then says so and asks
/// for the list again.
class EventListDetail : public EventBaseDetailDialog {
public:
    /// A row's trade or collection was answered.
    void rowActionDone();

protected:
    void onShowDidEnd() override;
    virtual void refreshAll() = 0;
};

class EventDetailBlackExchangeDialog : public EventListDetail {
protected:
    void refreshAll() override;
    void buildPanel(int index) override;

private:
    std::vector<MemBlackExchange> offers_;
};

/// The achievements of a day or of the whole festival, asked for by their own kind whatever the event's type.
class EventAchievementDetail : public EventListDetail {
protected:
    explicit EventAchievementDetail(EventType kind) : kind_(kind) {}
    void refreshAll() override;
    void buildPanel(int index) override;

private:
    EventType kind_;
    std::vector<MemAchieveMent> targets_;
};

class EventDetailHalloweenAchieveDaily : public EventAchievementDetail {
public:
    EventDetailHalloweenAchieveDaily() : EventAchievementDetail(EventType::AchieveDaily) {}
};

class EventDetailHalloweenAchieveWorld : public EventAchievementDetail {
public:
    EventDetailHalloweenAchieveWorld() : EventAchievementDetail(EventType::AchieveWorld) {}
};
