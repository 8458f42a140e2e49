/// The twenty kinds of building, what their levels cost and give, and the places where they may stand.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "sandbox/tables/Amounts.h"

namespace sandbox {

// clang-format off
enum class Bid {
    None, Farm, LumberMill, Quarry, IronMine, House, TownHall, College, MilitarySchool, Barracks, Tavern,
    HallOfHeroes, Embassy, Market, Blacksmith, Workshop, Stable, Warehouse, Inn, Watchtower, Wall,
};
// clang-format on

enum class Ground { Outer, Inner, Wall };

inline constexpr int kTopLevel = 10;

/// A building that something depends on.
struct Requirement {
    Bid bid = Bid::None;
    int level = 0;
};

struct BuildingKind {
    Bid bid;
    const char* name;
    Ground ground;
    /// Whether a city may have more than one.
    bool several;
    /// Of the first level.
    Amounts cost;
    int seconds;
    Requirement needs;
    const char* summary;
    /// What a level gives, as a text with a place for the figure.
    const char* effect;
    int effectOfFirstLevel;
    /// Whether each level adds more than the one before.
    bool steep;

    bool isField() const { return ground == Ground::Outer; }
    Amounts costOf(int level) const;
    int secondsOf(int level) const;
    int effectOf(int level) const;
    std::string effectText(int level) const;
    /// The idle people that one more level takes on.
    int workersPerLevel() const;
};

/// Digits in threes with commas, as the client writes every count: "66,000".
std::string grouped(int value);

std::span<const BuildingKind> buildingKinds();
const BuildingKind& kindOf(Bid bid);

/// A place is named by its code "xy": 100 for the inner city, plus ten times its column, plus its row.
inline constexpr int kTownHallPlace = 120;
inline constexpr int kWallPlace = 199;

/// The places of a ground that are open at this level of the town hall.
std::vector<int> openPlaces(Ground ground, int townHallLevel);

}  // namespace sandbox
