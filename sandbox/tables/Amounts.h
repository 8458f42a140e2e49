/// Amounts of the five things that a city stores.
#pragma once

#include <array>

#include "sandbox/base/Json.h"

namespace sandbox {

/// "Gold" is the city's coin. The premium currency is the player's `money`.
struct Amounts {
    double gold = 0;
    double food = 0;
    double wood = 0;
    double rock = 0;
    double iron = 0;
    SANDBOX_FIELDS(gold, food, wood, rock, iron);
};

struct Resource {
    /// The number by which messages name it.
    int type;
    const char* key;
    const char* name;
    double Amounts::*amount;
    /// How many of it are worth one coin.
    int perCoin;
};

inline constexpr std::array<Resource, 5> kResources{{
    {0, "gold", "gold", &Amounts::gold, 1},
    {1, "food", "food", &Amounts::food, 10},
    {2, "wood", "wood", &Amounts::wood, 10},
    {3, "rock", "stone", &Amounts::rock, 5},
    {4, "iron", "iron", &Amounts::iron, 4},
}};

/// Rounded down to whole amounts.
Amounts operator*(Amounts amounts, double factor);
Amounts& operator+=(Amounts& amounts, const Amounts& more);

/// The members "goldNeed", "foodNeed" and so on.
Json::Value describeNeeds(const Amounts& cost);

}  // namespace sandbox
