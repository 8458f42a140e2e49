/*
 * Works out what the current city produces, eats, stores and houses, and charges costs to its
 * stock or to the player's money. Production is a base raised by percentages; gain takes upkeep
 * off it, and grow applies the gain to the time since the city last grew. Amounts are stored as
 * fractions, while production is cut to whole numbers. Rates are read when grow is called and hold
 * for the whole span, so the city should be grown up to a moment before something that changes its
 * rates is altered.
 */
#include "sandbox/game/Economy.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "sandbox/base/Refusal.h"
#include "sandbox/game/Bag.h"
#include "sandbox/game/CityAdmin.h"
#include "sandbox/game/Fields.h"
#include "sandbox/game/Heroes.h"
#include "sandbox/tables/Army.h"

namespace sandbox {
namespace {

constexpr double kBaseProduction = 1800;
constexpr double kBaseStorage = 50'000;
constexpr double kHoursOfStorage = 12;
/// What each level of a resource's technology adds, as the college says.
constexpr int kTechnicPercentPerLevel = 10;
/// A coin an hour for each hundred taxed people, before the silver rate: a thousandth of them, ten times over, as the
/// client reckons it, so that both come to the same whole number.
constexpr double kThousandth = 0.001;
constexpr double kTenfold = 10.0;
constexpr int kPeopleWithoutHouses = 100;
constexpr double kSecondsToFillHouses = 120;

int totalEffect(const City& city, Bid bid) {
    int total = 0;
    for (const Building& building : city.buildings) {
        if (building.bid == bid) total += kindOf(bid).effectOf(building.level);
    }
    return total;
}

int workingPeople(const City& city) {
    int total = 0;
    for (const Building& building : city.buildings) total += kindOf(building.bid).workersPerLevel() * building.level;
    return total;
}

int roundUp(double value, int step) {
    return static_cast<int>(std::ceil(value / step)) * step;
}

// Up to 15 minutes the price is linear, rounded up to 5: 7 minutes at 4 cost 28, so 30. Beyond
// that it is ten minutes' worth plus the minutes and their square root: 60 minutes at 5 make 50 +
// 60 + 7.7, cut to 117 and rounded up to 120.
int priceOfMinutes(Time minutes, int perMinute) {
    constexpr int kPlainMinutes = 15;
    const auto m = static_cast<double>(minutes);
    if (minutes <= kPlainMinutes) return roundUp(perMinute * m, 5);
    return roundUp(std::floor(10 * perMinute + m * (1 / std::sqrt(m) + 1)), 10);
}

// Below 120 each person costs one; from there the price grows more slowly, as about five times the
// cube root of the number squared. The exponent is a float slightly above a third, so 1000 people
// cost 499 and not 500.
int priceOfPeople(int people) {
    constexpr int kPlainPeople = 120;
    return people < kPlainPeople ? people : static_cast<int>(people * 5.0 / std::pow(people, 1.0f / 3));
}

}  // namespace

double armyFoodUse(const City& city) {
    double total = 0;
    for (const auto& [sid, count] : city.soldiers) total += static_cast<double>(soldierKind(sid).foodUse) * count;
    return total;
}

double marchFoodUse(const March& march) {
    double total = 0;
    for (const auto& [sid, count] : march.soldiers) total += static_cast<double>(soldierKind(sid).foodUse) * count;
    return total;
}

FoodUse foodUseOf(const Player& player) {
    const City& city = player.city;
    FoodUse use{.home = armyFoodUse(city)};
    for (const March& march : player.marches) {
        // Marches from the player's other cities are left out, as their own city feeds them.
        if (march.cid == city.cid) use.marching += marchFoodUse(march);
    }
    for (const March& guest : city.guests) use.allies += marchFoodUse(guest);
    return use;
}

int outputOfVip(int level) {
    constexpr int kPercentPerLevel = 2;
    return level * kPercentPerLevel;
}

Bonuses bonusesOf(const Player& player, const Resource& resource) {
    Bonuses bonuses{.goods = boostOf(player, resource.type)};
    // VIP counts only while it runs, so production drops by itself once vipEnd is reached.
    if (player.vipEnd > player.now) bonuses.vip = outputOfVip(vipLevel(player));
    if (resource.amount == &Amounts::gold) return bonuses;
    // A resource, its field and its technology have the same number.
    bonuses.technic = kTechnicPercentPerLevel * countOf(player.technics, resource.type);
    bonuses.chief = chiefBonus(player);
    for (const parts::cityAdmin::Field& field : careOf(player, player.city).fields)
        bonuses.fields += fieldBonus(field.type, field.level, resource.type);
    return bonuses;
}

// Relies on gold being the first entry of kResources. With another resource there, technology,
// chief and field bonuses would slip into the tax rate.
int silverRate(const Player& player) {
    return 100 + bonusesOf(player, kResources[0]).total();
}

double baseProduction(const Player& player, const Resource& resource) {
    const City& city = player.city;
    if (resource.amount == &Amounts::gold) {
        // The product is made in 64 bits so that a high tax on many people cannot overflow. A tax
        // of 20 on 1234 people gives 24,680, then 246.8, which is floored to 246.
        const std::int64_t taxed = std::int64_t{city.tax} * static_cast<int>(city.people);
        return std::floor(static_cast<double>(taxed) * kThousandth * kTenfold);
    }
    // A resource's type is also the number of the building that produces it. A city without such
    // buildings still makes the plain 1800.
    return kBaseProduction + totalEffect(city, static_cast<Bid>(resource.type));
}

// The percentage is applied in whole numbers and the rest is dropped: a base of 2005 with 13
// percent gives 226,565 / 100, so 2265.
double production(const Player& player, const Resource& resource) {
    const auto base = static_cast<std::int64_t>(baseProduction(player, resource));
    if (resource.amount == &Amounts::gold) return static_cast<double>(silverRate(player) * base / 100);
    return static_cast<double>(base * (100 + bonusesOf(player, resource).total()) / 100);
}

double heroFee(const Player& player) {
    return heroesPay(player, player.city);
}

// May be negative for food and gold; grow then lets the stock fall, but not below zero.
double gain(const Player& player, const Resource& resource) {
    const double made = production(player, resource);
    if (resource.amount == &Amounts::food) return made - foodUseOf(player).total();
    if (resource.amount == &Amounts::gold) return made - heroFee(player);
    return made;
}

// Follows production with its bonuses, so a lost bonus lowers the limit too. At 1800 an hour it is
// 50,000 + 21,600 = 71,600.
double storage(const Player& player, const Resource& resource) {
    return kBaseStorage + kHoursOfStorage * production(player, resource);
}

int countOf(const Counts& counts, int id) {
    const auto found = counts.find(id);
    return found == counts.end() ? 0 : found->second;
}

int peopleLimit(const City& city) {
    return kPeopleWithoutHouses + totalEffect(city, Bid::House);
}

int idlePeople(const City& city) {
    return std::max(0, static_cast<int>(city.people) - workingPeople(city));
}

void grow(Player& player, Time until) {
    City& city = player.city;
    if (until <= city.grownUntil) return;
    const auto seconds = static_cast<double>(until - city.grownUntil);
    // What is above a limit, from a reward say, stays but does not grow.
    const auto add = [](double& amount, double more, double limit) {
        // The upper bound is the larger of the limit and what is held. With a limit of 71,600, a
        // stock of 71,000 gaining 2000 stops at 71,600, one of 80,000 stays there, and a loss
        // still lowers either.
        amount = std::clamp(amount + more, 0.0, std::max(amount, limit));
    };
    for (const Resource& resource : kResources) {
        add(city.stock.*resource.amount, gain(player, resource) * seconds / static_cast<double>(kHour),
            storage(player, resource));
    }
    // People grow after the resources because gold is taxed on their number. An empty city fills
    // up in 120 seconds.
    add(city.people, peopleLimit(city) * seconds / kSecondsToFillHouses, peopleLimit(city));
    city.grownUntil = until;
}

void spend(City& city, const Amounts& cost) {
    // Every resource is checked before one is taken, so a refusal never leaves a cost half paid.
    for (const Resource& resource : kResources) {
        require(city.stock.*resource.amount >= cost.*resource.amount, Code::NotEnoughResources,
                fmt::format("Not enough {}.", resource.name));
    }
    city.stock += cost * -1;
}

// The stock is lowered at once, before the returned price has been charged. Each resource's
// shortfall is turned into hundredths of a coin and floored; a sum of 1230 with 8 people missing
// makes 13 + 8 = 21, rounded up to 25.
int spendAndPriceShortfall(City& city, const Amounts& cost, int people) {
    double coins = 0;
    for (const Resource& resource : kResources) {
        double& held = city.stock.*resource.amount;
        const double taken = std::min(held, cost.*resource.amount);
        coins += std::floor((cost.*resource.amount - taken) / resource.perCoin);
        held -= taken;
    }
    return roundUp(std::ceil(coins / 100) + priceOfPeople(std::max(0, people - idlePeople(city))), 5);
}

void spendMoney(Player& player, std::int64_t price) {
    require(player.user.money >= price, Code::NotEnoughMoney, "Not enough gold.");
    player.user.money -= static_cast<int>(price);
}

// Seconds beyond a whole minute are not charged: 180 seconds cost 1, while 181 count as 3 minutes
// and cost 15.
int priceOfBuildingTime(Time seconds) {
    constexpr Time kTokenPriceSeconds = 180;
    return seconds <= kTokenPriceSeconds ? 1 : priceOfMinutes(seconds / 60, 5);
}

// Anything under a minute counts as a full one, so 30 seconds cost 4, rounded up to 5.
int priceOfTrainingTime(Time seconds) {
    return seconds <= 0 ? 0 : priceOfMinutes(std::max<Time>(seconds / 60, 1), 4);
}

// Does not grow the city, so the amounts are those of grownUntil, which is sent along as
// "lastupdate". Each "Add" is production before upkeep, as the heroes' pay and the army's food are
// listed separately.
Json::Value describeResources(const Player& player) {
    const City& city = player.city;
    Json::Value resources = object({
        {"cid", city.cid},
        {"lastupdate", city.grownUntil},
        {"tax", city.tax},
        {"goldRate", silverRate(player)},
        {"heroFee", heroFee(player)},
        {"morale", careOf(player, city).morale},
        {"moraleStable", careOf(player, city).morale},
        {"complaint", careOf(player, city).complaint},
        {"people", static_cast<int>(city.people)},
        {"peopleMax", peopleLimit(city)},
        {"peopleStable", peopleLimit(city)},
        {"peopleWorking", workingPeople(city)},
        {"peopleBuilding", 0},
        {"foodArmyUse", foodUseOf(player).total()},
        {"foodArmyUseRate", 100},
    });
    for (const Resource& resource : kResources) {
        const std::string key = resource.key;
        resources[key] = std::floor(city.stock.*resource.amount);
        resources[key + "Add"] = production(player, resource);
        resources[key + "Max"] = storage(player, resource);
    }
    return resources;
}

}  // namespace sandbox
