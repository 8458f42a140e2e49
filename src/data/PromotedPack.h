#pragma once

/// Which premium pack is promoted, in the city top bar and wherever else the shop shows it: a rotation in cycles of
/// half an hour or an hour, weighted towards the newest pack. The caller keeps the state beyond the process (the top
/// bar keeps it in the device's settings).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/records/Shop.h"

/// What the rotation keeps between choices. Times are server seconds.
struct PromotionState {
    /// The start of the current cycle; 0 before the first.
    std::int64_t cycleStart = 0;
    /// The highest price among the cycle packs of the last choice.
    int topCyclePrice = 499;
    /// The cycle packs chosen for this cycle, joined by ",".
    std::string chosenIds;
    /// The end of a chosen pack that is not a cycle pack; 0 for none.
    std::int64_t ownExpiry = 0;
    /// The pack now promoted.
    int promotedId = 0;
};

struct PromotionChoice {
    /// Empty when no pack is valid.
    std::optional<CfgMoneyShop> pack;
    /// The chosen pack keeps its own end, which the money shop shows.
    bool hasOwnExpiry = false;
};

/// Whether a pack may be promoted at all.
bool isValidPromotion(const CfgMoneyShop& pack);
/// Whether a pack rotates with the cycle rather than expiring by itself.
bool isCyclePack(const CfgMoneyShop& pack);
/// The length of a cycle for the highest cycle price.
int promotionCycleSeconds(int topCyclePrice);
/// The seconds that the promoted pack has left, from the settings; may be 0 or less.
std::int64_t promotionSecondsLeft(const PromotionState& state, std::int64_t now);

/// Draws from 1 to 10,000 and from 0 to n - 1: the game's random source, or a fixed one in tests.
struct PromotionDice {
    std::function<int(int low, int high)> draw;
};

/// The newest pack six times in ten, otherwise any pack of another id. `packs` must not be empty.
CfgMoneyShop pickNewestMostly(const std::vector<CfgMoneyShop>& packs, const PromotionDice& dice);
/// A pick of another id than `first`'s; `first` itself when the packs hold no other id.
CfgMoneyShop pickAnother(const std::vector<CfgMoneyShop>& packs, const CfgMoneyShop& first, const PromotionDice& dice);

/// Chooses the pack to promote from the country's packs, and moves the state on. Within a running cycle the pack
/// chosen before stays.
PromotionChoice choosePromotedPack(const std::vector<CfgMoneyShop>& packs, std::int64_t now, PromotionState& state,
                                   const PromotionDice& dice);
