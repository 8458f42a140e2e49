/*
 * Sends troops out through the march form and checks what the form allows, what the sandbox does
 * with the order and what comes home. Each test opens the form with openMarch, aimed at a field
 * near the player's city, and then changes soldiers, goods, buffs or food by touch. The form's own
 * list of errors shows whether the march may start, and the sandbox's city and marches show what
 * was really taken. Those are read as copies, so readings from before and after can be compared.
 * Stock that a test prepares must be set before the form opens.
 */
#include "data/Kinds.h"
#include "data/stores/CityStore.h"
#include "data/stores/QueueStore.h"
#include "data/stores/Writable.h"
#include "engine/widgets/CheckBox.h"
#include "features/troops/march/MarchPanels.h"
#include "features/troops/march/StartTroopDialog.h"
#include "routes/Troops.h"
#include "sandbox/game/Player.h"
#include "support/game/JourneyTest.h"
#include "ui/ViewController.h"

using namespace engine;
using marchRules::MarchError;
using testing::Contains;
using testing::Not;

namespace {

// Counted from 0, so this is the third row of the resource panel.
constexpr int kWood = 2;
constexpr int kFieldOffset = 3;

class MarchJourneyTest : public CityJourneyTest {
protected:
    int home() { return writableCity().getCurrentCityId(); }

    // Waits for the soldier rows before it returns, so a caller can tap them at once. The
    // reference is good only while the dialog is open.
    StartTroopDialog& openMarch(StartTroopOrder order) {
        routes::startTroop(home(), order, home() + kFieldOffset);
        game.wait("StartTroopDialog/ChooseSoldierItem");
        game.sleep(0.5);
        return *ViewController::getInstance().getDialog<StartTroopDialog>();
    }

