/*
 * Computes how long marches take, first as plain arithmetic on soldiers, bonuses and tiles, then
 * as wrappers that gather those inputs from a player. An ordinary march takes the pace of its
 * slowest kind after bonuses, and its time is rounded up. A war march has a formula of its own,
 * with a flat base pace, the foot technic as its one bonus, and a time rounded down. Hero bonuses
 * are read from the JSON that describeHero produces, so the field names used here must match it. A
 * speed of zero or less yields a time of 0 seconds, not an error.
 */
#include "sandbox/game/MarchTime.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>
#include <string>

#include "sandbox/base/Refusal.h"
#include "sandbox/game/Construction.h"
#include "sandbox/game/Economy.h"
#include "sandbox/game/Heroes.h"
#include "sandbox/tables/Army.h"

namespace sandbox::marchTime {
namespace {

// The client reckons in single precision; so does this, step for step, or a march would miss by a second.
constexpr int kScout = 3;
// Kinds up to this id go on foot, except the scout, whose id lies among them.
constexpr int kLastFootSoldier = 6;
constexpr float kFootPerLevel = 0.1f;
constexpr float kScoutPerLevel = 0.05f;
constexpr float kPostPerLevel = 0.5f;
constexpr float kMonsterBonus = 500;
constexpr double kBossFactor = 10;
// Comes to 12,000, and dividing it by a speed gives seconds per tile: at speed 300 a tile takes 40
// seconds.
constexpr float kMillisPerTile = 60000.0f / 5;
constexpr float kWarBasePace = 2500;
constexpr float kWarFootPerLevel = 0.05f;

// Cuts toward zero. Converting a NaN or an out-of-range value to int is undefined, so NaN, the one
// value unequal to itself, becomes 0 and the rest is clamped first.
int whole(double value) {
    using Limits = std::numeric_limits<int>;
    return value == value ? static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max())) : 0;
}

// A tile is row * 1000 + column. The flag picks the precision of the root, which differs between
// the two march formulas; the double branch converts before multiplying, so the squares cannot
// overflow an int.
float gap(int fromTile, int toTile, bool single) {
    const int dx = toTile % 1000 - fromTile % 1000;
    const int dy = toTile / 1000 - fromTile / 1000;
    if (single) {
        const auto x = static_cast<float>(dx);
        const auto y = static_cast<float>(dy);
        return std::sqrt(x * x + y * y);
    }
    return static_cast<float>(std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy));
}

}  // namespace

// Returns the lowest speed among the kinds present, or 0 when there are none. Bonuses add up
// before they multiply: a foot kind of base 200 with foot technic 5 gets 200 * 1.5 = 300.
int troopSpeed(const std::map<int, int>& soldiers, const SpeedOf& speedOf, const Terms& terms) {
    const bool monster = terms.kind == Kind::Monster || terms.kind == Kind::Boss;
    const float post = terms.kind == Kind::Friendly ? static_cast<float>(terms.postLevel) * kPostPerLevel : 0;
    const float vip = static_cast<float>(terms.vipPercent) / 100;
    bool first = true;
    int slowest = 0;
    for (const auto& [sid, count] : soldiers) {
        if (count <= 0) continue;
        auto base = static_cast<float>(speedOf(sid));
        // Added before the percentages, so they raise it too: base 200 with +50% makes 1050
        // against monsters. A kind with no speed gets nothing and still holds the troop at 0.
        if (monster && base > 0) base += kMonsterBonus;
        const bool foot = sid <= kLastFootSoldier && sid != kScout;
        const float technic = foot ? static_cast<float>(terms.footTechnic) * kFootPerLevel
                                   : static_cast<float>(terms.scoutTechnic) * kScoutPerLevel;
        const int speed = whole(base * (1 + technic + terms.skill.of(sid) + terms.equipment.of(sid) + post + vip));
        // The flag is needed because 0 is a possible speed and cannot also mean that no kind has
        // been seen yet.
        if (first || speed < slowest) slowest = speed;
        first = false;
    }
    // The factor applies to the whole troop after the slowest is chosen. It is multiplied as a
    // double so that whole() can clamp the product before it overflows.
    return terms.kind == Kind::Boss ? whole(static_cast<double>(slowest) * kBossFactor) : slowest;
}

