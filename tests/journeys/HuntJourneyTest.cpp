// A hunt and a gathering as a player plays them: a monster tapped on the map, attacked, its report and replay in the
// mail, the monster gone and its loot in the city; a field occupied, its troop in the stationed list, gathering, and
// back with the load.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>

#include "app/GameController.h"
#include "app/ResourceIncreaseController.h"
#include "data/stores/CityStore.h"
#include "data/stores/QueueStore.h"
#include "data/stores/Writable.h"
#include "features/battle/BattleStrategyReplayDialog.h"
#include "features/mail/MailRows.h"
#include "features/mail/MainMailDialog.h"
#include "features/troops/march/MarchExtras.h"
#include "features/troops/march/StartTroopDialog.h"
#include "features/world/GroundMonster.h"
#include "features/world/WorldGround.h"
#include "journeys/MarchTouches.h"
#include "platform/WebView.h"
#include "protocol/School.h"
#include "sandbox/base/Refusal.h"
#include "sandbox/game/Economy.h"
#include "sandbox/game/Fields.h"
#include "sandbox/game/Realm.h"
#include "sandbox/game/WorldBoss.h"
#include "sandbox/game/WorldTiles.h"
#include "support/game/Ask.h"
#include "support/game/JourneyTest.h"
#include "support/game/WorldJourney.h"
#include "ui/ViewController.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"

namespace {

// Soldier kinds are plain ids. The same number keys the sandbox's soldier maps and the units on
// the client's battle field, which is why the tests can compare the two directly.
constexpr int kSpearman = 4;
constexpr int kIronCavalry = 8;

class HuntJourneyTest : public CityJourneyTest {
protected:
    // Waits for the map's blocks before handing the world back, because the tests search it for a
    // monster or a field straight away and would find nothing on a map that is still loading.
    WorldGround& enterWorld() {
        WorldGround& world = worldJourney::enterWorld(game);
        worldJourney::waitForBlocks(game, world);
        return world;
    }

    /// Leaves the city with soldiers of one kind only, so that the march dialog offers just them.
    void keepOnly(int sid, int count) {
        // The clear matters as much as the count: journeys::setOffWithTheFirstRow takes whatever
        // heads the march dialog, so another kind left in the city could be sent instead. Call
        // this before the dialog opens.
        game.sandbox().withPlayer([&](sandbox::Player& player) {
            player.city.soldiers.clear();
            player.city.soldiers[sid] = count;
        });
    }

    template <class Read>
    auto sandboxed(Read read) {
        return journeys::sandboxed(game, read);
    }
    // Empty once the sandbox has no march of this id, which is how the tests tell that a troop is
    // home.
    std::optional<sandbox::March> march(int id) {
        return sandboxed([id](sandbox::Player& player) {
            // findBy points into the player's own list, so the march is copied inside the lambda.
            // The caller gets a snapshot that later sandbox time does not change, and has to ask
            // again for the current state.
            const sandbox::March* found = sandbox::findBy(player.marches, &sandbox::March::id, id);
            return found ? std::optional(*found) : std::nullopt;
        });
    }
    sandbox::City city() {
        return sandboxed([](sandbox::Player& player) { return player.city; });
    }
};

TEST_F(HuntJourneyTest, AMonsterTappedOnTheMapIsFoughtItsReportReplaysTheFightAndItsLootComesHome) {
    keepOnly(kIronCavalry, 1500);
    WorldGround& world = enterWorld();
    const int tile = journeys::attackTheMonsterFound(game, world, [](int level) { return level == 5; });
    // Read while the march dialog is open and nothing is sent yet, so that the drop of 10 checked
    // below can only come from setting off.
    const int stamina = sandboxed([](sandbox::Player& player) { return player.parts.world.stamina; });
    const sandbox::March hunt = journeys::setOffWithTheFirstRow(game);
    EXPECT_EQ(hunt.targetcid, tile);
    EXPECT_EQ(hunt.task, sandbox::March::Task::Monster);
    EXPECT_EQ(sandboxed([](sandbox::Player& player) { return player.parts.world.stamina; }), stamina - 10);
    // Counted while the troop is still on its way, as the player may already have reports. The
    // fight has to add exactly one: with 2 now, 3 are expected after it, in the sandbox and in the
    // mail list alike.
    const std::size_t reports = sandboxed([](sandbox::Player& player) { return player.parts.battle.battles.size(); });

    // There: the fight, the monster off the map, and the troop on its way back with the loot.
    game.sleep(hunt.pathtime + 2.0);
    // Has to be an ASSERT: the next line calls back(), which is undefined on an empty list.
    ASSERT_EQ(sandboxed([](sandbox::Player& player) { return player.parts.battle.battles.size(); }), reports + 1);
    const auto fought = sandboxed([](sandbox::Player& player) { return player.parts.battle.battles.back(); });
    EXPECT_EQ(fought.result, 0);
    EXPECT_EQ(fought.attack.soldiers, (sandbox::Counts{{kIronCavalry, 1500}}));
    game.sandbox().withRealm([&](sandbox::Realm& realm) { EXPECT_FALSE(sandbox::monsterAt(realm, tile)); });
    // The sandbox was asked once, but the map is polled, because the client learns of the
    // monster's end only after the sandbox has removed it.
    game.waitUntil("the monster gone from the map", [&] { return world.monsterAt(tile) == nullptr; });
    // This copy has to be taken on the way back. The march is gone from the sandbox once the troop
    // is home, and its load is still needed for the last comparison.
    const std::optional<sandbox::March> back = march(hunt.id);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->state, sandbox::March::State::Back);
    // Without a load above zero the closing check on the city's wood would hold even if nothing
    // had been brought home.
    EXPECT_GT(back->load.wood, 0);

