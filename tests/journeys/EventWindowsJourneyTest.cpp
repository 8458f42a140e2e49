// The world boss's window and the artifact war as a player meets them from the city's top bar: the state of the wave,
// the rankings page by page, the way to a boss or a holder, and the artifact's lock, opening and discarding.

#include <chrono>

#include "data/BossEventDataManager.h"
#include "data/stores/WorldStore.h"
#include "data/stores/Writable.h"
#include "engine/widgets/Label.h"
#include "features/events/artifact/ArtifactDetailDialog.h"
#include "features/events/artifact/ArtifactEventDialog.h"
#include "features/events/boss/BossRankDialogs.h"
#include "sandbox/game/Player.h"
#include "sandbox/game/Realm.h"
#include "sandbox/game/WorldBoss.h"
#include "support/game/HudJourney.h"
#include "support/game/JourneyTest.h"
#include "ui/ViewController.h"
#include "util/LocalizationManager.h"

namespace {

constexpr const char* kBossEntry = "CityTopBar/pnl_boss_event_scale_pnl/pnl_boss_event";
constexpr const char* kArtifactEntry = "CityTopBar/pnl_artifact_event_scale_pnl/pnl_artifact_event";
constexpr const char* kStatus = "BossEventDialog/btn_battle_detail/pnl_click/lbl_progress";

class EventWindowsJourney : public CityJourneyTest {
protected:
    void openBossWindow() {
        hudJourney::tapLeftEntry(game, kBossEntry);
        game.wait(kStatus);
        game.sleep(0.6);
    }

    /// The icon of the artifact's row in the war's list.
    const engine::Widget& iconOf(const std::string& name) {
        const engine::Widget* icon = nullptr;
        game.waitUntil("the row of " + name, [&] {
            auto* dialog = ViewController::getInstance().getDialog<ArtifactEventDialog>();
            std::function<void(engine::Node*)> walk = [&](engine::Node* node) {
                if (auto* row = dynamic_cast<ArtifactEventDialogArtifactItem*>(node)) {
                    if (row->find<engine::Label>("lbl_name")->text() == name)
                        icon = row->find<engine::Widget>("pnl_icon");
                }
                for (engine::Node* child : node->children()) walk(child);
            };
            if (dialog && dialog->getCurrentPanel()) walk(dialog->getCurrentPanel());
            return icon != nullptr;
        });
        return *icon;
    }

