#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "app/Subscriber.h"
#include "data/records/Goods.h"
#include "data/records/Shop.h"
#include "protocol/Goods.h"
#include "protocol/Shop.h"

/// The first offer of a list for that good, or null.
const MemShopInfo* offerFor(const std::vector<MemShopInfo>& offers, int gid);
/// Buys one of an offer with money and uses it at once, in the current city.
VTProtocol::Shop::BuyGoodsAndUseRequest buyOneAndUse(const MemShopInfo& offer);
/// Uses one of a good that the player owns, in the current city.
VTProtocol::Goods::UseGoodsRequest useOne(int gid);

/// One good that a screen lets the player use, or buy from the shop while none is owned, or two such goods side by
/// side: it asks for the counts owned and, in one question, for the shop's offers, and buys one at a time. Its
/// requests end with it, so a screen keeps it as a member.
class GoodsOffer {
public:
    /// Told after each answer once every count owned is known, with the goods and the offers as they now stand.
    using Changed = std::function<void(const GoodsOffer&)>;

    GoodsOffer(int gid, Changed onChanged) : GoodsOffer(std::vector{gid}, std::move(onChanged)) {}
    /// The form with two goods.
    GoodsOffer(int gid, int otherGid, Changed onChanged)
        : GoodsOffer(std::vector{gid, otherGid}, std::move(onChanged)) {}

    /// Asks for the counts owned and the offers.
    void refresh();
    /// Buys one with money, and then asks for its count again. Without an offer there is nothing to buy.
    void buy(int gid);
    void buy() { buy(gid()); }
    /// Takes what a list has told of one good, in place of asking: the offer only when it is for that very good, so
    /// nothing of an earlier good stays. Tells no one.
    void assign(const MemGood& good, const MemShopInfo* offer);

    /// The first good's id.
    int gid() const { return entries_.front().gid; }
    /// With its count, name and description once the server has answered. A good that is not one of these is empty.
    const MemGood& good(int gid) const;
    const MemGood& good() const { return good(gid()); }
    bool isOwned(int gid) const { return good(gid).count > 0; }
    bool isOwned() const { return isOwned(gid()); }
    const std::optional<MemShopInfo>& offer(int gid) const;
    const std::optional<MemShopInfo>& offer() const { return offer(gid()); }

private:
    struct Entry {
        int gid = 0;
        MemGood good;
        bool counted = false;
        std::optional<MemShopInfo> offer;
    };

    GoodsOffer(std::vector<int> gids, Changed onChanged);

    Entry* entryOf(int gid);
    const Entry* entryOf(int gid) const;
    void requestCount(Entry& entry);
    void tellIfCounted();

    std::vector<Entry> entries_;
    Changed onChanged_;
    Subscriber replies_;
};
