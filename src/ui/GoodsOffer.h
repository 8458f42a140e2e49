#pragma once

#include <functional>
#include <optional>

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

/// One good that a screen lets the player use, or buy from the shop while none is owned: it asks for the count owned
/// and for the shop's offer, and buys one at a time. Its requests end with it, so a screen keeps it as a member.
class GoodsOffer {
public:
    /// Told after each answer once the count owned is known, with the good and the offer as they now stand.
    using Changed = std::function<void(const GoodsOffer&)>;

    GoodsOffer(int gid, Changed onChanged) : gid_(gid), onChanged_(std::move(onChanged)) {}

    /// Asks for both the count owned and the offer.
    void refresh();
    /// Buys one with money, and then asks for the count again. Without an offer there is nothing to buy.
    void buy();
    /// Takes what a list has told of a good, in place of asking: the offer only when it is for that very good, so
    /// nothing of an earlier good stays. Tells no one.
    void assign(const MemGood& good, const MemShopInfo* offer);

    int gid() const { return gid_; }
    /// With its count, name and description once the server has answered.
    const MemGood& good() const { return good_; }
    bool isOwned() const { return good_.count > 0; }
    const std::optional<MemShopInfo>& offer() const { return offer_; }

private:
    void requestCount();

    int gid_;
    Changed onChanged_;
    MemGood good_;
    bool counted_ = false;
    std::optional<MemShopInfo> offer_;
    Subscriber replies_;
};
