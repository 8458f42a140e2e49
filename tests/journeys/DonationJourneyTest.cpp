#include "sandbox/game/Player.h"
#include "support/game/JourneyTest.h"
#include "support/game/Screen.h"

namespace {

using sandbox::parts::dailies::Donation;

constexpr int kFood = 1;
constexpr int kAmber = 31;

class DonationJourneyTest : public CityJourneyTest {
protected:
    /// An Amber task that the player cannot pay and a food task that the city can, dealt anew in a few seconds.
    void deal() {
        game.sandbox().withPlayer([](sandbox::Player& player) {
            auto& own = player.parts.dailies;
            own.donationDay = player.now / (24 * 60 * 60);
            own.donationRefresh = player.now + 30;
            own.donations = {
                {.id = 1, .group = 2, .kind = 4, .subject = kFood, .count = 100, .prestige = 10, .gold = 50},
                {.id = 2, .group = 1, .kind = 1, .subject = kAmber, .count = 5, .prestige = 10, .gold = 50}};
            player.goods[kAmber] = 0;
            player.city.stock.food = 10'000;
        });
    }
    sandbox::parts::dailies::OfPlayer donations() {
        sandbox::parts::dailies::OfPlayer own;
        game.sandbox().withPlayer([&](sandbox::Player& player) { own = player.parts.dailies; });
        return own;
    }
    void tapDonateOnRow(std::size_t row) {
        const Screen screen;
        const auto buttons = screen.findAll("DonationTaskItem/btn_donate");
        ASSERT_GT(buttons.size(), row);
        game.tap(*buttons[row]->node);
        game.wait("DonationConfirmDialog/btn_buy");
        game.sleep(0.6);
    }
};

TEST_F(DonationJourneyTest, TheDonationTabDonatesOffersTheBoxRefreshesAndIsDealtAgainAtItsTime) {
    deal();
    game.tap("MainBottomBar/btn_btm_task");
    game.wait("TaskDialog");
    game.sleep(0.6);
    game.tap("TaskDialog/text=Donations");
    game.wait("DonationTaskItem/btn_donate");

    // Goods come first: the Amber that the player lacks leads to its box.
    tapDonateOnRow(0);
    game.tap("DonationConfirmDialog/btn_buy");
    game.wait("DonationNoJeweDialog/panel_back/panel/text_name");
    EXPECT_EQ(game.text("DonationNoJeweDialog/panel_back/panel/text_name"), "Wooden Gem Box");
    game.sleep(0.6);
    game.back();
    game.waitGone("DonationNoJeweDialog");
    game.back();
    game.waitGone("DonationConfirmDialog");

    // The food the city holds pays for the second.
    tapDonateOnRow(1);
    game.tap("DonationConfirmDialog/btn_buy");
    game.waitUntil("the donation", [&] { return donations().donationsMade == 1; });
    game.waitGone("DonationConfirmDialog");
    const Screen after;
    EXPECT_EQ(after.findAll("DonationTaskItem/btn_donate").size(), 1u);

    // Gold deals a new list at once.
    const int deals = donations().donationDeals;
    game.tap("DonationTaskPanel/btn_high_refresh");
    game.tap(game.wait("DonationHighRefreshDialog/btn_refresh"));
    game.waitUntil("the paid deal", [&] { return donations().donationDeals == deals + 1; });
    game.waitGone("DonationHighRefreshDialog");
    game.wait("DonationTaskItem/btn_donate");

    // At the refresh time the list is asked for again, and the sandbox deals it.
    game.sandbox().withPlayer([](sandbox::Player& player) { player.parts.dailies.donationRefresh = player.now + 3; });
    game.tap("TaskDialog/text=Main tasks");
    game.tap("TaskDialog/text=Donations");
    game.wait("DonationTaskItem/btn_donate");
    game.waitUntil(
        "the deal at its time", [&] { return donations().donationDeals == deals + 2; }, 10);
}

}  // namespace
