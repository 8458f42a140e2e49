/*
 * Works out the figures of a march and decides what stands in its way, with functions that keep no
 * state between calls. Bonuses of the hero's talents, equipment and suits are gathered first and
 * go into speed and load. Speed and distance give the travel time, and the time gives the food.
 * Those results, put into Figures, are what marchErrors checks against the order. Throughout, a
 * soldier count of 0 or less is treated as not chosen, and a soldier kind that the lookup doesn't
 * know adds nothing to load or food.
 */
#include "features/troops/march/MarchRules.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "data/EquipmentUtil.h"
#include "data/TilePosition.h"
#include "util/Saturate.h"

namespace marchRules {
namespace {

constexpr int kScout = static_cast<int>(SoldierType::Scout);
// Kinds up to this number, apart from scouts, gain speed from the foot technic; the others use the
// scout technic.
constexpr int kLastFootSoldier = 6;
constexpr int kFootSpeedTechnic = 12;
constexpr int kScoutSpeedTechnic = 13;
constexpr int kLoadTechnic = 11;
constexpr float kFootSpeedPerLevel = 0.1f;
constexpr float kScoutSpeedPerLevel = 0.05f;
constexpr float kLoadPerLevel = 0.1f;
constexpr float kPostPerLevel = 0.5f;
constexpr int kMonsterSpeedBonus = 500;
constexpr int kBossSpeedFactor = 10;
constexpr float kPercent = 0.01f;
// Comes to 12000: marchSeconds divides it by the speed to get the seconds for one tile.
constexpr float kTileMillis = 60000.0f / 5;
constexpr float kSoldiersPerSchoolLevel = 10000;
// Turns a kind's foodUse into food per second, at twice foodUse for each hour.
constexpr double kFoodPerHourFactor = 2.0 / 3600;

constexpr int kBuffPercent = 10;
constexpr int kWoundedBuffPercent = 20;
constexpr int kCapacityBuffPercent = 20;

/// The strength of each soldier kind, by kind − 1, and what a field of each level holds, by level − 1.
constexpr std::array<std::int64_t, 17> kSoldierValue{1,    30,   1,    90, 135, 140, 1, 285, 875,
                                                     1000, 1375, 2900, 0,  0,   0,   0, 0};
constexpr std::array<std::int64_t, 15> kWildValue{1200,   2400,    6000, 12000, 24000, 60000, 120000, 240000,
                                                  600000, 1200000, 0,    0,     0,     0,     0};
constexpr int kWarnedFromLevel = 6;

// Numbers count from 1, so number 1 reads the first entry. Anything outside the table gives 0
// instead of reading past it.
template <std::size_t size>
std::int64_t valueAt(const std::array<std::int64_t, size>& table, int number) {
    return number >= 1 && number <= static_cast<int>(size) ? table[number - 1] : 0;
}

int levelOf(const Technics& technics, int tid) {
    const auto found = technics.find(tid);
    return found == technics.end() ? 0 : found->second;
}

// The first match in list order wins, and later entries of the same talent are not added. The
// result points into the hero, so the hero must outlive it.
const MemHeroTalent* firstTalent(HeroTroopSkillType talent, const MemHero& hero, bool withBook) {
    for (const MemHeroTalent& entry : hero.icTalentList) {
        if (entry.type == static_cast<int>(talent) && (!withBook || entry.sysBookId > 0)) return &entry;
    }
    return nullptr;
}

int valueOf(const IntMap& pairs, int kind) {
    const auto found = pairs.find(kind);
    return found == pairs.end() ? 0 : found->second;
}

}  // namespace

// A talent counts with a book in it (sysBookId above 0); without one, or without a hero, the value
// is 0.
float talentValue(HeroTroopSkillType talent, const MemHero& hero) {
    if (hero.hid <= 0) return 0;
    const MemHeroTalent* found = firstTalent(talent, hero, true);
    return found ? found->effectValue : 0;
}

// The value comes from the first entry that has a book, the soldier kinds from the first entry of
// the talent with or without one.
Bonus talentBonus(HeroTroopSkillType talent, const MemHero& hero) {
    Bonus bonus{.value = talentValue(talent, hero)};
    if (hero.hid <= 0) return bonus;
    if (const MemHeroTalent* found = firstTalent(talent, hero, false)) bonus.soldiers = found->soldierKinds;
    return bonus;
}

// Adds the fixed and random attributes of every piece the hero wears, but takes the soldier kinds
// from the first piece that has the attribute. Two pieces of 5 and 3 give a value of 0.08, for the
// kinds named by the first.
Bonus equipmentBonus(HeroEquipmentBufType kind, const MemHero& hero) {
    Bonus bonus;
    if (hero.hid < 1) return bonus;
    const int number = static_cast<int>(kind);
    double sum = 0;
    bool named = false;
    for (const MemUserArmorInfo& piece : hero.armorList) {
        sum += valueOf(piece.attributeMap, number) + valueOf(piece.randAttributeMap, number);
        const bool holds = piece.attributeMap.contains(number) || piece.randAttributeMap.contains(number);
        if (holds && !named) {
            bonus.soldiers = {piece.soldierKinds.begin(), piece.soldierKinds.end()};
            named = true;
        }
    }
    bonus.value = static_cast<float>(sum * kPercent);
    return bonus;
}

SpeedTerms speedTerms(StartTroopOrder order, const MemHero& hero, int postLevel, int vipMonster, int vipOther) {
    // Marches to transport or dispatch use the friendly speed talent in place of the general one;
    // troopSpeed applies the same split to the post level.
    const bool friendly = order == StartTroopOrder::Transport || order == StartTroopOrder::Dispatch;
    return {.monster = isAttackOnMonster(order),
            .skill = talentBonus(friendly ? HeroTroopSkillType::FriendlySpeed : HeroTroopSkillType::Speed, hero),
            .equipment = equipmentBonus(HeroEquipmentBufType::Speed, hero),
            .suits = hero.hid > 0 ? hero.suitEffectList : std::vector<MemSuitEffectInfo>{},
            .postLevel = postLevel,
            .order = order,
            .vipMonster = vipMonster,
            .vipOther = vipOther};
}

// troopSpeed leaves this factor out of its result.
int speedFactor(StartTroopOrder order) {
    return order == StartTroopOrder::Boss ? kBossSpeedFactor : 1;
}

// A march moves at the pace of its slowest kind. The bonuses are added together before they
// multiply the base, so they don't compound: a foot kind of speed 300 with foot technic level 5
// and nothing else makes 300 * 1.5 = 450. Against a monster the base is raised first, which gives
// 800 * 1.5 = 1200. An empty choice gives 0.
int troopSpeed(const Choice& choice, const SoldierKinds& kinds, const Technics& technics, const SpeedTerms& terms) {
    const bool friendly = terms.order == StartTroopOrder::Transport || terms.order == StartTroopOrder::Dispatch;
    const float post = friendly ? static_cast<float>(terms.postLevel) * kPostPerLevel : 0;
    const float vip = static_cast<float>(terms.monster ? terms.vipMonster : terms.vipOther) / 100;
    // A speed of 0 is a possible result, so a flag, and not slowest itself, tells whether a kind
    // has been seen yet.
    bool first = true;
    int slowest = 0;
    for (const auto& [sid, count] : choice) {
        if (count <= 0) continue;
        const MemSoldierInfo* kind = kinds(sid);
        float base = kind ? static_cast<float>(kind->speed) : 0;
        // A kind that isn't known keeps its base of 0 and isn't lifted to 500 by the bonus. It
        // then holds the whole march at 0.
        if (terms.monster && base > 0) base += kMonsterSpeedBonus;
        const bool foot = sid <= kLastFootSoldier && sid != kScout;
        const float technic = foot ? static_cast<float>(levelOf(technics, kFootSpeedTechnic)) * kFootSpeedPerLevel
                                   : static_cast<float>(levelOf(technics, kScoutSpeedTechnic)) * kScoutSpeedPerLevel;
        const float suit =
            static_cast<float>(EquipmentUtil::getSuitEffectByTypeAndSid(EquipmentAttribute::Speed, terms.suits, sid)) *
            kPercent;
        const int speed =
            saturatedInt(base * (1 + technic + terms.skill.of(sid) + terms.equipment.of(sid) + suit + post + vip));
        if (first || speed < slowest) slowest = speed;
        first = false;
    }
    return slowest;
}

// Adds up what each kind carries with its own bonuses: 100 soldiers who carry 20 each, with load
// technic level 5, hold 100 * 20 * 1.5 = 3000.
int troopLoad(const Choice& choice, const SoldierKinds& kinds, const Technics& technics, const Bonus& skill,
              const Bonus& equipment, const std::vector<MemSuitEffectInfo>& suits) {
    const float technic = static_cast<float>(levelOf(technics, kLoadTechnic)) * kLoadPerLevel;
    int load = 0;
    for (const auto& [sid, count] : choice) {
        if (count <= 0) continue;
        const MemSoldierInfo* kind = kinds(sid);
        const float carry = kind ? static_cast<float>(kind->carry) : 0;
        const float suit =
            static_cast<float>(EquipmentUtil::getSuitEffectByTypeAndSid(EquipmentAttribute::Carry, suits, sid)) *
            kPercent;
        // Computed in double and clamped after each kind, so a huge army stops at the largest int
        // and doesn't wrap to a negative load.
        load = saturatedInt(static_cast<double>(load) + static_cast<double>(count) * carry *
                                                            (1 + technic + skill.of(sid) + equipment.of(sid) + suit));
    }
    return load;
}

// The skill divides the use and isn't subtracted from it, so a skill of 0.25 brings it down to 80
// percent, not 75.
int marchFood(const Choice& choice, const SoldierKinds& kinds, int seconds, const Bonus& skill) {
    if (seconds < 1) return 0;
    double perSecond = 0;
    for (const auto& [sid, count] : choice) {
        if (count <= 0) continue;
        const MemSoldierInfo* kind = kinds(sid);
        const double use = kind ? kind->foodUse : 0;
        perSecond += use * (1 / (1 + static_cast<double>(skill.of(sid)))) * count * kFoodPerHourFactor;
    }
    // Rounded up once, on the total of all kinds. 1000 soldiers with a foodUse of 1 on a way of
    // 100 seconds need 55.6, so 56.
    return saturatedInt(std::ceil(perSecond * seconds));
}

int chosenCount(const Choice& choice) {
    int sum = 0;
    for (const auto& [sid, count] : choice) {
        if (count > 0) sum = saturatedSum(sum, count);
    }
    return sum;
}

// The straight line between the two tiles: 3 across and 4 up make 5.
float distance(int fromTile, int toTile) {
    const auto from = TilePosition::fromTileId(fromTile);
    const auto to = TilePosition::fromTileId(toTile);
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

// A distance of 5 at speed 400 takes 5 * 12000 / 400 = 150 seconds, with fractions rounded up. The
// check keeps an empty march, whose speed is 0, from dividing by zero; its 0 seconds then make
// marchFood return 0 too.
int marchSeconds(float distance, int speed) {
    if (speed < 1) return 0;
    return saturatedInt(std::ceil(distance * kTileMillis / static_cast<float>(speed)));
}

// The two percentages are added and raise the school's share, while the talent's soldiers come on
// top unraised. School level 2 with 20 and 5 percent and a talent of 500 allows 20000 * 1.25 + 500
// = 25500.
int troopLimit(int schoolLevel, int capacityBuff, int vipCapacity, float talentSize) {
    const float share = static_cast<float>(capacityBuff + vipCapacity) / 100 + 1;
    return saturatedInt(0.1f + static_cast<float>(schoolLevel) * kSoldiersPerSchoolLevel * share + talentSize);
}

// There is no default case, so compilers can warn when a new error lacks a key. A value outside
// the enum gets the text for no soldiers.
const char* messageKey(MarchError error) {
    switch (error) {
        case MarchError::ScoutWithoutScouts: return "start_troop_error_magdetectnoscouterror";
        case MarchError::OccupyWithScoutsOnly: return "start_troop_error_magoccupyonlyscouterror";
        case MarchError::PlunderWithScoutsOnly: return "start_troop_error_magplunderonlyscouterror";
        case MarchError::NoSoldiers: return "start_troop_error_magnosoldierselecterror";
        case MarchError::OverLimit: return "start_troop_error_magsoldierlimitederror";
        case MarchError::Overload: return "start_troop_error_magoverloaderror";
        case MarchError::ShortOfFood: return "start_troop_error_magfoodnotenougherror";
        case MarchError::NoHero: return "start_troop_error_magmusttakeheroerror";
        case MarchError::TransportWithoutGoods: return "start_troop_error_magtransportnoresourceerror";
        case MarchError::ScoutTooFar: return "start_troop_error_magdetecttoofarerror";
    }
    return "start_troop_error_magnosoldierselecterror";
}

ErrorArrow arrowOf(MarchError error) {
    switch (error) {
        case MarchError::Overload:
        case MarchError::TransportWithoutGoods:
        case MarchError::ScoutTooFar: return ErrorArrow::Right;
        case MarchError::ShortOfFood: return ErrorArrow::Centre;
        case MarchError::NoHero: return ErrorArrow::None;
        default: return ErrorArrow::Left;
    }
}

bool needsHero(StartTroopOrder order) {
    return order == StartTroopOrder::Plunder || order == StartTroopOrder::Occupy || isAttackOnMonster(order);
}

bool isAttackOnMonster(StartTroopOrder order) {
    return order == StartTroopOrder::Boss || order == StartTroopOrder::Monster;
}

// An empty choice gives false, so marchErrors reports it as having no soldiers and not as scouts
// only.
bool scoutsOnly(const Choice& choice) {
    bool scout = false;
    for (const auto& [sid, count] : choice) {
        if (count <= 0) continue;
        if (sid != kScout) return false;
        scout = true;
    }
    return scout;
}

// Collects every error that applies and doesn't stop at the first; an empty result means nothing
// was found. The order of the checks is the order in the list, so a missing hero comes first.
std::vector<MarchError> marchErrors(const Choice& choice, const Figures& figures) {
    std::vector<MarchError> errors;
    const StartTroopOrder order = figures.order;
    if (needsHero(order) && !figures.hasHero) errors.push_back(MarchError::NoHero);
    if (scoutsOnly(choice)) {
        if (order == StartTroopOrder::Plunder) errors.push_back(MarchError::PlunderWithScoutsOnly);
        // Attacks on monsters and bosses share the error of occupying.
        if (order == StartTroopOrder::Occupy || isAttackOnMonster(order))
            errors.push_back(MarchError::OccupyWithScoutsOnly);
    }
    if (order == StartTroopOrder::Scout) {
        const auto scout = choice.find(kScout);
        if (scout == choice.end() || scout->second <= 0) errors.push_back(MarchError::ScoutWithoutScouts);
        // Looks at the food alone. When the load can't even hold that, this error stands in the
        // list ahead of the Overload added below.
        if (figures.load < figures.food) errors.push_back(MarchError::ScoutTooFar);
    }
    if (figures.soldiers < 1) errors.push_back(MarchError::NoSoldiers);
    // Food for the way takes up load as well: a load of 1000 has room for 900 goods and 100 food,
    // and one more of either is too much.
    if (figures.load < figures.carried + figures.food) errors.push_back(MarchError::Overload);
    if (figures.limit < figures.soldiers) errors.push_back(MarchError::OverLimit);
    // Compares just the food eaten on the way. Food taken as goods is held within the rest by the
    // resource panel's setSoldierNeedFood.
    if (figures.cityFood < static_cast<float>(figures.food)) errors.push_back(MarchError::ShortOfFood);
    if (order == StartTroopOrder::Transport && figures.carried < 1) errors.push_back(MarchError::TransportWithoutGoods);
    return errors;
}

// Kept in 64 bits, because a million soldiers of value 2900 already pass the range of an int.
// Kinds outside the table add nothing.
std::int64_t troopPower(const Choice& choice) {
    std::int64_t power = 0;
    for (const auto& [sid, count] : choice) {
        if (count > 0) power += std::int64_t{count} * valueAt(kSoldierValue, sid);
    }
    return power;
}

// Warns from field level 6 on. That level has the value 60000, so a power of 59999 is warned about
// and 60000 is not. Where the table holds 0 there is no warning.
bool isTooStrong(std::int64_t power, int gridLevel) {
    return gridLevel >= kWarnedFromLevel && power < valueAt(kWildValue, gridLevel);
}

// Both times must be in the same unit; a buff that ends exactly now no longer counts.
bool isRunning(const MemBuffer& buff, std::int64_t now) {
    return buff.endtime > now;
}

// Starts from the VIP percentages and adds the running buffs. With a VIP attack of 5, a county as
// the target, an attackCity of 10 and one attack buff, the attack comes to 25.
BuffSummary buffSummary(const std::vector<MemBuffer>& buffs, std::int64_t now, const Vip& vip, CityType targetType) {
    BuffSummary summary{.attack = vip.attack, .defence = vip.defence, .wounded = vip.wounded};
    if (targetType == CityType::County) summary.attack += vip.attackCity;
    if (targetType == CityType::Shire) summary.attack += vip.attackField;
    for (const MemBuffer& buff : buffs) {
        if (!isRunning(buff, now)) continue;
        switch (static_cast<BuffKind>(buff.buftype)) {
            case BuffKind::Attack: summary.attack += kBuffPercent; break;
            case BuffKind::Defence: summary.defence += kBuffPercent; break;
            case BuffKind::Wounded: summary.wounded += kWoundedBuffPercent; break;
            case BuffKind::TroopSize:
                // Set and not added, unlike the cases above: two running buffs of this kind still
                // give 20, and the time left is that of the last one in the list.
                summary.capacity = kCapacityBuffPercent;
                summary.capacitySeconds = buff.endtime - now;
                break;
            default: break;
        }
    }
    return summary;
}

}  // namespace marchRules