    /// The sandbox's boss takes a blow that fells it, and every player hears of the fall.
    void fellTheBoss() {
        const sandbox::Time now = game.sandbox().nowMillis() / 1000;
        game.sandbox().withRealm([&](sandbox::Realm& realm) {
            sandbox::Player& me = realm.players.front();
            me.parts.world.bossBlows = sandbox::kBossFullBlood;
            sandbox::landBossBlows(realm, me, now);
        });
    }
};

TEST_F(EventWindowsJourney, TheBossWindowFollowsTheWaveItsRankingsComeByPagesAndItLeadsToTheBoss) {
    openBossWindow();
    EXPECT_EQ(game.text(kStatus), tr("boss_event_progress_attack_boss", "Grimfang the Old"));

    // The round's damage, thirty at a time as the list is dragged to its end.
    game.tap("BossEventDialog/btn_user_rank");
    game.wait("BossDetailRankDialog/BossEventRankItem");
    auto* ranks = ViewController::getInstance().getDialog<BossDetailRankDialog>();
    game.waitUntil("the first page", [&] { return ranks->loadedRanks().size() == 30; });
    EXPECT_EQ(game.text("BossDetailRankDialog/img_my_rank/lbl_my_rank_count"), "42");
    for (int drag = 0; drag < 30 && !ranks->allLoaded(); ++drag) {
        game.drag({360, 400}, {360, 800}, 0.2);
        game.sleep(0.3);
    }
    EXPECT_TRUE(ranks->allLoaded());
    EXPECT_EQ(ranks->loadedRanks().size(), 73u);
    game.tap("BossDetailRankDialog/img_event_detail");
    game.wait("BossDetailRankDialog/pnl_event_detail/EventComponentRankRewardItem");
    game.tap("BossDetailRankDialog/button_back");
    game.waitGone("BossDetailRankDialog");

    game.tap("BossEventDialog/pnl_final_blow/btn_final_blow");
    game.wait("BossFinalBlowRankDialog/BossEventRankItem");
    EXPECT_EQ(game.text("BossFinalBlowRankDialog/img_my_rank_back/lbl_my_rank_count"), "9");
    game.tap("BossFinalBlowRankDialog/button_close");
    game.waitGone("BossFinalBlowRankDialog");

    // The fall reaches the window's next opening: the next wave is counted down.
    game.tap("BossEventDialog/button_close");
    game.waitGone("BossEventDialog");
    fellTheBoss();
    game.waitUntil("the fall", [] { return writableWorld().bosses().curState == BossEventState::AwaitingNextWave; });
    openBossWindow();
    EXPECT_THAT(game.text(kStatus), testing::StartsWith(tr("boss_event_ui_lbl_boss_state_wait_next_wave")));

    // The wave's detail leads to the boss's tile.
    game.tap("BossEventDialog/btn_battle_detail");
    game.wait("BossProgressDetailDialog/img_boss_detail_back");
    game.sleep(0.6);
    game.tap("BossProgressDetailDialog/img_boss_detail_back");
    game.waitGone("BossProgressDetailDialog");
    game.wait("WorldGround");
    EXPECT_EQ(ViewController::getInstance().getDialogCount(), 0);
}

TEST_F(EventWindowsJourney, TheNextWaveOpensWithItsSmallBossesAndTheGreatOneStandsOnceTheyHaveFallen) {
    const auto state = [] { return writableWorld().bosses().curState; };
    fellTheBoss();
    game.waitUntil("the fall", [&] { return state() == BossEventState::AwaitingNextWave; });
    game.sandbox().advanceClock(std::chrono::seconds(sandbox::kSecondsBetweenWaves));
    game.waitUntil("the next wave", [&] { return state() == BossEventState::SmallBosses; });
    EXPECT_EQ(writableWorld().bosses().getSmallBossCount(), sandbox::kSmallBossesPerWave);
    EXPECT_EQ(writableWorld().bosses().getDiedSmallBossCount(), 0);
    openBossWindow();
    EXPECT_EQ(game.text(kStatus), tr("boss_event_progress_attack_small"));
    game.tap("BossEventDialog/button_close");
    game.waitGone("BossEventDialog");

    // Each fall is pushed; once the last small boss is down, the great one stands.
    game.sandbox().advanceClock(std::chrono::seconds(sandbox::kSecondsPerSmallBossFall));
    game.waitUntil("a small boss's fall", [] { return writableWorld().bosses().getDiedSmallBossCount() == 1; });
    EXPECT_EQ(state(), BossEventState::SmallBosses);
    game.sandbox().advanceClock(std::chrono::seconds(sandbox::kSecondsPerSmallBossFall * sandbox::kSmallBossesPerWave));
    game.waitUntil("the great boss", [&] { return state() == BossEventState::BigBoss; });
    openBossWindow();
    EXPECT_EQ(game.text(kStatus), tr("boss_event_progress_attack_boss", "Grimfang the Old"));
}

TEST_F(EventWindowsJourney, TheArtifactWarShowsItsPanelsLeadsToAHolderAndOpensAndDiscardsTheOwnArtifacts) {
    hudJourney::tapLeftEntry(game, kArtifactEntry);
    game.wait("ArtifactEventDialog/ArtifactEventDialogArtifactItem");
    game.sleep(0.6);
    game.tap("ArtifactEventDialog/pnl_btn/btn_fuse");
    game.wait("ArtifactEventDialog/ArtifactEventDialogFuseItem");
    game.tap("ArtifactEventDialog/pnl_btn/btn_detail");
    game.wait("ArtifactEventDialog/ArtifactEventDialogDetailPanel");
    game.tap("ArtifactEventDialog/pnl_btn/btn_artifact");
    game.wait("ArtifactEventDialog/ArtifactEventDialogArtifactItem");

    // The player's own open artifact: opened once, and then its button is spent.
    game.tap(iconOf("Warden's Horn"));
    game.wait("ArtifactDetailDialog/panel_artifact/btn_open");
    game.sleep(0.6);
    auto* detail = ViewController::getInstance().getDialog<ArtifactDetailDialog>();
    ASSERT_TRUE(detail->goods().canOpen);
    game.tap("ArtifactDetailDialog/panel_artifact/btn_open");
    game.waitUntil("the opening", [&] { return !detail->goods().canOpen; });
    game.tap("ArtifactDetailDialog/btn_close");
    game.waitGone("ArtifactDetailDialog");

    // The locked one can only be discarded, and the war's window goes with it.
    game.tap(iconOf("Banner of the Host"));
    game.wait("ArtifactDetailDialog/panel_artifact/btn_discard");
    game.sleep(0.6);
    game.tap("ArtifactDetailDialog/panel_artifact/btn_discard");
    game.wait("CommonWarningDialog/img_back/btn_ok");
    game.sleep(0.6);
    game.tap("CommonWarningDialog/img_back/btn_ok");
    game.waitGone("ArtifactDetailDialog");
    game.waitGone("ArtifactEventDialog");

    // Another lord's artifact leads to his city.
    hudJourney::tapLeftEntry(game, kArtifactEntry);
    game.wait("ArtifactEventDialog/ArtifactEventDialogArtifactItem");
    game.sleep(0.6);
    game.tap("ArtifactEventDialog/ArtifactEventDialogArtifactItem");
    game.waitGone("ArtifactEventDialog");
    game.wait("WorldGround");
}

}  // namespace
