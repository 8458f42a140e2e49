/*
 * Answers the goods dialog's questions from plain values, without touching any widget or keeping
 * any state. Ids are matched against the ranges in GoodsIds, and offers are judged by their
 * prices, hot mark and purchase limit. The order of the offers tab and the badges on its rows rest
 * on the same two tests for discount and limit, so a change to either test moves both.
 */
#include "features/shop/goods/GoodsRules.h"

#include <algorithm>

#include "data/GoodsIds.h"
#include "ui/GoodsUtil.h"

namespace shop {
namespace {

using GoodsIds::Range;

constexpr int kPercent = 100;
constexpr int kLeastGovernmentForRefresh = 3;

bool isDiscounted(const MemShopInfo& offer) {
    return offer.price != offer.oriPrice;
}

// A negative buycnt stands for no limit, so an offer with 0 still counts as limited.
bool isLimited(const MemShopInfo& offer) {
    return offer.buycnt >= 0;
}

// A single good is written as a range that starts and ends on its id, which relies on contains
// counting both ends.
struct UseRange {
    Range gids;
    GoodsUse use;
};

// The goods with a screen of their own. Any other is used directly, if the server says it can be.
constexpr UseRange kUses[] = {
    {{GoodsIds::kProvinceRelocation, GoodsIds::kProvinceRelocation}, GoodsUse::ProvinceRelocation},
    {{GoodsIds::kExtraBuildingQueue, GoodsIds::kExtraBuildingQueue}, GoodsUse::MoreBuildingQueue},
    {{GoodsIds::kPlayerRename, GoodsIds::kPlayerRename}, GoodsUse::PlayerRename},
    {{GoodsIds::kCityRename, GoodsIds::kCityRename}, GoodsUse::CityRename},
    {{GoodsIds::kPointRelocation, GoodsIds::kPointRelocation}, GoodsUse::PointRelocation},
    {{GoodsIds::kFreeRelocation, GoodsIds::kFreeRelocation}, GoodsUse::FreeRelocation},
    {{GoodsIds::kTruce, GoodsIds::kTruce}, GoodsUse::PeaceShield},
    {{GoodsIds::kLongTruce, GoodsIds::kLongTruce}, GoodsUse::PeaceShield},
    {{GoodsIds::kDonationRefresh, GoodsIds::kDonationRefresh}, GoodsUse::DonationRefresh},
    {GoodsIds::kRedPackets, GoodsUse::RedPacket},
    {GoodsIds::kFlowers, GoodsUse::Flowers},
    {GoodsIds::kResourcePacks, GoodsUse::InNumbers},
    {GoodsIds::kMaterialPacks, GoodsUse::InNumbers},
};

}  // namespace

// The quest tab has no number of its own and leaves the switch for the final return, which gives
// it the same 1 as the boost tab.
int catalogGoodsType(GoodsCatalogTabIndex tab) {
    switch (tab) {
        case GoodsCatalogTabIndex::Offers: return 0;
        case GoodsCatalogTabIndex::Boost: return 1;
        case GoodsCatalogTabIndex::Resource: return 2;
        case GoodsCatalogTabIndex::War: return 3;
        case GoodsCatalogTabIndex::Hero: return 5;
        case GoodsCatalogTabIndex::Treasure: return 4;
        case GoodsCatalogTabIndex::Quest: break;
    }
    return 1;
}

GoodsCatalogTabIndex shownCatalogTab(GoodsTabIndex tab, GoodsCatalogTabIndex asked) {
    if (tab == GoodsTabIndex::Mine && asked == GoodsCatalogTabIndex::Offers) return GoodsCatalogTabIndex::Boost;
    if (tab == GoodsTabIndex::Shop && asked == GoodsCatalogTabIndex::Quest) return GoodsCatalogTabIndex::Offers;
    return asked;
}

// Three passes over the same list keep the server's order within each group. Each test excludes
// the groups before it, so an offer is listed once: a limited A, a hot B and a C that is both
// discounted and hot come out as C, B, A.
std::vector<MemShopInfo> arrangeOffers(const std::vector<MemShopInfo>& offers, GoodsCatalogTabIndex tab) {
    if (tab != GoodsCatalogTabIndex::Offers) return offers;
    std::vector<MemShopInfo> arranged;
    const auto take = [&](auto&& belongs) { std::ranges::copy_if(offers, std::back_inserter(arranged), belongs); };
    take(isDiscounted);
    take([](const MemShopInfo& offer) { return !isDiscounted(offer) && offer.hot; });
    take([](const MemShopInfo& offer) { return !isDiscounted(offer) && !offer.hot && isLimited(offer); });
    return arranged;
}

// Works on its own copy of the list. The start belongs to the window and the end does not: an
// offer from 100 to 200 is kept at 100 and at 199, and dropped at 200.
std::vector<MemVipShopInfo> liveVipOffers(std::vector<MemVipShopInfo> offers, std::int64_t now) {
    std::erase_if(offers, [now](const MemVipShopInfo& offer) { return offer.starttime > now || now >= offer.endtime; });
    return offers;
}

// Tests in the order that arrangeOffers sorts by. A discounted offer whose percentage cannot be
// worked out gets no badge, even if it is also hot or limited.
OfferBadge offerBadge(const MemShopInfo& offer, GoodsCatalogTabIndex tab) {
    if (tab != GoodsCatalogTabIndex::Offers) return OfferBadge::None;
    if (isDiscounted(offer)) return percentOff(offer.price, offer.oriPrice) ? OfferBadge::Sale : OfferBadge::None;
    if (offer.hot) return OfferBadge::Hot;
    return isLimited(offer) ? OfferBadge::Limit : OfferBadge::None;
}

// The check keeps the division from meeting 0. The sum is done in 64 bits because a difference
// above about 21 million, times 100, would overflow an int. The division drops the fraction: 2
// instead of 3 gives 100 / 3, so 33.
std::optional<int> percentOff(int price, int oriPrice) {
    if (oriPrice <= 0) return std::nullopt;
    const std::int64_t off = (std::int64_t{oriPrice} - price) * kPercent / oriPrice;
    return static_cast<int>(off);
}

int shownPrice(const MemShopInfo& offer, GoodsCatalogTabIndex tab) {
    return tab == GoodsCatalogTabIndex::Offers ? offer.price : offer.oriPrice;
}

// The first match wins, so an id named in the first test is never used at once, whatever the later
// groups hold.
BuyWay buyWayOf(int gid) {
    if (gid == GoodsIds::kBoughtSilently || gid == GoodsIds::kTrainingScroll) return BuyWay::InNumbers;
    if (GoodsUtil::isLotterySpinGoods(gid) || GoodsIds::kGemBoxes.contains(gid) ||
        GoodsIds::kMaterialPacks.contains(gid)) {
        return BuyWay::InNumbersAndUse;
    }
    return BuyWay::One;
}

// The table comes before directUse, so a good with its own screen goes there even when the server
// allows direct use. Outside the table only a directUse of exactly 1 leads anywhere.
GoodsUse useOf(const MemGood& good) {
    const auto* found = std::ranges::find_if(kUses, [&](const UseRange& use) { return use.gids.contains(good.gid); });
    if (found != std::end(kUses)) return found->use;
    return good.directUse == 1 ? GoodsUse::Direct : GoodsUse::Nothing;
}

const char* useTitleKey(int gid) {
    const bool heldInside = GoodsIds::kRedPackets.contains(gid) || GoodsIds::kFlowers.contains(gid);
    return GoodsUtil::isNeedOpenGoods(gid) && !heldInside ? "goods_btn_open" : "goods_btn_use";
}

// With one city, level 2 is locked and level 3 is not; with two cities the level no longer
// matters.
bool donationRefreshLocked(int cityCount, int governmentLevel) {
    return cityCount <= 1 && governmentLevel < kLeastGovernmentForRefresh;
}

}  // namespace shop
