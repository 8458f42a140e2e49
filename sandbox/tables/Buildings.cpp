/*
 * Holds the table of building kinds and works out from each first-level row what a higher level
 * costs, takes and yields. It also keeps two maps drawn in text, which openPlaces turns into
 * numbers for the places that a town hall's level opens. Levels count from 1 in all the formulas.
 * The tables are constant, and the one object made at run time is the locale that grouped() builds
 * on its first call.
 */
#include "sandbox/tables/Buildings.h"

#include <cmath>
#include <locale>
#include <string_view>

#include <fmt/format.h>

#include "sandbox/base/Refusal.h"

namespace sandbox {
namespace {

/// Digits in threes with commas, as the client writes every count: "66,000".
struct GroupedDigits : std::numpunct<char> {
    char do_thousands_sep() const override { return ','; }
    // This is a character of value three, not the digit '3'. The last group size repeats, so
    // 1234567 becomes 1,234,567.
    std::string do_grouping() const override { return "\3"; }
};

using enum Bid;
constexpr Ground kOuter = Ground::Outer;
constexpr Ground kInner = Ground::Inner;
constexpr double kCostGrowth = 1.6;
constexpr int kWorkersPerFieldLevel = 5;

// Costs are gold, food, wood, rock and iron.
// clang-format off
constexpr BuildingKind kKinds[] = {
    {Farm, "Farm", kOuter, true, {0, 50, 300, 200, 150}, 5, {},
     "Grows the food that feeds your army.", "Food per hour: {}", 1200, true},
    {LumberMill, "Lumber Mill", kOuter, true, {0, 100, 100, 250, 300}, 5, {},
     "Saws timber for buildings and engines.", "Wood per hour: {}", 1200, true},
    {Quarry, "Quarry", kOuter, true, {0, 180, 500, 150, 400}, 6, {},
     "Cuts stone for halls and walls.", "Stone per hour: {}", 1200, true},
    {IronMine, "Iron Mine", kOuter, true, {0, 210, 600, 500, 200}, 6, {},
     "Digs the ore for arms and armour.", "Iron per hour: {}", 1200, true},
    {House, "House", kInner, true, {0, 100, 500, 100, 50}, 10, {},
     "Shelters the people who work and pay tax.", "Room for people: {}", 100, true},
    {TownHall, "Town Hall", kInner, false, {0, 200, 1500, 1200, 100}, 15, {},
     "Your seat. Each level opens three fields.", "Wild fields you may hold: {}", 1, false},
    {College, "College", kInner, false, {100, 120, 1500, 1000, 200}, 14, {TownHall, 2},
     "Scholars research technologies here.", "Highest level of research: {}", 1, false},
    {MilitarySchool, "Military School", kInner, false, {0, 100, 600, 1200, 150}, 12, {},
     "Musters marches and heals the wounded.", "Marches at one time: {}", 1, false},
    {Barracks, "Barracks", kInner, true, {0, 250, 1200, 1000, 500}, 14, {MilitarySchool, 1},
     "Trains soldiers of every kind.", "Soldiers in one order: {}", 500, true},
    {Tavern, "Tavern", kInner, false, {0, 300, 1000, 600, 300}, 12, {House, 2},
     "Wandering heroes wait here for a lord.", "Heroes on offer: {}", 1, false},
    {HallOfHeroes, "Hall of Heroes", kInner, false, {0, 400, 1200, 700, 300}, 12, {Tavern, 1},
     "Lodges the heroes in your service.", "Rooms for heroes: {}", 1, false},
    {Embassy, "Embassy", kInner, false, {0, 200, 1000, 500, 300}, 12, {TownHall, 2},
     "Receives your allies and their troops.", "Allied armies that may stay: {}", 1, false},
    {Market, "Market", kInner, false, {100, 1000, 1000, 1000, 1000}, 14, {TownHall, 2},
     "Trades resources with other lords.", "Caravans at one time: {}", 1, false},
    {Blacksmith, "Blacksmith", kInner, false, {100, 350, 1000, 600, 1200}, 14, {IronMine, 3},
     "Forges equipment for your heroes.", "Forging speed: +{}%", 5, false},
    {Workshop, "Workshop", kInner, false, {150, 150, 1500, 500, 1500}, 16, {Blacksmith, 2},
     "Makes siege engines and wall defences.", "Engine building speed: +{}%", 5, false},
    {Stable, "Stable", kInner, false, {100, 1200, 2000, 800, 1000}, 14, {Farm, 4},
     "Breeds horses for heroes and cavalry.", "Horse training speed: +{}%", 5, false},
    {Warehouse, "Warehouse", kInner, true, {0, 100, 1500, 1000, 300}, 10, {},
     "Hides resources from plunderers.", "Resources kept safe: {}", 10000, true},
    {Inn, "Inn", kInner, false, {200, 1500, 2500, 2000, 500}, 16, {Stable, 1},
     "Fresh horses speed marches to your allies.", "Speed between friendly cities: +{}%", 50, false},
    {Watchtower, "Watchtower", kInner, false, {0, 150, 1000, 2000, 300}, 12, {Barracks, 1},
     "Warns of enemies on the march.", "Details learnt of an enemy: {}", 1, false},
    {Wall, "Wall", Ground::Wall, false, {0, 1500, 800, 4000, 500}, 20, {TownHall, 2},
     "Guards the city and carries its defences.", "Room for defences: {}", 1000, true},
};
// clang-format on

/// One text for each row. A character is the level of the town hall that opens the place, with 'X' for ten.
const std::vector<std::string_view> kInnerPlaces = {"11. 11", "11  11", "111111", "111111", "111111", "111111"};
// Twelve fields open at level 1 and three more at each level up to ten, which the Town Hall's text
// promises; keep that count when changing a digit. Leading spaces matter, as a character's column
// and row make up its place number.
const std::vector<std::string_view> kOuterPlaces = {" 1    12", "511111124", "951111247", " 9533347",
                                                    "  96667",  "   X888",   "    XX"};

bool isOpen(char cell, int townHallLevel) {
    // Must come before the digit test, since 'X' - '0' is 40 and no hall would reach it.
    if (cell == 'X') return townHallLevel >= kTopLevel;
    // Space and '.' sort below '1', so they stay closed. Without the first test their negative
    // difference would pass as open.
    return cell >= '1' && cell - '0' <= townHallLevel;
}

}  // namespace

std::string grouped(int value) {
    // Built once and then shared. The locale takes ownership of the facet, so the bare `new` needs
    // no delete.
    static const std::locale locale(std::locale::classic(), new GroupedDigits);
    // The L makes fmt use the locale; a plain {} would print no commas.
    return fmt::format(locale, "{:L}", value);
}

// Grows from the first level's cost and rounds once, so rounding doesn't pile up from level to
// level. A farm of level 4 costs 1.6³ = 4.096 times the first: 50 food becomes 204.8, cut to 204.
// Level 0 would not be free, but 0.625 of the first level.
Amounts BuildingKind::costOf(int level) const {
    return cost * std::pow(kCostGrowth, level - 1);
}

int BuildingKind::secondsOf(int level) const {
    return seconds * level * level;
}

int BuildingKind::effectOf(int level) const {
    // Steep effects add up 1 + 2 + ... + level: a farm of level 3 gives 1200 * 6 = 7200. The
    // others grow evenly, so an inn of level 3 gives 150. The product of neighbouring numbers is
    // even, so the halving loses nothing.
    return effectOfFirstLevel * (steep ? level * (level + 1) / 2 : level);
}

std::string BuildingKind::effectText(int level) const {
    // The pattern comes from the table, so fmt can't check it at compile time, and a malformed one
    // throws when formatted.
    return fmt::format(fmt::runtime(effect), grouped(effectOf(level)));
}

int BuildingKind::workersPerLevel() const {
    return isField() ? kWorkersPerFieldLevel : 0;
}

std::span<const BuildingKind> buildingKinds() {
    return kKinds;
}

const BuildingKind& kindOf(Bid bid) {
    return getBy(kKinds, &BuildingKind::bid, bid, "kind of building");
}

std::vector<int> openPlaces(Ground ground, int townHallLevel) {
    // The wall has one place, whatever the town hall's level.
    if (ground == Ground::Wall) return {kWallPlace};
    const auto& rows = ground == kInner ? kInnerPlaces : kOuterPlaces;
    std::vector<int> places;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < rows[row].size(); ++column) {
            if (!isOpen(rows[row][column], townHallLevel)) continue;
            // The units digit is the row and the tens the column, so a map must stay under ten
            // rows. Inner places start at 100 and the outer ones end at 82, so the two never
            // clash. Column 4 of row 1 in the inner map is 141. Results come row by row, not in
            // rising order: 100, 110, 140, 150, then 101.
            places.push_back(static_cast<int>((ground == kInner ? 100 : 0) + column * 10 + row));
        }
    }
    return places;
}

}  // namespace sandbox
