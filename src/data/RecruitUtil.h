#pragma once

#include <string>

#include "engine/base/Color.h"

struct MemHero;

/// A hero's figures and pictures.
class RecruitUtil {
public:
    static constexpr int kStateIdle = 0;
    static constexpr int kStateChief = 1;
    static constexpr int kStateCaptured = 5;

    /// Each attribute is its base and added value, without equipment.
    static int getSalary(int level, int affairs, int bravery, int wisdom);

    // With equipment, goods and skills.
    /// Base, added and equipment values of each attribute, as a hero's card shows them to others: no boosts.
    struct AttributeSums {
        int affairs = 0, bravery = 0, wisdom = 0, command = 0;
    };
    static AttributeSums getAttributeSums(const MemHero& hero);
    static int getActualLeadership(const MemHero& hero);
    static int getActualAffairs(const MemHero& hero);
    static int getActualBravery(const MemHero& hero);
    static int getActualWisdom(const MemHero& hero);

    static engine::Color3 getHeroStateColor(int state);
    /// Empty for an unknown skill.
    static std::string getSkillIconById(int skillId);

    /// From 0 to 99, and never a level that the server's table lacks.
    static int getTotalExpCorrespondingLevel(int totalExp);
    /// How much of that level is earned, from 0 to 1.
    static float getCorrespondingLevelExpPercent(int totalExp);

    // The heroes of the anniversary sale.
    static int getOneYearHeroIdByIndex(int index) { return 1'000'000 - index; }
    static std::string getOneYearHeroMonthByIndex(int index, bool bought);
    static std::string getOneYearHeroIconByIndex(int index);
};
