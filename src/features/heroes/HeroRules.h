#pragma once

#include <string>
#include <vector>

#include "data/records/Hero.h"

/// The rules of the hero screens, on plain values, so that tests reach them without a screen.
namespace heroRules {

/// What a hero is doing, as the server sends it.
enum HeroState { Free = 0, Chief = 1, Captive = 5 };
/// The goods that take back a hero's points, and the one a level-ten band of a hero's levels costs.
inline constexpr int kResetGoods = 22;
inline constexpr int kLevelsPerResetGoods = 10;
/// The hotel's later tabs open at this level.
inline constexpr int kHotelLevelOfAllTabs = 5;

/// Away from the city on some duty: neither points nor the chief's seat are offered.
constexpr bool isBusy(int state) {
    return state != Free && state != Chief && state != Captive;
}

/// Captives first, then busy heroes, the chief and the free ones.
void sortForHall(std::vector<MemHero>& heroes);
/// Captives are held in the city, but do not serve it.
int servingHeroes(const std::vector<MemHero>& heroes);
/// The rooms that the recruit hall has left, never below 0; a city without a hall has none.
int freeHeroPlaces(int hallLevel, int heroesInCity);

/// The state's name, from the string array of states.
std::string stateName(int state);
/// The state's badge, or empty when it has none.
std::string stateBadge(int state);
std::string stateBack(int state);
/// "Name(Lv.12)".
std::string nameWithLevel(const MemHero& hero);

/// The city's bonuses that a chief gives: resources and building from affairs, training from bravery, research from
/// wisdom.
struct ChiefBonuses {
    int resources = 0;
    int training = 0;
    int building = 0;
    int research = 0;
};
ChiefBonuses chiefBonuses(const MemHero& chief);
/// The first chief among the heroes, or null.
const MemHero* chiefOf(const std::vector<MemHero>& heroes);

/// The four attributes, in the order in which the screens list them.
enum Attribute { Command, Affairs, Bravery, Wisdom };
inline constexpr int kAttributeCount = 4;
/// Base, added and equipment together.
int plainSum(const MemHero& hero, Attribute attribute);
/// The sum as goods and skills raise it.
int shownValue(const MemHero& hero, Attribute attribute);

/// One point a level, for affairs, bravery and wisdom.
int unassignedPoints(const MemHero& hero);
/// One piece of the reset goods for each started ten levels.
int resetCost(int level);

/// How far a hero is into its level, from the level table's row of the next level.
struct ExpProgress {
    int earned = 0;
    int needed = 0;
    float percent = 0;
    /// At the top level there is no row: the bar is full and the text hidden.
    bool atTop = false;
};
ExpProgress expProgress(const MemHero& hero, const CfgHeroLevel* nextLevel);

/// The plain sums of a hotel guest's attributes.
struct GuestAttributes {
    int command = 0;
    int affairs = 0;
    int bravery = 0;
    int wisdom = 0;
};
GuestAttributes attributesOf(const MemHotelGuest& guest);

/// A book went into one of the hero's talent slots: the slot takes the server's word for the talent.
void putOnBook(MemHero& hero, const MemHeroTalent& talent);
/// A book left whichever slot held it, which is empty and without a level again.
void takeOffBook(MemHero& hero, int bookSysId);

}  // namespace heroRules
