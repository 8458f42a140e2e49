#include "sandbox/game/WorldBoss.h"

#include <algorithm>
#include <iterator>

#include <fmt/format.h>

#include "sandbox/base/Refusal.h"
#include "sandbox/game/Battles.h"
#include "sandbox/game/Government.h"
#include "sandbox/game/Mailboxes.h"
#include "sandbox/game/Pushes.h"

namespace sandbox {
namespace {

/// The boss begins the first wave wounded, so that a player sees the blood bar move early.
constexpr std::int64_t kFirstDamage = 1'900'000'000;
/// The great boss of the event, drawn as one figure.
constexpr int kBigBoss = 1;
constexpr int kSmallBoss = 0;
constexpr int kBossFace = 9002;
constexpr int kSmallBossFace = 9001;
constexpr int kFinalBlowGold = 500;
constexpr std::int64_t kSmallBossFullBlood = 800'000'000;
constexpr const char* kBossName = "Grimfang the Old";
/// A strike's result, as its report keeps it: the blows landed, the last of them felled the boss, or the boss had
/// gone before they landed.
enum StrikeResult { kStruck = 2, kFelled = 0, kMissed = 1 };
/// The small bosses of a wave, on tiles south of the great one's square. The realm's other lords fell one of them
/// every few minutes after the wave comes; the great boss stands once the last has fallen.
struct SmallBoss {
    int tile;
    const char* name;
};
constexpr SmallBoss kSmallBosses[] = {
    {tileAt(236, 266), "Cinderclaw"},
    {tileAt(244, 266), "Ashwing"},
    {tileAt(236, 270), "Emberhorn"},
    {tileAt(244, 270), "Smoulder"},
};
constexpr int kSmallBossCount = kSmallBossesPerWave;
static_assert(std::size(kSmallBosses) == kSmallBossesPerWave);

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

/// The wave as it stands now, the next one counted in once it is due. The first wave's small bosses fell before the
/// realm began, so that its great boss stands from the start.
parts::world::Boss currentWave(const parts::world::Boss& boss, Time now) {
    if (!nextWaveDue(boss, now)) return boss;
    return {.wave = boss.wave + 1, .cameAt = boss.fellAt + kSecondsBetweenWaves};
}

/// How many of the wave's small bosses have fallen by now.
int smallFalls(const parts::world::Boss& wave, Time now) {
    if (wave.wave == 0) return kSmallBossCount;
    return static_cast<int>(std::clamp<Time>((now - wave.cameAt) / kSecondsPerSmallBossFall, 0, kSmallBossCount));
}

Json::Value describeSmallBoss(int index, bool fallen, Time now) {
    const SmallBoss& small = kSmallBosses[index];
    return object({{"wid", gridIdOf(small.tile)},
                   {"hp", fallen ? 0 : kSmallBossFullBlood},
                   {"oriHp", kSmallBossFullBlood},
                   {"endTime", eventEnd(now)},
                   {"finishTime", 0},
                   {"type", kSmallBoss},
                   {"face", kSmallBossFace},
                   {"name", small.name},
                   {"description", "A whelp of the old wyrm that guards the way to it."},
                   {"finalBlowGold", 0},
                   {"unionTag", ""},
                   {"unionFlag", 0}});
}

/// The boss is the realm's: every player hears of its waves, its blood and its fall, whoever's march moved it.
void tellEveryone(Realm& realm, Push kind, const Json::Value& body) {
    for (Player& player : realm.players) push(player, kind, body);
}

}  // namespace

bool isInBossRegion(int tile) {
    return tile == kBossTile || tile == kBossTile - 1 || tile == kBossTile - kTileRow ||
           tile == kBossTile - kTileRow - 1;
}

bool isBossStanding(const Realm& realm, Time now) {
    const parts::world::Boss wave = currentWave(realm.parts.world.boss, now);
    return !hasFallen(wave) && smallFalls(wave, now) == kSmallBossCount;
}

std::int64_t bossBlood(const Realm& realm, Time now) {
    const parts::world::Boss& boss = realm.parts.world.boss;
    if (nextWaveDue(boss, now)) return kBossFullBlood;
    const std::int64_t wounded = boss.wave == 0 ? kFirstDamage : 0;
    return std::max<std::int64_t>(0, kBossFullBlood - wounded - boss.damage);
}

Time nextBossWave(const Realm& realm, Time now) {
    const parts::world::Boss wave = currentWave(realm.parts.world.boss, now);
    return hasFallen(wave) ? wave.fellAt + kSecondsBetweenWaves : eventEnd(now);
}

Json::Value describeBoss(const Realm& realm, Time now) {
    return object({{"wid", gridIdOf(kBossTile)},
                   {"hp", bossBlood(realm, now)},
                   {"oriHp", kBossFullBlood},
                   {"endTime", eventEnd(now)},
                   {"finishTime", currentWave(realm.parts.world.boss, now).fellAt},
                   {"type", kBigBoss},
                   {"face", kBossFace},
                   {"name", kBossName},
                   {"description", "An old wyrm that wakes once a season and burns what it finds."},
                   {"finalBlowGold", kFinalBlowGold},
                   {"unionTag", ""},
                   {"unionFlag", 0}});
}

Json::Value describeWave(const Realm& realm, Time now) {
    Json::Value bosses = array({describeBoss(realm, now)});
    const int fallen = smallFalls(currentWave(realm.parts.world.boss, now), now);
    for (int i = 0; i < kSmallBossCount; ++i) bosses.append(describeSmallBoss(i, i < fallen, now));
    return bosses;
}

Json::Value bossEventPeriod(Time now) {
    return object({{"starttime", dayStart(now)}, {"endtime", eventEnd(now)}});
}

void strikeBoss(Player& player, const March& march) {
    std::int64_t blows = 0;
    for (const auto& [sid, count] : march.soldiers) blows += count * kBlowPerSoldier;
    player.parts.world.bossBlows += blows;
    parts::battle::Side striker = marchSide(player, march);
    striker.soldiers = striker.left = march.soldiers;
    parts::battle::Fought report{.reportId = player.nextId(),
                                 .attacked = true,
                                 .result = kStruck,
                                 .time = player.now,
                                 .attack = std::move(striker),
                                 .resist = {.cid = kBossTile, .city = kBossName},
                                 .kind = kBossStrikeReport,
                                 .damage = blows};
    player.parts.world.bossStrikes.push_back(report.reportId);
    player.parts.battle.battles.push_back(std::move(report));
}

std::string bossStrikeHtml(const parts::battle::Fought& report, bool hidePlaces) {
    const parts::battle::Side& striker = report.attack;
    const auto place = [hidePlaces](int cid) {
        return hidePlaces ? std::string() : fmt::format(" ({}, {})", cid % kTileRow, cid / kTileRow);
    };
    int soldiers = 0;
    for (const auto& [sid, count] : striker.soldiers) soldiers += count;
    const std::string who = fmt::format("<p><b>{}</b> of {}{}, led by {} (level {}), with {} soldiers</p>",
                                        escapeHtml(striker.user), escapeHtml(striker.city), place(striker.cid),
                                        escapeHtml(striker.hero), striker.heroLevel, withCommas(soldiers));
    const std::string at = fmt::format("<p>{}{}</p>", escapeHtml(report.resist.city), place(report.resist.cid));
    if (report.result == kMissed)
        return fmt::format(
            "<html><body><h2>The boss had gone</h2>{}{}<p>Our troop found no boss to strike and turned "
            "home.</p></body></html>",
            at, who);
    const std::string outcome =
        report.result == kFelled
            ? "<p>Ours was the final blow: the boss has fallen.</p>"
            : fmt::format("<p>Blood left: {} of {}</p>", withCommas(static_cast<double>(report.bloodLeft)),
                          withCommas(static_cast<double>(kBossFullBlood)));
    return fmt::format("<html><body><h2>The boss was struck</h2>{}{}<p>Damage dealt: {}</p>{}</body></html>", at, who,
                       withCommas(static_cast<double>(report.damage)), outcome);
}

void landBossBlows(Realm& realm, Player& player, Time now) {
    parts::world::Boss& boss = realm.parts.world.boss;
    if (nextWaveDue(boss, now)) {
        boss = currentWave(boss, now);
        tellEveryone(realm, Push::BossList, object({{"bossList", describeWave(realm, now)}}));
    }
    // The first wave's small bosses fell before anyone could hear of it.
    const int fallen = boss.wave == 0 ? 0 : smallFalls(boss, now);
    for (; boss.smallFallsTold < fallen; ++boss.smallFallsTold) {
        tellEveryone(realm, Push::BossFell,
                     object({{"boss", describeSmallBoss(boss.smallFallsTold, true, now)},
                             {"nextBossFreshTime", nextBossWave(realm, now)}}));
    }
    const std::int64_t blows = std::exchange(player.parts.world.bossBlows, 0);
    const std::vector<int> strikes = std::exchange(player.parts.world.bossStrikes, {});
    const bool standing = isBossStanding(realm, now);
    bool felled = false;
    if (blows > 0 && standing) {
        boss.damage += blows;
        const int wid = gridIdOf(kBossTile);
        if (bossBlood(realm, now) > 0) {
            tellEveryone(realm, Push::BossBlood, object({{"wid", wid}, {"hp", bossBlood(realm, now)}}));
        } else {
            felled = true;
            boss.fellAt = now;
            boss.finalBlow = player.user.name;
            tellEveryone(realm, Push::BossFell,
                         object({{"boss", describeBoss(realm, now)}, {"nextBossFreshTime", nextBossWave(realm, now)}}));
        }
    }
    // Each strike's report tells what its blows did, the last of them the fall, once they have landed.
    for (const int id : strikes) {
        parts::battle::Fought* report = findBy(player.parts.battle.battles, &parts::battle::Fought::reportId, id);
        if (!report) continue;
        report->result = !standing ? kMissed : felled && id == strikes.back() ? kFelled : kStruck;
        if (!standing) report->damage = 0;
        report->bloodLeft = standing ? bossBlood(realm, now) : 0;
        if (!player.bot.isBot)
            push(player, Push::NewReport,
                 object({{"title", report->kind}, {"report", describeReport(player, *report)}}));
    }
}

}  // namespace sandbox
