/*
 * Chooses the promoted pack in cycles. `choosePromotedPack` filters the packs, takes the cycle's
 * length from the dearest cycle pack, and while that cycle runs returns the pack the state already
 * names. Otherwise it moves the cycle start on and lets the top price decide between one weighted
 * pick, a pair of them and an even draw. `promotionSecondsLeft` later counts down from the price,
 * start and expiry left in the state.
 */
#include "data/PromotedPack.h"

#include <algorithm>

#include "util/StringUtil.h"

namespace {

constexpr int kCycleTrigger = 5;
constexpr int kHiddenUiType = 9;
constexpr int kShortCycleSeconds = 1800;
constexpr int kLongCycleSeconds = 3600;
/// The short cycle holds for any top price up to its highest.
constexpr int kShortCycleLowest = 1;
constexpr int kShortCycleHighest = 1999;
constexpr int kOnePickHighest = 1998;
constexpr int kTwoPicksHighest = 5999;
constexpr int kDieFaces = 10'000;
/// Of ten, the chances that the newest pack is picked.
constexpr int kNewestChances = 6;

using Packs = std::vector<CfgMoneyShop>;

}  // namespace

CfgMoneyShop pickNewestMostly(const Packs& valid, const PromotionDice& dice) {
    const auto newest = std::ranges::max_element(
        valid, [](const CfgMoneyShop& a, const CfgMoneyShop& b) { return a.startTime < b.startTime; });
    Packs others;
    // Filtering by id also drops further entries that share the newest pack's id, so the other
    // branch can't return it.
    std::ranges::copy_if(valid, std::back_inserter(others), [&](const CfgMoneyShop& p) { return p.id != newest->id; });
    // The remainders 0 to 5 of ten win. As 10,000 is a multiple of ten, each remainder is equally
    // likely.
    if (dice.draw(1, kDieFaces) % 10 < kNewestChances || others.empty()) return *newest;
    return others[static_cast<std::size_t>(dice.draw(0, static_cast<int>(others.size()) - 1))];
}

namespace {

CfgMoneyShop uniformPick(const Packs& valid, const PromotionDice& dice) {
    return valid[static_cast<std::size_t>(dice.draw(0, static_cast<int>(valid.size()) - 1))];
}

}  // namespace

CfgMoneyShop pickAnother(const Packs& valid, const CfgMoneyShop& first, const PromotionDice& dice) {
    const bool anotherExists = std::ranges::any_of(valid, [&](const CfgMoneyShop& p) { return p.id != first.id; });
    if (!anotherExists) return first;
    // Redraws until the id differs, which the check above makes possible. The dice must vary: one
    // that repeats the same draws would never leave the loop.
    for (;;) {
        const CfgMoneyShop pick = pickNewestMostly(valid, dice);
        if (pick.id != first.id) return pick;
    }
}

bool isValidPromotion(const CfgMoneyShop& pack) {
    return pack.uiType >= 1 && pack.uiType != kHiddenUiType;
}

bool isCyclePack(const CfgMoneyShop& pack) {
    return pack.trigType == kCycleTrigger;
}

int promotionCycleSeconds(int topCyclePrice) {
    // A top price of 1999 gives 1800 seconds; 2000 gives 3600, and so does 0, when there is no
    // cycle pack.
    return topCyclePrice >= kShortCycleLowest && topCyclePrice <= kShortCycleHighest ? kShortCycleSeconds
                                                                                     : kLongCycleSeconds;
}

std::int64_t promotionSecondsLeft(const PromotionState& state, std::int64_t now) {
    // A pack's own end takes precedence over the cycle. Without one, a price of 499, a start of
    // 1000 and a now of 1600 leave 1800 + 1000 - 1600 = 1200 seconds.
    if (state.ownExpiry != 0) return state.ownExpiry - now;
    return promotionCycleSeconds(state.topCyclePrice) + state.cycleStart - now;
}

PromotionChoice choosePromotedPack(const Packs& packs, std::int64_t now, PromotionState& state,
                                   const PromotionDice& dice) {
    Packs valid;
    std::ranges::copy_if(packs, std::back_inserter(valid), isValidPromotion);
    int topPrice = 0;
    for (const CfgMoneyShop& pack : valid) {
        if (isCyclePack(pack)) topPrice = std::max(topPrice, pack.price);
    }
    // Stored before the early returns, so that the countdown uses the same cycle length as the
    // check below, even when prices change during a cycle.
    state.topCyclePrice = topPrice;
    const int cycle = promotionCycleSeconds(topPrice);

    PromotionChoice choice;
    if (valid.empty()) return choice;
    choice.pack = valid.front();

    // No dice are drawn while the cycle runs. If the promoted id is no longer among the valid
    // packs, the first valid one takes over and is remembered.
    if (state.cycleStart != 0 && now - state.cycleStart < cycle) {
        const int wanted = state.promotedId != 0 ? state.promotedId : valid.front().id;
        for (const CfgMoneyShop& pack : valid) {
            if (pack.id == wanted) choice.pack = pack;
        }
        state.promotedId = choice.pack->id;
        return choice;
    }
    // Keeps the cycles on their grid however late the call comes: with a start of 1000, a now of
    // 5000 and a cycle of 1800, 4000 % 1800 = 400, so the new start is 4600.
    state.cycleStart = state.cycleStart == 0 ? now : now - (now - state.cycleStart) % cycle;

    // 0 tells `promotionSecondsLeft` to count by the cycle.
    const auto ownEnd = [](const CfgMoneyShop& pack) -> std::int64_t {
        return isCyclePack(pack) ? 0 : pack.expireTime;
    };
    if (topPrice >= 1 && topPrice <= kOnePickHighest) {
        choice.pack = pickNewestMostly(valid, dice);
        choice.hasOwnExpiry = !isCyclePack(*choice.pack);
        if (choice.hasOwnExpiry) {
            state.ownExpiry = choice.pack->expireTime;
        } else {
            state.chosenIds = StringUtil::intToString(choice.pack->id);
            state.ownExpiry = 0;
        }
    } else if (topPrice >= kShortCycleHighest && topPrice <= kTwoPicksHighest) {
        const CfgMoneyShop first = pickNewestMostly(valid, dice);
        // Only the first pick is promoted; the second counts for the choice of branch and for
        // `chosenIds`.
        const CfgMoneyShop second = valid.size() >= 2 ? pickAnother(valid, first, dice) : first;
        choice.pack = first;
        if (!isCyclePack(first) || !isCyclePack(second)) {
            choice.hasOwnExpiry = true;
            state.ownExpiry = ownEnd(first);
        } else {
            state.chosenIds = StringUtil::intToString(first.id);
            if (valid.size() >= 2) state.chosenIds += "," + StringUtil::intToString(second.id);
            state.ownExpiry = 0;
        }
    } else {
        // Reached with a top price of 0 or above 5999.
        choice.pack = uniformPick(valid, dice);
        state.ownExpiry = ownEnd(*choice.pack);
    }
    state.promotedId = choice.pack->id;
    return choice;
}
