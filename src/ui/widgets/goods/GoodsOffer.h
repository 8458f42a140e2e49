#pragma once

#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "app/Subscriber.h"
#include "data/records/Goods.h"
#include "data/records/Shop.h"
#include "protocol/Goods.h"
#include "protocol/Shop.h"

/// The first offer of a list for that good, or null.
const MemShopInfo* offerFor(const std::vector<MemShopInfo>& offers, int gid);
/// The city id by which the server understands the current city.
inline constexpr int kServersCurrentCity = 0;
/// Buys one of an offer with money and uses it at once, in the city given (by default the one that the server takes
/// for the current city).
VTProtocol::Shop::BuyGoodsAndUseRequest buyOneAndUse(const MemShopInfo& offer, int cityId = kServersCurrentCity);
/// Uses one of a good that the player owns, in the current city.
VTProtocol::Goods::UseGoodsRequest useOne(int gid);

/// One good that a screen lets the player use, or buy from the shop while none is owned, or two such goods side by
/// side: it asks for the counts owned and, in one question, for the shop's offers, and buys one at a time. Each count
/// goes to the good that its answer names. Its requests end with it, so a screen keeps it as a member.
class GoodsOffer {
public:
    /// Told after each answer once every count owned is known, with the goods and the offers as they now stand.
    using Changed = std::function<void(const GoodsOffer&)>;

    enum class Asking {
        /// The counts and the offers are asked at once; after a purchase the count is asked again.
        Together,
        /// The offer is asked once the count has come, for the good that the answer names, and the screen is told
        /// only with an offer for that good; a purchase's answer brings the new count itself. One good only.
        OfferAfterCount,
    };

    GoodsOffer(int gid, Changed onChanged, Asking asking = Asking::Together)
        : GoodsOffer(std::vector{gid}, std::move(onChanged), asking) {}
    /// The form with two goods.
    GoodsOffer(int gid, int otherGid, Changed onChanged)
        : GoodsOffer(std::vector{gid, otherGid}, std::move(onChanged)) {}

    /// Asks for the counts owned and the offers.
    void refresh();
    /// Asks for the counts owned again, as after a purchase made elsewhere.
    void recount();
    /// Buys one with money, and then learns its count anew. Without an offer there is nothing to buy.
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

    GoodsOffer(std::vector<int> gids, Changed onChanged, Asking asking = Asking::Together);

    Entry* entryOf(int gid);
    const Entry* entryOf(int gid) const;
    void requestCount(int gid);
    const Entry* takeCount(const MemGood& good, int askedGid);
    void requestOffers(const std::set<int>& gids);
    void tellIfCounted();

    std::vector<Entry> entries_;
    Changed onChanged_;
    Asking asking_ = Asking::Together;
    /// A second tap on the buy button before the answer buys nothing.
    SpendHold buying_;
    Subscriber replies_;
};
