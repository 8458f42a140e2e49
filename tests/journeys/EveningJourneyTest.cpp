// An evening on the map against bots that play on the clock: a monster hunted, a field occupied and gathered, a bot's
// city scouted and plundered, a bot's raid on the player's city, the reports read in the mail and a battle replayed.

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/QueueStore.h"
#include "data/stores/Writable.h"
#include "features/battle/BattleStrategyReplayDialog.h"
#include "features/city/scene/SceneBaseCity.h"
#include "features/hud/bars/CityTopBar.h"
#include "features/hud/bars/EnemyInfoEntryPanel.h"
#include "features/mail/MailRows.h"
#include "features/mail/MainMailDialog.h"
#include "features/world/GroundMonster.h"
#include "features/world/WorldGround.h"
#include "journeys/MarchTouches.h"
#include "sandbox/base/Refusal.h"
#include "sandbox/game/Alliances.h"
#include "sandbox/game/Fields.h"
#include "sandbox/game/Hostiles.h"
#include "sandbox/game/Mailboxes.h"
#include "sandbox/game/Realm.h"
#include "sandbox/game/WorldTiles.h"
#include "support/game/HudJourney.h"
#include "support/game/JourneyTest.h"
#include "support/game/Screen.h"
#include "support/game/WorldJourney.h"
#include "ui/OnStage.h"
#include "ui/ViewController.h"
#include "util/LocalizationManager.h"

namespace {

constexpr const char* kBotName = "Morwen";
constexpr int kScout = 3;
constexpr int kSpearman = 4;
constexpr int kIronCavalry = 8;

double sum(const sandbox::Amounts& amounts) {
    return amounts.gold + amounts.food + amounts.wood + amounts.rock + amounts.iron;
}

class EveningJourneyTest : public CityJourneyTest {
protected:
    void SetUp() override {
        CityJourneyTest::SetUp();
        game.sandbox().setSwitches({.botPaceSeconds = 5});
        // A bot without a wall, whom a handful guards and who trains no more: a city that the player's cavalry can
        // take.
        alterBot([](sandbox::Player& bot) {
            std::erase_if(bot.city.buildings, [](const sandbox::Building& building) {
                return building.bid == sandbox::Bid::Wall || building.bid == sandbox::Bid::Barracks;
            });
            for (auto& [sid, count] : bot.city.soldiers) count = sid == 1 ? 30 : 0;
        });
        // The bot leads an alliance of its own, so that it joins none of the player's on its turns and stays a lord
        // whom he may scout and plunder.
        game.sandbox().withRealm([](sandbox::Realm& realm) {
            sandbox::Player* bot = realm.findByName(kBotName);
            if (bot && bot->user.unionId == 0)
                sandbox::foundAlliance(realm, *bot, {.name = "Briar Watch", .tag = "BRW", .flag = 1, .language = "en"});
        });
        // An evening that starts with an empty mailbox and nothing on the march.
        hudJourney::turnBackEnemyMarches(game);
        game.sandbox().withPlayer([](sandbox::Player& me) {
            me.marches.clear();
            me.parts.battle.battles.clear();
            me.parts.troops.wars.clear();
            me.parts.troops.hostiles.clear();
        });
    }

    void alterBot(const std::function<void(sandbox::Player&)>& alter) {
        game.sandbox().withRealm([&](sandbox::Realm& realm) {
            for (sandbox::Player& player : realm.players) {
                if (player.user.name == kBotName) alter(player);
            }
        });
    }
    sandbox::Player bot() {
        sandbox::Player copy;
        alterBot([&](sandbox::Player& player) { copy = player; });
        return copy;
    }
    sandbox::Player me() {
        return journeys::sandboxed(game, [](sandbox::Player& player) { return player; });
    }
    std::optional<sandbox::March> march(int id) {
        return journeys::sandboxed(game, [id](sandbox::Player& player) {
            const sandbox::March* found = sandbox::findBy(player.marches, &sandbox::March::id, id);
            return found ? std::optional(*found) : std::nullopt;
        });
    }
    std::vector<sandbox::parts::battle::Fought> reports() {
        return journeys::sandboxed(game, [](sandbox::Player& player) { return player.parts.battle.battles; });
    }

    /// The soldiers that wait at home for the next march, so that they are the march dialog's first row.
    void atHome(const sandbox::Counts& soldiers) {
        game.sandbox().withPlayer([&](sandbox::Player& player) { player.city.soldiers = soldiers; });
    }

