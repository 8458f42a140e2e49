/*
 * Holds the rules for which packs the gem shop lists, how long their countdowns run and how their
 * rewards are counted. The time, the dice and the stored promotion are passed in, and the caller's
 * promotion is updated in place. Arranging the packs finds the highest candidate price, which sets
 * the period and how many packs are promoted; the drawn ids are written to the promotion as text
 * and read back while the period runs. The countdown of a promoted card relies on the same period
 * start and top price.
 */
#include "features/shop/gems/GemsRules.h"

#include <algorithm>

#include "util/StringUtil.h"
#include "util/TimeUtil.h"

namespace gems {

namespace {

constexpr int kLowUiType = 0;
constexpr int kNormalUiType = 9;
constexpr int kPromotedTrigger = 5;
constexpr int kOnePickHighest = 1998;
constexpr int kTwoPicksLowest = 1999;
constexpr int kTwoPicksHighest = 5999;
constexpr int kAllShownLowest = 9999;
constexpr std::int64_t kLongCountdown = 86'400;
/// A card counts its promotion down in the short period from the cheapest pack's price up, the shop's draw from 1.
constexpr int kCardShortPeriodLowest = 499;
constexpr int kCardShortPeriodHighest = 1999;
constexpr int kCardShortPeriod = 1800;
constexpr int kCardLongPeriod = 3600;
/// A high card holds six rows of rewards; a seventh row stands for the rest.
constexpr int kHighCardRows = 6;

using Packs = std::vector<CfgMoneyShop>;

bool isHigh(const CfgMoneyShop& pack) {
    return pack.uiType >= 1 && pack.uiType != kNormalUiType;
}

bool isCandidate(const CfgMoneyShop& pack) {
    return isHigh(pack) && pack.trigType == kPromotedTrigger;
}

const CfgMoneyShop* findId(const Packs& packs, int id) {
    const auto found = std::ranges::find(packs, id, &CfgMoneyShop::id);
    return found == packs.end() ? nullptr : &*found;
}

// Ids 3 and 7 give "3,7", the form that keepPromoted() splits again; no packs give an empty text.
std::string joinIds(const Packs& packs) {
    std::string ids;
    for (const CfgMoneyShop& pack : packs) ids += (ids.empty() ? "" : ",") + StringUtil::intToString(pack.id);
    return ids;
}

/// Draws the promoted packs of a new period, or none when every candidate is shown.
Packs drawPromoted(const Packs& candidates, int topPrice, ShopPromotion& promotion, const PromotionDice& dice) {
    if (topPrice >= 1 && topPrice <= kOnePickHighest) {
        Packs picked{pickNewestMostly(candidates, dice)};
        promotion.promotedIds = joinIds(picked);
        return picked;
    }
    if (topPrice >= kTwoPicksLowest && topPrice <= kTwoPicksHighest) {
        Packs picked{pickNewestMostly(candidates, dice)};
        if (candidates.size() >= 2) {
            // When every candidate has one id there is no second pack to show.
            const CfgMoneyShop second = pickAnother(candidates, picked.front(), dice);
            // Compared by id, as the second pick may turn out to be the first pack again.
            if (second.id != picked.front().id) picked.push_back(second);
        }
        promotion.promotedIds = joinIds(picked);
        return picked;
    }
    return candidates;
}

/// The promoted packs of the running period, as stored; the first ones when none of them is offered any more.
Packs keepPromoted(const Packs& candidates, int topPrice, ShopPromotion& promotion) {
    if (topPrice >= kAllShownLowest) return candidates;
    Packs kept;
    // Keeps the stored order and drops ids that are no longer among the candidates.
    for (const int id : StringUtil::splitStringToIntList(promotion.promotedIds)) {
        if (const CfgMoneyShop* pack = findId(candidates, id)) kept.push_back(*pack);
    }
    if (!kept.empty()) return kept;
    // From 1999 up two packs are wanted, below that one. The minimum below keeps the range inside
    // the list, so a single candidate gives one pack even when two are wanted.
    const std::size_t wanted = topPrice >= kTwoPicksLowest || topPrice == 0 ? 2 : 1;
    kept.assign(candidates.begin(),
                candidates.begin() + static_cast<std::ptrdiff_t>(std::min(wanted, candidates.size())));
    promotion.promotedIds = joinIds(kept);
    return kept;
}

}  // namespace

CardKind cardKindOf(const CfgMoneyShop& pack) {
    if (pack.uiType == kLowUiType) return CardKind::Low;
    if (pack.uiType == kNormalUiType) {
        // A normal pack's size follows its extra goods alone: two or more take the taller card,
        // and armor or materials do not count.
        return pack.extraGoodsList.size() >= 2 ? CardKind::ThreeNormal : CardKind::TwoNormal;
    }
    return pack.uiType >= 1 ? CardKind::High : CardKind::None;
}

float cardHeight(CardKind kind) {
    switch (kind) {
        case CardKind::High: return 1000;
        case CardKind::ThreeNormal: return 663;
        case CardKind::TwoNormal: return 592;
        case CardKind::Low: return 383;
        case CardKind::None: break;
    }
    return 0;
}

// The result's order is the shop's order: high packs with another trigger, then the promoted ones,
// then normal and low packs as they came. A high pack whose trigger is below 1 is left out.
Packs arrangePacks(const Packs& packs, std::int64_t now, ShopPromotion& promotion, const PromotionDice& dice) {
    Packs shown;
    Packs candidates;
    for (const CfgMoneyShop& pack : packs) {
        if (isCandidate(pack)) {
            candidates.push_back(pack);
        } else if (isHigh(pack) && pack.trigType >= 1) {
            shown.push_back(pack);
        }
    }
    int topPrice = 0;
    for (const CfgMoneyShop& pack : candidates) topPrice = std::max(topPrice, pack.price);
    // Stored because highCardSeconds() later chooses its period by it.
    promotion.topPrice = topPrice;

    const int period = promotionCycleSeconds(topPrice);
    const std::int64_t last = promotion.periodStart;
    Packs promoted;
    // A new period begins on the first run, when more than a full period has passed, or when a new
    // draw was asked for. At exactly one period the old draw still stands.
    if (last == 0 || now - last > period || promotion.repick) {
        promotion.repick = false;
        // Stays on the grid of the first start instead of restarting at `now`: a start of 1000, a
        // period of 3600 and a time of 9000 give 9000 - 8000 % 3600 = 8200, two periods on.
        promotion.periodStart = last == 0 ? now : now - (now - last) % period;
        if (!candidates.empty()) promoted = drawPromoted(candidates, topPrice, promotion, dice);
    } else {
        promoted = keepPromoted(candidates, topPrice, promotion);
    }
    shown.insert(shown.end(), promoted.begin(), promoted.end());
    std::ranges::copy_if(packs, std::back_inserter(shown), [](const CfgMoneyShop& pack) {
        return pack.uiType == kNormalUiType || pack.uiType == kLowUiType;
    });
    return shown;
}

std::int64_t highCardSeconds(const CfgMoneyShop& pack, const ShopPromotion& promotion, std::int64_t now) {
    if (pack.trigType == kPromotedTrigger) {
        const int period = promotion.topPrice >= kCardShortPeriodLowest && promotion.topPrice <= kCardShortPeriodHighest
                               ? kCardShortPeriod
                               : kCardLongPeriod;
        const std::int64_t since = now - promotion.periodStart;
        // The double remainder keeps the result from 1 to the period even when the start lies
        // ahead of `now`: 100 seconds ahead gives 3600 - 3500 = 100.
        return period - ((since % period) + period) % period;
    }
    // Turns negative once the pack has expired; cardCountdown() shows that as zero.
    return std::int64_t{pack.expireTime} - now;
}

std::int64_t normalCardSeconds(const CfgMoneyShop& pack, FirstSights& sights, std::int64_t now) {
    const auto found = sights.find(pack.id);
    if (found == sights.end() || found->second == 0) {
        // The first sight of a pack starts its own clock, and the whole countdown is still ahead.
        sights.emplace(pack.id, static_cast<int>(now));
        return pack.countdownTime;
    }
    // Also keeps the remainder below from dividing by zero.
    if (pack.countdownTime <= 0) return 0;
    const std::int64_t since = now - found->second;
    // The countdown starts over each time it runs out: 1500 seconds into one of 600 leaves 600 -
    // 300 = 300.
    return pack.countdownTime - ((since % pack.countdownTime) + pack.countdownTime) % pack.countdownTime;
}

std::string cardCountdown(std::int64_t seconds) {
    // Exactly one day, 86400 seconds, still shows as hours, minutes and seconds.
    if (seconds > kLongCountdown) return TimeUtil::getDurationStringSeconds(seconds);
    return TimeUtil::formatTimeSecondsToHMS(std::max<std::int64_t>(seconds, 0));
}

std::vector<MemGood> expectedGoods(const CfgMoneyShop& pack) {
    std::vector<MemGood> goods;
    for (const MemArmorInfo& armor : pack.armorList) goods.push_back({.name = armor.name, .count = 1});
    for (const MemStuff& stuff : pack.armorStuffList) goods.push_back({.name = stuff.name, .count = stuff.count});
    goods.insert(goods.end(), pack.extraGoodsList.begin(), pack.extraGoodsList.end());
    return goods;
}

int rewardCount(const CfgMoneyShop& pack) {
    return static_cast<int>(pack.armorList.size() + pack.armorStuffList.size() + pack.extraGoodsList.size());
}

RewardRows highCardRows(const CfgMoneyShop& pack) {
    const int count = rewardCount(pack);
    // Six rewards fill six rows and leave room for the gift; with seven, six are shown and the row
    // for the rest replaces the gift.
    if (count <= kHighCardRows) return {.shown = count, .more = false, .gift = true};
    return {.shown = kHighCardRows, .more = true, .gift = false};
}

std::optional<int> topupPercent(const MemNextReward& next) {
    // A total below 1 would divide by zero, so there is no percentage then.
    if (next.totalMoney < 1 || next.currentMoney < 0) return std::nullopt;
    // Truncated and not capped: 1 of 3 gives 33, and 150 of 100 gives 150.
    return static_cast<int>(static_cast<float>(next.currentMoney) * 100.0f / static_cast<float>(next.totalMoney));
}

}  // namespace gems
