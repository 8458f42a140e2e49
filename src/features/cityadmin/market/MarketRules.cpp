/*
 * Reckons limits, gold, distances, times and list orders from plain arguments, with no state
 * between calls. Merchant sums run in whole hundredths of gold, while purchases between players
 * multiply the price as it stands. Typed text passes through two readers that turn null or
 * unreadable input into 0, and the typed functions then bring the number into range. Both list
 * orders share one exchange sort.
 */
#include "features/cityadmin/market/MarketRules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "data/TilePosition.h"
#include "util/Saturate.h"

namespace market {
namespace {

/// The reach of an offer is reckoned with the travel time as the server rounds it.
constexpr double kReachSecondsPerTile = 166.66667;
constexpr double kSecondsPerHour = 3600;
/// The cut to two decimals first adds this, so that a price typed as 1.2399 keeps its 1.24.
constexpr double kCutAllowance = 0.001;
/// A caravan's row counts down this far beyond its arrival, by which time the server has settled it.
constexpr std::int64_t kArrivalSlack = 2;

constexpr ResourceType kByMarketCode[] = {ResourceType::Food, ResourceType::Wood, ResourceType::Stone,
                                          ResourceType::Iron};

/// In hundredths of gold, so that large counts are reckoned exactly.
struct MerchantRate {
    ResourceType resource;
    int cents;
};
constexpr MerchantRate kMerchantRates[] = {
    {ResourceType::Food, 10}, {ResourceType::Wood, 10}, {ResourceType::Stone, 20}, {ResourceType::Iron, 25}};

/// Prices have two decimals, so that whole hundredths reckon large counts exactly.
double centsOf(float price) {
    // 0.1f times 100 lands a hair above 10, and rounding brings it back to 10. An infinite price
    // or one that is not a number becomes 0, for which merchantMaximum returns 0.
    return std::isfinite(price) ? std::round(static_cast<double>(price) * 100) : 0;
}

std::int64_t readWhole(const char* text) {
    return text ? std::strtoll(text, nullptr, 10) : 0;
}

double readReal(const char* text) {
    const double value = text ? std::strtod(text, nullptr) : 0.0;
    return std::isfinite(value) ? value : 0.0;
}

/// Moves into place every later element that the rule prefers, as the lists always have been ordered.
template <class T, class Prefer>
void exchangeSort(std::vector<T>& items, Prefer prefer) {
    // The form i + 1 < size() also holds for an empty list, where size() - 1 would wrap around.
    for (std::size_t i = 0; i + 1 < items.size(); ++i) {
        for (std::size_t j = i + 1; j < items.size(); ++j) {
            if (prefer(items[i], items[j])) std::swap(items[i], items[j]);
        }
    }
}

}  // namespace

ResourceType resourceOf(int marketCode) {
    return marketCode >= 0 && marketCode < kMarketResources ? kByMarketCode[marketCode] : ResourceType::None;
}

std::int64_t tradeCap(int marketLevel) {
    return std::max(0, marketLevel) * kCapPerLevel;
}

float merchantPrice(ResourceType resource) {
    for (const MerchantRate& rate : kMerchantRates) {
        if (rate.resource == resource) return static_cast<float>(rate.cents) / 100;
    }
    return 0;
}

std::int64_t merchantMaximum(MarketTradeMode mode, std::int64_t cap, double gold, double amount, float price) {
    const double cents = centsOf(price);
    if (cents <= 0) return 0;
    const double capCount = std::floor(static_cast<double>(cap) * 100 / cents);
    // Buying spends whole gold up to the cap: with a cap of 100,000, 2,550.7 gold and a price of
    // 0.25, 2550 * 100 / 25 gives 10,200 units. Selling at that price is capped at 400,000 units
    // or the whole units in stock, whichever is less.
    const double most = mode == MarketTradeMode::Buy ? std::floor(std::trunc(std::min<double>(cap, gold)) * 100 / cents)
                                                     : std::min(capCount, std::trunc(amount));
    return std::max<std::int64_t>(0, saturatedInt64(most));
}

std::int64_t rowGold(std::int64_t count, float price) {
    // Three units at 0.25 come to 75 hundredths, or 0.75 gold, and cost 1.
    return saturatedInt64(std::ceil(static_cast<double>(count) * centsOf(price) / 100));
}

std::int64_t sliderCount(std::int64_t least, std::int64_t most, int percent) {
    const double span = difference(most, least);
    return least + saturatedInt64(span / 100 * std::clamp(percent, 0, 100));
}

int sliderPercent(std::int64_t count, std::int64_t most) {
    return most > 0 ? std::clamp(saturatedInt(static_cast<double>(count) / static_cast<double>(most) * 100), 0, 100)
                    : 0;
}

std::int64_t typedCount(const char* text, std::int64_t least, std::int64_t most) {
    // std::clamp needs ordered bounds, so a most below the least is raised to it: bounds of 1 and
    // 0 give 1.
    return std::clamp(readWhole(text), least, std::max(least, most));
}

float tileDistance(int fromCid, int toCid) {
    const TilePosition from = TilePosition::fromTileId(fromCid);
    const TilePosition to = TilePosition::fromTileId(toCid);
    const double dx = difference(from.x, to.x);
    const double dy = difference(from.y, to.y);
    return static_cast<float>(std::hypot(dx, dy));
}

std::int64_t travelSeconds(int fromCid, int toCid) {
    // Comes to about 166.67 seconds a tile: 3 tiles across and 4 down are a distance of 5 and take
    // 833 seconds.
    return saturatedInt64(tileDistance(fromCid, toCid) / 360.0 * 60'000.0);
}

std::int64_t reachTiles(int hours) {
    // The rounded divisor shows at exact multiples: 10 hours give 215.999996 and so 215 tiles,
    // where an unrounded 1000 / 6 would give 216.
    return saturatedInt64(hours * kSecondsPerHour / kReachSecondsPerTile);
}

std::int64_t purchaseGold(float count, float price) {
    // Unlike rowGold, this drops the fraction: 3 units at 0.25 give 0 here and 1 there.
    return saturatedInt64(static_cast<double>(count) * static_cast<double>(price));
}

float twoDecimals(float price) {
    // The allowance also saves prices that a float stores slightly low, such as 1.15 held as
    // 1.14999998. It is not rounding to the nearest: 1.236 becomes 1.23.
    const double cut = std::trunc((static_cast<double>(price) + kCutAllowance) * 100);
    return static_cast<float>(saturatedInt(cut)) / 100;
}

bool isWhole(float price) {
    return price * 100 - std::trunc(price) * 100 <= 0;
}

float typedPrice(const char* text, float least, float most) {
    float price = static_cast<float>(readReal(text));
    if (price > most) price = most;
    // Checked last, so the least wins if the bounds cross; unreadable text reads as 0 and is
    // raised to it too.
    if (price < least) price = least;
    return isWhole(price) ? price : twoDecimals(price);
}

int typedHours(const char* text) {
    return std::clamp(saturatedInt(readReal(text)), kLeastHours, kMostHours);
}

int typedAmount(const char* text, float largest) {
    const std::int64_t typed = readWhole(text);
    if (typed < 0) return 0;
    return typed > largest ? saturatedInt(largest) : saturatedInt(static_cast<double>(typed));
}

int rangePercent(double value, double least, double most) {
    const double span = most - least;
    return span > 0 ? std::clamp(saturatedInt((value - least) / span * 100), 0, 100) : 0;
}

void sortOffers(std::vector<MemSellTrade>& offers, SortColumn column, bool descending, int cityId) {
    const auto valueOf = [&](const MemSellTrade& offer) -> double {
        switch (column) {
            case SortColumn::Amount: return offer.count;
            case SortColumn::Price: return offer.price;
            case SortColumn::Distance: return static_cast<double>(travelSeconds(cityId, offer.cid));
            case SortColumn::None: break;
        }
        return 0;
    };
    if (column == SortColumn::None) return;
    exchangeSort(offers, [&](const MemSellTrade& a, const MemSellTrade& b) {
        // Descending also swaps equal values, so offers A, B, C of one price come out as C, B, A.
        // That breaks the strict ordering std::sort requires, so this rule may only go to a sort
        // like exchangeSort that tolerates it.
        return descending ? valueOf(a) <= valueOf(b) : valueOf(a) > valueOf(b);
    });
}

std::vector<MemTrade> tradesInOrder(std::vector<MemTrade> trades, int cityId) {
    std::vector<MemTrade> travelling, waiting, bought;
    for (MemTrade& trade : trades) {
        // Ownership is tested first: a trade from another city counts as bought whatever its
        // state.
        auto& group = trade.cid != cityId ? bought : trade.state == 1 ? travelling : waiting;
        group.push_back(std::move(trade));
    }
    const auto newest = [](auto key) {
        return [key](const MemTrade& a, const MemTrade& b) { return b.*key > a.*key; };
    };
    exchangeSort(travelling, newest(&MemTrade::starttime));
    exchangeSort(waiting, newest(&MemTrade::generateTime));
    exchangeSort(bought, newest(&MemTrade::starttime));
    // The travelling group doubles as the result, so the others may join it only after all three
    // are sorted.
    travelling.insert(travelling.end(), waiting.begin(), waiting.end());
    travelling.insert(travelling.end(), bought.begin(), bought.end());
    return travelling;
}

int caravanPercent(std::int64_t remaining, std::int64_t span) {
    if (span <= 0) return 100;
    // With 30 of 120 seconds left this gives 75; more time left than the span holds still gives 1.
    return std::clamp(saturatedInt(100 - static_cast<double>(remaining) / static_cast<double>(span) * 100), 1, 100);
}

std::int64_t caravanRemaining(std::int64_t endtime, double now) {
    // An arrival at 1000 seen at 990.5 leaves 11.5, cut to 11. Once the slack has passed the
    // result is negative, as nothing here stops it at 0.
    return saturatedInt64(static_cast<double>(endtime) - now + kArrivalSlack);
}

}  // namespace market
