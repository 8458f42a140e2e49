/*
 * Supplies the shop's special terms, the provinces and the quest items as constant tables, each
 * behind a function that returns a read-only view or reference. Rows point to goods by id alone,
 * so those ids must match the goods table. Nothing is counted or filtered here: limits and day
 * windows are only data for the caller to apply.
 */
#include "sandbox/tables/Offers.h"

namespace sandbox {
namespace {

// clang-format off
constexpr OfferTerms kTerms[] = {
    {70, 60, false, -1},   // a discount
    {43, 150, false, 3},   // a discount, limited
    {56, 100, true, -1},   // hot
    {12, 150, true, -1},
    {84, 1000, true, -1},
    {612, 20, false, 5},   // limited
    {68, 10, false, 10},
    {124, 500, false, 1},
};

// `kind` decides which numbering `id` belongs to, so an id means nothing without it. The last two
// figures are a half-open window of days: 0, 2 covers today and tomorrow, while -1, 0 ended when
// today began.
constexpr VipOffer kVipOffers[] = {
    {1, VipOffer::Kind::Goods, 69, "Master's Plans", 12, 2, 5, 0, 1},
    {2, VipOffer::Kind::Goods, 42, "Bronze Gem Box", 45, 3, 2, 0, 1},
    {3, VipOffer::Kind::Armor, 225, "Lion's Pride Sword", 300, 6, 1, 0, 2},
    {4, VipOffer::Kind::Stuff, 3101, "Tempered Steel", 60, 3, -1, 0, 1},
    {5, VipOffer::Kind::Goods, 70, "Architect's Tome", 40, 1, 3, -1, 0},   // yesterday's
    {6, VipOffer::Kind::Goods, 76, "Drill Master", 40, 1, 3, 1, 2},        // tomorrow's
};

constexpr MonthCardTerms kMonthCard{"month_card", 500, 300, 100, 30, 500};

// Bounds are inclusive, and the thirteen rectangles tile x and y from 1 to 500 without gap or
// overlap. Moving an edge means moving its neighbours' too: x 250 in the top row is Greywater, 251
// Highcrest.
constexpr Province kProvinces[] = {
    {1, "Northmarch", 1, 1, 125, 166},     {2, "Greywater", 126, 1, 250, 166},
    {3, "Highcrest", 251, 1, 375, 166},    {4, "Ashford", 376, 1, 500, 166},
    {5, "Westwold", 1, 167, 100, 333},     {6, "Ambervale", 101, 167, 200, 333},
    {7, "Crownlands", 201, 167, 300, 333}, {8, "Easthollow", 301, 167, 400, 333},
    {9, "Stonereach", 401, 167, 500, 333}, {10, "Southfen", 1, 334, 125, 500},
    {11, "Redmoor", 126, 334, 250, 500},   {12, "Saltcoast", 251, 334, 375, 500},
    {13, "Thornwood", 376, 334, 500, 500},
};

constexpr ThingKind kThings[] = {
    {1, "Sealed Letter", "A letter for the lord of a neighbouring city."},
    {2, "Old Map", "It shows a road that nobody takes any more."},
    {3, "Broken Seal", "The seal of a house that has died out."},
};
// clang-format on

}  // namespace

// No field marks a discount; it shows against the goods' own price. Goods 70 cost 60 here and 80
// there, while 56 cost 100 in both.
std::span<const OfferTerms> offerTerms() {
    return kTerms;
}

std::span<const VipOffer> vipOffers() {
    return kVipOffers;
}

const MonthCardTerms& monthCardTerms() {
    return kMonthCard;
}

std::span<const Province> provinces() {
    return kProvinces;
}

std::span<const ThingKind> thingKinds() {
    return kThings;
}

}  // namespace sandbox
