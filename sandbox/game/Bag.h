/// A player's goods: gaining, buying, using and describing them.
#pragma once

#include <string>

#include "sandbox/game/Player.h"
#include "sandbox/tables/Goods.h"

namespace sandbox {

inline constexpr int kMostGoodsAtOnce = 9999;

void takeGoods(Player& player, const GoodsKind& kind, int count);
/// Uses goods that need no target. Returns the members of the reply that tell what came of it.
Json::Value useGoods(Player& player, const GoodsKind& kind, int count);
/// A pack or the month card.
bool isStoreProduct(const std::string& productId);
/// Gives what a pack holds, and returns the members that every confirmation of a purchase has.
Json::Value deliverPack(Player& player, const std::string& productId);
/// VIP levels grow with points up to this one.
inline constexpr int kTopVipLevel = 10;
int vipLevel(const Player& player);
/// The points that lead to each level: level 1 from 0, and each level after it 500 more.
Json::Value describeVipLevels();

struct ThingKind;
/// A quest item with the count that the player owns.
Json::Value describeThing(const Player& player, const ThingKind& kind);
/// When the rank of the medal `gid` ends; 0 unless it is running.
Time medalEndOf(const Player& player, int gid);
/// When the buff that goods give ends, a production boost, a rank or a peace shield; 0 unless it is running.
Time buffEndOf(const Player& player, const GoodsKind& kind);
/// When the march buff that the good gives ends; 0 for another good, or one never used.
Time marchBuffEndOf(const Player& player, const GoodsKind& kind);
Json::Value describeGoods(const Player& player, const GoodsKind& kind, int count);
/// With the count that the player owns.
Json::Value describeOwned(const Player& player, const GoodsKind& kind);
/// The shop's offer, whose id is that of the goods; null when they are not sold. On the first tab it is sold on the
/// terms of `offerTerms`, and "buycnt" says how many more the player may buy there (-1 without a limit).
Json::Value describeOffer(const Player& player, const GoodsKind& kind);
/// What one piece costs: on the terms of the first tab for a "buyType" of 0, else the goods' own price.
int priceOf(const GoodsKind& kind, int buyType);

}  // namespace sandbox
