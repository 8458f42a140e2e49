#include "sandbox/game/WorldBoss.h"

#include <algorithm>

#include "sandbox/game/Government.h"
#include "sandbox/game/Pushes.h"

namespace sandbox {
namespace {

constexpr Time kDay = 86'400;
/// The boss begins the first wave wounded, so that a player sees the blood bar move early.
constexpr std::int64_t kFirstDamage = 1'900'000'000;
/// The great boss of the event, drawn as one figure.
constexpr int kBigBoss = 1;
constexpr int kBossFace = 9002;
constexpr int kFinalBlowGold = 500;

Time dayStart(Time now) {
    return now / kDay * kDay;
}

Time eventEnd(Time now) {
    return dayStart(now) + 2 * kDay;
}

bool hasFallen(const parts::world::Boss& boss) {
    return boss.fellAt != 0;
}

bool nextWaveDue(const parts::world::Boss& boss, Time now) {
    return hasFallen(boss) && now >= boss.fellAt + kSecondsBetweenWaves;
}

}  // namespace

bool isInBossRegion(int tile) {
    return tile == kBossTile || tile == kBossTile - 1 || tile == kBossTile - kTileRow ||
           tile == kBossTile - kTileRow - 1;
}

bool isBossStanding(const Realm& realm, Time now) {
    const parts::world::Boss& boss = realm.parts.world.boss;
    return !hasFallen(boss) || nextWaveDue(boss, now);
}

std::int64_t bossBlood(const Realm& realm, Time now) {
    const parts::world::Boss& boss = realm.parts.world.boss;
    if (nextWaveDue(boss, now)) return kBossFullBlood;
    const std::int64_t wounded = boss.wave == 0 ? kFirstDamage : 0;
    return std::max<std::int64_t>(0, kBossFullBlood - wounded - boss.damage);
}

Time nextBossWave(const Realm& realm, Time now) {
    const parts::world::Boss& boss = realm.parts.world.boss;
    return isBossStanding(realm, now) ? eventEnd(now) : boss.fellAt + kSecondsBetweenWaves;
}

Json::Value describeBoss(const Realm& realm, Time now) {
    return object({{"wid", gridIdOf(kBossTile)},
                   {"hp", bossBlood(realm, now)},
                   {"oriHp", kBossFullBlood},
                   {"endTime", eventEnd(now)},
                   {"finishTime", isBossStanding(realm, now) ? 0 : realm.parts.world.boss.fellAt},
                   {"type", kBigBoss},
                   {"face", kBossFace},
                   {"name", "Grimfang the Old"},
                   {"description", "An old wyrm that wakes once a season and burns what it finds."},
                   {"finalBlowGold", kFinalBlowGold},
                   {"unionTag", ""},
                   {"unionFlag", 0}});
}

Json::Value bossEventPeriod(Time now) {
    return object({{"starttime", dayStart(now)}, {"endtime", eventEnd(now)}});
}

void strikeBoss(Player& player, const March& march) {
    for (const auto& [sid, count] : march.soldiers) player.parts.world.bossBlows += count * kBlowPerSoldier;
}

void landBossBlows(Realm& realm, Player& player, Time now) {
    parts::world::Boss& boss = realm.parts.world.boss;
    if (nextWaveDue(boss, now)) {
        boss = {.wave = boss.wave + 1};
        push(player, Push::BossList, object({{"bossList", array({describeBoss(realm, now)})}}));
    }
    const std::int64_t blows = std::exchange(player.parts.world.bossBlows, 0);
    if (blows <= 0 || !isBossStanding(realm, now)) return;
    boss.damage += blows;
    const int wid = gridIdOf(kBossTile);
    if (bossBlood(realm, now) > 0) {
        push(player, Push::BossBlood, object({{"wid", wid}, {"hp", bossBlood(realm, now)}}));
        return;
    }
    boss.fellAt = now;
    boss.finalBlow = player.user.name;
    push(player, Push::BossFell,
         object({{"boss", describeBoss(realm, now)}, {"nextBossFreshTime", nextBossWave(realm, now)}}));
}

}  // namespace sandbox
