/*
 * Grows the city's resources between the server's syncs. `reset` sets the moment from which the
 * next `grow` measures. Whole units go into the city's amounts, while the remainders wait in
 * `fractions_` for a later call.
 */
#include "app/ResourceIncreaseController.h"

#include <cmath>

#include "app/Subscriber.h"
#include "data/stores/CityStore.h"
#include "data/stores/Writable.h"
#include "engine/base/Random.h"
#include "protocol/City.h"
#include "util/ServerClock.h"

namespace {

constexpr float kMillisPerHour = 3'600'000;
constexpr int kShortestSyncMillis = 15'000;
constexpr int kLongestSyncMillis = 45'000;

int64_t nowMillis() {
    return static_cast<int64_t>(ServerClock::getInstance().getCurrentTimeMillis());
}

float goldPerHour(const MemCityResource& city) {
    // With tax 20, 1000 people, a rate of 100 and a fee of 50 this gives 150. A high fee makes it
    // negative, and gold then shrinks.
    return static_cast<float>(static_cast<double>(city.tax) * city.people * 0.01 * city.goldRate * 0.01 - city.heroFee);
}

}  // namespace

void growResource(float& amount, double& fraction, float cap, float ratePerHour, int64_t elapsedMillis) {
    // At 1800 an hour, 1000 ms add 0.5, so the amount rises by one on every second such call.
    fraction += ratePerHour * static_cast<float>(elapsedMillis) / kMillisPerHour;
    const double total = amount + fraction;
    if (total >= cap) {
        // An amount already above the cap is not cut down to it.
        fraction = 0;
    } else if (total <= 0) {
        amount = 0;
        fraction = 0;
    } else {
        // Truncation works in both directions: -1.5 takes one unit off and keeps -0.5.
        const double whole = std::trunc(fraction);
        amount += static_cast<float>(whole);
        fraction -= whole;
    }
}

void ResourceIncreaseController::reset() {
    lastGrowthMillis_ = nowMillis();
    setNextResouceSyncTime();
}

void ResourceIncreaseController::grow() {
    MemCityResource& city = writableCity().cityResource;
    const int64_t now = nowMillis();
    // Reading and moving the mark together keeps any stretch of time from being counted twice.
    const int64_t elapsed = now - std::exchange(lastGrowthMillis_, now);
    auto& [gold, food, wood, stone, iron] = fractions_;
    growResource(city.food, food, city.foodMax, city.foodAdd - city.foodArmyUse, elapsed);
    growResource(city.wood, wood, city.woodMax, city.woodAdd, elapsed);
    growResource(city.rock, stone, city.rockMax, city.rockAdd, elapsed);
    growResource(city.iron, iron, city.ironMax, city.ironAdd, elapsed);
    growResource(city.gold, gold, city.goldMax, goldPerHour(city), elapsed);

    if (now < nextSyncMillis_) return;
    syncEnabled_ ? syncResource() : setNextResouceSyncTime();
}

void ResourceIncreaseController::syncResource() {
    sendRequest(VTProtocol::City::SynchCityResourceRequest{.cityId = cityStore().getCurrentCityId()});
    setNextResouceSyncTime();
}

void ResourceIncreaseController::setNextResouceSyncTime() {
    nextSyncMillis_ = nowMillis() + engine::randomInt(kShortestSyncMillis, kLongestSyncMillis);
}
