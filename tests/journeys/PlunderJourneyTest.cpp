// A bot's city found on the map and tapped: scouted, with the report of what it holds in the mail; plundered, with
// both lords' reports and the loot moving from its city to the player's; and a bot's raid on the player.

#include <filesystem>
#include <optional>
#include <string>

#include "features/mail/MainMailDialog.h"
#include "features/mail/ReportDetailDialog.h"
#include "features/troops/march/MarchPanels.h"
#include "features/troops/march/StartTroopDialog.h"
#include "features/world/WorldGround.h"
#include "journeys/MarchTouches.h"
#include "platform/WebView.h"
#include "sandbox/game/Realm.h"
#include "support/game/HudJourney.h"
#include "support/game/JourneyTest.h"
#include "support/game/Screen.h"
#include "support/game/WorldJourney.h"
#include "ui/ViewController.h"

namespace {

// Three journeys between the player and one bot's city, each checked both in the sandbox's realm
// and on the screen. SetUp weakens the bot and empties the player's marches, battles and wars, so
// that the last entry of each list belongs to the journey. A journey then taps its way to a march,
// shortens the march's time inside the realm, waits for its outcome and compares the reports and
// stocks. The helpers bot() and me() give copies of the realm's state at that moment, while
// alterBot and alterMe change the realm itself.
constexpr const char* kBotName = "Morwen";
constexpr const char* kCommands = journeys::kCityCommands;

// Adds the five kinds into one total, so the stocks below are compared as a whole: 100 gold and 50
// food with nothing else give 150.
double sum(const sandbox::Amounts& amounts) {
    return amounts.gold + amounts.food + amounts.wood + amounts.rock + amounts.iron;
}

class PlunderJourneyTest : public CityJourneyTest {
protected:
    // The base set-up has to come first, because alterMe looks up the last player who logged in
    // and uses the result without a check.
    void SetUp() override {
        CityJourneyTest::SetUp();
        game.sandbox().setSwitches({.botPaceSeconds = 0});
        // A bot without a wall, whom a handful guards: a city that the player's workers can take.
        alterBot([](sandbox::Player& bot) {
            std::erase_if(bot.city.buildings,
                          [](const sandbox::Building& building) { return building.bid == sandbox::Bid::Wall; });
            bot.city.soldiers[1] = 30;
            bot.city.soldiers[2] = 0;
            // Every other kind is emptied too, except 3, which keeps the count it had; so the
            // garrison is 30 of kind 1 and whatever there is of kind 3.
            for (auto& [sid, count] : bot.city.soldiers) {
                if (sid != 1 && sid != 3) count = 0;
            }
        });
        // Without this, marches.back(), battles.back() and the waits for an empty or filled list
        // could be answered by something that was there before the test.
        alterMe([](sandbox::Player& me) {
            me.marches.clear();
            me.parts.battle.battles.clear();
            me.parts.troops.wars.clear();
        });
    }

    // Finds the bot by its name, and does nothing when no player bears it.
    void alterBot(const std::function<void(sandbox::Player&)>& alter) {
        game.sandbox().withRealm([&](sandbox::Realm& realm) {
            for (sandbox::Player& player : realm.players) {
                if (player.user.name == kBotName) alter(player);
            }
        });
    }
    void alterMe(const std::function<void(sandbox::Player&)>& alter) {
        game.sandbox().withRealm([&](sandbox::Realm& realm) { alter(*realm.find(realm.lastLoginUid)); });
    }
    // A copy that no longer follows the realm: call again for newer values. It is a default player
    // if the name is not found.
    sandbox::Player bot() {
        sandbox::Player copy;
        alterBot([&](sandbox::Player& player) { copy = player; });
        return copy;
    }
    sandbox::Player me() {
        sandbox::Player copy;
        alterMe([&](sandbox::Player& player) { copy = player; });
        return copy;
    }

    /// The bot's city, found by its coordinates on the map and tapped.
    void tapTheBotsCity() { journeys::tapCityAt(game, bot().city.cid); }

