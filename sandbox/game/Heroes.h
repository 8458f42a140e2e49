/// A player's heroes: those in the city, the captives it holds, the exiles who may be called back, and the tavern's
/// offer of heroes for hire.
#pragma once

#include <cstdint>
#include <vector>

#include "sandbox/game/Player.h"
#include "sandbox/tables/Goods.h"

namespace sandbox {

/// What a hero is doing, as the client reads it. An exile is kept among the player's heroes until called back.
enum HeroState { Free = 0, Chief = 1, Away = 2, Captive = 5, Exiled = 6 };

/// A renewal of the tavern's offer comes after this many seconds.
inline constexpr Time kOfferSeconds = 2 * 60 * 60;
/// Goods that the hero screens take.
inline constexpr int kResetPointsGoods = 22;
inline constexpr int kRefreshOfferGoods = 23;
inline constexpr int kRenameGoods = 74;

/// The highest level a hero reaches, and the experience from the level below to `level`.
inline constexpr int kTopHeroLevel = 60;
int heroLevelStep(int level);
/// A hero takes largess once in this many seconds.
inline constexpr Time kLargessSeconds = 10 * 60;
/// Largess of gems: what one gift costs, and the loyalty it brings.
inline constexpr int kLargessGems = 50;
inline constexpr int kLargessGemsLoyalty = 10;

int stateOf(const Player& player, const Hero& hero);
/// The heroes that serve in the city, captives not counted.
int heroesInCity(const Player& player);
/// As many heroes as the recruit hall's level may serve in a city.
int heroRoom(const Player& player);
Hero& heroOf(Player& player, std::int64_t hid);

/// The hero's affairs as its screens show them: with the points given and a running buff of goods.
int shownAffairs(const Player& player, const Hero& hero);
/// What the current city's chief adds to its production, in percent: its shown affairs; 0 without a chief.
int chiefBonus(const Player& player);
/// What a hero is paid an hour, in silver: the sum by which the hero screens show it.
int salaryOf(const Hero& hero);
/// What the lord's heroes in service are paid an hour, all of it by his first city: 0 for another.
int heroesPay(const Player& player, const City& city);

Json::Value describeHero(const Player& player, const Hero& hero);
/// The hero gains experience, and the levels that it reaches.
void gainExp(Hero& hero, std::int64_t gained);
/// Gives a hero `count` of experience, buff or loyalty goods, which the player has already paid for.
void giveHeroGoods(Player& player, Hero& hero, const GoodsKind& kind, int count);
bool isHeroGoods(const GoodsKind& kind);
/// Seconds until the hero may take largess again; 0 when it may now.
Time largessWait(const Player& player, const Hero& hero);
/// The hero's buffs that have not ended, as the client's buffer records.
Json::Value describeHeroBuffs(const Player& player, const Hero& hero);
/// The ids of the city's heroes at home who have points to give, for the top bar's reminder.
Json::Value heroesWithPoints(const Player& player);
/// The heroes of the city, captives included and exiles left out.
Json::Value describeCityHeroes(const Player& player);

/// Lays out a new offer when the last one is a period old, or at once with `now`.
void renewOffer(Player& player, bool now = false);
/// The members of the tavern's window: the offer and its times.
Json::Value describeTavern(Player& player);
/// A guest of the tavern, or a hero given as a reward, becomes a hero of the city.
Hero& takeIn(Player& player, const parts::heroes::Guest& guest);
/// Takes the offered hero into the city, for its price in gold.
Hero& hire(Player& player, int guestId);

/// The star hero: a stronger guest for premium currency, who stays until a time of his own.
inline constexpr Time kStarHeroSeconds = 4 * 60 * 60;
inline constexpr int kRefreshStarGoods = 39;
/// Lays out a new star hero when the last one's time has passed, or at once with `now`.
parts::heroes::StarGuest& starGuest(Player& player, bool now = false);
/// "freshTime" (seconds left) and "hero".
Json::Value describeStarHero(Player& player);
/// Takes the star hero into the city for its price in premium currency, and lays out the next one.
Hero& hireStar(Player& player, int guestId);

}  // namespace sandbox
