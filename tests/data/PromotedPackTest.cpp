/*
 * Pins how a promoted pack is chosen from a price list and how long its promotion lasts. Each test
 * builds packs with `pack()`, scripts the random draws through `ScriptedDice`, and passes both
 * with a `PromotionState` to `choosePromotedPack`. That call returns the choice and updates the
 * state in place, so the checks read both. The number of draws matters as much as their values,
 * since it shows which way of picking was taken.
 */
#include <deque>

#include <gtest/gtest.h>

#include "data/PromotedPack.h"

namespace {

constexpr int kCycle = 5;
constexpr int kOwnEnd = 1;
// Later than the `expireTime` of the packs used here, 90'000 plus a small id, so time left on a
// pack's own end comes out negative.
constexpr std::int64_t kNow = 100'000;

// The expiry differs by id, so an expected 90'004 can only have come from pack 4. The `uiType` of
// 1 makes a pack valid for promotion.
CfgMoneyShop pack(int id, int price, int trigType = kCycle, int startTime = 0) {
    return {.id = id,
            .price = price,
            .startTime = startTime,
            .trigType = trigType,
            .expireTime = 90'000 + id,
            .icon = id * 10,
            .uiType = 1};
}

/// Answers the draws in turn, and counts them. A draw beyond the script fails the test rather than hanging it.
class ScriptedDice {
public:
    explicit ScriptedDice(std::deque<int> answers) : answers_(std::move(answers)) {}

    // The returned callable holds `this`, so the `ScriptedDice` must outlive its use.
    PromotionDice dice() {
        return {[this](int low, int high) {
            ++draws;
            if (answers_.empty()) {
                ADD_FAILURE() << "one draw too many";
                return low;
            }
            const int answer = answers_.front();
            answers_.pop_front();
            // Both bounds are inclusive. A scripted answer outside them means the code asked for a
            // different draw than the test expected.
            EXPECT_GE(answer, low);
            EXPECT_LE(answer, high);
            return answer;
        }};
    }

