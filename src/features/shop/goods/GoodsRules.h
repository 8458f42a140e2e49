#pragma once

/// What the goods dialog decides from plain values: what each tab asks the server for, the order and badges of the
/// shop's offers, and where using or buying a good leads.

#include <cstdint>
#include <optional>
#include <vector>

#include "data/records/Goods.h"
#include "data/records/Shop.h"

namespace shop {

enum class GoodsTabIndex { Shop, Mine };
/// The tabs below the main ones, which sort the goods by type.
enum class GoodsCatalogTabIndex { Offers, Boost, Resource, War, Hero, Treasure, Quest };
inline constexpr int kCatalogTabCount = 7;

/// The goods type that the server lists under a tab. The hero and treasure tabs ask for each other's number.
int catalogGoodsType(GoodsCatalogTabIndex tab);
/// The tab that a main tab shows for the one asked: the player's own goods have no offers tab, and the shop no quest
/// goods.
GoodsCatalogTabIndex shownCatalogTab(GoodsTabIndex tab, GoodsCatalogTabIndex asked);

/// The offers tab lists discounts, then hot offers, then the limited ones, and leaves out the rest; the other tabs
/// keep the server's order.
std::vector<MemShopInfo> arrangeOffers(const std::vector<MemShopInfo>& offers, GoodsCatalogTabIndex tab);
/// The VIP offers whose window holds `now`, in their order.
std::vector<MemVipShopInfo> liveVipOffers(std::vector<MemVipShopInfo> offers, std::int64_t now);

/// What marks an offer's row.
enum class OfferBadge { None, Sale, Hot, Limit };
/// Only the offers tab marks them; elsewhere every offer is sold at its original price.
OfferBadge offerBadge(const MemShopInfo& offer, GoodsCatalogTabIndex tab);
/// The whole percent off an original price; nothing when that price is not above 0.
std::optional<int> percentOff(int price, int oriPrice);
/// The price that a row asks and the server charges for a purchase from that tab.
int shownPrice(const MemShopInfo& offer, GoodsCatalogTabIndex tab);

/// How a shop row buys.
enum class BuyWay {
    One,
    /// A number of them, chosen first.
    InNumbers,
    /// A number of them, used at once.
    InNumbersAndUse,
};
BuyWay buyWayOf(int gid);

/// What the use button of an owned good leads to.
enum class GoodsUse {
    Nothing,
    /// The server uses it and says what came of it.
    Direct,
    InNumbers,
    ProvinceRelocation,
    PointRelocation,
    FreeRelocation,
    MoreBuildingQueue,
    PlayerRename,
    CityRename,
    PeaceShield,
    DonationRefresh,
    RedPacket,
    Flowers,
};
GoodsUse useOf(const MemGood& good);
/// The key of the use button's title: goods that hold others are opened, except red packets and flowers.
const char* useTitleKey(int gid);

/// Whether the donation refresh needs a larger government first: with one city, below level 3.
bool donationRefreshLocked(int cityCount, int governmentLevel);

}  // namespace shop