float distance(int fromTile, int toTile) {
    return gap(fromTile, toTile, false);
}

// Rounds up, so a started second counts in full: 5 tiles take 200 seconds at speed 300, and still
// 200 at 301, where the quotient is about 199.3.
int seconds(float distance, int speed) {
    if (speed < 1) return 0;
    return whole(std::ceil(distance * kMillisPerTile / static_cast<float>(speed)));
}

int marchSeconds(const std::map<int, int>& soldiers, const SpeedOf& speedOf, const Terms& terms, int fromTile,
                 int toTile) {
    return seconds(distance(fromTile, toTile), troopSpeed(soldiers, speedOf, terms));
}

// Looks at the listed kinds and not at their counts, so a kind listed with 0 soldiers also sets
// the pace. Slowest speed 300 and foot technic 10 give (300 + 2500) * 1.5 = 4200, and 7 tiles then
// take 20 seconds.
int warMarchSeconds(const std::map<int, int>& soldiers, const SpeedOf& speedOf, int footTechnic, int fromTile,
                    int toTile) {
    bool known = false;
    int slowest = 0;
    for (const auto& [sid, count] : soldiers) {
        const int speed = speedOf(sid);
        if (!known || speed < slowest) slowest = speed;
        known = true;
    }
    if (!known || slowest <= 0) return 0;
    const float bonus = kWarFootPerLevel * static_cast<float>(footTechnic);
    const float divisor = std::trunc((static_cast<float>(slowest) + kWarBasePace) * (1 + bonus));
    // Written as a negated comparison so that NaN is caught as well, which divisor <= 0 would let
    // through.
    if (!(divisor > 0)) return 0;
    return whole(std::trunc(gap(fromTile, toTile, true) * kMillisPerTile / divisor));
}

// Shortens the remaining time by a speed-up in percent and rounds up: 100 seconds at 50 percent
// become 67, not 66. Time still left therefore never drops to 0 here, and a negative percent
// counts as none instead of slowing the march.
long long hastenedSecondsLeft(long long secondsLeft, int percent) {
    if (secondsLeft <= 0) return 0;
    const long long pace = 100 + std::max(percent, 0);
    return (secondsLeft * 100 + pace - 1) / pace;
}

}  // namespace sandbox::marchTime

