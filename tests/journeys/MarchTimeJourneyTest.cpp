// The march dialog's time against the sandbox's march, to the second: a hunt, a field, a scouting, the boss and a
// dispatch with the inn's help, the national war's two marches and an order on the cross-server field; and a
// stratagem that hastens a march on its way.

#include <algorithm>
#include <cstdlib>

#include "data/stores/CityStore.h"
#include "data/stores/Writable.h"
#include "engine/widgets/Label.h"
#include "features/troops/march/MarchPanels.h"
#include "features/troops/march/StartTroopDialog.h"
#include "protocol/Trick.h"
#include "routes/CrossBattle.h"
#include "routes/Troops.h"
#include "sandbox/game/NationalWar.h"
#include "sandbox/game/Player.h"
#include "sandbox/game/Realm.h"
#include "sandbox/game/Starts.h"
#include "sandbox/game/WorldBoss.h"
#include "sandbox/game/WorldTiles.h"
#include "support/game/Ask.h"
#include "support/game/CrossPoints.h"
#include "support/game/JourneyTest.h"
#include "ui/ViewController.h"

using namespace engine;

namespace {

// Checks that the travel time a dialog prints equals the time the sandbox gives to the march it
// starts. Each test arranges the player or the realm directly in the sandbox, gives its order
// through the dialogs with taps (the stratagem alone goes as a bare request), and reads the
// outcome back from the sandbox. Ordinary marches go through march(), which returns the shown
// seconds with a copy of the sandbox's record. A shown time has to be read before the start button
// is tapped, because the dialog then closes.
constexpr int kPaper = 13;
// Equal to kPaper only by chance: this number is sent as a trickId, while the other is a key of
// player.goods.
constexpr int kSwiftFeet = 13;
constexpr int kScout = 3;
constexpr int kFootSpeed = 12;

class MarchTimeJourneyTest : public CityJourneyTest {
protected:
    void SetUp() override {
        CityJourneyTest::SetUp();
        game.sandbox().setSwitches({.botPaceSeconds = 0});
    }

    // Taken from the client's store, not the sandbox. The id packs the position as y * 1000 + x,
    // which nearestTile() takes apart.
    int home() { return writableCity().getCurrentCityId(); }

    // The result type is deduced without calling `read`. It must be a default-constructible value,
    // not a reference, so what leaves withPlayer() is a copy that later changes in the sandbox do
    // not touch.
    template <class Read>
    auto sandboxed(Read read) {
        decltype(read(std::declval<sandbox::Player&>())) value{};
        game.sandbox().withPlayer([&](sandbox::Player& player) { value = read(player); });
        return value;
    }

