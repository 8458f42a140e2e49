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
/// Gives what a pack holds, and returns the members that every confirmation of a purchase has.
Json::Value deliverPack(Player& player, const std::string& productId);
/// VIP levels grow with points up to this one.
inline constexpr int kTopVipLevel = 10;
int vipLevel(const Player& player);

Json::Value describeGoods(const Player& player, const GoodsKind& kind, int count);
/// With the count that the player owns.
Json::Value describeOwned(const Player& player, const GoodsKind& kind);
/// The shop's offer, whose id is that of the goods; null when they are not sold.
Json::Value describeOffer(const GoodsKind& kind);

}  // namespace sandbox
