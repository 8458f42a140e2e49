/*
 * Builds the requests for using and buying one good, and runs the exchange with the server behind
 * a use-or-buy block. Each request goes out through replies_, its answer is filed into the entry
 * with the matching good id, and tellIfCounted then decides whether the listener hears of it. In
 * the Together mode counts and offers travel side by side and may land in either order; in
 * OfferAfterCount the count's answer sends the question for the offer. All answers write to the
 * same entries_.
 */
#include "ui/widgets/goods/GoodsOffer.h"

#include <algorithm>
#include <set>

#include "protocol/Goods.h"
#include "protocol/Shop.h"

namespace {

constexpr int kBuyOne = 1;
constexpr int kBuyWithMoney = 1;

// good() and offer() return references, so a gid without an entry needs empty objects that outlive
// the call.
const MemGood kNoGood;
const std::optional<MemShopInfo> kNoOffer;

}  // namespace

const MemShopInfo* offerFor(const std::vector<MemShopInfo>& offers, int gid) {
    // With several offers for one good the first in the list wins. The pointer leads into
    // `offers`, so it holds only while that vector lives unchanged.
    const auto found = std::ranges::find(offers, gid, &MemShopInfo::gid);
    return found == offers.end() ? nullptr : &*found;
}

VTProtocol::Shop::BuyGoodsAndUseRequest buyOneAndUse(const MemShopInfo& offer, int cityId) {
    return {.id = offer.id, .count = kBuyOne, .buyType = kBuyWithMoney, .cityId = cityId};
}

VTProtocol::Goods::UseGoodsRequest useOne(int gid) {
    return {.gid = gid, .cityId = kServersCurrentCity};
}

GoodsOffer::GoodsOffer(std::vector<int> gids, Changed onChanged, Asking asking)
    : onChanged_(std::move(onChanged)), asking_(asking) {
    // The gids must differ: entryOf finds the first match only, so a second entry with the same
    // gid would never be counted and the listener never told.
    for (int gid : gids) entries_.push_back({.gid = gid});
}

void GoodsOffer::refresh() {
    for (const Entry& entry : entries_) requestCount(entry.gid);
    if (asking_ == Asking::OfferAfterCount) return;
    std::set<int> gids;
    for (const Entry& entry : entries_) gids.insert(entry.gid);
    requestOffers(gids);
}

void GoodsOffer::recount() {
    // The entries stay marked as counted, so once all are known each new answer tells the listener
    // without waiting for the others.
    for (const Entry& entry : entries_) requestCount(entry.gid);
}

void GoodsOffer::requestOffers(const std::set<int>& gids) {
    replies_.request(VTProtocol::Shop::GetShopInfoByGidsRequest{.gids = gids},
                     [this](const VTProtocol::Shop::GetShopInfoByGidsResponse& reply) {
                         if (entries_.size() == 1) {
                             // With one good only the first offer counts, and only when it is for that good.
                             Entry& entry = entries_.front();
                             // Returning here also skips the listener, and an offer learnt earlier
                             // stays in place.
                             if (reply.goodsList.empty() || reply.goodsList.front().gid != entry.gid) return;
                             entry.offer = reply.goodsList.front();
                         } else {
                             // A good that the reply leaves out keeps the offer it had.
                             for (Entry& entry : entries_) {
                                 if (const MemShopInfo* offer = offerFor(reply.goodsList, entry.gid))
                                     entry.offer = *offer;
                             }
                         }
                         // When the offers come before the counts this stays silent, and the last
                         // count's answer tells of both.
                         tellIfCounted();
                     });
}

void GoodsOffer::buy(int gid) {
    Entry* entry = entryOf(gid);
    if (!entry || !entry->offer) return;
    replies_.request(
        VTProtocol::Shop::BuyGoodsRequest{.id = entry->offer->id, .count = kBuyOne, .buyType = kBuyWithMoney},
        [this, gid](const VTProtocol::Shop::BuyGoodsResponse& reply) {
            // Here the purchase's answer already carries the new count. In the other mode the
            // count is asked again, unless assign has replaced the good in the meantime.
            if (asking_ == Asking::OfferAfterCount) {
                takeCount(reply.goods, gid);
                tellIfCounted();
            } else if (entryOf(gid)) {
                requestCount(gid);
            }
        },
        {.hold = &buying_});
}

void GoodsOffer::assign(const MemGood& good, const MemShopInfo* offer) {
    // The whole list is replaced, so an answer still on its way for another good finds no entry to
    // write to. The count is known from `good`, hence counted is true at once.
    entries_ = {{.gid = good.gid,
                 .good = good,
                 .counted = true,
                 .offer = offer && offer->gid == good.gid ? std::optional(*offer) : std::nullopt}};
}

const MemGood& GoodsOffer::good(int gid) const {
    const Entry* entry = entryOf(gid);
    return entry ? entry->good : kNoGood;
}

const std::optional<MemShopInfo>& GoodsOffer::offer(int gid) const {
    const Entry* entry = entryOf(gid);
    return entry ? entry->offer : kNoOffer;
}

GoodsOffer::Entry* GoodsOffer::entryOf(int gid) {
    const auto found = std::ranges::find(entries_, gid, &Entry::gid);
    return found == entries_.end() ? nullptr : &*found;
}

const GoodsOffer::Entry* GoodsOffer::entryOf(int gid) const {
    // The cast only shares the search: nothing is changed, and the entry goes back out as const.
    return const_cast<GoodsOffer*>(this)->entryOf(gid);
}

void GoodsOffer::requestCount(int gid) {
    replies_.request(VTProtocol::Goods::GetSingleGoodsRequest{.gid = gid},
                     [this, gid](const VTProtocol::Goods::GetSingleGoodsResponse& reply) {
                         const Entry* answered = takeCount(reply.goods, gid);
                         if (asking_ == Asking::OfferAfterCount) {
                             // Asks by the entry's gid, which is the good that the answer named
                             // and may differ from the gid asked.
                             if (answered) requestOffers({answered->gid});
                         } else {
                             tellIfCounted();
                         }
                     });
}

/// Answers come in the order that the server chooses, so a count goes to the good that it names; one that names no
/// good is taken for the good asked.
const GoodsOffer::Entry* GoodsOffer::takeCount(const MemGood& good, int askedGid) {
    Entry* answered = entryOf(good.gid != 0 ? good.gid : askedGid);
    if (!answered) return nullptr;
    answered->good = good;
    // An answer that names no good has gid 0, and copying it would make the entry unfindable, so
    // the entry's own id is put back.
    answered->good.gid = answered->gid;
    answered->counted = true;
    return answered;
}

void GoodsOffer::tellIfCounted() {
    // With two goods the first count leaves one entry uncounted and nothing is told; the second
    // count tells, and offers that come later tell once more.
    if (!std::ranges::all_of(entries_, &Entry::counted)) return;
    if (asking_ == Asking::OfferAfterCount &&
        !std::ranges::all_of(entries_, [](const Entry& e) { return e.offer.has_value(); }))
        return;
    onChanged_(*this);
}
