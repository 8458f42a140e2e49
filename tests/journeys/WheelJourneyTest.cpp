// The lottery wheel with real touches against the sandbox: the free spin of the day from the top bar, a paid one that
// stops on the prize the sandbox drew, the ring dealt anew, and chips bought while the wheel is open.

#include <algorithm>

#include "engine/widgets/Label.h"
#include "features/events/lottery/LotterySpinDialog.h"
#include "journeys/CityTouches.h"
#include "sandbox/game/Player.h"
#include "sandbox/game/Wheel.h"
#include "support/game/HudJourney.h"
#include "support/game/JourneyTest.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"

namespace {

using Mode = LotterySpinDialog::Mode;

// Sets two views of the wheel against each other: what the dialog shows and what the sandbox has
// stored for the player.
class WheelJourneyTest : public CityJourneyTest {
protected:
    LotterySpinDialog& wheel() { return game.find<LotterySpinDialog>("LotterySpinDialog"); }
    // The wheel is copied inside the callback, so the result is a snapshot that later spins don't
    // change. Call it again for fresh values, as the waits do.
    sandbox::parts::events::Wheel stored() {
        sandbox::parts::events::Wheel kept;
        game.sandbox().withPlayer([&kept](sandbox::Player& player) { kept = player.parts.events.wheel; });
        return kept;
    }
    std::string label(const std::string& path) { return game.find<engine::Label>("LotterySpinDialog/" + path).text(); }
    /// Spins and waits for the prize; gives the slot that the sandbox drew, from 1.
    int spin() {
        // All of this is noted before the tap, because the reply changes the counters and the ring
        // is dealt anew after the prize. The slot has to be looked up in the ring that was drawn
        // from.
        const std::vector<sandbox::parts::events::WheelPrize> ring = stored().ring;
        const int spins = stored().spins;
        const int chips = stored().chips;
        const bool free = stored().plays == 0;
        sandbox::Counts goods;
        game.sandbox().withPlayer([&goods](sandbox::Player& player) { goods = player.goods; });
        game.tap("LotterySpinDialog/btn_try");
        // The sandbox counts the spin while the wheel is still turning, so there are two waits:
        // one for the reply, then one for the dialog to reach its prize.
        game.waitUntil("the spin's reply", [&] { return stored().spins == spins + 1; });
        EXPECT_FALSE(wheel().isBackable()) << "the back key waits for the wheel";
        game.waitUntil(
            "the prize", [&] { return wheel().mode() == Mode::Prize; }, 20);
        const auto won = std::ranges::find_if(ring, [&](const auto& prize) {
            return prize.id == wheel().slots()[static_cast<std::size_t>(wheel().pointer())]->getGood().id;
        });
        EXPECT_NE(won, ring.end()) << "the pointer stands on a prize of the ring that was drawn from";
        // Stops before the end iterator is read through. 0 can't be mistaken for a slot, as those
        // count from 1.
        if (won == ring.end()) return 0;
        // What the pointer stands on is what the city got.
        game.sandbox().withPlayer([&](sandbox::Player& player) {
            // By now plays includes this spin, so one is taken off to price it by the plays that
            // came before.
            const int cost = free ? 0 : sandbox::wheelCost(player.parts.events.wheel.plays - 1);
            if (won->gid == sandbox::kWheelChips) {
                // Adding the cost back leaves the prize alone. With a cost of 1,000 and a prize of
                // 5,000, 4,500 chips become 8,500, and 8,500 - 4,500 + 1,000 is 5,000.
                EXPECT_EQ(player.parts.events.wheel.chips - chips + cost, won->count);
            } else {
                EXPECT_EQ(player.goods[won->gid] - goods[won->gid], won->count);
                EXPECT_EQ(player.parts.events.wheel.chips, chips - cost);
            }
        });
        return static_cast<int>(won - ring.begin()) + 1;
    }
};

TEST_F(WheelJourneyTest, TheFreeSpinAPaidOneStoppingOnThePrizeTheRefillAndChips) {
    hudJourney::tapLeftEntry(game, "CityTopBar/pnl_spin_scale_pnl/pnl_spin");
    game.wait("LotterySpinDialog/btn_try");
    game.sleep(0.6);
    EXPECT_EQ(label("btn_try/lbl_chip_cost"), tr("main_txt_free"));
    EXPECT_EQ(label("img_chip_back/lbl_chip_count"), "4,500");

    spin();
    EXPECT_FALSE(journeys::toastTexts().empty()) << "the prize is toasted";
    game.waitUntil(
        "the ring dealt anew", [&] { return wheel().mode() == Mode::Idle; }, 5);
    EXPECT_EQ(wheel().slots()[0]->getGood().id, stored().ring[0].id);
    EXPECT_EQ(label("btn_try/lbl_chip_cost"), "1,000");

    const int chips = stored().chips;
    spin();
    // A paid spin can still gain chips when it stops on a chip prize, so this is only an upper
    // bound: a net gain of 9,000 passes, 9,001 does not.
    EXPECT_LT(stored().chips - chips, 10'000 - 1000 + 1) << "the spin cost its chips";
    game.waitUntil(
        "the ring dealt anew", [&] { return wheel().mode() == Mode::Idle; }, 5);
    EXPECT_EQ(label("img_chip_back/lbl_chip_count"), StringUtil::formatIntWithComma(stored().chips));

    // Read once the second spin has settled, so that the purchase is the only change between the
    // two counts.
    const int before = stored().chips;
    game.tap("LotterySpinDialog/img_chip_back/btn_chip_add");
    game.tap(game.wait("BuySpinDialog/btn_buy"));
    game.waitUntil("the chips bought", [&] { return stored().chips == before + 5000; });
    game.sleep(0.5);
    EXPECT_EQ(label("img_chip_back/lbl_chip_count"), StringUtil::formatIntWithComma(before + 5000))
        << "the count follows the purchase";

    game.tap("LotterySpinDialog/btn_back_Clone");
    game.waitGone("LotterySpinDialog/btn_try");
}

}  // namespace