    /// What `read` reads of the sandbox's player.
    template <class Read>
    auto sandboxed(Read read) {
        // The value is copied out of the callback, so what `read` returns must be complete in
        // itself and not point into the player.
        decltype(read(std::declval<sandbox::Player&>())) value{};
        game.sandbox().withPlayer([&](sandbox::Player& player) { value = read(player); });
        return value;
    }
    sandbox::City city() {
        return sandboxed([](sandbox::Player& player) { return player.city; });
    }
    std::vector<sandbox::March> marches() {
        return sandboxed([](sandbox::Player& player) { return player.marches; });
    }
};

TEST_F(MarchJourneyTest, APlunderCarriesItsWoodOutAndBackOnTheSandboxsClock) {
    StartTroopDialog& dialog = openMarch(StartTroopOrder::Plunder);
    // Without a hero the next line would follow a null pointer, so the test has to stop here.
    ASSERT_NE(dialog.heroPanel()->getSelectHero(), nullptr) << "a plunder takes the best idle hero";
    const std::int64_t hid = dialog.heroPanel()->getSelectHero()->hid;
    game.tap("StartTroopDialog/ChooseSoldierItem/img_seek_bar_back/btn_count_max");
    game.tap("StartTroopChooseResourcePanel/img_top/btn_show");
    game.sleep(0.5);
    const Screen screen;
    const auto fields = screen.findAll("ChooseResourceItem/img_seek_bar_back/img_current_back/pnl_input_size/EditText");
    ASSERT_EQ(fields.size(), 5u);
    // The rows look alike, so the finger goes to the third: wood.
    game.tap(*fields[kWood]->node);
    game.type("2500\n");
    game.tap("StartTroopChooseResourcePanel/img_top/btn_show");
    game.sleep(0.6);
    EXPECT_EQ(dialog.resourcePanel()->getTakeResource(), 2500);
    ASSERT_TRUE(dialog.errors().empty());

    const auto& choice = dialog.soldierPanel()->choice();
    // The tap on the maximum filled one row; the first entry with a count above 0 tells which
    // soldiers those are.
    const auto chosen = std::ranges::find_if(choice, [](const auto& entry) { return entry.second > 0; });
    ASSERT_NE(chosen, choice.end());
    const int sid = chosen->first;
    const double woodBefore = city().stock.wood;
    const int soldiers = city().soldiers[sid];
    game.tap("StartTroopDialog/btn_start_troop");
    game.wait("text=Your troops are on their way.");
    game.waitGone("StartTroopDialog");
    const std::vector<sandbox::March> out = marches();
    ASSERT_FALSE(out.empty());
    const sandbox::March march = out.back();
    const sandbox::City left = city();
    EXPECT_EQ(march.hid, hid);
    EXPECT_EQ(march.targetcid, home() + kFieldOffset);
    EXPECT_DOUBLE_EQ(march.load.wood, 2500);
    EXPECT_EQ(left.soldiers.at(sid), 0);
    // The stock keeps growing while the march is sent, hence the margin: from 10,000 wood anything
    // between 7,300 and 7,700 passes.
    EXPECT_NEAR(left.stock.wood, woodBefore - 2500, 200);
    game.waitUntil("the troop queue", [&] { return writableQueues().getTroopQueue(march.id) != nullptr; });

    // There and back: the soldiers come home with the wood.
    const int id = march.id;
    // The way out and the way back take pathtime each, and 5 seconds are added for the return to
    // be settled: a pathtime of 30 gives 65.
    game.sleep(2.0 * march.pathtime + 5);
    EXPECT_EQ(std::ranges::count(marches(), id, &sandbox::March::id), 0);
    // Inside this test the name now means the copied city and hides the fixture's home().
    const sandbox::City home = city();
    EXPECT_EQ(home.soldiers.at(sid), soldiers);
    // The load must be back on top of what was left, with 1 allowed for fractions: from 7,500
    // left, more than 9,999. Wood grown meanwhile only raises it.
    EXPECT_GT(home.stock.wood, left.stock.wood + 2500 - 1);
}

TEST_F(MarchJourneyTest, OverTheTroopLimitTheBoughtBuffRaisesIt) {
    // Gives so many of each kind that the maximum of a single row already passes the troop limit.
    game.sandbox().withPlayer([](sandbox::Player& player) {
        for (auto& [sid, count] : player.city.soldiers) count = 200'000;
    });
    StartTroopDialog& dialog = openMarch(StartTroopOrder::Dispatch);
    game.tap("StartTroopDialog/ChooseSoldierItem/img_seek_bar_back/btn_count_max");
    game.sleep(0.5);
    const int limit = dialog.troopLimit();
    ASSERT_THAT(dialog.errors(), Contains(MarchError::OverLimit));

    game.tap("StartTroopDialog/img_data_back/btn_add_ppl");
    game.wait("StartTroopAddBufferPanel/TroopBufferItem");
    game.sleep(0.6);
    const Screen rows;
    const auto checks = rows.findAll("StartTroopAddBufferPanel/TroopBufferItem/btn_check");
    ASSERT_EQ(checks.size(), 4u);
    game.tap(*checks.back()->node);  // the troop size, the last buff
    game.tap(game.wait("TroopBufferDetailPanel/TroopBufferGoodItem/btn_buy"));
    game.waitUntil("the larger troop", [&] { return dialog.buffs().capacity == 20; });
    game.sleep(0.5);
    // The buff adds 20 percent, written as a fifth in whole numbers: a limit of 5,000 becomes
    // 6,000.
    EXPECT_EQ(dialog.troopLimit(), limit + limit / 5);
    EXPECT_GT(sandboxed([](sandbox::Player& player) { return player.parts.troops.buffs[24]; }), 0);
}

TEST_F(MarchJourneyTest, TheFirstSoldierRowTakesATapUnderTheHiddenErrorPanel) {
    StartTroopDialog& dialog = openMarch(StartTroopOrder::Occupy);
    const Screen screen;
    const auto rows = screen.findAll("StartTroopDialog/ChooseSoldierItem");
    ASSERT_FALSE(rows.empty());
    // Screen hands out constant nodes, but a tap and a lookup need a changeable one. The
    // static_cast checks nothing and relies on the path having found a ChooseSoldierItem.
    auto& first = static_cast<ChooseSoldierItem&>(const_cast<Node&>(*rows.front()->node));
    auto* maximum = first.find<Widget>("img_seek_bar_back/btn_count_max");
    ASSERT_NE(maximum, nullptr);
    // The finger goes to that row's own button: a tap by name would take the next row's when this one is covered.
    game.tap(*maximum);
    game.sleep(0.3);
    EXPECT_GT(dialog.soldierPanel()->getChoseSoldierCountBySid(first.sid()), 0);
}

TEST_F(MarchJourneyTest, AFoodPackEndsTheShortageAndTheTipsStayAwayAfterARestart) {
    // The sandbox's city grows its stock by whole seconds, by hundreds of food each: the form asks for the stock
    // within the second in which it is set.
    game.waitUntil("the start of a second", [this] { return game.sandbox().nowMillis() % 1000 < 100; });
    game.sandbox().withPlayer([](sandbox::Player& player) { player.city.stock.food = 5; });
    StartTroopDialog& dialog = openMarch(StartTroopOrder::Dispatch);
    game.tap("StartTroopDialog/ChooseSoldierItem/img_seek_bar_back/btn_count_max");
    game.sleep(0.5);
    ASSERT_THAT(dialog.errors(), Contains(MarchError::ShortOfFood));
    game.tap("StartTroopDialog/btn_start_troop");
    game.sleep(0.6);
    EXPECT_EQ(game.text("StartTroopErrorPanel/img_back/lbl_msg"), "Not enough food for this march.");
    game.tap("StartTroopDialog/img_data_back/btn_add_food");
    game.tap(game.wait("StartTroopAddFoodDialog/StartTroopAddFoodItem/btn_use"));
    game.waitUntil("enough food", [&] { return dialog.marchFood() <= city().stock.food; });
    // The sandbox has the food first; the pause lets the form work out its errors again.
    game.sleep(0.1);
    EXPECT_THAT(dialog.errors(), Not(Contains(MarchError::ShortOfFood)));
    game.tap("StartTroopAddFoodDialog/btn_close");
    game.waitGone("StartTroopAddFoodDialog");

    game.tap("StartTroopDialog/btn_info");
    game.tap(game.wait("StartTroopsTipsDialog/chk_not_show"));
    game.tap("StartTroopsTipsDialog/btn_close");
    game.waitGone("StartTroopsTipsDialog");
    EXPECT_FALSE(game.find<Widget>("StartTroopDialog/btn_info").isTouchEnabled());

    game.launchAndLogIn();
    openMarch(StartTroopOrder::Dispatch);
    // Asked again after a new launch, this shows that the choice was kept and did not just live in
    // the closed dialog.
    EXPECT_FALSE(game.find<Widget>("StartTroopDialog/btn_info").isTouchEnabled());
}

}  // namespace
