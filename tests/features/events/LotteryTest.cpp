/*
 * Checks the lottery wheel in two layers: the rules in the lottery namespace as plain functions,
 * then the dialog with replies fed in by hand. A spin starts with a tap that locks the controls,
 * takes its target from the play reply, runs as time advances, toasts the prize, and at last
 * returns to Idle with the next ring. The winning id refers to the ring already shown, while the
 * goodsList in the same reply is the ring for the next spin. Tests keep the two apart by id: 1 to
 * 16 for the first, 101 to 116 for the next.
 */
#include <limits>

#include "app/events/Shop.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "features/events/lottery/LotterySpinDialog.h"
#include "support/game/HandlerTest.h"
#include "ui/ViewController.h"

using namespace testing;
using Direction = LotterySpinPossibleRewardItemDirection;
using Mode = LotterySpinDialog::Mode;

namespace {

/// Sixteen prizes with ids from `firstId`: chips in the first slot, goods in the others.
std::string ringOf(int firstId, int count = lottery::kSlots) {
    // Id and name run together: with firstId 1 the fifth entry has id 5 and the name "Prize 5".
    // The counts differ on purpose of the toast tests, 2500 for the chips and 3 for goods, so a
    // toast that contains a count can be told from one that does not.
    std::string list;
    for (int i = 0; i < count; ++i) {
        const bool chips = i == 0;
        list += (i ? "," : "") + std::string(R"({"id": )") + std::to_string(firstId + i) + R"(, "gid": )" +
                (chips ? "999903" : "67") + R"(, "count": )" + (chips ? "2500" : "3") + R"(, "name": "Prize )" +
                std::to_string(i + 1) + R"("})";
    }
    return "[" + list + "]";
}

// With plays at 0 the next spin is free, and with 1 or more it costs the given amount. The ring
// can be replaced to test a list that is too long or empty.
std::string tableReply(int chips, int cost, int plays, const std::string& ring = ringOf(1)) {
    return R"({"mySpinCount": )" + std::to_string(chips) + R"(, "playCost": )" + std::to_string(cost) +
           R"(, "playCount": )" + std::to_string(plays) + R"(, "goodsList": )" + ring + "}";
}

// Chips, cost and plays are the values after the spin, so cost is the price of the next one. The
// ring has ids from 101, which lets a test see when the dialog changes over to it.
std::string playReply(int chips, int cost, int plays, int winId) {
    return R"({"mySpinCount": )" + std::to_string(chips) + R"(, "playCost": )" + std::to_string(cost) +
           R"(, "playCount": )" + std::to_string(plays) + R"(, "winGoodsId": )" + std::to_string(winId) +
           R"(, "goodsList": )" + ringOf(101) + "}";
}

TEST(LotteryRulesTest, TheRingRunsClockwiseAndEachSideHasItsDirection) {
    struct Case {
        int number;
        Direction direction;
        int z;
        engine::Vec2 position;
    };
    // The first and last slot of each side are listed. Slots are 132 apart, so slot 4 is at 14 + 3
    // * 132 = 410. A corner belongs to the side that starts there: slot 5 stands at the end of the
    // top row but already points down.
    for (const Case& c : std::vector<Case>{{1, Direction::Right, 5, {14, 685}},
                                           {4, Direction::Right, 5, {410, 685}},
                                           {5, Direction::Down, 4, {542, 685}},
                                           {8, Direction::Down, 4, {542, 289}},
                                           {9, Direction::Left, 3, {542, 157}},
                                           {12, Direction::Left, 3, {146, 157}},
                                           {13, Direction::Up, 2, {14, 157}},
                                           {16, Direction::Up, 2, {14, 553}}}) {
        const lottery::SlotPlace place = lottery::slotPlace(c.number);
        EXPECT_EQ(place.direction, c.direction) << c.number;
        EXPECT_EQ(place.z, c.z) << c.number;
        EXPECT_EQ(place.position, c.position) << c.number;
    }
}