    /// Chooses all of the first row's soldiers, sets off, and has the march there in a moment.
    sandbox::March setOff() {
        // The march must exist before the realm is altered below, since the newest entry of the
        // list is taken for it.
        journeys::setOffWithTheFirstRow(game);
        sandbox::March sent;
        // Both the path time and the running work are set to 3 seconds, so the way there is short
        // and so is the time that the march records for it. The copy returned is taken after this
        // change.
        alterMe([&](sandbox::Player& me) {
            sandbox::March& march = me.marches.back();
            march.pathtime = 3;
            march.work = sandbox::Work::lasting(me.now, 3);
            sent = march;
        });
        return sent;
    }

    /// The newest report, opened from the mail window, with its body shown.
    void openNewestReport() {
        journeys::openMail(game);
        journeys::openReport(game, game.find<engine::Widget>("MainMailDialog/BaseInfoItem/btn_view_detail_bg"));
    }
    // Looks in the open dialog, so openNewestReport has to come before it.
    const MemReport& shownReport() { return game.find<ReportDetailDialog>("ReportDetailDialog").report(); }

    void picture(const std::string& name) { journeys::picture(game, name); }
};

TEST_F(PlunderJourneyTest, TheBotsCityScoutedFromTheMapHasItsReportOfWhatItHoldsInTheMail) {
    // Has to be set before the scouts leave; the result and the depth expected below are those of
    // a march sent with it.
    alterMe([](sandbox::Player& me) { me.technics[7] = 6; });
    tapTheBotsCity();
    game.tap(std::string(kCommands) + "btn_scout");
    const sandbox::March march = setOff();
    EXPECT_EQ(march.task, sandbox::March::Task::Scout);
    // Longer than the 3 seconds that setOff gives the march, so the scouts have arrived when the
    // realm is read.
    game.sleep(5);
    const sandbox::Player scouted = bot();
    ASSERT_FALSE(me().parts.battle.battles.empty());
    const auto report = me().parts.battle.battles.back();
    EXPECT_EQ(report.kind, 5);
    EXPECT_EQ(report.result, 0) << "the scouts slipped past";
    EXPECT_EQ(report.seen.depth, 4);
    // The report holds whole amounts: a stock of 1234.7 iron is reported as 1234.
    EXPECT_DOUBLE_EQ(report.seen.stock.iron, std::floor(scouted.city.stock.iron));
    EXPECT_EQ(report.seen.soldiers.at(1), 30);
    EXPECT_EQ(scouted.parts.battle.battles.back().kind, 12) << "the bot learns of the scouts";

    openNewestReport();
    EXPECT_EQ(shownReport().title, 5);
    EXPECT_EQ(game.text("ReportDetailDialog/panel_content/text_title"), "Scouting");
    EXPECT_EQ(game.text("ReportDetailDialog/panel_content/text_destination"), scouted.city.name);
    picture("scout-report");
    const auto asked = game.sandbox().requests("Report.getReportHtmlContent");
    ASSERT_FALSE(asked.empty());
    // The last request for a report's body must carry the id of the report on the screen, so the
    // text checked above was asked for by that id.
    EXPECT_EQ(asked.back()["reportId"].asInt(), shownReport().id);
}

TEST_F(PlunderJourneyTest, TheBotsCityPlunderedFromTheMapLosesWhatThePlayersStockGainsAndBothHaveTheirReport) {
    tapTheBotsCity();
    ASSERT_FALSE(game.isShown(std::string(kCommands) + "btn_pillage")) << "at peace, a lord is only scouted";
    game.tap(std::string(kCommands) + "btn_war");
    game.waitUntil("the war declared", [&] { return !me().parts.troops.wars.empty(); });
    // The countdown is over at once.
    game.sandbox().withRealm([&](sandbox::Realm& realm) {
        // Goes through all players, so the war's end is moved wherever a record of it is kept.
        // Only wars still in state 0 are touched.
        for (sandbox::Player& player : realm.players) {
            for (auto& war : player.parts.troops.wars) {
                if (war.state == 0) war.end = player.now;
            }
        }
    });
    game.wait(std::string(kCommands) + "btn_pillage");
    game.sleep(0.6);
    game.tap(std::string(kCommands) + "btn_pillage");
    // Read before the troop sets off, as the measure for the loss checked below.
    const double botStock = sum(bot().city.stock);
    const sandbox::March march = setOff();
    EXPECT_EQ(march.task, sandbox::March::Task::Plunder);
    game.sleep(2);
    game.waitUntil("the plunder fought", [&] {
        // One copy serves both conditions, so the march cannot vanish between the check for an
        // empty list and back(). The loot has to be read while the troop is on its way back, for
        // the march leaves the list once it is home.
        const sandbox::Player now = me();
        return !now.marches.empty() && now.marches.back().state == sandbox::March::State::Back;
    });
    const sandbox::Player out = me();
    const sandbox::Player robbed = bot();
    const double loot = sum(out.marches.back().load);
    EXPECT_GT(loot, 0);
    // The 1000 leaves room for what the city gains between the two readings: with 50000 before and
    // a loot of 8000, it must now hold less than 43000.
    EXPECT_LT(sum(robbed.city.stock), botStock - loot + 1000) << "gone from the bot's city";
    EXPECT_EQ(robbed.parts.battle.battles.back().kind, 13);
    EXPECT_DOUBLE_EQ(sum(robbed.parts.battle.battles.back().loot), loot);
    // From the same copy as the loot, so this is the stock before the troop brings it home. With
    // 20000 here and a loot of 8000, more than 27999 is expected afterwards.
    const double stockOut = sum(out.city.stock);
    game.waitUntil("the troop home", [&] { return me().marches.empty(); });
    EXPECT_GT(sum(me().city.stock), stockOut + loot - 1) << "the loot is in the player's stock";

    openNewestReport();
    // The attacker's report has title 7, while the robbed side's has kind 13, which the player
    // himself gets in the raid below.
    EXPECT_EQ(shownReport().title, 7);
    EXPECT_EQ(shownReport().actionResult, 0);
    EXPECT_EQ(game.text("ReportDetailDialog/panel_content/text_title"), "Plunder");
    picture("plunder-report");
}

TEST_F(PlunderJourneyTest, ABotsRaidOnThePlayersUndefendedCityTakesFromHisStockAndHisReportArrives) {
    // Neither his soldiers nor his allies' stay in the city, and the raid is the only march that comes.
    hudJourney::turnBackEnemyMarches(game);
    alterMe([](sandbox::Player& me) {
        me.city.soldiers.clear();
        me.city.guests.clear();
        me.city.orders.clear();
        me.city.defences.clear();
        std::erase_if(me.city.buildings, [](const sandbox::Building& building) {
            return building.bid == sandbox::Bid::Wall || building.bid == sandbox::Bid::Warehouse;
        });
        // The raids began while it had its wall.
        me.parts.troops.nextRaid = 1;
    });
    game.sandbox().setSwitches({.botPaceSeconds = 0, .botRaidSeconds = 5});
    game.waitUntil("a bot's march on the city", [&] { return !me().parts.troops.hostiles.empty(); });
    // A switch that is not named falls back to its default, so this call also takes back the 5
    // seconds between raids.
    game.sandbox().setSwitches({.botPaceSeconds = 0});
    // The raiders come on at once.
    game.sandbox().withRealm([&](sandbox::Realm& realm) {
        for (sandbox::Player& player : realm.players) {
            for (sandbox::March& march : player.marches) {
                // Only bots' marches aimed at the player's city are hastened; the others keep
                // their time.
                if (player.bot.isBot && march.targetcid == realm.find(realm.lastLoginUid)->city.cid)
                    march.work = sandbox::Work::lasting(player.now, 2);
            }
        }
    });
    // Read while the raiders still have 2 seconds to go, so the loot is not yet gone from it.
    const double before = sum(me().city.stock);
    game.waitUntil("the defence report", [&] {
        const auto reports = me().parts.battle.battles;
        return !reports.empty() && reports.back().kind == 13;
    });
    const auto defended = me().parts.battle.battles.back();
    EXPECT_EQ(defended.result, 1);
    EXPECT_GT(sum(defended.loot), 0);
    // As above, with 2000 as the room for growth: 30000 before and a loot of 6000 must leave less
    // than 26000.
    EXPECT_LT(sum(me().city.stock), before - sum(defended.loot) + 2000);

    openNewestReport();
    EXPECT_EQ(shownReport().title, 13);
    EXPECT_EQ(game.text("ReportDetailDialog/panel_content/text_title"), "Defence against plunder");
    picture("defence-report");
}

}  // namespace
