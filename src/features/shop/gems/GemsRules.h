#pragma once

/// The rules of the premium shop: which packs it shows in which order, the kind and height of each pack's card, the
/// countdowns of the cards and what a purchase is expected to bring.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/PromotedPack.h"
#include "data/records/Goods.h"
#include "data/records/Shop.h"

namespace gems {

enum class CardKind { High, ThreeNormal, TwoNormal, Low, None };

CardKind cardKindOf(const CfgMoneyShop& pack);
float cardHeight(CardKind kind);

/// What the shop keeps between openings about its promotion. Times are server seconds.
struct ShopPromotion {
    /// The start of the current period; 0 forces a new draw.
    std::int64_t periodStart = 0;
    /// The highest price among the promoted candidates of the last list.
    int topPrice = 0;
    /// The promoted packs of this period, joined by ",".
    std::string promotedIds;
    /// Another screen promoted a pack outside this rotation: draw again.
    bool repick = false;
};

/// The packs of the country in the order the shop shows them: the other timed high packs, the promoted ones, then
/// the normal and low packs. Moves the promotion on.
std::vector<CfgMoneyShop> arrangePacks(const std::vector<CfgMoneyShop>& packs, std::int64_t now,
                                       ShopPromotion& promotion, const PromotionDice& dice);

/// The seconds left on a high card: of the promotion period for a promoted pack, else to the pack's own end.
std::int64_t highCardSeconds(const CfgMoneyShop& pack, const ShopPromotion& promotion, std::int64_t now);

/// The server second at which this device first showed each normal pack.
using FirstSights = std::map<int, int>;
/// The seconds left in a normal card's repeating cycle; records the pack's first sight when it has none.
std::int64_t normalCardSeconds(const CfgMoneyShop& pack, FirstSights& sights, std::int64_t now);

/// A countdown as the cards write it: the two largest units above a day, else hours, minutes and seconds.
std::string cardCountdown(std::int64_t seconds);

/// What the purchase of a pack brings besides gold, for the toast once it is confirmed.
std::vector<MemGood> expectedGoods(const CfgMoneyShop& pack);

/// The reward rows of a high card, from the top: `more` on the last row that stands for the rest.
struct RewardRows {
    int shown = 0;
    bool more = false;
    bool gift = false;
};
RewardRows highCardRows(const CfgMoneyShop& pack);
int rewardCount(const CfgMoneyShop& pack);

/// The part of the top-up towards the next reward, in whole percent; none while the reward is unknown.
std::optional<int> topupPercent(const MemNextReward& next);

}  // namespace gems