    /// How long the journey waits for a leg of `march`: its time on the way, and a little more.
    static double leg(const sandbox::March& march) { return march.pathtime + 5.0; }
};

TEST_F(EveningJourneyTest, HuntGatherScoutPlunderBePlunderedReadTheReportsAndReplayOne) {
    game.sandbox().withPlayer([](sandbox::Player& player) { player.city.stock = {}; });
    WorldGround& world = worldJourney::enterWorld(game);
    worldJourney::waitForBlocks(game, world);

    // A field near the city, occupied by a hundred spearmen.
    const auto field = worldJourney::yieldingFieldInView(game, world);
    ASSERT_TRUE(field.has_value());
    const int fieldTile = field->tile.tileId();
    atHome({{kSpearman, 100}});
    game.tap(field->point);
    game.wait("WildTileInfoDialog/btn_occupy");
    game.sleep(0.6);
    game.tap("WildTileInfoDialog/btn_occupy");
    const sandbox::March occupation = journeys::setOffWithTheFirstRow(game);
    EXPECT_EQ(occupation.targetcid, fieldTile);

    // On their way, a monster searched for and hunted by the iron cavalry.
    atHome({{kIronCavalry, 1500}});
    const int monsterTile = journeys::attackTheMonsterFound(game, world, [](int level) { return level > 0; });
    const sandbox::March hunt = journeys::setOffWithTheFirstRow(game);
    EXPECT_EQ(hunt.task, sandbox::March::Task::Monster);

    // The hunt is fought: the monster is off the map, and the troop turns home with its loot.
    game.waitUntil(
        "the hunt fought",
        [&] {
            const auto now = march(hunt.id);
            return now && now->state == sandbox::March::State::Back;
        },
        leg(hunt));
    const auto fought = reports().back();
    EXPECT_EQ(fought.result, 0);
    EXPECT_EQ(fought.attack.soldiers, (sandbox::Counts{{kIronCavalry, 1500}}));
    game.sandbox().withRealm([&](sandbox::Realm& realm) { EXPECT_FALSE(sandbox::monsterAt(realm, monsterTile)); });
    const double huntLoot = sum(march(hunt.id)->load);
    EXPECT_GT(huntLoot, 0);

    // The hunters home: their loot is in the city.
    const double beforeHunters = sum(me().city.stock);
    game.waitUntil(
        "the hunters home", [&] { return !march(hunt.id); }, leg(hunt));
    EXPECT_GE(sum(me().city.stock), beforeHunters + huntLoot - 1);

    // The spearmen hold the field, which the stationed list shows, and are set to gather.
    game.waitUntil(
        "the field held",
        [&] {
            const auto now = march(occupation.id);
            return now && now->state == sandbox::March::State::Staying;
        },
        leg(occupation));
    game.sandbox().withRealm([&](sandbox::Realm& realm) {
        EXPECT_EQ(sandbox::tileInfo(realm, fieldTile).ownercid, writableCity().getCurrentCityId());
    });
    game.waitUntil("the field held, as the client hears", [&] {
        const auto* queue = writableQueues().getTroopQueue(occupation.id);
        return queue && queue->state == TroopState::Guard;
    });
    journeys::gatherAllStationed(game, occupation.id);
    if (HasFatalFailure()) return;
    game.tap("TroopInfoDialog/img_back/btn_close");
    game.waitGone("TroopInfoDialog");

    // Gathering up to the troop's carry takes hours, which the sandbox's clock is moved on by; then the spearmen come
    // home with the load.
    const sandbox::March gathering = *march(occupation.id);
    game.sandbox().advanceClock(std::chrono::seconds(gathering.work.end - game.sandbox().nowMillis() / 1000 + 1));
    game.waitUntil(
        "the gatherers on their way home",
        [&] {
            const auto now = march(occupation.id);
            return now && now->state == sandbox::March::State::Back;
        },
        leg(occupation));
    const double gathered = sum(march(occupation.id)->load);
    EXPECT_GT(gathered, 0);
    EXPECT_LE(gathered, 4000) << "what 100 spearmen carry";
    const double beforeGatherers = sum(me().city.stock);
    game.waitUntil(
        "the gatherers home", [&] { return !march(occupation.id); }, leg(occupation));
    EXPECT_GE(sum(me().city.stock), beforeGatherers + gathered - 1);

    // The bot's city, found by its coordinates and scouted.
    atHome({{kScout, 100}});
    journeys::tapCityAt(game, bot().city.cid);
    game.tap(std::string(journeys::kCityCommands) + "btn_scout");
    const sandbox::March scouting = journeys::setOffWithTheFirstRow(game);
    EXPECT_EQ(scouting.task, sandbox::March::Task::Scout);
    game.waitUntil(
        "the scout report", [&] { return !reports().empty() && reports().back().kind == 5; }, leg(scouting));
    EXPECT_EQ(reports().back().result, 0) << "the scouts slipped past";
    EXPECT_GT(sum(reports().back().seen.stock), 0) << "what the bot's city holds";

    // War on the bot, and its city plundered by the iron cavalry.
    atHome({{kIronCavalry, 1500}});
    journeys::tapCityAt(game, bot().city.cid);
    game.tap(std::string(journeys::kCityCommands) + "btn_war");
    game.waitUntil("the war declared", [&] { return !me().parts.troops.wars.empty(); });
    // The war's countdown runs out, and the city offers to be plundered.
    game.waitUntil(
        "the war's countdown over", [&] { return game.isShown(std::string(journeys::kCityCommands) + "btn_pillage"); },
        sandbox::kWarCountdown + 5.0);
    game.sleep(0.6);
    game.tap(std::string(journeys::kCityCommands) + "btn_pillage");
    const double botStock = sum(bot().city.stock);
    const sandbox::March plunder = journeys::setOffWithTheFirstRow(game);
    EXPECT_EQ(plunder.task, sandbox::March::Task::Plunder);
    game.waitUntil(
        "the plunder fought",
        [&] {
            const auto now = march(plunder.id);
            return now && now->state == sandbox::March::State::Back;
        },
        leg(plunder));
    const double plunderLoot = sum(march(plunder.id)->load);
    EXPECT_GT(plunderLoot, 0);
    const sandbox::Player robbed = bot();
    EXPECT_LT(sum(robbed.city.stock), botStock - plunderLoot + 1000) << "gone from the bot's city";
    EXPECT_EQ(robbed.parts.battle.battles.back().kind, 13);
    EXPECT_DOUBLE_EQ(sum(robbed.parts.battle.battles.back().loot), plunderLoot);
    const double beforePlunderers = sum(me().city.stock);
    game.waitUntil(
        "the plunderers home", [&] { return !march(plunder.id); }, leg(plunder));
    EXPECT_GE(sum(me().city.stock), beforePlunderers + plunderLoot - 1);

    // A bot's raid on the city, at the pace of the realm as it is played, with the next raid due; the city's army and
    // its allies have left it bare (no soldiers at home, no wall, no warehouse). The player is warned as it comes, and
    // the game launched again meanwhile warns of it from the city's first frame.
    game.sandbox().withPlayer([](sandbox::Player& player) {
        player.city.soldiers.clear();
        player.city.guests.clear();
        player.city.defences.clear();
        std::erase_if(player.city.buildings, [](const sandbox::Building& building) {
            return building.bid == sandbox::Bid::Wall || building.bid == sandbox::Bid::Warehouse;
        });
        player.parts.troops.nextRaid = 1;
    });
    // The bots keep still meanwhile, so that the raider does not join the player's alliance on a turn, which would
    // call the raid off.
    game.sandbox().setSwitches({.botPaceSeconds = 0, .botRaidSeconds = sandbox::kPlayedRaidSeconds});
    game.waitUntil("a bot's march on the city", [&] { return !me().parts.troops.hostiles.empty(); });
    const auto raid = me().parts.troops.hostiles.back();
    const auto warned = [&] {
        const auto& alerts = writablePlayer().attackTroopList;
        return std::ranges::any_of(alerts, [&](const MemTroopSimpleInfo& alert) { return alert.troopId == raid.id; });
    };
    game.waitUntil("the raid's alert", warned);
    game.launch();
    game.waitUntil("the city's top bar", [] { return OnStage<CityTopBar>::get() != nullptr; });
    EXPECT_TRUE(warned()) << "the login tells of the raid";
    EXPECT_TRUE(game.isShown("CityTopBar/pnl_enemy"));
    auto& alarm = game.find<EnemyInfoEntryPanel>("CityTopBar/pnl_enemy/EnemyInfoEntryPanel");
    EXPECT_EQ(alarm.look(), bars::EnemyAlarmLook::Enemy) << "from the city's first frame";
    game.sleep(2);
    EXPECT_EQ(game.find<EnemyInfoEntryPanel>("CityTopBar/pnl_enemy/EnemyInfoEntryPanel").look(),
              bars::EnemyAlarmLook::Enemy);
    journeys::picture(game, "evening-raid-warned");
    // The connection drops: the game logs in again and reloads the city, which still warns of the raid.
    game.sandbox().dropConnections();
    game.waitUntil("the city to reload", [] { return SceneBaseCity::running() == nullptr; });
    game.waitUntil("the city again", [] { return SceneBaseCity::running() && OnStage<CityTopBar>::get(); });
    EXPECT_TRUE(warned()) << "the login after the reconnect tells of it";
    EXPECT_EQ(game.find<EnemyInfoEntryPanel>("CityTopBar/pnl_enemy/EnemyInfoEntryPanel").look(),
              bars::EnemyAlarmLook::Enemy);
    const double beforeRaid = sum(me().city.stock);
    const auto defence = [&] {
        const auto all = reports();
        const auto found = std::ranges::find_if(all, [&](const sandbox::parts::battle::Fought& fought) {
            return fought.kind == 13 && fought.attack.user == raid.user;
        });
        return found == all.end() ? std::optional<sandbox::parts::battle::Fought>() : std::optional(*found);
    };
    game.waitUntil(
        "the defence report", [&] { return defence().has_value(); }, raid.end - raid.start + 5.0);
    const auto defended = *defence();
    EXPECT_EQ(defended.result, 1);
    EXPECT_GT(sum(defended.loot), 0);
    EXPECT_LT(sum(me().city.stock), beforeRaid - sum(defended.loot) + 100);
    game.waitUntil("the alarm to end",
                   [&] { return OnStage<CityTopBar>::get() && !game.isShown("CityTopBar/pnl_enemy"); });

    // The mail holds a report of each, newest first, under its kind's title.
    MainMailDialog& mail = journeys::openMail(game);
    game.waitUntil("the evening's reports",
                   [&] { return mail.list().getDataCount() >= static_cast<int>(reports().size()); });
    game.sleep(0.5);
    std::vector<std::string> titles;
    std::vector<const engine::Node*> rows;
    {
        const Screen screen;
        for (const Screen::Item* item : screen.findAll("MainMailDialog/BaseInfoItem/text_title"))
            titles.push_back(item->text.value_or(""));
        for (const Screen::Item* item : screen.findAll("MainMailDialog/BaseInfoItem/btn_view_detail_bg"))
            rows.push_back(&*item->node);
    }
    const std::vector<std::string> expected = {"Defence against plunder", "Plunder", "Scouting", "Monster hunt"};
    ASSERT_GE(titles.size(), expected.size());
    EXPECT_EQ(std::vector(titles.begin(), titles.begin() + 4), expected);
    journeys::picture(game, "evening-mail");

    // The hunt's report, and its replay of that fight.
    journeys::openReport(game, *rows.at(3));
    EXPECT_EQ(game.text("ReportDetailDialog/panel_content/text_title"), "Monster hunt");
    game.waitUntil("the replay button", [&] {
        return game.find<engine::Widget>("ReportDetailDialog/panel_bottom/btn_replay_battle").isTouchEnabled();
    });
    game.tap("ReportDetailDialog/panel_bottom/btn_replay_battle");
    game.wait("BattleStrategyReplayDialog/btn_quit");
    const auto replay = [] { return ViewController::getInstance().getDialog<BattleStrategyReplayDialog>(); };
    game.waitUntil("the fight's rounds", [&] { return replay()->replay().getRoundCount() > 0; });
    EXPECT_EQ(replay()->replay().getRoundCount(), static_cast<int>(fought.rounds.size()));
    game.waitUntil("a round played", [&] { return replay()->field()->getCurrentRound() >= 1; });
    game.sleep(1);
    journeys::picture(game, "evening-replay");
    game.tap("BattleStrategyReplayDialog/btn_quit");
    game.waitGone("BattleStrategyReplayDialog");

    // The raid's report tells what the raiders carried off.
    game.back();
    game.waitGone("ReportDetailDialog");
    game.sleep(0.5);
    const Screen inbox;
    journeys::openReport(game, *inbox.findAll("MainMailDialog/BaseInfoItem/btn_view_detail_bg").at(0)->node);
    EXPECT_EQ(game.text("ReportDetailDialog/panel_content/text_title"), "Defence against plunder");
    EXPECT_NE(sandbox::reportHtml(defended, false).find("Taken from us: "), std::string::npos);
    journeys::picture(game, "evening-raid-report");
}

}  // namespace