    // The report, newest in the mail, and its replay of this fight: this march's iron cavalry.
    game.tap("MainBottomBar/btn_btm_mail");
    game.wait("MainMailDialog");
    auto& mail = game.find<MainMailDialog>("MainMailDialog");
    game.waitUntil("the hunt's report", [&] { return mail.list().getDataCount() == static_cast<int>(reports) + 1; });
    game.sleep(0.6);
    game.tap("MainMailDialog/BaseInfoItem/btn_view_detail_bg");
    game.wait("ReportDetailDialog");
    game.waitUntil("the report's body", [] { return WebView::isShown(); });
    EXPECT_EQ(game.text("ReportDetailDialog/panel_content/text_title"), "Monster hunt");
    EXPECT_EQ(game.text("ReportDetailDialog/panel_content/text_destination"),
              tr("world_queue_info_name_attack_monster"));
    game.shot("/tmp/hunt-report.png");
    // The button is on the dialog before it can be used, so waiting for its presence is not
    // enough; the tap has to come after it is enabled.
    game.waitUntil("the replay button", [&] {
        return game.find<engine::Widget>("ReportDetailDialog/panel_bottom/btn_replay_battle").isTouchEnabled();
    });
    game.tap("ReportDetailDialog/panel_bottom/btn_replay_battle");
    game.wait("BattleStrategyReplayDialog/btn_quit");
    const auto replay = [] { return ViewController::getInstance().getDialog<BattleStrategyReplayDialog>(); };
    // The replay dialog opens before its rounds are there. Until they arrive the count is 0 and
    // the comparison with the sandbox's fight would fail.
    game.waitUntil("the fight's rounds", [&] { return replay()->replay().getRoundCount() > 0; });
    EXPECT_EQ(replay()->replay().getRoundCount(), static_cast<int>(fought.rounds.size()));
    std::vector<int> kinds;
    // attackUnits is keyed by soldier kind, so the keys alone tell who fought. Comparing the whole
    // list also catches an extra kind, not just a missing one.
    for (const auto& [sid, unit] : replay()->field()->attackUnits()) kinds.push_back(sid);
    EXPECT_EQ(kinds, std::vector<int>{kIronCavalry});
    game.sleep(1);
    game.shot("/tmp/hunt-replay.png");
    game.tap("BattleStrategyReplayDialog/btn_quit");
    game.waitGone("BattleStrategyReplayDialog");

    // Home: the loot is in the city.
    game.sandbox().withPlayer([](sandbox::Player& player) { player.city.stock.wood = 0; });
    // The way home is taken to last no longer than the way out, with two seconds of slack.
    game.sleep(hunt.pathtime + 2.0);
    EXPECT_FALSE(march(hunt.id));
    // The city's wood was set to 0 while the troop was still out, so the load must account for it.
    // At least, not equal, because the city may gain wood of its own meanwhile.
    EXPECT_GE(city().stock.wood, back->load.wood);
    // All 1500 riders left with the march, so the city's count is now exactly the survivors named
    // by the report.
    EXPECT_EQ(sandbox::countOf(city().soldiers, kIronCavalry), sandbox::countOf(fought.attack.left, kIronCavalry));
}

