// Nobility with real touches against the sandbox: the salary collected, a rank risen, a medal's rank counted down
// until it runs out, and the king's panel once the highest earned rank is reached.

#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "features/player/nobility/NobilityDialog.h"
#include "sandbox/game/Player.h"
#include "support/game/JourneyTest.h"

namespace {

constexpr auto kDialog = "NobilityDialog";
constexpr int kStartGems = 5000;
/// The salary of the starting rank, a Baron's, holds 20 gems.
constexpr int kSalaryGems = 20;

class NobilityJourneyTest : public JourneyTest {
protected:
    void open() {
        game.tap("CityTopBar/btn_banner");
        game.wait("NobilityDialog/NobilityLevelItem");
        game.sleep(0.6);
    }
    void close() {
        game.tap("NobilityDialog/pnl_title/btn_back_Clone");
        game.waitGone(kDialog);
    }
    std::string shown(const char* path) { return game.text(std::string("NobilityDialog/") + path); }
    void waitFor(const char* path, const std::string& text) {
        game.waitUntil(text, [&] { return shown(path) == text; });
    }
    void alter(const std::function<void(sandbox::Player&)>& change) { game.sandbox().withPlayer(change); }
    sandbox::Player player() {
        sandbox::Player found;
        alter([&found](sandbox::Player& held) { found = held; });
        return found;
    }
};

TEST_F(NobilityJourneyTest, CollectRiseCountAMedalDownAndReachTheKingsPanel) {
    game.launchAndLogIn();
    open();
    waitFor("pnl_info/lbl_nobility", "Baron");
    EXPECT_EQ(shown("pnl_info/lbl_tmp_nobility"), "--");

    game.tap("NobilityDialog/pnl_current_reward/btn_reward");
    game.waitUntil("the salary", [&] { return writablePlayer().user.money == kStartGems + kSalaryGems; });
    EXPECT_EQ(player().user.money, kStartGems + kSalaryGems);
    game.waitUntil("the collect button dimmed", [&] {
        return !game.find<engine::Widget>("NobilityDialog/pnl_current_reward/btn_reward").isTouchEnabled();
    });

    game.tap("NobilityDialog/pnl_next/btn_upgrade");
    waitFor("pnl_info/lbl_nobility", "Viscount");
    EXPECT_EQ(player().user.nobility, 5);
    EXPECT_EQ(writablePlayer().nobilityInfo->id, 5);

    // The star medal, bought and used from the dialog's add button, lends an Earl's rank for a week.
    game.tap("NobilityDialog/pnl_info/btn_add");
    game.tap("ChooseHonorMedalDialog/panel_movecity_three/btn_buy");
    game.waitGone("ChooseHonorMedalDialog");
    waitFor("pnl_info/lbl_tmp_nobility", "Earl");
    game.sleep(1);
    EXPECT_EQ(shown("pnl_info/lbl_time_left").front(), '(');

    // Cut short, it runs out while the dialog is open, which asks again and shows the own rank alone.
    close();
    alter([](sandbox::Player& held) { held.parts.shop.medalEnd = held.now + 3; });
    open();
    waitFor("pnl_info/lbl_tmp_nobility", "Earl");
    game.sleep(4);
    waitFor("pnl_info/lbl_tmp_nobility", "--");
    EXPECT_EQ(writablePlayer().realNobilityInfo->id, 5);

    close();
    alter([](sandbox::Player& held) {
        held.user.nobility = 9;
        held.user.prestige = 600'000;
    });
    open();
    EXPECT_FALSE(game.isShown("NobilityDialog/pnl_king/btn_close"));
    game.tap("NobilityDialog/pnl_next/btn_upgrade");
    waitFor("pnl_info/lbl_nobility", "Prince");
    game.waitUntil("the king's panel", [&] { return game.isShown("NobilityDialog/pnl_king"); });
    EXPECT_FALSE(game.isShown("NobilityDialog/pnl_next/btn_upgrade"));
    auto* close = game.find<NobilityDialog>(kDialog).find<engine::Widget>("pnl_king/btn_close");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->scale(), 0) << "the king's panel cannot be closed at the highest earned rank";
}

}  // namespace