    /// The nearest tile to the city within `reach` that `fits`.
    template <class Fits>
    int nearestTile(const char* what, int reach, Fits fits) {
        int best = 0;
        // One more than the square of the reach, so that a tile exactly `reach` away still counts:
        // with 12 the limit is 145, and a gap of 144 passes. The corners of the scanned square, at
        // 288, do not, so the search covers a disc.
        int bestGap = reach * reach + 1;
        const int x0 = home() % 1000;
        const int y0 = home() / 1000;
        game.sandbox().withRealm([&](sandbox::Realm& realm) {
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    const int gap = dx * dx + dy * dy;
                    const int tile = (y0 + dy) * 1000 + x0 + dx;
                    // The cheap tests come first, so `fits` is asked only about tiles that would
                    // improve the result. The city's own tile has gap 0 and is skipped; of two
                    // tiles equally near, the first scanned stays.
                    if (gap == 0 || gap >= bestGap || !fits(realm, tile)) continue;
                    best = tile;
                    bestGap = gap;
                }
            }
        });
        // Tile 0 stands for "none found", which is why `best` starts there.
        if (best == 0) game.fail(std::string("No ") + what + " near the city");
        return best;
    }

    /// The dialog's shown time, "HH:MM:SS", in seconds.
    int shownSeconds() {
        // Relies on two digits in each field, at offsets 0, 3 and 6: "01:02:05" gives 3600 + 120 +
        // 5 = 3725. Text that is not a number counts as 0, so callers also check that the time is
        // above zero.
        const std::string text = game.find<Label>("StartTroopDialog/btn_start_troop/img_time_back/lbl_time").text();
        const int hours = std::atoi(text.substr(0, 2).c_str());
        const int minutes = std::atoi(text.substr(3, 2).c_str());
        const int seconds = std::atoi(text.substr(6, 2).c_str());
        return hours * 3600 + minutes * 60 + seconds;
    }

    /// Opens the dialog against `target`, chooses every soldier of the first row, reads the time and starts the march;
    /// gives the time shown and the march that the sandbox started.
    std::pair<int, sandbox::March> march(StartTroopOrder order, int target) {
        routes::startTroop(home(), order, target);
        game.wait("StartTroopDialog/ChooseSoldierItem");
        game.sleep(0.5);
        // This reference is good only while the dialog is open; nothing may use it after the start
        // button is tapped.
        auto& dialog = *ViewController::getInstance().getDialog<StartTroopDialog>();
        game.tap("StartTroopDialog/ChooseSoldierItem/img_seek_bar_back/btn_count_max");
        game.sleep(0.6);
        EXPECT_TRUE(dialog.errors().empty()) << "target " << target;
        const int shown = shownSeconds();
        // Ties the printed label to the dialog's own figure, so a mismatch here points to the
        // display and one in the caller's checks to the sandbox.
        EXPECT_EQ(shown, dialog.marchSeconds());
        // Counted before the tap, since the wait below recognises the new march by the list having
        // grown.
        const std::size_t before = sandboxed([](sandbox::Player& player) { return player.marches.size(); });
        game.tap("StartTroopDialog/btn_start_troop");
        game.sleep(0.5);
        // A lord under protection is asked first whether he would give it up.
        if (game.isShown("CommonWarningDialog/img_back/btn_ok")) game.tap("CommonWarningDialog/img_back/btn_ok");
        game.waitGone("StartTroopDialog");
        game.waitUntil("the march", [&] {
            return sandboxed([](sandbox::Player& player) { return player.marches.size(); }) > before;
        });
        // The newest march is taken to be the last in the list, so nothing else may add a march
        // for this player in between.
        return {shown, sandboxed([](sandbox::Player& player) { return player.marches.back(); })};
    }

    /// The march is called off in the sandbox, so that its hero and soldiers serve the next.
    void callOff(const sandbox::March& march) {
        // `march` is the caller's copy, so erasing the sandbox's record does not invalidate it.
        // Soldiers are added to those still at home: 200 left and 300 marching make 500 again.
        // Without this the next dialog would have fewer soldiers to choose from, or none.
        game.sandbox().withPlayer([&](sandbox::Player& player) {
            for (const auto& [sid, count] : march.soldiers) player.city.soldiers[sid] += count;
            std::erase_if(player.marches, [&](const sandbox::March& each) { return each.id == march.id; });
        });
    }
};

TEST_F(MarchTimeJourneyTest, EveryMarchTakesTheTimeThatItsDialogShowed) {
    // A technology of foot soldiers' pace, that both ends must reckon with.
    game.sandbox().withPlayer([](sandbox::Player& player) { player.technics[kFootSpeed] = 3; });
    const int monster = nearestTile(
        "monster", 12, [](sandbox::Realm& realm, int tile) { return sandbox::monsterAt(realm, tile).has_value(); });
    // A field here is a tile that nobody owns and that holds neither a city nor a monster.
    const int field = nearestTile("field", 12, [](sandbox::Realm& realm, int tile) {
        const sandbox::TileInfo info = sandbox::tileInfo(realm, tile);
        return info.ownercid == 0 && info.kind != sandbox::TileKind::City && !sandbox::monsterAt(realm, tile);
    });
    // The nearest city of a bot who is no ally, to scout.
    int city = 0;
    const int alliance = sandboxed([](sandbox::Player& player) { return player.user.unionId; });
    game.sandbox().withRealm([&](sandbox::Realm& realm) {
        // The squared distance is enough for comparing, and needs no root: a city 3 across and 4
        // down counts as 25.
        const auto away = [&](int tile) {
            const int dx = tile % 1000 - home() % 1000;
            const int dy = tile / 1000 - home() / 1000;
            return dx * dx + dy * dy;
        };
        for (const sandbox::Player& lord : realm.players) {
            // An alliance of 0 means that the player has none. Every bot is then a stranger, even
            // one whose own unionId is 0 too; otherwise those two zeros would pass for a shared
            // alliance.
            const bool stranger = lord.bot.isBot && (alliance == 0 || lord.user.unionId != alliance);
            if (stranger && (city == 0 || away(lord.city.cid) < away(city))) city = lord.city.cid;
        }
    });
    // Without a city the scouting would be sent to tile 0, so the test stops here.
    ASSERT_NE(city, 0);
    // The rows run in order on one player, each after the last has been called off. That is what
    // lets the occupation and the dispatch use the same field.
    const struct {
        const char* what;
        StartTroopOrder order;
        int target;
    } marches[] = {
        {"a hunt", StartTroopOrder::Monster, monster},
        {"a field", StartTroopOrder::Occupy, field},
        {"a scouting", StartTroopOrder::Scout, city},
        {"the boss", StartTroopOrder::Boss, sandbox::kBossTile},
        {"a dispatch, which the inn hastens", StartTroopOrder::Dispatch, field},
    };
    for (const auto& each : marches) {
        const auto [shown, started] = march(each.order, each.target);
        EXPECT_GT(shown, 0) << each.what;
        // The sandbox keeps the duration twice, as the span of the work and as pathtime; both have
        // to agree with the dialog.
        EXPECT_EQ(started.work.end - started.work.start, shown) << each.what;
        EXPECT_EQ(started.pathtime, shown) << each.what;
        // march() picks whatever the first row offers, so this makes sure that the scouting dialog
        // offered scouts and no other kind.
        if (each.order == StartTroopOrder::Scout) {
            EXPECT_TRUE(std::ranges::all_of(started.soldiers, [](const auto& kind) { return kind.first == kScout; }));
        }
        callOff(started);
    }
}