TEST_F(HuntJourneyTest, AStrikeAtTheBossLandsItsReportInTheMailAsABossHunt) {
    keepOnly(kIronCavalry, 800);
    game.sandbox().withPlayer([](sandbox::Player& player) {
        player.marches.clear();
        player.parts.battle.battles.clear();
    });
    // The strike is sent as a request instead of through the map and the march dialog; only its
    // report is reached by touch. The answer carries the troop, whose pathtime tells how long to
    // wait.
    const auto started =
        ask(game, VTProtocol::School::StartAttackMonsterRequest{.cityId = writableCity().getCurrentCityId(),
                                                                .targetCid = sandbox::kBossTile,
                                                                .hid = 3,
                                                                .takeSoldiers = {{kIronCavalry, 800}},
                                                                .task = StartTroopOrder::Boss});
    game.sleep(static_cast<double>(started.troop.pathtime) + 2.0);
    const auto struck = sandboxed([](sandbox::Player& player) { return player.parts.battle.battles; });
    ASSERT_EQ(struck.size(), 1u);
    EXPECT_EQ(struck[0].kind, sandbox::kBossStrikeReport);
    // The damage grows evenly with the troop: 800 riders do 800 times the blow of one, with no
    // deduction for losses.
    EXPECT_EQ(struck[0].damage, 800 * sandbox::kBlowPerSoldier);

    game.tap("MainBottomBar/btn_btm_mail");
    game.wait("MainMailDialog");
    auto& mail = game.find<MainMailDialog>("MainMailDialog");
    // The player's battles were emptied at the start, so a single row can only be this strike, and
    // the tap below cannot open another report.
    game.waitUntil("the strike's report", [&] { return mail.list().getDataCount() == 1; });
    game.sleep(0.6);
    game.tap("MainMailDialog/BaseInfoItem/btn_view_detail_bg");
    game.wait("ReportDetailDialog");
    game.waitUntil("the report's body", [] { return WebView::isShown(); });
    EXPECT_EQ(game.text("ReportDetailDialog/panel_content/text_title"), "Boss hunt");
    EXPECT_EQ(game.text("ReportDetailDialog/panel_content/text_destination"), tr("world_queue_info_name_attack_boss"));
}

