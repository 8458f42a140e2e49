#pragma once

/// The market's rules on plain values: the cap of one trade, the merchant's prices and limits, the caravans' travel,
/// the reach of an offer, the two-decimal prices and the order in which offers and trades are listed.

#include <cstdint>
#include <vector>

#include "data/Kinds.h"
#include "data/records/Market.h"

namespace market {

/// The merchant's two ways.
enum class MarketTradeMode { Buy = 0, Sell = 1 };

/// The market's code of a resource in trades between players, which differs from the resource types.
enum class MarketResource { All = -1, Food = 0, Wood = 1, Stone = 2, Iron = 3 };
inline constexpr int kMarketResources = 4;
/// The resource type of a market code, or `ResourceType::None` for a code that names none.
ResourceType resourceOf(int marketCode);

inline constexpr std::int64_t kCapPerLevel = 100'000;
/// The gold value of one merchant trade, of one purchase and the amount of one sale; 0 without a market.
std::int64_t tradeCap(int marketLevel);

/// Gold for a unit, both ways; 0 for what the merchant does not trade.
float merchantPrice(ResourceType resource);
/// The largest count of a merchant row: what the gold buys, or what the city holds, within the cap.
std::int64_t merchantMaximum(MarketTradeMode mode, std::int64_t cap, double gold, double amount, float price);
/// A row's gold, rounded up.
std::int64_t rowGold(std::int64_t count, float price);
/// The count that a slider at `percent` stands for between the bounds.
std::int64_t sliderCount(std::int64_t least, std::int64_t most, int percent);
/// Where the slider stands for a count, 0 when the most is 0.
int sliderPercent(std::int64_t count, std::int64_t most);
/// A typed count, inside the bounds.
std::int64_t typedCount(const char* text, std::int64_t least, std::int64_t most);

/// Tiles between two cities, whose ids are y × 1000 + x.
float tileDistance(int fromCid, int toCid);
/// A caravan's seconds between two cities.
std::int64_t travelSeconds(int fromCid, int toCid);
/// How far buyers may be for an offer open for so many hours.
std::int64_t reachTiles(int hours);
/// The gold of a purchase, truncated.
std::int64_t purchaseGold(float count, float price);

/// A price cut to two decimals, the way the server reads it.
float twoDecimals(float price);
bool isWhole(float price);
/// A typed price inside the bounds, cut to two decimals when it has a fraction.
float typedPrice(const char* text, float least, float most);
inline constexpr int kLeastHours = 1;
inline constexpr int kMostHours = 10'000;
inline constexpr int kDefaultHours = 12;
int typedHours(const char* text);
/// The amount of a typed text, inside 0 and the largest amount.
int typedAmount(const char* text, float largest);
/// Where a slider stands for a value in a range, 0 for a range of nothing.
int rangePercent(double value, double least, double most);

/// The columns by which the buying page sorts: none, amount, price, distance.
enum class SortColumn { None = -1, Amount = 0, Price = 1, Distance = 2 };
/// Sorts the offers as the page does: ascending with `descending` false, else descending, measured from `cityId`.
void sortOffers(std::vector<MemSellTrade>& offers, SortColumn column, bool descending, int cityId);
/// The city's own travelling trades (newest departure first), its waiting offers (newest first), then its purchases.
std::vector<MemTrade> tradesInOrder(std::vector<MemTrade> trades, int cityId);
/// How far a caravan has come, in whole percent from 1 to 100; a span of nothing counts as done.
int caravanPercent(std::int64_t remaining, std::int64_t span);
/// What a row counts down to: two seconds after the arrival, as the server settles it, reckoned from the exact time
/// `now` (server seconds with their fraction) and then cut to whole seconds.
std::int64_t caravanRemaining(std::int64_t endtime, double now);

}  // namespace market