TEST(LotteryRulesTest, TheSpinRunsFourRoundsSlowsAtBothEndsAndShowsTheRealCost) {
    // Four rounds of sixteen are 64 steps, and slot n adds n - 1 more, because the pointer starts
    // on slot 1. Slot 16 thus needs 64 + 15 = 79.
    EXPECT_EQ(lottery::stepsToRun(1), 64);
    EXPECT_EQ(lottery::stepsToRun(16), 79);
    // From the start 0.12, 0.07, then 0.03, braking to 0.07 nine steps before the end and 0.12 for the last four.
    const int total = 70;
    // Steps 5 and 6 lie on either side of the first change of speed. The braking points count from
    // the end, so with 70 steps they are 70 - 9 = 61 and 70 - 4 = 66.
    EXPECT_FLOAT_EQ(lottery::stepDelay(5, total), 0.12f);
    EXPECT_FLOAT_EQ(lottery::stepDelay(6, total), 0.07f);
    EXPECT_FLOAT_EQ(lottery::stepDelay(11, total), 0.03f);
    EXPECT_FLOAT_EQ(lottery::stepDelay(61, total), 0.07f);
    EXPECT_FLOAT_EQ(lottery::stepDelay(66, total), 0.12f);

    EXPECT_EQ(lottery::chipsDuringSpin(4500, 1000, false), 3500) << "the cost of the spin, not a fixed amount";
    EXPECT_EQ(lottery::chipsDuringSpin(4500, 1000, true), 4500) << "a free spin takes nothing";
    // A cost above the balance stops at 0 instead of showing a negative count. The next case
    // starts from the smallest int, where a plain subtraction would overflow.
    EXPECT_EQ(lottery::chipsDuringSpin(300, 1000, false), 0);
    EXPECT_EQ(lottery::chipsDuringSpin(std::numeric_limits<int>::min(), 1000, false), 0);

    std::vector<MemGood> ring(20);
    for (int i = 0; i < 20; ++i) ring[static_cast<std::size_t>(i)].id = 10 + i;
    // Ids run from 10, so id 12 is at index 2 and in slot 3, as slots count from 1. Id 28 is at
    // index 18, beyond the sixteen slots, and gives 0, which also means "not found".
    EXPECT_EQ(lottery::wonSlot(ring, 12), 3);
    EXPECT_EQ(lottery::wonSlot(ring, 28), 0) << "the goods past the sixteenth have no slot";
    EXPECT_EQ(lottery::wonSlot({}, 12), 0);
}

class LotteryTest : public HandlerTest {
protected:
    // The table reply fills the ring and the shop reply follows it. Both are in before time
    // advances, so tests start with a wheel that can be spun and with empty records.
    LotterySpinDialog* openWheel(const std::string& table) {
        auto* dialog = openDialog<LotterySpinDialog>();
        receive("Event/getTurntable", table);
        receive("Shop/getShopInfoByGids", R"({"goodsList": [{"id": 900, "gid": 999900, "price": 50}]})");
        advance(0.6f);
        forget();
        return dialog;
    }
    // True while back, the back panel and the try button together hold the player in the dialog.
    // It turns false as soon as one of the three lets go, so a test that needs a certain control
    // freed checks that one as well.
    static bool locked(LotterySpinDialog* dialog) {
        return !dialog->isBackable() && dialog->find<engine::Widget>("pnl_back")->isEnabled() &&
               !dialog->find<engine::Widget>("btn_try")->isTouchEnabled();
    }
    /// Lets the pointer run until it stops.
    void runToPrize(LotterySpinDialog* dialog) {
        // The limit of 400 frames, 16 seconds of game time, ends the loop if the wheel does not
        // stop; the test then fails on its expectations instead of hanging.
        for (int frame = 0; frame < 400 && dialog->mode() == Mode::Spinning; ++frame) advance(0.04f);
    }
};

TEST_F(LotteryTest, TheFreeSpinStopsOnTheWonSlotToastsItAndRefillsTheRing) {
    LotterySpinDialog* dialog = openWheel(tableReply(4500, 1000, 0));
    EXPECT_EQ(text(dialog, "btn_try/lbl_chip_cost"), "Free");
    EXPECT_EQ(text(dialog, "img_chip_back/lbl_chip_count"), "4,500");
    EXPECT_EQ(dialog->slots()[0]->getGood().id, 1);

    tapOn(dialog, "btn_try");
    EXPECT_THAT(requests, ElementsAre("Event/playTurntable"));
    EXPECT_TRUE(locked(dialog)) << "no back and no second spin while the wheel turns";

    receive("Event/playTurntable", playReply(4500, 1000, 1, 5));
    // Prize id 5 is in slot 5 of the ring on show, so the run is 64 + 4 = 68 steps. The pointer
    // ends on 68 % 16 = 4, counted from 0.
    EXPECT_EQ(dialog->stepsToRun(), 68);
    EXPECT_EQ(text(dialog, "img_chip_back/lbl_chip_count"), "4,500") << "a free spin takes no chips";
    runToPrize(dialog);
    EXPECT_EQ(dialog->mode(), Mode::Prize);
    EXPECT_EQ(dialog->pointer(), 4) << "the fifth slot";
    // Goods in this ring have a count of 3, so a 3 in the toast would mean that the count was
    // written. The list must also hold one toast, not one for each step or frame.
    EXPECT_THAT(toasts(), ElementsAre(AllOf(HasSubstr("Prize 5"), Not(HasSubstr("3")))))
        << "goods are toasted one at a time";
    EXPECT_TRUE(dialog->isBackable());

    // The prize stays on show for a while after the pointer stops, and the ring and the cost
    // change after that.
    advance(2.6f);
    EXPECT_EQ(dialog->mode(), Mode::Idle);
    EXPECT_EQ(dialog->slots()[0]->getGood().id, 101) << "the ring holds the next spin's prizes";
    EXPECT_EQ(text(dialog, "btn_try/lbl_chip_cost"), "1,000");
    EXPECT_TRUE(dialog->find<engine::Widget>("btn_try")->isTouchEnabled());
}

