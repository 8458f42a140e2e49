/*
 * Keeps two constant tables, goods and money packs, hands them out as read-only views, and turns a
 * `Use` into the numeric codes by which boosts, resource packs and buffs are told apart. A row's
 * `use` decides how its `value` is read: as seconds, a percentage, units or points. The
 * translating functions see only the `Use`, so goods that share one share its codes. Two of them
 * count positions in the enum, which makes the order of `Use` in the header part of their logic. A
 * saved id has to pass through `currentGid` before `goodsKind`, because the table lists the
 * present ids only.
 */
#include "sandbox/tables/Goods.h"

#include "sandbox/base/Refusal.h"

namespace sandbox {
namespace {

using enum GoodsType;
// Durations in the table are built from these, in seconds, to match the uses whose `value` counts
// seconds. The longest, `30 * kDay`, is 2,592,000 and fits easily in an int. `HastenMarch` takes a
// percentage instead, so its 25 and 50 must stay plain numbers.
constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
// 86,400 seconds. The march buffs use `kDay / 2`, an integer division that leaves no remainder:
// 43,200 seconds, or 12 hours.
constexpr int kDay = 24 * kHour;

// clang-format off
constexpr GoodsKind kGoods[] = {
    {67, "Builder's Notes", SpeedUp, Use::HastenWork, kMinute, 2, "Takes 1 minute off a building or research."},
    {68, "Builder's Plans", SpeedUp, Use::HastenWork, 5 * kMinute, 10, "Takes 5 minutes off a building or research."},
    {69, "Master's Plans", SpeedUp, Use::HastenWork, 15 * kMinute, 25, "Takes 15 minutes off a building or research."},
    {70, "Architect's Tome", SpeedUp, Use::HastenWork, kHour, 80, "Takes 1 hour off a building or research."},
    {71, "Drill Whistle", SpeedUp, Use::HastenTraining, kMinute, 2, "Takes 1 minute off soldiers or defences."},
    {72, "Drill Drum", SpeedUp, Use::HastenTraining, 15 * kMinute, 25, "Takes 15 minutes off soldiers or defences."},
    {76, "Drill Master", SpeedUp, Use::HastenTraining, kHour, 80, "Takes 1 hour off soldiers or defences."},
    {77, "Marching Boots", SpeedUp, Use::HastenMarch, 25, 20, "Takes a quarter off a march's remaining time."},
    {75, "Swift Horses", SpeedUp, Use::HastenMarch, 50, 50, "Halves a march's remaining time."},
    {11, "Caravan Whip", SpeedUp, Use::Nothing, 0, 20, "Halves a caravan's time on the road."},
    {56, "Builders' Guild", SpeedUp, Use::RentQueue, 2 * kDay, 100, "Adds a building queue for 2 days."},
    {59, "Recruiting Drum", Resource, Use::People, 100, 10, "Brings 100 people to the city."},
    {57, "Settlers' Charter", Resource, Use::People, 500, 30, "Brings 500 people to the city."},
    {83, "Fire Barrel", Resource, Use::Raze, 0, 40, "Razes a building at once."},
    {611, "Sack of Gold", Resource, Use::Gold, 5000, 40, "Holds 5,000 gold."},
    {612, "Sack of Grain", Resource, Use::Food, 20000, 20, "Holds 20,000 food."},
    {613, "Load of Timber", Resource, Use::Wood, 20000, 20, "Holds 20,000 wood."},
    {614, "Load of Stone", Resource, Use::Rock, 20000, 35, "Holds 20,000 stone."},
    {615, "Load of Iron", Resource, Use::Iron, 20000, 45, "Holds 20,000 iron."},
    // The blacksmith's crates, one for each material.
    {50001, "Crate of Iron Bars", Treasure, Use::Stuff, 5, 30, "Five Plain Iron Bars for the forge."},
    {50002, "Crate of Hides", Treasure, Use::Stuff, 5, 30, "Five Plain Tanned Hides for the forge."},
    {50003, "Crate of Cloth", Treasure, Use::Stuff, 5, 30, "Five Plain Bolts of Cloth for the forge."},
    {50004, "Crate of Oak", Treasure, Use::Stuff, 5, 30, "Five Plain Seasoned Oak for the forge."},
    {50005, "Crate of Feathers", Treasure, Use::Stuff, 5, 40, "Five Plain Griffin Feathers for the forge."},
    {50006, "Crate of Crystals", Treasure, Use::Stuff, 5, 60, "Five Plain Star Crystals for the forge."},
    // The workshop's material for raising skill books.
    // The lottery wheel's chips: the pack that the shop sells, and the chips that the ring offers in both looks.
    {999900, "Pouch of Chips", Treasure, Use::Chips, 5000, 50, "5,000 chips for the Wheel of Fortune."},
    {999903, "Wheel Chips", Treasure, Use::Nothing, 0, 0, "Chips for the Wheel of Fortune."},
    {1000001, "Festival Chips", Treasure, Use::Nothing, 0, 0, "Chips for the festival's Wheel of Fortune."},
    {999800, "Bundle of Vellum", Treasure, Use::BookStuff, 10, 20, "Ten units of material for raising skill books."},
    {999801, "Chest of Vellum", Treasure, Use::BookStuff, 50, 90, "Fifty units of material for raising skill books."},
    {999802, "Scribe's Hoard", Treasure, Use::BookStuff, 200, 320, "200 units of material for raising skill books."},
    {22, "Scroll of Unlearning", Treasure, Use::Nothing, 0, 60, "Takes back every point a hero has been given."},
    {23, "Tavern Bell", Treasure, Use::Nothing, 0, 20, "Calls new heroes to the tavern at once."},
    {39, "Herald's Horn", Treasure, Use::Nothing, 0, 30, "Calls another star hero to the tavern at once."},
    {74, "Herald's Quill", Treasure, Use::Nothing, 0, 50, "Gives a hero a new name."},
    {58, "Festival Wine", Resource, Use::Morale, 10, 25, "Raises the city's morale by 10. Once an hour."},
    {601, "Tax Ledger", Resource, Use::BoostGold, kDay, 40, "Gold income +25% for a day."},
    {602, "Harvest Charm", Resource, Use::BoostFood, kDay, 30, "Food production +25% for a day."},
    {603, "Woodsman's Charm", Resource, Use::BoostWood, kDay, 30, "Wood production +25% for a day."},
    {604, "Mason's Charm", Resource, Use::BoostRock, kDay, 35, "Stone production +25% for a day."},
    {605, "Smith's Charm", Resource, Use::BoostIron, kDay, 40, "Iron production +25% for a day."},
    {24, "Wayfarer's Compass", Resource, Use::Relocate, 0, 300, "Moves your city into a province of your choice."},
    {82, "Surveyor's Map", Resource, Use::Relocate, 0, 600, "Moves your city to a free place within your province."},
    {84, "Portal Stone", Resource, Use::Relocate, 0, 1000, "Moves your city to any free place on the map."},
    {131, "Field Deed", Resource, Use::ChangeField, 0, 80, "Turns a field of level 9 or below into another kind."},
    {132, "Royal Field Deed", Resource, Use::ChangeField, 0, 200, "Turns a field above level 9 into another kind."},
    {63, "Herald's Seal", Resource, Use::OwnScreen, 0, 100, "Gives you a new name."},
    {73, "City Charter", Resource, Use::OwnScreen, 0, 100, "Gives your city a new name."},
    {150, "Vacation Pass", Resource, Use::OwnScreen, kDay, 50, "A day of vacation: no one may attack you while you are away."},
    {20001, "Provision Crate", Resource, Use::Food, 5000, 15, "Holds 5,000 food, and opens in numbers."},
    {12, "Peace Treaty", War, Use::Peace, 8 * kHour, 150, "No one may attack your cities for 8 hours."},
    {120, "Long Truce", War, Use::Peace, 3 * kDay, 400, "Keeps every enemy away for three days."},
    {13, "Drill Manual", War, Use::Nothing, 0, 30, "Teaches a hero's soldiers a new drill."},
    {30, "Pearl", Treasure, Use::Nothing, 0, 0, "A gift that heroes prize."},
    {31, "Amber", Treasure, Use::Nothing, 0, 0, "A gift that heroes prize."},
    {32, "Ruby", Treasure, Use::Nothing, 0, 0, "A gift that heroes prize."},
    {33, "Emerald", Treasure, Use::Nothing, 0, 0, "A gift that heroes prize."},
    {34, "Topaz", Treasure, Use::Nothing, 0, 0, "A gift that heroes prize."},
    {35, "Amethyst", Treasure, Use::Nothing, 0, 0, "A gift that heroes prize."},
    {36, "Sapphire", Treasure, Use::Nothing, 0, 0, "A gift that heroes prize."},
    {37, "Fire Opal", Treasure, Use::Nothing, 0, 0, "A gift that heroes prize."},
    {38, "Diamond", Treasure, Use::Nothing, 0, 0, "A gift that heroes prize."},
    {41, "Wooden Gem Box", Treasure, Use::GemBox, 1, 30, "Holds a Pearl, an Amber and a Ruby."},
    {42, "Bronze Gem Box", Treasure, Use::GemBox, 1, 80, "Holds an Emerald, a Topaz and an Amethyst."},
    {43, "Golden Gem Box", Treasure, Use::GemBox, 1, 200, "Holds a Sapphire, a Fire Opal and a Diamond."},
    {200, "Gem Red Packet", Treasure, Use::OwnScreen, 500, 100, "Shared in chat: the first five to open it share 500 gems."},
    {302, "Beer Red Packet", Treasure, Use::OwnScreen, 50, 40, "Shared in chat: the first five to open it share 50 mugs of beer."},
    {401, "Bunch of Roses", Treasure, Use::OwnScreen, 0, 10, "Sent to a lord with a few words, to show your esteem."},
    {160, "100 VIP Points", Treasure, Use::VipPoints, 100, 50, "Adds 100 VIP points."},
    {161, "500 VIP Points", Treasure, Use::VipPoints, 500, 220, "Adds 500 VIP points."},
    {162, "1,000 VIP Points", Treasure, Use::VipPoints, 1000, 400, "Adds 1,000 VIP points."},
    {165, "Royal Favour", Treasure, Use::VipPoints, 2500, 0, "Adds 2,500 VIP points. Not sold in the shop."},
    {170, "VIP Day", Treasure, Use::VipTime, kDay, 60, "Gives your VIP privileges for a day."},
    {171, "VIP Week", Treasure, Use::VipTime, 7 * kDay, 350, "Gives your VIP privileges for a week."},
    {175, "VIP Month", Treasure, Use::VipTime, 30 * kDay, 0, "Gives your VIP privileges for a month. Not sold in the shop."},
    {50, "Courier's Writ", Hero, Use::OwnScreen, 0, 20, "Brings new donation tasks at once."},
    {113, "Primer of War", Hero, Use::HeroExp, 500, 10, "Gives a hero 500 experience."},
    {114, "Codex of War", Hero, Use::HeroExp, 5000, 60, "Gives a hero 5,000 experience."},
    {115, "Annals of War", Hero, Use::HeroExp, 50000, 400, "Gives a hero 50,000 experience."},
    {26, "Banner of Command", Hero, Use::HeroBuff, 8 * kHour, 40, "Raises a hero's command by a tenth for 8 hours."},
    {27, "Ledger of Stewards", Hero, Use::HeroBuff, 8 * kHour, 40, "Raises a hero's affairs by a tenth for 8 hours."},
    {28, "Oath of Valour", Hero, Use::HeroBuff, 8 * kHour, 40, "Raises a hero's bravery by a tenth for 8 hours."},
    {29, "Lamp of Sages", Hero, Use::HeroBuff, 8 * kHour, 40, "Raises a hero's wisdom by a tenth for 8 hours."},
    {40, "Jewelled Goblet", Hero, Use::HeroLoyalty, 20, 30, "A gift that raises a hero's loyalty by 20."},
    {117, "Baron's Medal", Hero, Use::Medal, 3 * kDay, 250, "Makes you a Baron for three days."},
    {124, "Star Medal", Hero, Use::Medal, 7 * kDay, 500, "Makes you an Earl for seven days."},
    {531, "War Drum", War, Use::MarchAttack, kDay / 2, 60, "Your marches attack 10% harder for 12 hours."},
    {532, "Tower Shield", War, Use::MarchDefence, kDay / 2, 60, "Your marches defend 10% better for 12 hours."},
    {533, "Field Surgeon", War, Use::MarchWounded, kDay / 2, 50, "20% more of the fallen are only wounded, for 12 hours."},
    {534, "Muster Roll", War, Use::MarchTroops, kDay / 2, 80, "Marches take 20% more soldiers for 12 hours."},
    // The festival's goods, which its events count and exchange.
    {501, "Letter F", Treasure, Use::Nothing, 0, 0, "A letter of the festival's banner."},
    {502, "Letter E", Treasure, Use::Nothing, 0, 0, "A letter of the festival's banner."},
    {503, "Letter S", Treasure, Use::Nothing, 0, 0, "A letter of the festival's banner."},
    {504, "Letter T", Treasure, Use::Nothing, 0, 0, "A letter of the festival's banner."},
    {505, "Letter A", Treasure, Use::Nothing, 0, 0, "A letter of the festival's banner."},
    {525, "Letter V", Treasure, Use::Nothing, 0, 0, "A letter of the festival's banner."},
    {526, "Letter L", Treasure, Use::Nothing, 0, 0, "A letter of the festival's banner."},
    {506, "Festival Ticket", Treasure, Use::Nothing, 0, 0, "Counts towards the festival's rewards."},
    {507, "Festival Treasure", Treasure, Use::Nothing, 0, 50, "Opens with a festival key."},
    {508, "Festival Key", Treasure, Use::Nothing, 0, 30, "Opens a festival treasure."},
    {519, "Moon Points", Treasure, Use::Trade, 0, 0, "Traded for treasure maps at the mid-autumn exchange."},
    {404, "Mooncake", Treasure, Use::Trade, 0, 0, "Traded for mooncake keys at the mid-autumn exchange."},
    {517, "Treasure Map", Treasure, Use::Trade, 0, 40, "Leads to a festival treasure."},
    {518, "Mooncake Key", Treasure, Use::Trade, 0, 30, "Turns into a festival key."},
};
// clang-format on

constexpr MoneyPack kPacks[] = {
    {1, "gold_1", "Pouch of Gems", 600, 600, 67, 5, "A handful of gems to begin with."},
    {2, "gold_2", "Purse of Gems", 3000, 3200, 68, 5, "Gems, and plans for the builders."},
    {3, "gold_3", "Casket of Gems", 6000, 6600, 69, 5, "Gems, master plans and a gem box."},
    {4, "gold_4", "Chest of Gems", 8800, 9900, 70, 5, "Gems, and tomes for the architects."},
    {5, "gold_5", "Royal Treasury", 19800, 23000, 43, 5, "The king's own hoard of gems."},
    {6, "gold_6", "Festival Hoard", 2999, 3300, 41, 3, "Gems and boxes for the feast."},
    {7, "gold_7", "Alpine Purse", 999, 1100, 67, 2, "Gems for the mountain provinces."},
    {8, "gold_8", "Hero's Coffer", 4999, 5600, 42, 2, "Gems, and a box for a rising hero."},
};

}  // namespace

// The view covers the whole table in its written order, which follows neither id nor type: 77 is
// followed by 75 and then 11. Code that needs another order has to sort a copy. The table is
// constant and lives as long as the program, so the span and the texts in its rows may be kept.
std::span<const GoodsKind> goodsKinds() {
    return kGoods;
}

// Finds the row by comparing `gid`, since ids are sparse and unsorted and can serve neither as an
// index nor for a binary search. Ids must therefore stay unique in the table. Former ids such as
// 201 have no row here and need `currentGid` first.
const GoodsKind& goodsKind(int gid) {
    return getBy(kGoods, &GoodsKind::gid, gid, "item");
}

// Yields 0 for gold, 1 for food, 2 for wood, 3 for stone and 4 for iron. Since 0 is a real answer,
// a caller has to test for -1 or a negative number, not for zero.
int boostedResource(Use use) {
    // The distance from `BoostGold` is the resource's number, which works only while the five
    // boosts stand side by side in this order. `BoostRock` is three places after `BoostGold`, so
    // it gives 3. A new enumerator put between them would shift the results without any compile
    // error.
    const int step = static_cast<int>(use) - static_cast<int>(Use::BoostGold);
    // Both ends need a check: uses listed before `BoostGold`, such as `VipTime`, give a negative
    // step, and those after `BoostIron`, such as `Morale`, would otherwise come out as 5 or more.
    return step >= 0 && use <= Use::BoostIron ? step : -1;
}

// Shifts a closed range of five ids and leaves the rest alone. Calling it twice does no harm,
// because 611 to 615 lie outside the range it translates. New goods must not be given an id from
// 201 to 205, or they would be taken for resource goods here.
int currentGid(int gid) {
    // The resource goods were numbered among the red packets once.
    constexpr int kFormerFirst = 201, kFormerLast = 205, kFirst = 611;
    // Both bounds are included, so 201 becomes 611 and 205 becomes 615; 203 gives 203 - 201 + 611
    // = 613, the Load of Timber. The Gem Red Packet, 200, sits just below the range and keeps its
    // id.
    return gid >= kFormerFirst && gid <= kFormerLast ? gid - kFormerFirst + kFirst : gid;
}

// The codes have gaps and follow no enum order, so each is written out rather than counted from
// the first as in `packCode`. `buffKind` falls back on this function, so a march buff added here
// is known there too.
int marchBuffKind(Use use) {
    switch (use) {
        case Use::MarchAttack: return 5;
        case Use::MarchDefence: return 6;
        case Use::MarchWounded: return 9;
        case Use::MarchTroops: return 24;
        // Zero can stand for "no march buff" because no buff kind in this file has that number.
        // Boosts, medals and peace end here as well, although `buffKind` has codes for them.
        default: return 0;
    }
}

// Depends on `Gold`, `Food`, `Wood`, `Rock` and `Iron` being neighbours in `Use`, in that order.
// It concerns goods that hold a resource, not those that boost its production: `BoostFood` gives
// 0, while `Food` gives 2002. The Sack of Grain and the Provision Crate have the same use and so
// get the same code.
int packCode(Use use) {
    constexpr int kSilverPack = 2001;
    const int step = static_cast<int>(use) - static_cast<int>(Use::Gold);
    // `Iron` is four places after `Gold`, hence 2001 + 4 = 2005. `Raze`, just before `Gold`, has
    // step -1, and `People`, just after `Iron`, fails the upper bound; both give 0.
    return step >= 0 && use <= Use::Iron ? kSilverPack + step : 0;
}

// The general lookup: it answers for boosts, medals and peace itself and passes every other use
// on. A code must not be used twice across the two functions, or different buffs would fall into
// one group. Uses that last for a time but have no code in either, such as `VipTime`, `RentQueue`
// and `HeroBuff`, give 0.
int buffKind(Use use) {
    switch (use) {
        case Use::BoostFood: return 1;
        case Use::BoostWood: return 2;
        case Use::BoostRock: return 3;
        case Use::BoostIron: return 4;
        // Food to iron have the same numbers here as in `boostedResource`, but gold does not: it
        // is 0 there, which here would mean no buff at all. The two functions are therefore not
        // interchangeable.
        case Use::BoostGold: return 7;
        case Use::Medal: return 10;
        case Use::Peace: return 12;
        // Adds 5, 6, 9 and 24 for the march buffs, and passes on the 0 for uses that have no buff
        // kind.
        default: return marchBuffKind(use);
    }
}

// Each pack's `gid` names a row of the goods table, so goods may not be removed or renumbered
// without a look at the packs. `cents` is the real price and `money` the gems received: `gold_2`
// costs 3000 cents and brings 3200 gems, along with five of goods 68.
std::span<const MoneyPack> moneyPacks() {
    return kPacks;
}

}  // namespace sandbox
