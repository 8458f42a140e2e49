/*
 * Checks the rules behind the ranking lists with plain values and no dialogs. HeldPages keeps the
 * span of pages loaded so far and tells which neighbours can still be fetched, while the free
 * functions turn counts, ranks, kinds and levels into what a row shows.
 */
#include <gtest/gtest.h>

#include "features/player/ranks/RankRules.h"

using namespace ranks;

namespace {

// Pages are counted from 0. The result of take tells where the rows belong: true puts them after
// those held, false before them.
TEST(RankRulesTest, TheHeldPagesStayOneRunAndSayWhichEndsFetchMore) {
    HeldPages pages;
    EXPECT_TRUE(pages.take(0, 3)) << "the first page goes after nothing";
    EXPECT_FALSE(pages.hasHeader());
    EXPECT_TRUE(pages.hasFooter());
    EXPECT_EQ(pages.nextPage(), 1);
    EXPECT_TRUE(pages.take(1, 3));
    EXPECT_TRUE(pages.take(2, 3));
    EXPECT_FALSE(pages.hasFooter());
    EXPECT_EQ(pages.nextPage(), std::nullopt);

    // Pages 3 to 5 of 9, as after a jump: both ends fetch, and page 2 goes before the rows held.
    pages = {.first = 3, .last = 5, .replyPage = 5, .totalPages = 9};
    EXPECT_TRUE(pages.hasHeader());
    EXPECT_TRUE(pages.hasFooter());
    EXPECT_EQ(pages.previousPage(), 2);
    EXPECT_EQ(pages.nextPage(), 6);
    EXPECT_FALSE(pages.take(2, 9));
    EXPECT_EQ(pages.first, 2);
    EXPECT_EQ(pages.last, 5);

    // A hostile reply cannot take the run past what can be counted.
    pages.clear();
    // The smallest int is written as a subtraction because its digits without the sign do not fit
    // an int.
    pages.take(2'147'483'647, -2'147'483'647 - 1);
    EXPECT_FALSE(pages.hasFooter());
    EXPECT_EQ(pages.nextPage(), std::nullopt);

    pages.clear();
    pages.take(0, 0);
    EXPECT_FALSE(pages.hasFooter()) << "an empty board fetches nothing";
    EXPECT_FALSE(pages.hasHeader());
}

TEST(RankRulesTest, WinRatesAreWholePerCentsAndASmallShareIsOne) {
    // One win in 1000 would round down to 0 and is raised to 1, whereas 2 of 3 is cut to 66. No
    // games and negative wins give 0.
    const struct {
        int wins, losses, draws, rate;
    } cases[] = {{0, 0, 0, 0}, {1, 999, 0, 1}, {2, 1, 0, 66}, {5, 0, 0, 100}, {0, 4, 1, 0}, {-5, 0, 0, 0}};
    for (const auto& c : cases) EXPECT_EQ(winRate(c.wins, c.losses, c.draws), c.rate) << c.wins << "/" << c.losses;
}

TEST(RankRulesTest, APlaceOnceKnownIsKept) {
    EXPECT_EQ(keptRank(5, 7), 5);
    EXPECT_EQ(keptRank(0, 7), 7);
    EXPECT_EQ(keptRank(0, 0), 0);
}

TEST(RankRulesTest, ACityShowsItsKindAndATileForItsLevel) {
    EXPECT_EQ(cityTypeIcon(4), "KarthaneUI/world_ui/world_ui_city_icon_capital.png");
    // Kinds outside the table, above or below, fall back to the player's icon.
    EXPECT_EQ(cityTypeIcon(9), "KarthaneUI/world_ui/world_ui_city_icon_player.png");
    EXPECT_EQ(cityTypeIcon(-1), "KarthaneUI/world_ui/world_ui_city_icon_player.png");
    EXPECT_EQ(cityTileFrame(0, 1), "world_tile_city_player_lv1.png");
    EXPECT_EQ(cityTileFrame(0, 4), "world_tile_city_player_lv2.png");
    EXPECT_EQ(cityTileFrame(0, 10), "world_tile_city_player_lv5.png");
    EXPECT_EQ(cityTileFrame(0, 25), "world_tile_city_player_lv5.png") << "beyond the table, the greatest town";
    EXPECT_EQ(cityTileFrame(3, 1), "world_little_city_province.png");
    EXPECT_EQ(cityTileFrame(7, 1), "world_tile_city_npc.png");
}

}  // namespace