TEST_F(MarchTimeJourneyTest, SwiftFeetSpeedsTheRestOfAMarchByItsStrength) {
    const int field = nearestTile("field", 12, [](sandbox::Realm& realm, int tile) {
        const sandbox::TileInfo info = sandbox::tileInfo(realm, tile);
        return info.ownercid == 0 && info.kind != sandbox::TileKind::City && !sandbox::monsterAt(realm, tile);
    });
    game.sandbox().withPlayer([](sandbox::Player& player) { player.goods[kPaper] += 5; });
    const auto marched = march(StartTroopOrder::Plunder, field);
    const int shown = marched.first;
    const sandbox::March started = marched.second;
    // The later sum starts from this end time, so a march that is already wrong ends the test
    // here.
    ASSERT_EQ(started.work.end - started.work.start, shown);
    // Lets part of the road pass, so that speeding up the rest can be told from speeding up the
    // whole march.
    game.sleep(3);
    // The sandbox's clock may move while the request is answered. Reading it on both sides
    // brackets the second in which the order took effect.
    const std::int64_t before = sandboxed([](sandbox::Player& player) { return player.now; });
    ask(game, VTProtocol::Trick::UseTrickRequest{.hid = started.hid, .trickId = kSwiftFeet, .trickTarget = started.id});
    const std::int64_t after = sandboxed([](sandbox::Player& player) { return player.now; });
    const sandbox::March sped = sandboxed(
        [&](sandbox::Player& player) { return *std::ranges::find(player.marches, started.id, &sandbox::March::id); });
    // Thirty percent faster from the moment of the order: what was left takes 100/130 of its time, rounded up.
    bool kept = false;
    // Any second of the bracket may be the right one, so one match is enough. Adding 129 before
    // dividing by 130 rounds up: 60 seconds left become 6129 / 130 = 47, and exactly 130 become
    // 100.
    for (std::int64_t at = before; at <= after; ++at) {
        const std::int64_t left = started.work.end - at;
        kept = kept || sped.work.end == at + (left * 100 + 129) / 130;
    }
    EXPECT_TRUE(kept) << "from " << started.work.end << " to " << sped.work.end << " at " << before << ".." << after;
    // The formula alone would also accept an unchanged end when very little is left: 4 seconds
    // give 529 / 130 = 4. The march must therefore have at least 5 seconds to go.
    EXPECT_LT(sped.work.end, started.work.end);
}

