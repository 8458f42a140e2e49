/*
 * Gives a newcomer seven rewards in a fixed order. The number of rewards already collected picks
 * the next one, so a missed day delays the series but skips nothing. The count and the server day
 * of the last signing, both in the player's dailies, are the whole state: signing checks them,
 * grants the reward and then updates them. The descriptions read the same table and hero as the
 * grant, so what is shown and what is given change together.
 */
#include "sandbox/game/NewcomerSign.h"

#include <array>

#include "sandbox/base/Refusal.h"
#include "sandbox/game/Armory.h"
#include "sandbox/game/Bag.h"
#include "sandbox/game/Heroes.h"
#include "sandbox/tables/Goods.h"

namespace sandbox {
namespace {

/// What one day gives: goods, a forge material or a pair of armour pieces (each 0 when not given).
struct NewcomerDay {
    int gid = 0;
    int goodsCount = 0;
    int stuffId = 0;
    int stuffCount = 0;
    int armourCfgId = 0;
};
// Days 1 to 6; the seventh gives the hero below. Day 2's goods and day 4's pieces come in twos.
constexpr std::array<NewcomerDay, kNewcomerDays - 1> kDays{{
    {.gid = 67, .goodsCount = 5},
    {.gid = 41, .goodsCount = 2},
    {.stuffId = 2012, .stuffCount = 3},
    {.armourCfgId = 121},
    {.gid = 68, .goodsCount = 5},
    {.gid = 42, .goodsCount = 1},
}};
// Counts single pieces, since both loops over it add one piece a turn: day 4 gives two pieces of
// kind 121.
constexpr int kArmourPairs = 2;

/// The seventh day's hero, as the reward shows it; the one who joins takes an id of the player's.
constexpr int kShownHeroId = 999'995;
// Serves as a template: `grantDay` copies it and replaces the id before the hero joins.
const parts::heroes::Guest kDayHero{.id = kShownHeroId,
                                    .name = "Isolde of the Marches",
                                    .face = 14,
                                    .sex = 0,
                                    .level = 1,
                                    .commandBase = 86,
                                    .affairsBase = 78,
                                    .braveryBase = 83,
                                    .wisdomBase = 88};

Json::Value dayHero() {
    return object({{"id", kDayHero.id},
                   {"name", kDayHero.name},
                   {"face", kDayHero.face},
                   {"sex", kDayHero.sex},
                   {"level", kDayHero.level},
                   {"commandBase", kDayHero.commandBase},
                   {"affairsBase", kDayHero.affairsBase},
                   {"braveryBase", kDayHero.braveryBase},
                   {"wisdomBase", kDayHero.wisdomBase}});
}

/// What a day gives joins the player: goods, materials and pieces, or the seventh day's hero.
void grantDay(Player& player, int day) {
    // The hero's day must be handled before the table is read: `kDays` has six entries, and day 7
    // would index past its end.
    if (day == kNewcomerDays) {
        parts::heroes::Guest hero = kDayHero;
        hero.id = player.nextId();
        takeIn(player, hero);
        return;
    }
    // Days count from 1 and the table from 0, so day 4 reads entry 3. The caller must keep `day`
    // within 1 to 7.
    const NewcomerDay& due = kDays[static_cast<std::size_t>(day - 1)];
    if (due.gid > 0) player.goods[due.gid] += due.goodsCount;
    armory::Armory& armory = armory::armoryOf(player);
    if (due.stuffId > 0) armory.materials[due.stuffId] += due.stuffCount;
    // Each piece takes an id of its own, which keeps two pieces of one kind apart.
    for (int i = 0; due.armourCfgId > 0 && i < kArmourPairs; ++i)
        armory.pieces.push_back({.aid = player.nextId(), .cfgId = due.armourCfgId});
}

// Whole days since 1970, so the day turns at midnight UTC whatever the player's own clock says:
// 172,799 seconds is still day 1, and 172,800 is day 2.
Time serverDay(const Player& player) {
    return player.now / kDay;
}

// The four lists are present on every day, empty where the day gives nothing of that sort.
Json::Value describeDay(const Player& player, int number) {
    Json::Value day = object({{"signCount", number},
                              {"goodsList", array()},
                              {"armorList", array()},
                              {"armorStuffList", array()},
                              {"heroList", array()}});
    if (number == kNewcomerDays) {
        day["heroList"].append(dayHero());
        return day;
    }
    const NewcomerDay& due = kDays[static_cast<std::size_t>(number - 1)];
    if (due.gid > 0) day["goodsList"].append(describeGoods(player, goodsKind(due.gid), due.goodsCount));
    if (due.stuffId > 0) day["armorStuffList"].append(armory::describeStuff(due.stuffId, due.stuffCount));
    for (int i = 0; due.armourCfgId > 0 && i < kArmourPairs; ++i)
        day["armorList"].append(armory::describePiece(player, due.armourCfgId));
    return day;
}

}  // namespace

bool isNewcomerSignedToday(const Player& player) {
    // Compares day numbers, so the answer turns false by itself when the day changes and nothing
    // has to reset it.
    return player.parts.dailies.newcomerDay == serverDay(player);
}

Json::Value describeNewcomerState(const Player& player) {
    return object({{"signCount", player.parts.dailies.newcomerCount},
                   {"todayIsSign", isNewcomerSignedToday(player)},
                   {"maxSignCount", kNewcomerDays}});
}

Json::Value describeNewcomerSign(const Player& player) {
    Json::Value days = array();
    for (int number = 1; number <= kNewcomerDays; ++number) days.append(describeDay(player, number));
    return object({{"userSignInfo", object({{"uid", player.user.uid},
                                            {"signCount", player.parts.dailies.newcomerCount},
                                            {"todayIsSign", isNewcomerSignedToday(player)}})},
                   {"countRewardList", days}});
}

Json::Value signNewcomerToday(Player& player) {
    auto& own = player.parts.dailies;
    // Both refusals come before the grant, so a refused request leaves the player as he was.
    require(!isNewcomerSignedToday(player), Code::NotAllowed, "You have collected today's reward already.");
    require(own.newcomerCount < kNewcomerDays, Code::NotAllowed, "Every day's reward is collected.");
    // With three rewards collected this is day 4, however many days have passed since the third.
    // The check above keeps it at 7 or below.
    const int day = own.newcomerCount + 1;
    grantDay(player, day);
    own.newcomerCount = day;
    own.newcomerDay = serverDay(player);
    return object({{"signCount", day}});
}

}  // namespace sandbox