TEST_F(LotteryTest, APaidSpinShowsItsCostAndAPrizeInNoSlotToastsNothing) {
    LotterySpinDialog* dialog = openWheel(tableReply(4500, 1000, 2));
    EXPECT_EQ(text(dialog, "btn_try/lbl_chip_cost"), "1,000");
    tapOn(dialog, "btn_try");
    // Id 999 is in no slot, so the won slot is 0 and the run takes the length for slot 16. The new
    // cost of 2000 differs from the 1000 paid: taking the wrong one would show 2,500 chips instead
    // of 3,500.
    receive("Event/playTurntable", playReply(3500, 2000, 3, 999));
    EXPECT_EQ(text(dialog, "img_chip_back/lbl_chip_count"), "3,500");
    EXPECT_EQ(dialog->stepsToRun(), 79) << "the full rounds, to the last slot";
    runToPrize(dialog);
    EXPECT_THAT(toasts(), IsEmpty()) << "no earlier prize is toasted again";
    EXPECT_EQ(dialog->chips(), 3500);
}

TEST_F(LotteryTest, AChipPrizeKeepsItsCount) {
    LotterySpinDialog* dialog = openWheel(tableReply(4500, 1000, 1));
    tapOn(dialog, "btn_try");
    // The balance of 6000 already includes the prize: 4500 - 1000 + 2500. Id 1 is the chips slot,
    // where the count belongs in the toast, unlike with goods.
    receive("Event/playTurntable", playReply(6000, 2000, 2, 1));
    EXPECT_EQ(dialog->stepsToRun(), 64);
    runToPrize(dialog);
    EXPECT_THAT(toasts(), ElementsAre(HasSubstr("x 2,500")));
}

TEST_F(LotteryTest, ARefusalOrSilenceGivesTheControlsBack) {
    LotterySpinDialog* dialog = openWheel(tableReply(4500, 1000, 1));
    tapOn(dialog, "btn_try");
    EXPECT_TRUE(locked(dialog));
    receive("Event/playTurntable", R"({"ret": 104, "msg": "You have too few chips for a spin."})");
    EXPECT_FALSE(locked(dialog));
    EXPECT_TRUE(dialog->isBackable());
    EXPECT_EQ(dialog->mode(), Mode::Idle);

    advance(0.1f);
    tapOn(dialog, "btn_try");
    EXPECT_TRUE(locked(dialog));
    // The tap is left without an answer, and the dialog must unlock by itself within this time.
    // The reply fed in afterwards belongs to a spin already given up and must not start the wheel.
    advance(20.5f);
    EXPECT_FALSE(locked(dialog)) << "a reply that never comes does not lock the wheel for good";
    receive("Event/playTurntable", playReply(3500, 2000, 2, 3));
    EXPECT_EQ(dialog->mode(), Mode::Idle) << "an answer after the wait is passed over";
}

TEST_F(LotteryTest, TheRingTakesSixteenAtMostAndAnEmptyListAndBoughtChipsShow) {
    // Twenty goods arrive for sixteen slots; the last slot must hold id 16, which shows that the
    // surplus is cut from the end.
    LotterySpinDialog* dialog = openWheel(tableReply(100, 1000, 1, ringOf(1, 20)));
    EXPECT_EQ(dialog->slots().size(), 16u);
    EXPECT_EQ(dialog->slots()[15]->getGood().id, 16);

    // The event carries the new balance, not an amount to add: the count goes from 100 to 5,100,
    // not to 5,200.
    trigger<LogicTriggerEvent::GoodsBoughtAndUsed>(5100);
    EXPECT_EQ(text(dialog, "img_chip_back/lbl_chip_count"), "5,100");

    dialog->instantHideDialog();
    // With an empty list the slots hold goods with id 0, and the try button still has to work.
    LotterySpinDialog* empty = openWheel(tableReply(100, 1000, 1, "[]"));
    EXPECT_EQ(empty->slots()[0]->getGood().id, 0);
    EXPECT_TRUE(empty->find<engine::Widget>("btn_try")->isTouchEnabled());
}

}  // namespace
