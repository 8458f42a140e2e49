/// What the shop offers beyond the goods' own prices: discounts, hot and limited offers, the VIP shop, the month card,
/// the provinces that a city may move to and the quest items.
#pragma once

#include <cstdint>
#include <span>

namespace sandbox {

/// An offer of the first tab. Sold there at `price`; elsewhere the goods cost their own price.
struct OfferTerms {
    int gid;
    int price;
    bool hot;
    /// How many a player may buy at this price; -1 for no limit.
    int limit;
};
std::span<const OfferTerms> offerTerms();

/// An offer of the VIP shop, open on days relative to today.
struct VipOffer {
    enum class Kind { Goods = 0, Armor = 1, Stuff = 2 };
    int sid;
    Kind kind;
    /// The goods id, or the equipment's or material's configuration id.
    int id;
    const char* name;
    int price;
    int needVip;
    /// -1 for no limit.
    int limit;
    /// The window, in days from the start of today: [from, to).
    int fromDay;
    int toDay;
};
std::span<const VipOffer> vipOffers();

struct MonthCardTerms {
    const char* productId;
    int cents;
    int moneyAtOnce;
    int moneyEachDay;
    int days;
    /// How much more it gives than gems bought for the same money, in percent.
    int discount;
};
const MonthCardTerms& monthCardTerms();

/// A province, and the tiles that it covers: x and y from `first` to `last`.
struct Province {
    int id;
    const char* name;
    int firstX, firstY, lastX, lastY;
};
std::span<const Province> provinces();

struct ThingKind {
    int tid;
    const char* name;
    const char* description;
};
std::span<const ThingKind> thingKinds();

}  // namespace sandbox
