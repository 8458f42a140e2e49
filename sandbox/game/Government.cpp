/*
 * Works on the current city of a player through the record that careOf gives for it, which holds
 * morale, complaint, the times of the last levy and pacifying, and the wild fields. Levies turn
 * morale into stock, and pacifying turns stock into morale or people. Both scale with the town
 * hall and make their checks before they change anything, so a refusal leaves the city as it was.
 * The describe functions use the same tables and helpers as the actions, so the figures shown are
 * the ones applied.
 */
#include "sandbox/game/Government.h"

#include <algorithm>

#include "sandbox/base/Refusal.h"
#include "sandbox/game/CityAdmin.h"
#include "sandbox/game/Construction.h"
#include "sandbox/game/Economy.h"

namespace sandbox {
namespace {

constexpr int kHighestMorale = 100;
/// The morale that any levy costs.
constexpr int kLevyMorale = 3;
/// What a levy brings for each level of the town hall, by resource type.
constexpr Amounts kLevyPerLevel{.gold = 400, .food = 1500, .wood = 1200, .rock = 900, .iron = 600};

/// What a way of pacifying costs for each level of the town hall, and what it brings.
struct PacifyRule {
    // Cost and people are multiplied by the hall's level, while morale and complaint are flat
    // changes.
    Amounts costPerLevel;
    int morale;
    int complaint;
    int peoplePerLevel;
};
// Indexed by the number of the Pacify value, so the rows must stay in the order Relief, Prayer,
// Offering, Muster.
constexpr PacifyRule kPacifyRules[] = {
    {.costPerLevel = {.food = 800}, .morale = 5, .complaint = -15, .peoplePerLevel = 0},
    {.costPerLevel = {.gold = 300}, .morale = 25, .complaint = -5, .peoplePerLevel = 0},
    {.costPerLevel = {.gold = 150, .food = 400}, .morale = 10, .complaint = -10, .peoplePerLevel = 0},
    {.costPerLevel = {.food = 1000}, .morale = 0, .complaint = 0, .peoplePerLevel = 40},
};

// Counts a missing town hall as level 1, so that no cost or yield falls to zero.
int hallLevel(const City& city) {
    return std::max(1, levelOf(city, Bid::TownHall));
}

const PacifyRule& ruleOf(Pacify way) {
    const int index = static_cast<int>(way);
    // The enum may have been cast from a client's number, so the range is checked before the table
    // is read.
    require(index >= 0 && index < std::ssize(kPacifyRules), Code::BadRequest, "There is no such way of pacifying.");
    return kPacifyRules[index];
}

Amounts pacifyCost(const City& city, Pacify way) {
    return ruleOf(way).costPerLevel * hallLevel(city);
}

void requireRested(Time last, Time cooldown, Time now, const char* what) {
    // A last time of 0 means that it was never done. With a cool-down of 900, an action at 1000
    // can be repeated from 1900 on.
    require(last == 0 || now - last >= cooldown, Code::NotAllowed, what);
}

}  // namespace

Json::Value describeLevy(const Player& player) {
    const Amounts yield = kLevyPerLevel * hallLevel(player.city);
    Json::Value info = object({{"lastTime", careOf(player, player.city).levyTime}, {"morale", kLevyMorale}});
    for (const Resource& resource : kResources) info[resource.key] = static_cast<int>(yield.*resource.amount);
    return info;
}

Json::Value describePacify(const Player& player) {
    const City& city = player.city;
    const auto care = careOf(player, city);
    const Amounts relief = pacifyCost(city, Pacify::Relief);
    const Amounts offering = pacifyCost(city, Pacify::Offering);
    Json::Value info = object({
        {"lastTime", care.pacifyTime},
        {"zzFood", static_cast<int>(relief.food)},
        {"qfGold", static_cast<int>(pacifyCost(city, Pacify::Prayer).gold)},
        {"jtFood", static_cast<int>(offering.food)},
        {"jtGold", static_cast<int>(offering.gold)},
        {"zdFood", static_cast<int>(pacifyCost(city, Pacify::Muster).food)},
        {"zdPeople", ruleOf(Pacify::Muster).peoplePerLevel * hallLevel(city)},
    });
    // A negative pacifyAction means that there is none to tell; 0 cannot serve for that, as it is
    // Relief.
    if (care.pacifyAction >= 0) info["lastAction"] = care.pacifyAction;
    return info;
}

void levy(Player& player, int resourceType) {
    const auto resource = std::find_if(kResources.begin(), kResources.end(),
                                       [&](const Resource& each) { return each.type == resourceType; });
    require(resource != kResources.end(), Code::BadRequest, "There is no such resource.");
    auto& care = careOf(player, player.city);
    requireRested(care.levyTime, kLevyCooldown, player.now, "The people were levied a moment ago.");
    require(care.morale >= kLevyMorale, Code::NotAllowed, "The people's morale is too low for a levy.");
    // The whole yield is worked out and one resource taken from it through its member pointer:
    // wood at hall level 4 brings 1200 * 4 = 4800.
    player.city.stock.*resource->amount += (kLevyPerLevel * hallLevel(player.city)).*resource->amount;
    care.morale -= kLevyMorale;
    care.levyTime = player.now;
}

void pacify(Player& player, Pacify way) {
    City& city = player.city;
    const PacifyRule& rule = ruleOf(way);
    auto& care = careOf(player, city);
    requireRested(care.pacifyTime, kPacifyCooldown, player.now, "The people were pacified a moment ago.");
    // Paid before morale, people or the cool-down are touched, so a city that lacks the cost loses
    // nothing.
    spend(city, pacifyCost(city, way));
    // Morale stays within 0 to 100: 90 and a Prayer's 25 give 100, not 115.
    care.morale = std::clamp(care.morale + rule.morale, 0, kHighestMorale);
    care.complaint = std::max(0, care.complaint + rule.complaint);
    // Muster at hall level 3 adds 40 * 3 = 120 people, cut off at the city's limit.
    city.people = std::min<double>(peopleLimit(city), city.people + rule.peoplePerLevel * hallLevel(city));
    care.pacifyTime = player.now;
    care.pacifyAction = static_cast<int>(way);
}

int gridIdOf(int tile) {
    constexpr int kRow = 1000;
    constexpr int kBlock = 10;
    const int x = tile % kRow;
    const int y = tile / kRow;
    // For tile 123456, y is 123 and x is 456: the block is 12 * 100 + 45 = 1245, the place in it 3
    // * 10 + 6 = 36, and the id 124536.
    return (y / kBlock * 100 + x / kBlock) * 100 + y % kBlock * kBlock + x % kBlock;
}

Json::Value describeFields(const Player& player) {
    const City& city = player.city;
    return arrayOf(careOf(player, city).fields, [&](const parts::cityAdmin::Field& field) {
        return object({{"wid", field.wid},
                       {"type", field.type},
                       {"level", field.level},
                       {"maxlevel", field.level},
                       {"ownercid", city.cid},
                       {"province", 1},
                       {"state", 0},
                       {"updatetime", 0},
                       {"gatherStarttime", field.gatherStart}});
    });
}

bool holdsField(Player& player, int wid) {
    const auto& fields = careOf(player, player.city).fields;
    return std::any_of(fields.begin(), fields.end(), [&](const auto& each) { return each.wid == wid; });
}

Json::Value discardField(Player& player, int wid) {
    auto& fields = careOf(player, player.city).fields;
    const auto field = std::find_if(fields.begin(), fields.end(), [&](const auto& each) { return each.wid == wid; });
    require(field != fields.end(), Code::NotFound, "Your city holds no such field.");
    // Copied out before the erase, which leaves the iterator unusable.
    const Json::Value given = object({{"wid", wid}, {"type", field->type}, {"level", field->level}});
    fields.erase(field);
    return given;
}

}  // namespace sandbox
