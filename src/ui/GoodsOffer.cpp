#include "ui/GoodsOffer.h"

#include <algorithm>
#include <set>

#include "protocol/Goods.h"
#include "protocol/Shop.h"

namespace {

constexpr int kBuyOne = 1;
constexpr int kBuyWithMoney = 1;
/// The server takes 0 for the current city.
constexpr int kCurrentCity = 0;

const MemGood kNoGood;
const std::optional<MemShopInfo> kNoOffer;

}  // namespace

const MemShopInfo* offerFor(const std::vector<MemShopInfo>& offers, int gid) {
    const auto found = std::ranges::find(offers, gid, &MemShopInfo::gid);
    return found == offers.end() ? nullptr : &*found;
}

VTProtocol::Shop::BuyGoodsAndUseRequest buyOneAndUse(const MemShopInfo& offer) {
    return {.id = offer.id, .count = kBuyOne, .buyType = kBuyWithMoney, .cityId = kCurrentCity};
}

VTProtocol::Goods::UseGoodsRequest useOne(int gid) {
    return {.gid = gid, .cityId = kCurrentCity};
}

GoodsOffer::GoodsOffer(std::vector<int> gids, Changed onChanged) : onChanged_(std::move(onChanged)) {
    for (int gid : gids) entries_.push_back({.gid = gid});
}

void GoodsOffer::refresh() {
    for (Entry& entry : entries_) requestCount(entry);
    std::set<int> gids;
    for (const Entry& entry : entries_) gids.insert(entry.gid);
    replies_.request(VTProtocol::Shop::GetShopInfoByGidsRequest{.gids = gids},
                     [this](const VTProtocol::Shop::GetShopInfoByGidsResponse& reply) {
                         for (Entry& entry : entries_) {
                             if (const MemShopInfo* offer = offerFor(reply.goodsList, entry.gid)) entry.offer = *offer;
                         }
                         tellIfCounted();
                     });
}

void GoodsOffer::buy(int gid) {
    Entry* entry = entryOf(gid);
    if (!entry || !entry->offer) return;
    replies_.request(
        VTProtocol::Shop::BuyGoodsRequest{.id = entry->offer->id, .count = kBuyOne, .buyType = kBuyWithMoney},
        [this, gid] {
            if (Entry* bought = entryOf(gid)) requestCount(*bought);
        });
}

void GoodsOffer::assign(const MemGood& good, const MemShopInfo* offer) {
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
    return const_cast<GoodsOffer*>(this)->entryOf(gid);
}

void GoodsOffer::requestCount(Entry& entry) {
    const int gid = entry.gid;
    replies_.request(VTProtocol::Goods::GetSingleGoodsRequest{.gid = gid},
                     [this, gid](const VTProtocol::Goods::GetSingleGoodsResponse& reply) {
                         Entry* answered = entryOf(gid);
                         if (!answered) return;
                         answered->good = reply.goods;
                         answered->counted = true;
                         tellIfCounted();
                     });
}

void GoodsOffer::tellIfCounted() {
    if (std::ranges::all_of(entries_, &Entry::counted)) onChanged_(*this);
}