namespace sandbox {
namespace {

constexpr int kFootSpeedTechnic = 12;
constexpr int kScoutSpeedTechnic = 13;
/// The hero's talents of march speed: of attacks, scouting and hunts, and of transports and dispatches.
constexpr int kSpeedTalent = 301;
constexpr int kFriendlySpeedTalent = 302;
/// The attribute of gear that speeds a march.
constexpr int kSpeedAttribute = 9;
constexpr float kPercent = 0.01f;

// Skips empty items, and atoi turns text that is not a number into 0. In a list of pairs a skipped
// item would shift the codes and values after it.
std::vector<int> numbersIn(const std::string& text) {
    std::vector<int> numbers;
    std::stringstream stream(text);
    for (std::string item; std::getline(stream, item, ',');) {
        if (!item.empty()) numbers.push_back(std::atoi(item.c_str()));
    }
    return numbers;
}

/// The value that "code,value,code,value..." gives `code`, and whether it names it.
std::pair<int, bool> attributeIn(const std::string& text, int code) {
    // Steps by whole pairs, so a value equal to the code is not taken for it: looking for 9 in
    // "4,9,9,15" finds 15. A last code without a value is ignored. The flag tells a named value of
    // 0 from an absent one.
    const std::vector<int> numbers = numbersIn(text);
    for (std::size_t index = 0; index + 1 < numbers.size(); index += 2) {
        if (numbers[index] == code) return {numbers[index + 1], true};
    }
    return {0, false};
}

std::set<int> soldiersIn(const Json::Value& text) {
    const std::vector<int> numbers = numbersIn(text.asString());
    return {numbers.begin(), numbers.end()};
}

/// The first talent of the kind: its value counts when a book is fitted to it, its soldiers whether or not.
marchTime::Bonus talentOf(const Json::Value& hero, int type) {
    marchTime::Bonus bonus;
    bool named = false;
    for (const Json::Value& talent : hero["icTalentList"]) {
        // The search goes on past a talent that has no book. The soldiers stay those of the first
        // match, while the value may come from a later one that has a book.
        if (talent["type"].asInt() != type) continue;
        if (!named) bonus.soldiers = soldiersIn(talent["soldiersEffect"]);
        named = true;
        if (talent["sysBookId"].asInt() > 0) {
            bonus.value = talent["effectValue"].asFloat();
            break;
        }
    }
    return bonus;
}

/// All the pieces' speed together; the first piece that has any names the soldiers.
marchTime::Bonus gearOf(const Json::Value& hero) {
    marchTime::Bonus bonus;
    double sum = 0;
    bool named = false;
    for (const Json::Value& piece : hero["armorList"]) {
        const auto [fixed, inFixed] = attributeIn(piece["attribute"].asString(), kSpeedAttribute);
        const auto [random, inRandom] = attributeIn(piece["randAttribute"].asString(), kSpeedAttribute);
        // Fixed and random attributes both count, in percent; the total becomes a fraction only at
        // the end, so 10 and 5 make 0.15.
        sum += fixed + random;
        if ((inFixed || inRandom) && !named) {
            bonus.soldiers = soldiersIn(piece["soldiers"]);
            named = true;
        }
    }
    bonus.value = static_cast<float>(sum * kPercent);
    return bonus;
}

// Picks the bonuses that apply: Friendly earns the post's, Monster and Boss the flat one. Tasks
// not named here march as attacks.
marchTime::Kind kindOf(March::Task task) {
    using enum March::Task;
    switch (task) {
        case Transport:
        case Dispatch: return marchTime::Kind::Friendly;
        case Scout: return marchTime::Kind::Scout;
        case Monster: return marchTime::Kind::Monster;
        case Boss: return marchTime::Kind::Boss;
        default: return marchTime::Kind::Attack;
    }
}

int speedOf(int sid) {
    return soldierKind(sid).speed;
}

}  // namespace

// Measures from the player's own city. A hid of 0 or less, or one that matches none of his heroes,
// leaves the hero's bonuses out and the march goes on without them.
int marchSeconds(const Player& player, March::Task task, const Counts& soldiers, std::int64_t hid, int toTile) {
    marchTime::Terms terms{.kind = kindOf(task),
                           .footTechnic = countOf(player.technics, kFootSpeedTechnic),
                           .scoutTechnic = countOf(player.technics, kScoutSpeedTechnic),
                           .postLevel = levelOf(player.city, Bid::Inn)};
    // No VIP level of the sandbox's grants march speed, and its heroes wear no suit that speeds one.
    if (const Hero* hero = hid > 0 ? findBy(player.heroes, &Hero::hid, hid) : nullptr) {
        const Json::Value described = describeHero(player, *hero);
        terms.skill =
            talentOf(described, terms.kind == marchTime::Kind::Friendly ? kFriendlySpeedTalent : kSpeedTalent);
        terms.equipment = gearOf(described);
    }
    return marchTime::marchSeconds(soldiers, speedOf, terms, player.city.cid, toTile);
}

// Takes its starting tile from the caller and counts no hero, post or scout technic.
int warMarchSeconds(const Player& player, const Counts& soldiers, int fromTile, int toTile) {
    return marchTime::warMarchSeconds(soldiers, speedOf, countOf(player.technics, kFootSpeedTechnic), fromTile, toTile);
}

}  // namespace sandbox
