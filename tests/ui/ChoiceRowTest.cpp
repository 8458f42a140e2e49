/*
 * Checks the arithmetic behind a row where the player chooses an amount: reading typed text,
 * turning an amount into a percentage and back. The cases lean on the limits of int and on
 * maximums of zero or less.
 */
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "ui/widgets/troops/ChoiceRow.h"

namespace {

constexpr int kMost = std::numeric_limits<int>::max();

TEST(ChoiceRowTest, ATypedNumberOfAnyLengthStopsAtTheMaximum) {
    struct Case {
        std::string text;
        int maximum, amount;
    };
    // Characters other than digits are skipped, so "-5" reads as 5. The text 2147483648 is one
    // past int and must stop at the maximum instead of wrapping.
    const Case cases[] = {
        {"", 50, 0},
        {"17", 50, 17},
        {"51", 50, 50},
        {"0042", 50, 42},
        {"1a2b", 50, 12},
        {"-5", 50, 5},
        {"9", 0, 0},
        {"9", -3, 0},
        {std::string(100, '9'), 1200, 1200},
        {std::string(100, '9'), kMost, kMost},
        {"2147483648", kMost, kMost},
        {"2147483647", kMost, kMost},
    };
    for (const Case& c : cases)
        EXPECT_EQ(choice::typedAmount(c.text, c.maximum), c.amount) << c.text << " of " << c.maximum;
}

TEST(ChoiceRowTest, PercentagesHoldForLargeCountsAndAMaximumOfNothing) {
    EXPECT_EQ(choice::percentOf(5, 0), 0);
    EXPECT_EQ(choice::percentOf(0, -4), 0);
    EXPECT_EQ(choice::percentOf(25, 100), 25);
    // 2,000,000,000 x 100 is past 32 bits.
    EXPECT_EQ(choice::percentOf(2'000'000'000, kMost), 93);
    EXPECT_EQ(choice::percentOf(kMost, kMost), 100);

    // Half of 999 is 499.5, which rounds down. Percentages outside 0 to 100 are held to the nearer
    // end.
    EXPECT_EQ(choice::amountAt(50, 999), 499);
    EXPECT_EQ(choice::amountAt(100, kMost), kMost);
    EXPECT_EQ(choice::amountAt(100, 0), 0);
    EXPECT_EQ(choice::amountAt(150, 10), 10);
    EXPECT_EQ(choice::amountAt(-5, 10), 0);
}

}  // namespace
