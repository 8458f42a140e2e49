/*
 * Runs each player's prize wheel: it deals a ring, charges for spins after the day's first, pays
 * out the prize and deals again. Two counters drive it: plays starts over each server day and sets
 * the price, while spins keeps growing and seeds the draws and numbers the prizes. Functions that
 * read plays first bring the day up to date or compare the day themselves. The ring stays as dealt
 * until the next spin, so looking at the wheel again shows the same prizes.
 */
#include "sandbox/game/Wheel.h"

#include <algorithm>
#include <array>
#include <random>

#include "sandbox/base/Refusal.h"
#include "sandbox/game/Bag.h"
#include "sandbox/game/Pushes.h"
#include "sandbox/tables/Goods.h"

namespace sandbox {
namespace {

constexpr int kCostStep = 1000;
constexpr int kMostCost = 5000;

struct Offered {
    int gid;
    int count;
};
/// What the ring may hold; each deal takes sixteen of them in an order of the draw's. The chips come in the look of
/// the wheel that is running.
constexpr std::array<Offered, 20> kPrizes{{
    {kWheelChips, 500},
    {kWheelChips, 2000},
    {kWheelChips, 10000},
    {67, 5},
    {68, 3},
    {69, 2},
    {70, 1},
    {71, 5},
    {72, 2},
    {76, 1},
    {611, 2},
    {612, 3},
    {613, 3},
    {614, 2},
    {615, 2},
    {59, 3},
    {57, 1},
    {56, 1},
    {75, 1},
    {77, 2},
}};

Time serverDay(const Player& player) {
    return player.now / kDay;
}

// The generator is built afresh from the uid and the spin count, so the same pair gives the same
// sequence and no generator state has to be saved.
std::mt19937 drawOf(const Player& player) {
    std::seed_seq seed{player.user.uid, player.parts.events.wheel.spins};
    return std::mt19937(seed);
}

// Must run before plays is read or raised, or yesterday's count would set today's price. Chips,
// spins and the ring carry over.
void catchUp(Player& player) {
    auto& wheel = player.parts.events.wheel;
    if (wheel.day == serverDay(player)) return;
    wheel.day = serverDay(player);
    wheel.plays = 0;
}

void deal(Player& player) {
    auto& wheel = player.parts.events.wheel;
    std::mt19937 draw = drawOf(player);
    std::array<Offered, kPrizes.size()> order = kPrizes;
    std::ranges::shuffle(order, draw);
    wheel.ring.clear();
    for (int i = 0; i < kWheelSlots; ++i) {
        const Offered& prize = order[static_cast<std::size_t>(i)];
        // Ids run on from ring to ring: after 2 spins they are 33 to 48, so an id from an older
        // ring matches none in this one.
        wheel.ring.push_back({.id = wheel.spins * kWheelSlots + i + 1, .gid = prize.gid, .count = prize.count});
    }
}

Json::Value describeRing(const Realm& realm, const Player& player) {
    const bool festive = realm.parts.events.wheelLook != 0;
    return arrayOf(player.parts.events.wheel.ring, [&](const parts::events::WheelPrize& prize) {
        // The ring keeps the ordinary chips' id and only the description swaps it, so a change of
        // look needs no new deal.
        const int gid = prize.gid == kWheelChips && festive ? kFestivalWheelChips : prize.gid;
        return with(describeGoods(player, goodsKind(gid), prize.count), {{"id", prize.id}});
    });
}

void give(Player& player, const parts::events::WheelPrize& prize) {
    // Chips go to the wheel's own balance, not among the player's goods.
    if (prize.gid == kWheelChips || prize.gid == kFestivalWheelChips)
        player.parts.events.wheel.chips += prize.count;
    else
        player.goods[prize.gid] += prize.count;
}

}  // namespace

int wheelCost(int plays) {
    // 0 or 1 plays give 1000, 3 give 3000, and 5 or more give 5000. That the first spin is free is
    // decided in spinWheel, not here.
    return std::clamp(plays * kCostStep, kCostStep, kMostCost);
}

bool isWheelFree(const Player& player) {
    const auto& wheel = player.parts.events.wheel;
    // The player is const here, so the count can't be reset; a stale day alone means that today's
    // spin is unused.
    return wheel.day != serverDay(player) || wheel.plays == 0;
}

Json::Value describeWheel(const Realm& realm, Player& player) {
    catchUp(player);
    auto& wheel = player.parts.events.wheel;
    if (wheel.ring.size() != kWheelSlots) deal(player);
    return object({{"mySpinCount", wheel.chips},
                   {"playCost", wheelCost(wheel.plays)},
                   {"playCount", wheel.plays},
                   {"goodsList", describeRing(realm, player)}});
}

Json::Value spinWheel(const Realm& realm, Player& player) {
    catchUp(player);
    auto& wheel = player.parts.events.wheel;
    if (wheel.ring.size() != kWheelSlots) deal(player);
    if (wheel.plays > 0) {
        const int cost = wheelCost(wheel.plays);
        // Checked before the subtraction, so the balance can't go below zero.
        require(wheel.chips >= cost, Code::NotEnoughGoods, "You have too few chips for a spin.");
        wheel.chips -= cost;
    }
    std::mt19937 draw = drawOf(player);
    std::uniform_int_distribution<int> slot(0, kWheelSlots - 1);
    // A copy, because the deal below clears the ring while the prize's id is still needed for the
    // answer.
    const parts::events::WheelPrize won = wheel.ring[static_cast<std::size_t>(slot(draw))];
    give(player, won);
    ++wheel.plays;
    // Raised after the draw and before the deal, so that the next ring gets a new seed and new
    // ids.
    ++wheel.spins;
    deal(player);
    return object({{"playCost", wheelCost(wheel.plays)},
                   {"mySpinCount", wheel.chips},
                   {"winGoodsId", won.id},
                   {"playCount", wheel.plays},
                   {"goodsList", describeRing(realm, player)}});
}

void setWheelLook(Realm& realm, int look) {
    realm.parts.events.wheelLook = look;
    // The look is stored first, since the pushed description reads it from the realm.
    for (Player& player : realm.players) push(player, Push::WheelLook, describeWheelLook(realm));
}

Json::Value describeWheelLook(const Realm& realm) {
    return object({{"turnTableType", realm.parts.events.wheelLook}});
}

Json::Value addWheelChips(Player& player, int chips) {
    auto& wheel = player.parts.events.wheel;
    wheel.chips += chips;
    return object({{"mySpinCount", wheel.chips}});
}

}  // namespace sandbox