    int draws = 0;

private:
    std::deque<int> answers_;
};

/// Newest: weighted picks choose it on a draw whose last digit is 0 to 5.
constexpr int kNewest = 10;
// Its last digit, 7, passes over the newest pack; where others exist, a further draw then gives
// the zero-based place among them.
constexpr int kOther = 17;

TEST(PromotedPackTest, TheCycleIsShortUpToMiddlePrices) {
    // The boundary lies between 1999 and 2000, and a price of 0 takes the long cycle.
    const std::pair<int, int> cases[] = {{1, 1800}, {498, 1800}, {1999, 1800}, {2000, 3600}, {0, 3600}};
    for (const auto& [price, seconds] : cases) EXPECT_EQ(promotionCycleSeconds(price), seconds) << price;
}

TEST(PromotedPackTest, OnlyPacksWithAShownLookArePromoted) {
    CfgMoneyShop shown = pack(1, 499);
    EXPECT_TRUE(isValidPromotion(shown));
    shown.uiType = 9;
    EXPECT_FALSE(isValidPromotion(shown));
    shown.uiType = 0;
    EXPECT_FALSE(isValidPromotion(shown));
}

TEST(PromotedPackTest, APriceUnderTwoThousandPicksOnceAndWeighsTheNewestPack) {
    const std::vector<CfgMoneyShop> packs{pack(1, 1998, kCycle, 5), pack(2, 999, kCycle, 9), pack(3, 499, kCycle, 1)};
    PromotionState state;
    ScriptedDice newest({kNewest});
    PromotionChoice choice = choosePromotedPack(packs, kNow, state, newest.dice());
    EXPECT_EQ(choice.pack->id, 2);
    EXPECT_EQ(state.chosenIds, "2");
    EXPECT_EQ(state.cycleStart, kNow);
    // The highest price in the list, not the 999 of the chosen pack.
    EXPECT_EQ(state.topCyclePrice, 1998);
    EXPECT_FALSE(choice.hasOwnExpiry);

    PromotionState fresh;
    ScriptedDice other({kOther, 1});
    choice = choosePromotedPack(packs, kNow, fresh, other.dice());
    EXPECT_EQ(choice.pack->id, 3) << "the second of the others";
}

TEST(PromotedPackTest, APackThatIsNoCyclePackKeepsItsOwnEnd) {
    const std::vector<CfgMoneyShop> packs{pack(1, 999), pack(4, 2500, kOwnEnd, 50)};
    PromotionState state;
    // One answer is enough: the 2500 of the pack with its own end does not count towards the top
    // price, which would otherwise call for a second pick.
    ScriptedDice dice({kNewest});
    const PromotionChoice choice = choosePromotedPack(packs, kNow, state, dice.dice());
    EXPECT_EQ(choice.pack->id, 4);
    EXPECT_TRUE(choice.hasOwnExpiry);
    EXPECT_EQ(state.ownExpiry, 90'004);
    EXPECT_EQ(promotionSecondsLeft(state, kNow), 90'004 - kNow);
}

TEST(PromotedPackTest, FromTwoThousandTwoDifferentPacksAreChosen) {
    const std::vector<CfgMoneyShop> packs{pack(1, 1999, kCycle, 9), pack(2, 5999, kCycle, 1)};
    PromotionState state;
    // The first draw picks pack 1, the second picks it again and is rejected, and the last two
    // pass it over and take place 0 of the others, pack 2.
    ScriptedDice dice({kNewest, kNewest, kOther, 0});
    const PromotionChoice choice = choosePromotedPack(packs, kNow, state, dice.dice());
    EXPECT_EQ(choice.pack->id, 1);
    EXPECT_EQ(state.chosenIds, "1,2");
    EXPECT_EQ(dice.draws, 4) << "the second pick is drawn again until it differs";
}

TEST(PromotedPackTest, TheSecondPickEndsWhenEveryPackHasTheSameId) {
    // A list in which no other id exists once sent the second pick round for ever.
    const std::vector<CfgMoneyShop> packs{pack(7, 2500, kCycle, 1), pack(7, 3000, kCycle, 2)};
    PromotionState state;
    ScriptedDice dice({kNewest});
    const PromotionChoice choice = choosePromotedPack(packs, kNow, state, dice.dice());
    EXPECT_EQ(choice.pack->id, 7);
    EXPECT_EQ(state.chosenIds, "7,7");
    // The second 7 in the list costs no draw.
    EXPECT_EQ(dice.draws, 1);
}

TEST(PromotedPackTest, ASinglePackIsAlwaysTheOneAndIsNotDrawnTwice) {
    const std::vector<CfgMoneyShop> packs{pack(5, 3000)};
    PromotionState state;
    // Even a draw that passes over the newest pack yields the only one there is, with no further
    // draw among others.
    ScriptedDice dice({kOther});
    EXPECT_EQ(choosePromotedPack(packs, kNow, state, dice.dice()).pack->id, 5);
    EXPECT_EQ(state.chosenIds, "5");
    EXPECT_EQ(dice.draws, 1);
}

TEST(PromotedPackTest, OtherPricesDrawAnyPackAlike) {
    for (const int price : {6000, 0}) {
        const std::vector<CfgMoneyShop> packs{pack(1, price), pack(2, price, kOwnEnd)};
        PromotionState state;
        // Here the draw is itself the zero-based place in the list, so 1 means pack 2.
        ScriptedDice dice({1});
        const PromotionChoice choice = choosePromotedPack(packs, kNow, state, dice.dice());
        EXPECT_EQ(choice.pack->id, 2) << price;
        EXPECT_EQ(state.ownExpiry, 90'002);
    }
}

TEST(PromotedPackTest, WithoutAValidPackNothingIsDrawnAndNothingPromoted) {
    std::vector<CfgMoneyShop> packs{pack(1, 999)};
    packs[0].uiType = 9;
    for (const auto& list : {packs, std::vector<CfgMoneyShop>{}}) {
        PromotionState state;
        ScriptedDice dice({});
        EXPECT_FALSE(choosePromotedPack(list, kNow, state, dice.dice()).pack);
        EXPECT_EQ(dice.draws, 0);
        EXPECT_EQ(state.cycleStart, 0);
    }
}

TEST(PromotedPackTest, ARunningCycleKeepsItsPackAndALapsedOneStartsOnTheCycle) {
    const std::vector<CfgMoneyShop> packs{pack(1, 999, kCycle, 1), pack(2, 999, kCycle, 2)};
    PromotionState running{.cycleStart = kNow - 100, .promotedId = 1};
    // With an empty script, a draw of any kind fails the test: 100 s into a cycle of 1800 s the
    // promoted pack must be kept.
    ScriptedDice none({});
    EXPECT_EQ(choosePromotedPack(packs, kNow, running, none.dice()).pack->id, 1);
    EXPECT_EQ(running.cycleStart, kNow - 100);

    PromotionState lapsed{.cycleStart = kNow - 4000, .promotedId = 1};
    ScriptedDice dice({kNewest});
    EXPECT_EQ(choosePromotedPack(packs, kNow, lapsed, dice.dice()).pack->id, 2);
    EXPECT_EQ(lapsed.cycleStart, kNow - 400) << "4000 s is two cycles of 1800 and 400 s";
    // The new cycle began 400 s ago, which leaves 1800 - 400.
    EXPECT_EQ(promotionSecondsLeft(lapsed, kNow), 1400);
}

}  // namespace
