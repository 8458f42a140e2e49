/*
 * Checks how long marches take by calling the time functions directly, with a small speed table
 * and no server. Ordinary marches round their seconds up, the national war's march has a separate
 * pace, and hastening rescales the seconds still left.
 */
#include <gtest/gtest.h>

#include "sandbox/game/MarchTime.h"

namespace sandbox::marchTime {
namespace {

// Worker, militia, scout, spearman, hussar: the speeds of the sandbox's table.
int speedOf(int sid) {
    switch (sid) {
        case 1: return 180;
        case 2: return 200;
        case 3: return 3000;
        case 4: return 300;
        case 7: return 1000;
        default: return 0;
    }
}

// A place packs its tile as y * 1000 + x, so this is tile (100, 100).
constexpr int kFrom = 100 * 1000 + 100;
/// Five tiles away, and √5.
constexpr int kFive = 104 * 1000 + 103;
// Two rows and one column away: the root of 4 + 1, about 2.24 tiles.
constexpr int kRootFive = 102 * 1000 + 101;

struct Case {
    const char* what;
    std::map<int, int> soldiers;
    Terms terms;
    int to;
    int seconds;
};

TEST(MarchTime, IsTheDialogsTimeForEveryKindOfMarch) {
    // The expected values fit 12,000 * tiles / speed, rounded up. Spearmen at 300 need 200 seconds
    // for five tiles; a hunt makes the speed 800 and the time 75, the boss 8,000 and 7.5, so 8.
    // Foot technology 4 gives 420 and 142.86, so 143.
    const Case cases[] = {
        {"spearmen attack", {{4, 10}}, {.kind = Kind::Attack}, kFive, 200},
        {"a hunt adds 500 to the pace", {{4, 10}}, {.kind = Kind::Monster}, kFive, 75},
        {"the boss ten times that", {{4, 10}}, {.kind = Kind::Boss}, kFive, 8},
        {"the foot technology, in single precision", {{4, 10}}, {.kind = Kind::Attack, .footTechnic = 4}, kFive, 143},
        {"scouts have their own technology", {{3, 5}}, {.kind = Kind::Scout, .scoutTechnic = 2}, kFive, 19},
        {"the slowest kind decides", {{2, 5}, {3, 5}}, {.kind = Kind::Attack, .footTechnic = 10}, kFive, 150},
        {"the inn hastens a transport", {{1, 5}}, {.kind = Kind::Friendly, .postLevel = 2}, kFive, 167},
        {"but not an attack", {{1, 5}}, {.kind = Kind::Attack, .postLevel = 2}, kFive, 334},
        {"a kind of none counts not", {{4, 0}, {7, 5}}, {.kind = Kind::Attack}, kFive, 60},
        {"the hero's talent for the kinds it names",
         {{4, 1}, {7, 1}},
         {.kind = Kind::Attack, .skill = {.value = 0.5f, .soldiers = {4}}},
         kFive,
         134},
        {"VIP", {{4, 1}}, {.kind = Kind::Attack, .vipPercent = 50}, kFive, 134},
        {"a fraction of a second is a second", {{4, 10}}, {.kind = Kind::Attack}, kRootFive, 90},
        {"no soldier goes nowhere", {}, {.kind = Kind::Attack}, kFive, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(marchSeconds(c.soldiers, speedOf, c.terms, kFrom, c.to), c.seconds) << c.what;
    }
}

TEST(MarchTime, TheNationalWarsPaceIsItsOwnAndCutsItsSeconds) {
    EXPECT_EQ(warMarchSeconds({{2, 5}, {7, 5}}, speedOf, 0, kFrom, kFive), 22);
    EXPECT_EQ(warMarchSeconds({{2, 5}}, speedOf, 4, kFrom, kFive), 18);
    // Militia with a count of 0 still hold the hussars to 22 seconds, whereas marchSeconds skips a
    // kind with a count of 0.
    EXPECT_EQ(warMarchSeconds({{2, 0}, {7, 3}}, speedOf, 0, kFrom, kFive), 22)
        << "every key counts, whatever its count";
    EXPECT_EQ(warMarchSeconds({}, speedOf, 0, kFrom, kFive), 0);
}

TEST(MarchTime, AStratagemThatHastensAMarchSpeedsTheRestOfItsWay) {
    EXPECT_EQ(hastenedSecondsLeft(130, 30), 100);
    // 100 / 1.3 is 76.9, so 77; the line before divides evenly, 130 / 1.3 = 100.
    EXPECT_EQ(hastenedSecondsLeft(100, 30), 77) << "rounded up";
    EXPECT_EQ(hastenedSecondsLeft(100, 0), 100);
    EXPECT_EQ(hastenedSecondsLeft(0, 30), 0);
}

}  // namespace
}  // namespace sandbox::marchTime