TEST_F(MarchTimeJourneyTest, TheNationalWarsSoldiersAndArmyMarchForTheTimesItsDialogsShow) {
    namespace war = sandbox::war;
    int uid = 0;
    int unionId = 0;
    // The war is fully arranged before the launch below, so that the client meets it on logging
    // in. The player is made commander as well as a member, because the test both sends soldiers
    // to the camp and leads the army out.
    game.sandbox().withRealm([&](sandbox::Realm& realm) {
        sandbox::Player& player = *realm.find(realm.lastLoginUid);
        uid = player.user.uid;
        unionId = player.user.unionId;
        player.technics[kFootSpeed] = 2;
        const int camp = sandbox::foundOutpost(realm, player).cid;
        // The war began a minute ago and has three hours to run, so the present moment lies well
        // inside it.
        war::scheduleWar(realm, player.now - 60, player.now + 3 * 3600);
        war::Status& status = war::enter(realm, unionId, player.now);
        status.commanderUid = uid;
        status.commandHid = player.heroes.front().hid;
        status.conveneCid = camp;
        war::setPhase(realm, status, war::kConvene, player.now, 3600);
        player.parts.nationalWar = {.joined = true, .supportCid = player.city.cid};
    });
    game.launchAndLogIn();
    // Gives a copy, because the sandbox's own status is reached only inside withRealm(). The
    // pointer is followed unchecked, which relies on war::enter() having run for this alliance.
    const auto status = [&] {
        war::Status copy;
        game.sandbox().withRealm([&](sandbox::Realm& realm) { copy = *war::statusOf(realm, unionId); });
        return copy;
    };
    // Reads a time as shownSeconds() does, but from any label, since the war's dialogs keep theirs
    // under other paths.
    const auto hms = [&](const std::string& path) {
        const std::string text = game.find<Label>(path).text();
        return std::atoi(text.substr(0, 2).c_str()) * 3600 + std::atoi(text.substr(3, 2).c_str()) * 60 +
               std::atoi(text.substr(6, 2).c_str());
    };

    // Soldiers from the supported city to the camp.
    game.tap("pnl_national_function");
    game.tap(game.wait("NationalWarConveneDetailDialog/btn_add_soldier"));
    game.wait("NationalWarStartConveneDispatchDialog/btn_count_max");
    game.sleep(1);
    game.tap("NationalWarStartConveneDispatchDialog/btn_count_max");
    game.sleep(0.5);
    const int sent = hms("NationalWarStartConveneDispatchDialog/btn_start_troop/img_time_back/lbl_time");
    EXPECT_GT(sent, 0);
    game.tap("NationalWarStartConveneDispatchDialog/btn_start_troop");
    game.waitGone("NationalWarStartConveneDispatchDialog");
    const sandbox::March going = sandboxed([](sandbox::Player& player) { return player.marches.back(); });
    EXPECT_EQ(going.work.end - going.work.start, sent);
    game.back();
    game.waitGone("NationalWarConveneDetailDialog");

    // They are in the camp and the convening is over: the commander leads the army to the capital.
    game.sandbox().withRealm([&](sandbox::Realm& realm) {
        // Brings the soldiers in without waiting for the road. The marching lists are emptied once
        // they are added to the camp, or the same soldiers would count both as arrived and as on
        // their way.
        war::Status& kept = *war::statusOf(realm, unionId);
        for (auto& member : kept.camp) {
            for (const auto& [sid, count] : member.marching) member.soldiers[sid] += count;
            member.marching.clear();
            member.marchingTroops = 0;
        }
        war::setPhase(realm, kept, war::kWait, realm.find(uid)->now, 3600);
    });
    game.sleep(1);
    game.tap("pnl_national_function");
    game.wait("NationalWarConveneDetailDialog/btn_start_troop");
    game.sleep(1);
    const int marching = hms("NationalWarConveneDetailDialog/btn_start_troop/lbl_troop_time");
    EXPECT_GT(marching, 0);
    game.tap("NationalWarConveneDetailDialog/btn_start_troop");
    game.waitUntil("the march to the capital", [&] { return status().phase == war::kMarch; });
    // The army's time is the length of the war's march phase, not an entry in the player's
    // marches, so it is read from the status.
    EXPECT_EQ(status().phaseEnd - status().phaseStart, marching);
}

TEST_F(MarchTimeJourneyTest, AnOrderOnTheCrossServerFieldTakesTheTimeOnTheWayThatThePickerShows) {
    const MemCrossMapStrongPointInfo point = crossPoints::held(game);
    ASSERT_NE(point.cid, 0);
    routes::showCrossStrongPoint(point);
    game.wait("CrossBattleStrongPointInfoDialog/StrongPointTroopItem");
    game.sleep(0.6);
    game.tap("CrossBattleStrongPointInfoDialog/StrongPointTroopItem/btn_invade");
    game.wait("CrossServerStartTroopDialog/CrossServerStartTroopItemPanel");
    game.sleep(0.6);
    const std::string text =
        game.find<Label>("CrossServerStartTroopDialog/btn_start_troop/img_time_back/lbl_time").text();
    const int shown = std::atoi(text.substr(0, 2).c_str()) * 3600 + std::atoi(text.substr(3, 2).c_str()) * 60 +
                      std::atoi(text.substr(6, 2).c_str());
    // Taken before the tap, and `answered` after it, so the sandbox handles the order somewhere
    // between the two.
    const std::int64_t ordered = game.sandbox().nowMillis() / 1000;
    game.tap("CrossServerStartTroopDialog/btn_start_troop");
    game.waitGone("CrossServerStartTroopDialog");
    const sandbox::CrossTroop troop =
        sandboxed([](sandbox::Player& player) { return player.parts.crossBattle.troops.at(0); });
    const std::int64_t answered = game.sandbox().nowMillis() / 1000;
    // The troop is at the strong point when the order is given, waiting for its battle there.
    EXPECT_EQ(troop.cid, point.cid);
    EXPECT_EQ(troop.state, 2);
    // The start is the moment of the order plus the time shown, and that moment is known only to
    // lie in the bracket. With 40 shown, ordered at 100, handled at 101 and answered at 102, the
    // start is 141: 41 is at least 40, and 39 at most 40.
    EXPECT_GE(troop.start - ordered, shown);
    EXPECT_LE(troop.start - answered, shown);
}

}  // namespace
