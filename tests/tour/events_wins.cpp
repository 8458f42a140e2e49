/*
 * Registers the boss event's and the artifact event's pages with the tour. Pages that need a
 * certain state of the bosses first write a wave into the player's and the world's stores and only
 * then open their screen, so that the screen finds the wave in place. The three wave functions
 * share one builder and differ in whether small bosses stand, how much hp the great boss has and
 * when the next wave comes. The artifact pages write nothing and pick their artifact by a fixed
 * id.
 */
#include "data/BossEventDataManager.h"
#include "data/TilePosition.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/WorldStore.h"
#include "data/stores/Writable.h"
#include "features/events/boss/BossEventDialogs.h"
#include "features/events/boss/BossRankDialogs.h"
#include "routes/Events.h"
#include "tour/Tour.h"
#include "ui/ViewController.h"
#include "util/ServerClock.h"

namespace {

constexpr int kHour = 3600;
/// The sandbox's artifacts: one of the player's open, one locked, and one held by another lord.
constexpr int kOpenArtifact = 60003;
constexpr int kLockedArtifact = 60006;
constexpr int kHeldArtifact = 60001;
constexpr engine::Vec2 kScreenMiddle{360, 640};

/// A wave of the running event: four small bosses, one beaten and one gone (all beaten unless `smallOut`), and the
/// great boss at `bigHp`.
void setWave(bool smallOut, std::int64_t bigHp, std::int64_t nextWave) {
    // One reading of the clock serves the event and its bosses, so the times keep their distances
    // whenever the tour runs: the event began an hour ago and ends in 30 hours.
    const int now = static_cast<int>(serverSeconds());
    writablePlayer().bossEventStartTime = now - kHour;
    writablePlayer().bossEventEndTime = now + 30 * kHour;
    auto& event = writableWorld().bosses();
    // A moment in server seconds, not a span; the waves that do not wait for another pass 0.
    event.nextBossFreshTime = nextWave;
    // `leaves` counts from now, so -60 gives a boss whose time ran out a minute ago although its
    // hp is still the full 800'000. When `smallOut` is false the hp argument is ignored and 0 is
    // stored.
    const auto small = [now, smallOut](int x, int y, std::int64_t hp, int leaves) {
        return MemBoss{.wid = TilePosition{x, y}.gridId(),
                       .hp = smallOut ? hp : 0,
                       .endTime = now + leaves,
                       .oriHp = 800'000,
                       .name = "Ember Whelp"};
    };
    // The great boss differs from the small ones by type 1 and its face, and it is given no end
    // time. Its hp goes beyond 32 bits, which is why `bigHp` is a 64-bit number.
    event.refreshBoss({small(236, 252, 520'000, 2 * kHour),
                       small(244, 255, 0, kHour),
                       small(231, 266, 800'000, -60),
                       small(248, 262, 90'000, 5400),
                       {.wid = TilePosition{240, 260}.gridId(),
                        .hp = bigHp,
                        .type = 1,
                        .face = 9002,
                        .oriHp = 5'000'000'000,
                        .name = "Grimfang the Old"}});
}

void smallBosses() {
    // The great boss is untouched here, with all 5'000'000'000 of its hp.
    setWave(true, 5'000'000'000, 0);
}

void bigBoss() {
    // 3'100'000'000 of 5'000'000'000 leaves the great boss 62 percent of its hp, with the small
    // ones beaten.
    setWave(false, 3'100'000'000, 0);
}

void awaitingNextWave() {
    // No boss has hp left, and the next wave is 2 * 3600 + 17 * 60 = 8'220 seconds away.
    setWave(false, 0, serverSeconds() + 2 * kHour + 17 * 60);
}

// clang-format off
const tour::Feature feature("events_wins", {
    {"boss", [] { smallBosses(); routes::showBossEvent(); }, {}, tour::From::City, 2},
    {"boss-next-wave", [] { awaitingNextWave(); routes::showBossEvent(); }, {}, tour::From::City, 2},
    {"boss-progress", [] { smallBosses(); openDialog<BossProgressDetailDialog>(); }},
    {"boss-great", [] { bigBoss(); routes::showBossEvent(); }, {}, tour::From::City, 2},
    {"boss-great-progress", [] { bigBoss(); openDialog<BossProgressDetailDialog>(); }},
    {"boss-rank", [] { openDialog<BossDetailRankDialog>(BossDetailRankDialogPage::UserRank); }, {}, tour::From::City, 2},
    {"boss-rules", [] { smallBosses(); openDialog<BossDetailRankDialog>(BossDetailRankDialogPage::EventDetail); },
     {}, tour::From::City, 2},
    {"boss-final-blow", [] { openDialog<BossFinalBlowRankDialog>(); }, {}, tour::From::City, 2},
    {"artifacts", [] { routes::showArtifactEvent(); }, {}, tour::From::City, 2},
    {"artifact-fusion", [] { routes::showArtifactEvent(); }, {"pnl_btn/btn_fuse"}, tour::From::City, 2},
    {"artifact-war", [] { routes::showArtifactEvent(); }, {"pnl_btn/btn_detail"}, tour::From::City, 2},
    {"artifact-open", [] { routes::showArtifactDetail(kOpenArtifact, kScreenMiddle); }, {}, tour::From::City, 2},
    {"artifact-locked", [] { routes::showArtifactDetail(kLockedArtifact, kScreenMiddle); }, {}, tour::From::City, 2},
    {"artifact-held", [] { routes::showArtifactDetail(kHeldArtifact, kScreenMiddle); }, {}, tour::From::City, 2},
});
// clang-format on

}  // namespace
