/*
 * Follows one good for a screen: the count owned and the shop's offer come from two separate
 * requests, whose answers may arrive in either order. `counted_` holds the callback back until the
 * count is known. A purchase leads to a new count request, whose answer tells the screen.
 */
#include "ui/GoodsOffer.h"

#include <algorithm>

#include "protocol/Goods.h"
#include "protocol/Shop.h"

namespace {

constexpr int kBuyOne = 1;
constexpr int kBuyWithMoney = 1;
/// The server takes 0 for the current city.
constexpr int kCurrentCity = 0;

}  // namespace

const MemShopInfo* offerFor(const std::vector<MemShopInfo>& offers, int gid) {
    // The result points into the caller's vector and is valid only while that is unchanged.
    const auto found = std::ranges::find(offers, gid, &MemShopInfo::gid);
    return found == offers.end() ? nullptr : &*found;
}

VTProtocol::Shop::BuyGoodsAndUseRequest buyOneAndUse(const MemShopInfo& offer) {
    return {.id = offer.id, .count = kBuyOne, .buyType = kBuyWithMoney, .cityId = kCurrentCity};
}

VTProtocol::Goods::UseGoodsRequest useOne(int gid) {
    return {.gid = gid, .cityId = kCurrentCity};
}

void GoodsOffer::refresh() {
    requestCount();
    replies_.request(VTProtocol::Shop::GetShopInfoByGidsRequest{.gids = {gid_}},
                     [this](const VTProtocol::Shop::GetShopInfoByGidsResponse& reply) {
                         // The list may be empty, and `assign` may have changed `gid_` since the
                         // request was sent; such an answer leaves the offer as it was.
                         if (reply.goodsList.empty() || reply.goodsList.front().gid != gid_) return;
                         offer_ = reply.goodsList.front();
                         // When the offer comes first it is only stored; the count's answer then
                         // reports both.
                         if (counted_) onChanged_(*this);
                     });
}

void GoodsOffer::buy() {
    if (!offer_) return;
    replies_.request(VTProtocol::Shop::BuyGoodsRequest{.id = offer_->id, .count = kBuyOne, .buyType = kBuyWithMoney},
                     [this] { requestCount(); });
}

void GoodsOffer::assign(const MemGood& good, const MemShopInfo* offer) {
    gid_ = good.gid;
    good_ = good;
    counted_ = true;
    offer_ = offer && offer->gid == gid_ ? std::optional(*offer) : std::nullopt;
}

void GoodsOffer::requestCount() {
    replies_.request(VTProtocol::Goods::GetSingleGoodsRequest{.gid = gid_},
                     [this](const VTProtocol::Goods::GetSingleGoodsResponse& reply) {
                         good_ = reply.goods;
                         counted_ = true;
                         onChanged_(*this);
                     });
}