TEST_F(HuntJourneyTest, AnOccupiedFieldIsInTheStationedListGathersAndItsTroopComesBackWithTheLoad) {
    keepOnly(kSpearman, 100);
    WorldGround& world = enterWorld();
    // Gives both the tile and the point on the screen where it is shown. The point is good only as
    // long as the map does not move, so it is tapped right away.
    const auto found = worldJourney::yieldingFieldInView(game, world);
    ASSERT_TRUE(found.has_value());
    const int tile = found->tile.tileId();
    game.tap(found->point);
    game.wait("WildTileInfoDialog/btn_occupy");
    game.sleep(0.6);
    game.tap("WildTileInfoDialog/btn_occupy");
    const sandbox::March occupation = journeys::setOffWithTheFirstRow(game);
    EXPECT_EQ(occupation.targetcid, tile);

    // There: the troop stays on the field, which its city now holds, and the stationed list shows it.
    game.sleep(occupation.pathtime + 2.0);
    ASSERT_EQ(march(occupation.id)->state, sandbox::March::State::Staying);
    game.sandbox().withRealm([&](sandbox::Realm& realm) {
        EXPECT_EQ(sandbox::tileInfo(realm, tile).ownercid, writableCity().getCurrentCityId());
    });
    journeys::gatherAllStationed(game, occupation.id);
    // A fatal failure inside the helper ends only the helper. Without this check the test would go
    // on with a troop that may not be gathering.
    if (HasFatalFailure()) return;
    game.waitUntil("the gathering shown", [&] { return writableQueues().getTroopQueue(occupation.id)->isGather != 0; });
    game.sleep(0.5);
    game.shot("/tmp/hunt-stationed.png");

    // Two hours on, the estimate of the troop's detail is what the sandbox would give.
    game.sandbox().advanceClock(std::chrono::hours(2));
    // Moving the sandbox's clock does not move the client's. The sync comes first and the wait
    // then lets the client catch up to within 2 seconds; an estimate opened earlier would be for
    // the old time.
    GameController::getInstance().resourceGrowth().syncResource();
    game.waitUntil("the clock two hours on", [&] {
        return std::abs(ServerClock::getInstance().getCurrentTimeSeconds() - game.sandbox().nowMillis() / 1000.0) < 2;
    });
    game.tap("TroopInfoGuardsItem/btn_view");
    game.tap(game.wait("TroopDetailPanel/panel_gather/btn_gather_have_goods"));
    game.wait("TroopDetailGatherGoodsDialog");
    const auto* shown = ViewController::getInstance().getDialog<TroopDetailGatherGoodsDialog>();
    ASSERT_TRUE(shown && shown->estimate());
    // The estimate is worked out at the client's time, so the sandbox is asked for that same
    // moment and not for its own now. The tolerance of 2 below takes up rounding and the time
    // between the two readings.
    const auto atClient = static_cast<sandbox::Time>(ServerClock::getInstance().getCurrentTimeSeconds());
    const sandbox::Amounts byThen = sandbox::gatheredBy(*march(occupation.id), atClient);
    EXPECT_NEAR(shown->estimate()->amount, byThen.wood + byThen.food + byThen.rock + byThen.iron, 2);
    // Two zeros would also be near each other, so the amount itself has to be above zero.
    EXPECT_GT(shown->estimate()->amount, 0);
    game.sleep(0.6);
    game.shot("/tmp/hunt-estimate.png");
    game.back();
    game.waitGone("TroopDetailGatherGoodsDialog");
    game.back();
    game.waitGone("TroopDetailDialog");
    game.tap("TroopInfoDialog/img_back/btn_close");
    game.waitGone("TroopInfoDialog");

    // Hours later it can carry no more, and comes home with its load.
    const sandbox::March gathering = *march(occupation.id);
    // The division drops the milliseconds, so the wait can come out up to a second long but not
    // short. With now at 10 500 ms and the end at 5000 s it gives 4990, and advancing by 4991
    // lands at 5001.5, past the end.
    const auto fullIn = gathering.work.end - game.sandbox().nowMillis() / 1000;
    // More than an hour of work must remain, which shows that the estimate above was taken in the
    // middle of the gathering and not at its limit.
    ASSERT_GT(fullIn, 3600);
    game.sandbox().advanceClock(std::chrono::seconds(fullIn + 1));
    game.sleep(1);
    game.waitUntil("the troop on its way home", [&] {
        const auto now = march(occupation.id);
        return now && now->state == sandbox::March::State::Back;
    });
    const sandbox::March loaded = *march(occupation.id);
    // Worked out from the copy taken before the clock was moved, at the moment its work ends, so
    // it is independent of the load that the returning march reports.
    const sandbox::Amounts gathered = sandbox::gatheredBy(gathering, gathering.work.end);
    const double load = gathered.wood + gathered.food + gathered.rock + gathered.iron;
    EXPECT_GT(load, 0);
    EXPECT_LE(load, 4000) << "what 100 spearmen carry";
    EXPECT_DOUBLE_EQ(loaded.load.wood + loaded.load.food + loaded.load.rock + loaded.load.iron, load);
    game.waitUntil("the troop told on its way home", [&] {
        const auto* queue = writableQueues().getTroopQueue(occupation.id);
        return queue && queue->state == TroopState::Back;
    });
    game.sandbox().withPlayer([](sandbox::Player& player) { player.city.stock = {}; });
    // Counted after the troop left instead of assumed to be 0, so the check below asks only that
    // the 100 come back on top of whatever is there.
    const int atHome = sandbox::countOf(city().soldiers, kSpearman);
    game.sleep(occupation.pathtime + 2.0);
    EXPECT_FALSE(march(occupation.id));
    const sandbox::City home = city();
    EXPECT_GE(home.stock.wood + home.stock.food + home.stock.rock + home.stock.iron, load);
    EXPECT_EQ(sandbox::countOf(home.soldiers, kSpearman), atHome + 100);
}

}  // namespace
