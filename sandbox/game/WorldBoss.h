/// The world boss: it stands on a square of four tiles of the map, loses blood to the marches that reach it, falls,
/// and stands again with full blood when the next wave comes.
#pragma once

#include <string>

#include "sandbox/game/Realm.h"
#include "sandbox/game/WorldMap.h"

namespace sandbox {

/// The tile that the boss stands on; its square reaches one tile back on each axis.
inline constexpr int kBossTile = tileAt(240, 260);
inline constexpr std::int64_t kBossFullBlood = 5'000'000'000;
/// What each soldier of a march that reaches the boss takes from it.
inline constexpr std::int64_t kBlowPerSoldier = 1'000'000;
/// How long a fallen boss leaves its gate burning before the next wave.
inline constexpr Time kSecondsBetweenWaves = 1'800;
/// A wave after the first opens with small bosses, which the realm's other lords fell one by one.
inline constexpr int kSmallBossesPerWave = 4;
inline constexpr Time kSecondsPerSmallBossFall = 300;
/// The report of a strike at the boss, as the mail titles it ("Boss hunt").
inline constexpr int kBossStrikeReport = 36;

bool isInBossRegion(int tile);
/// Whether the great boss stands now, its next wave counted in: a wave's small bosses fall first.
bool isBossStanding(const Realm& realm, Time now);
std::int64_t bossBlood(const Realm& realm, Time now);
/// The great boss, as the boss list and the pushes tell it.
Json::Value describeBoss(const Realm& realm, Time now);
/// The great boss and the wave's small bosses, as the boss list tells them.
Json::Value describeWave(const Realm& realm, Time now);
/// When the boss comes back, or the event's end while it stands.
Time nextBossWave(const Realm& realm, Time now);
/// The event's days, for the login's "bossEventTime".
Json::Value bossEventPeriod(Time now);

/// A march of the player's reached the boss: its soldiers strike when the player is next heard from, and its report
/// is filed, to be told once the blows land.
void strikeBoss(Player& player, const March& march);
/// The blows that the player's marches struck take their blood, and the player hears of it: the blood left, or the
/// fall, and each strike's report in the mail. A boss whose next wave is due stands again first.
void landBossBlows(Realm& realm, Player& player, Time now);
/// The body of a strike's report: who struck, the damage, and the blood left or the fall.
std::string bossStrikeHtml(const parts::battle::Fought& report, bool hidePlaces);

}  // namespace sandbox
