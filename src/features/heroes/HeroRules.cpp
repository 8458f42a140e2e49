/*
 * Turns hero records into the values and texts that the hero screens show, from sort order and
 * badges to attribute sums, reset cost and level progress. The functions keep no state between
 * calls; sortForHall, putOnBook and takeOffBook change what they are given in place, and the
 * others just read. An Attribute picks a row of kParts, which tells plainSum what to add and
 * shownValue which function to ask.
 */
#include "features/heroes/HeroRules.h"

#include <algorithm>
#include <cstdint>

#include "data/RecruitUtil.h"
#include "util/LocalizationManager.h"
#include "util/LookUp.h"
#include "util/Saturate.h"

namespace heroRules {
namespace {

constexpr auto kPictures = "KarthaneUI/recruit_ui/";

struct Parts {
    int MemHero::*base;
    int MemHero::*added;
    int MemHero::*armor;
    int (*shown)(const MemHero&);
};

// The rows stand in the order of the Attribute enum, whose value is the index: Bravery is 2 and
// finds the third row. A new attribute needs its row at the matching place.
constexpr Parts kParts[kAttributeCount] = {
    {&MemHero::commandBase, &MemHero::commandAdd, &MemHero::commandArmorAdd, RecruitUtil::getActualLeadership},
    {&MemHero::affairsBase, &MemHero::affairsAdd, &MemHero::affairsArmorAdd, RecruitUtil::getActualAffairs},
    {&MemHero::braveryBase, &MemHero::braveryAdd, &MemHero::braveryArmorAdd, RecruitUtil::getActualBravery},
    {&MemHero::wisdomBase, &MemHero::wisdomAdd, &MemHero::wisdomArmorAdd, RecruitUtil::getActualWisdom},
};

}  // namespace

void sortForHall(std::vector<MemHero>& heroes) {
    // Sorts by falling state and keeps the order of equals: states 0, 5, 1, 5 become 5, 5, 1, 0.
    std::ranges::stable_sort(heroes, std::greater{}, &MemHero::state);
}

int servingHeroes(const std::vector<MemHero>& heroes) {
    return static_cast<int>(std::ranges::count_if(heroes, [](const MemHero& hero) { return hero.state != Captive; }));
}

int freeHeroPlaces(int hallLevel, int heroesInCity) {
    return std::max(0, hallLevel - heroesInCity);
}

std::string stateName(int state) {
    return trAtOrUnknown("common_hero_state", state);
}

std::string stateBadge(int state) {
    constexpr std::pair<int, const char*> kBadges[] = {{Chief, "recruithall_ui_hero_state_chief.png"},
                                                       {Captive, "recruithall_ui_hero_state_capture.png"}};
    const char* badge = lookUp(kBadges, state, static_cast<const char*>(nullptr));
    // A state without a badge gives an empty string, not the bare folder.
    return badge ? std::string(kPictures) + badge : std::string();
}

std::string stateBack(int state) {
    return std::string(kPictures) +
           (state == Free ? "recruithall_ui_hero_state_back_green.png" : "recruithall_ui_hero_state_back.png");
}

std::string nameWithLevel(const MemHero& hero) {
    return hero.name + "(" + tr("recruithall_hero_item_txt_level") + std::to_string(hero.level) + ")";
}

ChiefBonuses chiefBonuses(const MemHero& chief) {
    const int affairs = RecruitUtil::getActualAffairs(chief);
    return {.resources = affairs,
            .training = RecruitUtil::getActualBravery(chief),
            .building = affairs,
            .research = RecruitUtil::getActualWisdom(chief)};
}

const MemHero* chiefOf(const std::vector<MemHero>& heroes) {
    const auto chief = std::ranges::find(heroes, static_cast<int>(Chief), &MemHero::state);
    // The pointer leads into the caller's vector, so it holds only until that vector is changed or
    // goes away.
    return chief == heroes.end() ? nullptr : &*chief;
}

int plainSum(const MemHero& hero, Attribute attribute) {
    const Parts& parts = kParts[attribute];
    // Widening the first term carries the whole addition in 64 bits before the result narrows to
    // int.
    return static_cast<int>(std::int64_t{hero.*parts.base} + hero.*parts.added + hero.*parts.armor);
}

int shownValue(const MemHero& hero, Attribute attribute) {
    return kParts[attribute].shown(hero);
}

int unassignedPoints(const MemHero& hero) {
    // Command points are not counted here. Level 12 with 4, 3 and 2 points added leaves 3; more
    // points than levels shows as 0.
    const std::int64_t left = std::int64_t{hero.level} - hero.affairsAdd - hero.braveryAdd - hero.wisdomAdd;
    return static_cast<int>(std::clamp<std::int64_t>(left, 0, hero.level));
}

int resetCost(int level) {
    // Rounds up: levels 1 to 10 cost 1, level 11 costs 2, and level 0 or below costs nothing.
    return (std::max(level, 0) + kLevelsPerResetGoods - 1) / kLevelsPerResetGoods;
}

ExpProgress expProgress(const MemHero& hero, const CfgHeroLevel* nextLevel) {
    // A level that needs nothing, as a table might say of the last one, counts as earned.
    if (!nextLevel || nextLevel->upgradeExp <= 0) return {.percent = 100, .atTop = true};
    // The row's total less its own step is where the present level began. With 250 experience, a
    // step of 100 and a total of 300, the level began at 200 and 50 are earned, so the bar stands
    // at 50 percent.
    const std::int64_t earned = std::int64_t{hero.exp} + nextLevel->upgradeExp - nextLevel->totalExp;
    const std::int64_t shown = std::clamp<std::int64_t>(earned, 0, nextLevel->upgradeExp);
    return {.earned = static_cast<int>(shown),
            .needed = nextLevel->upgradeExp,
            .percent = static_cast<float>(shown) * 100.f / static_cast<float>(nextLevel->upgradeExp)};
}

GuestAttributes attributesOf(const MemHotelGuest& guest) {
    return {.command = saturatedSum(guest.commandAdd, guest.commandBase),
            .affairs = saturatedSum(guest.affairsAdd, guest.affairsBase),
            .bravery = saturatedSum(guest.braveryAdd, guest.braveryBase),
            .wisdom = saturatedSum(guest.wisdomAdd, guest.wisdomBase)};
}

void putOnBook(MemHero& hero, const MemHeroTalent& talent) {
    // The talent's id finds the slot, and the whole entry is replaced. A talent that the hero does
    // not have changes nothing.
    const auto slot = std::ranges::find(hero.icTalentList, talent.talentId, &MemHeroTalent::talentId);
    if (slot != hero.icTalentList.end()) *slot = talent;
}

void takeOffBook(MemHero& hero, int bookSysId) {
    for (MemHeroTalent& talent : hero.icTalentList) {
        if (talent.sysBookId != bookSysId) continue;
        // The talent's id stays, since putOnBook finds the slot by it.
        talent.sysBookId = 0;
        talent.level = 0;
        talent.effectDescription.clear();
    }
}

}  // namespace heroRules
