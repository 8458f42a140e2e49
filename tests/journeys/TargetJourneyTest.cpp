/*
 * Plays the target window through one claim and one refusal. The box of a reached group is tapped
 * first, which pays a gem box and moves the player to group 1; the same button then belongs to the
 * next group, whose box opens a dialog and pays nothing. Toasts, the sandbox's goods and its group
 * number tell the two outcomes apart.
 */
#include <algorithm>

#include "engine/widgets/Label.h"
#include "journeys/CityTouches.h"
#include "sandbox/game/Player.h"
#include "support/game/JourneyTest.h"
#include "support/game/Screen.h"
#include "util/LocalizationManager.h"

namespace {

constexpr auto kBox = "TargetDialog/img_back/img_box_back/btn_box";
constexpr auto kRow = "TargetDialog/list_target/TargetItem";
constexpr int kGemBox = 43;

class TargetJourneyTest : public CityJourneyTest {
protected:
    // Matches the beginning of a toast alone, so whatever goods it goes on to name do not matter.
    bool toastedReward() {
        return std::ranges::any_of(journeys::toastTexts(), [](const std::string& text) {
            return text.starts_with(tr("toast_get_goods_start"));
        });
    }
    int gemBoxes() {
        int count = 0;
        // Indexing the goods yields 0 for a box not yet owned.
        game.sandbox().withPlayer([&](sandbox::Player& player) { count = player.goods[kGemBox]; });
        return count;
    }
    int group() {
        int group = 0;
        game.sandbox().withPlayer([&](sandbox::Player& player) { group = player.parts.events.targetGroup; });
        return group;
    }
};

TEST_F(TargetJourneyTest, AReachedGroupUnfoldsOpensItsBoxForTheRewardAndTheNextGroupWaits) {
    game.tap("MainBottomBar/btn_open_dialog");
    game.tap("MainBottomBarDialog/command_ui_lbl_target/btn_item");
    game.wait(kRow);
    game.sleep(0.6);
    EXPECT_EQ(game.text("TargetDialog/img_box_back/lbl_reward"), tr("target_ui_lbl_have_gift"));

    const Screen goals;
    const auto rows = goals.findAll(kRow);
    ASSERT_EQ(rows.size(), 3U);
    game.tap(*rows.front()->node);
    game.wait("TargetDialog/TargetItem/loading_back/loading_lbl_target");
    EXPECT_EQ(game.text("TargetDialog/TargetItem/loading_back/loading_lbl_target"), "5/5");

    const int boxes = gemBoxes();
    game.tap(kBox);
    game.sleep(1);
    EXPECT_TRUE(toastedReward());
    EXPECT_EQ(gemBoxes(), boxes + 1);
    EXPECT_EQ(group(), 1);
    EXPECT_EQ(game.text("TargetDialog/img_box_back/lbl_reward"), tr("target_ui_lbl_no_gift")) << "the next group";
    // Claiming leaves this dialog open; unless closed here, it would satisfy the wait after the
    // second tap.
    game.back();
    game.waitGone("GetGoodsDialog");
    // toastedReward() must be false after the second tap, and the first toast, if still up, would
    // make it true.
    game.sleep(4);  // the toast fades

    game.tap(kBox);
    game.wait("GetGoodsDialog");
    EXPECT_EQ(game.text("GetGoodsDialog/panel/lbl_title"), tr("target_ui_get_after_finish"));
    game.sleep(1);
    EXPECT_FALSE(toastedReward());
    EXPECT_EQ(group(), 1) << "an unreached group asks for nothing";
    game.back();
    game.waitGone("GetGoodsDialog");
    game.back();
    game.waitGone("TargetDialog");
}

}  // namespace
