// The world boss as a player meets it: found on the map by its place, its blood read, struck by a march, watched as
// it falls, and its burning gate read with the time to the next wave and the alliances that fought it.

#include <algorithm>

#include "data/BossEventDataManager.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/WorldStore.h"
#include "data/stores/Writable.h"
#include "features/world/GroundBoss.h"
#include "features/world/WorldGround.h"
#include "sandbox/game/Player.h"
#include "sandbox/game/Realm.h"
#include "sandbox/game/WorldBoss.h"
#include "support/game/JourneyTest.h"
#include "support/game/WorldJourney.h"
#include "util/LocalizationManager.h"

namespace {

constexpr const char* kBar = "WorldTopBar/imageview_background/";
constexpr TilePosition kBossAt = TilePosition::fromTileId(sandbox::kBossTile);
constexpr int kLastSeconds = 3;
/// Game seconds for a hastened march to the boss and back, with its pushes.
constexpr double kLongMarch = 20;

class BossJourney : public CityJourneyTest {
protected:
    /// Into the world and across it to the boss, by the search of places.
    WorldGround& goToTheBoss() {
        WorldGround& world = worldJourney::enterWorld(game);
        game.tap(std::string(kBar) + "btn_search");
        game.wait("WorldSearchDialog/btn_search");
        game.sleep(0.6);
        game.fill("WorldSearchDialog/edit_x", std::to_string(kBossAt.x));
        game.fill("WorldSearchDialog/edit_y", std::to_string(kBossAt.y));
        game.tap("WorldSearchDialog/btn_search");
        game.waitGone("WorldSearchDialog");
        worldJourney::waitForBlocks(game, world);
        return world;
    }

    std::int64_t sandboxBlood() {
        std::int64_t blood = 0;
        const sandbox::Time now = game.sandbox().nowMillis() / 1000;
        game.sandbox().withRealm([&](sandbox::Realm& realm) { blood = sandbox::bossBlood(realm, now); });
        return blood;
    }

    /// From the boss's dialog to the march dialog, with a band of the first soldiers, too few to fell it at once.
    void attack() {
        game.tap("GroundBoss/img_figure");
        game.wait("BossInfoDialog/btn_attack");
        game.sleep(0.6);
        game.tap("BossInfoDialog/btn_attack");
        game.wait("StartTroopDialog/ChooseSoldierItem");
        game.sleep(0.6);
        game.fill("StartTroopDialog/ChooseSoldierItem/pnl_input_size", "200");
        game.tap("StartTroopDialog/btn_start_troop");
        game.waitGone("StartTroopDialog");
        game.waitGone("BossInfoDialog");
        // The boss stands far from home: the march is brought to its last seconds there, and back.
        const sandbox::Time now = game.sandbox().nowMillis() / 1000;
        game.sandbox().withPlayer([&](sandbox::Player& me) {
            for (sandbox::March& march : me.marches) {
                march.pathtime = kLastSeconds;
                march.work = sandbox::Work::lasting(now, kLastSeconds);
            }
        });
    }
};

TEST_F(BossJourney, TheBossIsStruckFallsAndLeavesAGateThatCountsDownAndNamesItsFoes) {
    WorldGround& world = goToTheBoss();
    ASSERT_TRUE(world.boss()->isVisible());
    EXPECT_FALSE(world.bossDoor()->isVisible());
    EXPECT_EQ(world.boss()->name(), "Grimfang the Old");

    // Its blood, as the sandbox holds it.
    game.tap("GroundBoss/img_figure");
    game.wait("BossInfoDialog/img_dialog_bg/img_blood_bar/lbl_progress");
    const std::int64_t blood = sandboxBlood();
    const int percent = static_cast<int>(1 + static_cast<float>(blood) / sandbox::kBossFullBlood * 99);
    EXPECT_EQ(game.text("BossInfoDialog/img_dialog_bg/img_blood_bar/lbl_progress"), std::to_string(percent) + "%");
    game.sleep(0.6);
    game.tap("BossInfoDialog/img_dialog_bg/btn_close");
    game.waitGone("BossInfoDialog");

    // A march strikes it; the push of its blood reaches the client.
    attack();
    game.waitUntil(
        "the blow",
        [&] {
            const MemBoss* boss = writableWorld().bosses().getBossDataByWid(world.boss()->getWid());
            return sandboxBlood() < blood && boss && boss->hp == sandboxBlood();
        },
        kLongMarch);

    // Wounded to its last blow, it falls to the next march, and its gate burns in its place.
    const std::int64_t left = sandboxBlood();
    game.sandbox().withRealm([&](sandbox::Realm& realm) { realm.parts.world.boss.damage += left - 1; });
    game.waitUntil(
        "the troops home",
        [&] {
            bool home = false;
            // The city's own plunder of Fenwick may still be fighting there.
            game.sandbox().withPlayer([&](sandbox::Player& me) {
                home = std::ranges::none_of(
                    me.marches, [](const sandbox::March& march) { return march.task == sandbox::March::Task::Boss; });
            });
            return home;
        },
        kLongMarch);
    attack();
    game.waitUntil(
        "the gate", [&] { return world.bossDoor()->isVisible() && world.bossDoor()->isBurning(); }, kLongMarch);
    EXPECT_FALSE(world.boss()->isVisible());
    EXPECT_EQ(sandboxBlood(), 0);
    EXPECT_EQ(writableWorld().bosses().curState, BossEventState::AwaitingNextWave);
    EXPECT_EQ(world.bossDoor()->stateText(), tr("boss_event_ui_lbl_boss_state_wait_next_wave"));
    const std::string before = world.bossDoor()->countdownText();
    game.sleep(2);
    EXPECT_LT(world.bossDoor()->countdownText(), before) << "it counts down";

    // The gate tells the time to the next wave and who fought the boss, down to the last blow.
    game.tap("GroundBossDoor/door");
    game.wait("BossKillDetailDialog/img_top/lbl_next_wave");
    game.waitUntil("the ranking", [&] {
        return !game.text("BossKillDetailDialog/img_content_back/pnl_content/lbl_final_blow_name").empty();
    });
    EXPECT_EQ(game.text("BossKillDetailDialog/img_content_back/pnl_content/lbl_final_blow_name"),
              writablePlayer().user.name);
    EXPECT_FALSE(game.isShown("BossKillDetailDialog/img_content_back/pnl_content/lbl_no_data"));
    EXPECT_TRUE(game.isShown("BossKillDetailDialog/BossKillRankItem"));
    game.sleep(0.6);
    game.back();
    game.waitGone("BossKillDetailDialog");
}

}  // namespace
