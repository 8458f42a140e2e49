/// What a city produces and holds, and paying with it or with the premium currency.
#pragma once

#include "sandbox/game/Player.h"

namespace sandbox {

/// 0 for an id that is not there.
int countOf(const Counts& counts, int id);

/// What soldiers eat in an hour: those at home in the city, and a march's.
double armyFoodUse(const City& city);
double marchFoodUse(const March& march);
/// What the current city feeds in an hour: its army at home, its own marches out on the map, and the allies' troops
/// that stay in it.
struct FoodUse {
    double home = 0;
    double marching = 0;
    double allies = 0;

    double total() const { return home + marching + allies; }
};
FoodUse foodUseOf(const Player& player);

/// What raises a resource's production in the current city, in percent, by where it comes from. Silver takes only
/// VIP and goods.
struct Bonuses {
    int technic = 0;
    int vip = 0;
    int chief = 0;
    int fields = 0;
    int goods = 0;

    int total() const { return technic + vip + chief + fields + goods; }
};
Bonuses bonusesOf(const Player& player, const Resource& resource);
/// What VIP of a level adds to resource output, and to tax income, in percent: the privileges of these kinds.
int outputOfVip(int level);
inline constexpr int kVipResourceOutput = 4;
inline constexpr int kVipTaxIncome = 14;
/// The silver that taxes bring, in percent of the plain rate.
int silverRate(const Player& player);
/// In an hour, of the current city: before any bonus, and with them all, before the army has eaten and the heroes
/// are paid. The screens show these whole numbers, and the city grows by them.
double baseProduction(const Player& player, const Resource& resource);
double production(const Player& player, const Resource& resource);
/// The silver that the current city pays its heroes in an hour.
double heroFee(const Player& player);
/// What the current city gains in an hour: its production, less what the army eats and the heroes take.
double gain(const Player& player, const Resource& resource);
double storage(const Player& player, const Resource& resource);

int peopleLimit(const City& city);
int idlePeople(const City& city);
/// Lets resources and people grow up to that time.
void grow(Player& player, Time until);

void spend(City& city, const Amounts& cost);
/// Spends as much of the cost as there is, and returns the price of the rest and of the missing people.
int spendAndPriceShortfall(City& city, const Amounts& cost, int people);
void spendMoney(Player& player, std::int64_t price);

// These two, and the price of a shortfall, are the sums by which the client shows its prices.
int priceOfBuildingTime(Time seconds);
int priceOfTrainingTime(Time seconds);

Json::Value describeResources(const Player& player);

}  // namespace sandbox
