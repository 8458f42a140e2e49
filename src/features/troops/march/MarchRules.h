#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "data/Kinds.h"
#include "data/records/City.h"
#include "data/records/Equipment.h"
#include "data/records/Hero.h"
#include "data/records/Soldier.h"
#include "features/troops/SoldierChoice.h"

/// The figures of a march before it starts, apart from its dialog: speed, time, load, food, the troop limit, the
/// reasons that keep it home, and the estimate of a gathering.
namespace marchRules {

/// Chosen soldiers by kind, in ascending kind as the request lists them. A count of 0 or less counts nowhere.
using Choice = SoldierChoice;
/// Levels of the city's technologies by id.
using Technics = std::map<int, int>;
/// The kind's record, or null for a kind that the tables lack.
using SoldierKinds = std::function<const MemSoldierInfo*(int sid)>;

/// A talent's or the equipment's bonus, for the soldier kinds that it names.
struct Bonus {
    float value = 0;
    std::set<int> soldiers;

    float of(int sid) const { return soldiers.contains(sid) ? value : 0; }
};

// A hero's talents and equipment; an empty hero (id 0) gives nothing.
enum class HeroTroopSkillType { Speed = 301, FriendlySpeed = 302, Load = 303, TroopSize = 304, Food = 305 };
float talentValue(HeroTroopSkillType talent, const MemHero& hero);
Bonus talentBonus(HeroTroopSkillType talent, const MemHero& hero);
/// The equipment's attributes that a march reckons with, numbered as the pieces' attributes.
enum class HeroEquipmentBufType { Speed = 9, Load = 10 };
/// The attribute summed over the pieces, as a fraction, for the soldiers of the first piece that has it.
Bonus equipmentBonus(HeroEquipmentBufType kind, const MemHero& hero);

/// What the speed depends on besides the soldiers.
struct SpeedTerms {
    bool monster = false;
    Bonus skill;
    Bonus equipment;
    std::vector<MemSuitEffectInfo> suits;
    int postLevel = 0;
    StartTroopOrder order{};
    /// VIP percentages of speed: against monsters and bosses, and otherwise.
    int vipMonster = 0;
    int vipOther = 0;
};
/// The terms that an order takes from the hero, and whether the result is multiplied (the boss).
SpeedTerms speedTerms(StartTroopOrder order, const MemHero& hero, int postLevel, int vipMonster, int vipOther);
int speedFactor(StartTroopOrder order);

/// The slowest chosen kind's speed; 0 when nothing is chosen.
int troopSpeed(const Choice& choice, const SoldierKinds& kinds, const Technics& technics, const SpeedTerms& terms);
int troopLoad(const Choice& choice, const SoldierKinds& kinds, const Technics& technics, const Bonus& skill,
              const Bonus& equipment, const std::vector<MemSuitEffectInfo>& suits);
int marchFood(const Choice& choice, const SoldierKinds& kinds, int seconds, const Bonus& skill);
int chosenCount(const Choice& choice);
/// In tiles, as the crow flies between two tile ids.
float distance(int fromTile, int toTile);
/// Seconds on the way at that speed; 0 for a speed below 1.
int marchSeconds(float distance, int speed);
int troopLimit(int schoolLevel, int capacityBuff, int vipCapacity, float talentSize);

/// Why a march cannot start, each with its message and the place that its arrow points at.
enum class MarchError {
    ScoutWithoutScouts = 13,
    OccupyWithScoutsOnly = 14,
    PlunderWithScoutsOnly = 15,
    NoSoldiers = 16,
    OverLimit = 17,
    Overload = 18,
    ShortOfFood = 19,
    NoHero = 20,
    TransportWithoutGoods = 21,
    ScoutTooFar = 22,
};
enum class ErrorArrow { None, Left, Centre, Right };
const char* messageKey(MarchError error);
ErrorArrow arrowOf(MarchError error);

bool needsHero(StartTroopOrder order);
bool isAttackOnMonster(StartTroopOrder order);
bool scoutsOnly(const Choice& choice);

/// The figures that the checks compare.
struct Figures {
    StartTroopOrder order{};
    bool hasHero = false;
    int food = 0;
    int load = 0;
    std::int64_t carried = 0;
    int soldiers = 0;
    int limit = 0;
    float cityFood = 0;
};
/// In the order in which the dialog names them.
std::vector<MarchError> marchErrors(const Choice& choice, const Figures& figures);

/// The chosen soldiers' strength for the warning before a strong field; kinds without a value count 0.
std::int64_t troopPower(const Choice& choice);
/// A field of that level that a newcomer's troop of that power should be warned of.
bool isTooStrong(std::int64_t power, int gridLevel);

/// The march's bonuses from buffs that have not run out, and the VIP's.
struct BuffSummary {
    int attack = 0;
    int defence = 0;
    int wounded = 0;
    /// The larger troop size while its buff lasts, and its seconds left.
    int capacity = 0;
    std::int64_t capacitySeconds = 0;
};
enum class BuffKind { Attack = 5, Defence = 6, Wounded = 9, TroopSize = 24 };
struct Vip {
    int attack = 0, defence = 0, wounded = 0, attackCity = 0, attackField = 0;
};
bool isRunning(const MemBuffer& buff, std::int64_t now);
BuffSummary buffSummary(const std::vector<MemBuffer>& buffs, std::int64_t now, const Vip& vip, CityType targetType);

}  // namespace marchRules
