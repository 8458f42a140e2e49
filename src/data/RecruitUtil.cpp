/*
 * Computes a hero's salary, attribute totals, state colour, picture paths and level progress,
 * keeping no state between calls. The getActual methods pass an attribute's three parts and its
 * percentages to boosted, while getAttributeSums adds the same parts without percentages. The
 * experience methods read the level table from ConfigManager: the percentage first asks for the
 * level, then measures progress within that level's row.
 */
#include "data/RecruitUtil.h"

#include <algorithm>
#include <cstdint>

#include <fmt/format.h>

#include "data/ConfigManager.h"
#include "data/records/Hero.h"
#include "util/LookUp.h"
#include "util/Saturate.h"

namespace {

constexpr int kMaxHeroLevel = 99;

/// The skills of a family share the icon of its first.
constexpr IdRange kSkillFamilies[] = {
    {101001, 101009}, {102001, 102008}, {103001, 103004}, {104001, 104009}, {105001, 105003}, {107001, 107001},
    {108001, 108001}, {109001, 109001}, {110001, 110001}, {111001, 111001}, {112001, 112001}, {113001, 113001},
    {114001, 114001}, {205001, 205001}, {206001, 206001}, {207001, 207003}, {301001, 301001}, {302001, 302001},
    {303001, 303001}, {304001, 304001}, {305001, 305001}, {800001, 800001},
};

// The percentage raises the whole sum, equipment included: 80 + 10 + 10 with 20 percent gives 100
// * 120 / 100 = 120. The 64-bit base keeps the additions from overflowing an int.
int boosted(std::int64_t base, int added, int equipment, std::int64_t percent) {
    return saturatedInt(static_cast<float>(base + added + equipment) * static_cast<float>(100 + percent) / 100.f);
}

}  // namespace

int RecruitUtil::getSalary(int level, int affairs, int bravery, int wisdom) {
    const std::int64_t squared = saturatedInt(std::int64_t{level} * level);
    const std::int64_t best = std::max({affairs, bravery, wisdom});
    // The bonus per point above 90 is 5 until the squared level reaches 1000, where 1000 / 200
    // carries on from the same 5. Level 40 with a best attribute of 100 gives 320 + 10 * 8 = 400.
    const std::int64_t salary = squared / 5 + (best - 90) * (squared < 1000 ? 5 : squared / 200);
    // A best attribute below 90 turns the bonus negative, so the sum of the three is the floor:
    // level 10 with 50, 40 and 30 gives 20 - 200, and the salary becomes 120.
    return saturatedInt(std::max(salary, std::int64_t{affairs} + bravery + wisdom));
}

RecruitUtil::AttributeSums RecruitUtil::getAttributeSums(const MemHero& hero) {
    const auto sum = [](int base, int added, int equipment) {
        // A double holds the sum of three ints exactly, so nothing overflows before the
        // conversion.
        return saturatedInt(static_cast<double>(base) + added + equipment);
    };
    return {.affairs = sum(hero.affairsBase, hero.affairsAdd, hero.affairsArmorAdd),
            .bravery = sum(hero.braveryBase, hero.braveryAdd, hero.braveryArmorAdd),
            .wisdom = sum(hero.wisdomBase, hero.wisdomAdd, hero.wisdomArmorAdd),
            .command = sum(hero.commandBase, hero.commandAdd, hero.commandArmorAdd)};
}

int RecruitUtil::getActualLeadership(const MemHero& hero) {
    return boosted(hero.commandBase, hero.commandAdd, hero.commandArmorAdd,
                   std::int64_t{hero.leadGoodsAddPercent} + hero.leadSkillAddPercent);
}

int RecruitUtil::getActualAffairs(const MemHero& hero) {
    return boosted(hero.affairsBase, hero.affairsAdd, hero.affairsArmorAdd, hero.affairsGoodsAddPercent);
}

int RecruitUtil::getActualBravery(const MemHero& hero) {
    return boosted(hero.braveryBase, hero.braveryAdd, hero.braveryArmorAdd, hero.braveryGoodsAddPercent);
}

int RecruitUtil::getActualWisdom(const MemHero& hero) {
    return boosted(hero.wisdomBase, hero.wisdomAdd, hero.wisdomArmorAdd, hero.wisdomGoodsAddPercent);
}

engine::Color3 RecruitUtil::getHeroStateColor(int state) {
    constexpr std::pair<int, engine::Color3> kColors[] = {{kStateIdle, {0, 255, 40}}, {kStateCaptured, engine::kRed}};
    return lookUp(kColors, state, engine::kWhite);
}

std::string RecruitUtil::getSkillIconById(int skillId) {
    for (const IdRange& family : kSkillFamilies) {
        if (family.contains(skillId))
            return fmt::format("KarthaneUI/recruit_ui/hero_skill_icon/hero_skill_icon_{}.jpg", family.first);
    }
    return {};
}

int RecruitUtil::getTotalExpCorrespondingLevel(int totalExp) {
    for (int level = 1; level <= kMaxHeroLevel; ++level) {
        const CfgHeroLevel* row = ConfigManager::getInstance().getCfgHeroLevel(level);
        // The first missing or unreached row ends the search, so the totals must rise with the
        // level. With totals of 0, 100 and 300, an experience of 150 stops at level 3 and gives 2.
        if (!row || row->totalExp > totalExp) return level - 1;
    }
    return kMaxHeroLevel;
}

float RecruitUtil::getCorrespondingLevelExpPercent(int totalExp) {
    const CfgHeroLevel* row = ConfigManager::getInstance().getCfgHeroLevel(getTotalExpCorrespondingLevel(totalExp));
    if (!row || row->upgradeExp <= 0) return 0;
    const auto earned = static_cast<float>(std::int64_t{totalExp} - row->totalExp);
    // At the last level the experience can outgrow the row, and the clamp then holds the result at
    // 1.
    return std::clamp(earned / static_cast<float>(row->upgradeExp), 0.f, 1.f);
}

std::string RecruitUtil::getOneYearHeroMonthByIndex(int index, bool bought) {
    // The third hero is sold in the same month as the second.
    const int month = index == 3 ? 2 : index;
    return fmt::format("KarthaneUI/one_year_sale_hero_ui/one_year_time_{}{}.png", bought ? "buy_" : "", month);
}

std::string RecruitUtil::getOneYearHeroIconByIndex(int index) {
    return fmt::format("KarthaneUI/one_year_sale_hero_ui/one_year_hero_medal_{}.png", index);
}
