/*
 * Checks the target dialog: its list of goals, of which one at a time can be unfolded, and the box
 * that hands out the reward of the whole group. The fixture opens the dialog with a given list
 * reply, and the tests then tap rows or the box and read the widgets, requests and toasts. The
 * reply to a collection doubles as the list of the next group, so the dialog goes on without
 * asking again. The first test calls the progress and toast rules directly.
 */
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LoadingBar.h"
#include "features/events/targets/TargetDialog.h"
#include "features/events/targets/TargetRules.h"
#include "support/game/HandlerTest.h"
#include "ui/ViewController.h"
#include "ui/rewards/GetGoodsDialog.h"
#include "ui/widgets/lists/DynamicAnimateVListView.h"
#include "util/LocalizationManager.h"

using namespace testing;

namespace {

/// Two goals reached and one not, with a box of food and a gem box.
constexpr auto kGroup = R"({"targetList": [
    {"useWhichData": 1, "thisLevel": 12, "targetLevel": 10, "description": "Town Hall"},
    {"useWhichData": 0, "currentValue": 3, "targetCount": 3, "description": "Houses"},
    {"useWhichData": 0, "currentValue": 1, "targetCount": 2, "description": "Inns"}],
  "rewardList": [{"res": {"type": 1, "count": 100}}, {"goods": {"gid": 43, "count": 1, "name": "Gem Box"}}],
  "getReward": 0})";
// A level equal to its target counts as reached, so this group can be collected at once. Its
// rewards match those of kGroup, which lets expectedToast serve for both.
constexpr auto kReachedGroup = R"({"targetList": [{"useWhichData": 1, "thisLevel": 5, "targetLevel": 5}],
  "rewardList": [{"res": {"type": 1, "count": 100}}, {"goods": {"gid": 43, "count": 1, "name": "Gem Box"}}],
  "getReward": 0})";

class TargetDialogTest : public HandlerTest {
protected:
    // The reply is delivered before the 0.6 seconds run, so the goals are in place when the caller
    // gets the dialog.
    TargetDialog* open(std::string_view reply) {
        auto* dialog = openDialog<TargetDialog>();
        receive("Target/getTargetList", reply);
        advance(0.6f);
        return dialog;
    }
    // Null when the list has no created row of this type at the index. The unfolded helper reads
    // through the result unchecked, so it needs a list whose rows have all been created.
    static TargetItem* row(TargetDialog* dialog, int index) {
        return dynamic_cast<TargetItem*>(dialog->list()->getCreatedWidgetAt(index));
    }
    static std::vector<bool> unfolded(TargetDialog* dialog) {
        std::vector<bool> flags;
        for (int i = 0; i < dialog->list()->getItemCount(); ++i) flags.push_back(row(dialog, i)->isUnfolded());
        return flags;
    }
    static bool boxBright(TargetDialog* dialog) {
        return dialog->find<engine::Widget>("img_back/img_box_back/btn_box")->isBright();
    }
    // Entries are joined by a comma without a space and the last ends in a full stop. The resource
    // of type 1 in the replies is the food named here.
    static std::string expectedToast() {
        return tr("toast_get_goods_start") + tr("resource_name_food") + " x 100,Gem Box x 1.";
    }
};

TEST_F(TargetDialogTest, AGoalsProgressIsClampedToItsTargetAndATargetOfZeroDividesNothing) {
    struct Case {
        MemTargetGoal goal;
        int value;
        int target;
        bool reached;
        float percent;
    };
    // useWhichData 1 measures thisLevel against targetLevel, and 0 measures currentValue against
    // targetCount; the other pair is ignored, as the 99 and the 9 show. Level 12 of 10 is cut to
    // 10 and reads 100 percent, 4 of 10 reads 40. With a target of 0, a value of 0 is reached at
    // 100 percent, while -3 is not reached, stays -3 and reads 0.
    const Case cases[] = {
        {{.targetLevel = 10, .thisLevel = 12, .useWhichData = 1}, 10, 10, true, 100},
        {{.targetLevel = 10, .currentValue = 99, .thisLevel = 4, .useWhichData = 1}, 4, 10, false, 40},
        {{.targetCount = 4, .currentValue = 1, .thisLevel = 9}, 1, 4, false, 25},
        {{.targetCount = 0, .currentValue = 0}, 0, 0, true, 100},
        {{.targetCount = 0, .currentValue = -3}, -3, 0, false, 0},
    };
    for (const Case& each : cases) {
        const targets::Progress progress = targets::progressOf(each.goal);
        EXPECT_EQ(progress.value, each.value) << each.value << "/" << each.target;
        EXPECT_EQ(progress.target, each.target);
        EXPECT_EQ(progress.reached, each.reached) << each.value << "/" << each.target;
        EXPECT_FLOAT_EQ(progress.percent, each.percent) << each.value << "/" << each.target;
    }
    // An empty group counts as reached, and an empty reward has a text of its own.
    EXPECT_TRUE(targets::allReached({}));
    EXPECT_EQ(targets::rewardToast({}, {}), tr("toast_get_goods_none"));
    MemGood box;
    box.name = "Gem Box";
    box.count = 1;
    EXPECT_EQ(targets::rewardToast({{.type = ResourceType::Food, .count = 100}}, {box}), expectedToast());
}

TEST_F(TargetDialogTest, ATapUnfoldsOneGoalAtATimeWithItsBarAndASecondTapFoldsIt) {
    TargetDialog* dialog = open(kGroup);
    ASSERT_EQ(dialog->list()->getItemCount(), 3);
    EXPECT_THAT(unfolded(dialog), ElementsAre(false, false, false));
    EXPECT_FALSE(row(dialog, 0)->find<engine::Widget>("loading_back")->isEnabled());

    // The row is looked up again for each check, so the test does not rely on a row widget
    // outliving a tap.
    tapOn(row(dialog, 0));
    EXPECT_THAT(unfolded(dialog), ElementsAre(true, false, false));
    EXPECT_EQ(row(dialog, 0)->contentSize().height, TargetItem::kUnfoldedHeight);
    // The town hall is at level 12 of 10; the label shows the clamped value.
    EXPECT_EQ(row(dialog, 0)->find<engine::Label>("loading_back/loading_lbl_target")->text(), "10/10");
    EXPECT_FLOAT_EQ(row(dialog, 0)->find<engine::LoadingBar>("loading_back/loading_target")->percent(), 100);

    // Unfolding another row has to fold the first.
    tapOn(row(dialog, 2));
    EXPECT_THAT(unfolded(dialog), ElementsAre(false, false, true));
    EXPECT_EQ(row(dialog, 2)->find<engine::Label>("loading_back/loading_lbl_target")->text(), "1/2");
    tapOn(row(dialog, 2));
    EXPECT_THAT(unfolded(dialog), ElementsAre(false, false, false));
}

TEST_F(TargetDialogTest, AnUnreachedGroupsBoxOnlyShowsTheRewardsAndSendsNothing) {
    TargetDialog* dialog = open(kGroup);
    EXPECT_FALSE(dialog->isAllReached());
    // The third goal, at 1 of 2, holds the group back. The box is dimmed but still takes the tap,
    // because it opens the preview.
    EXPECT_FALSE(boxBright(dialog));
    EXPECT_EQ(dialog->find<engine::Label>("img_back/img_box_back/lbl_reward")->text(), tr("target_ui_lbl_no_gift"));
    forget();
    tapOn(dialog, "img_back/img_box_back/btn_box");
    auto* box = view().getDialog<GetGoodsDialog>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->find<engine::Label>("panel/lbl_title")->text(), tr("target_ui_get_after_finish"));
    // The same dialog shows the rewards here, with its confirm button off so that nothing can be
    // collected from it.
    EXPECT_FALSE(box->find<engine::Widget>("panel/btn_confirm")->isTouchEnabled());
    EXPECT_THAT(requests, IsEmpty());
    EXPECT_THAT(toasts(), IsEmpty());
}

TEST_F(TargetDialogTest, TheRewardIsToastedOnlyWhenTheServerHandsItOutAndTheNextGroupFollows) {
    TargetDialog* dialog = open(kReachedGroup);
    EXPECT_TRUE(dialog->isAllReached());
    EXPECT_TRUE(boxBright(dialog));
    forget();
    tapOn(dialog, "img_back/img_box_back/btn_box");
    EXPECT_THAT(requests, ElementsAre("Target/getTargetReward"));
    EXPECT_THAT(toasts(), IsEmpty()) << "nothing is said before the server answers";

    receive("Target/getTargetReward", R"({"ret": 900001, "msg": "Not yet"})");
    EXPECT_THAT(toasts(), Not(Contains(expectedToast()))) << "a refusal reads as one";
    EXPECT_TRUE(dialog->list()->isEmptyPanelEnabled());

    // The refusal's message and the reward box go; the goals stay.
    while (BaseDialog* top = view().getDialog<BaseDialog>()) {
        // The target dialog itself ends the loop. The others are hidden one at a time, each with
        // 0.6 seconds to leave before the next lookup.
        if (top == dialog) break;
        top->hideDialog();
        advance(0.6f);
    }
    forget();
    tapOn(dialog, "img_back/img_box_back/btn_box");
    EXPECT_THAT(requests, ElementsAre("Target/getTargetReward"));
    // Inserting at index 1 puts the new key right after the opening brace, so the reply is kGroup
    // with a group number added.
    receive("Target/getTargetReward", std::string(kGroup).insert(1, R"("thisGroup": 2, )"));
    EXPECT_THAT(toasts(), Contains(expectedToast()));
    EXPECT_EQ(dialog->list()->getItemCount(), 3) << "the next group";
    EXPECT_FALSE(dialog->isAllReached());
    EXPECT_FALSE(boxBright(dialog));
}

TEST_F(TargetDialogTest, OnceEveryBoxIsOpenedTheBoxIsSpent) {
    // An empty goal list alone would count as reached, so it is getReward 1 that has to turn the
    // box off.
    TargetDialog* dialog = open(R"({"targetList": [], "rewardList": [], "getReward": 1})");
    EXPECT_EQ(dialog->list()->getItemCount(), 0);
    EXPECT_TRUE(dialog->list()->isEmptyPanelEnabled());
    auto* box = dialog->find<engine::Widget>("img_back/img_box_back/btn_box");
    EXPECT_FALSE(box->isTouchEnabled());
    EXPECT_FALSE(box->isBright());
}

TEST_F(TargetDialogTest, AFoldedAndAnUnfoldedRowLayTheirPartsWhereTheyBelong) {
    struct Case {
        bool unfolded;
        engine::Size row;
        engine::Size back;
        std::string backPicture;
        float partsY;
        std::string spreadPicture;
    };
    // Order matters: the dialog is opened once and nothing folds the row again, so the folded case
    // comes first and the second taps it open. In both, the background is 10 lower than the row.
    // The folded parts sit at 45, half of the row's 90; unfolding lifts them to 77 of 116, which
    // leaves the lower part to the bar.
    const Case cases[] = {
        {false,
         {532, 90},
         {532, 80},
         "KarthaneUI/target_ui/target_ui_dark_back.png",
         45,
         "KarthaneUI/target_ui/target_ui_spread_plus.png"},
        {true,
         {532, 116},
         {532, 106},
         "KarthaneUI/target_ui/target_ui_bright_back.png",
         77,
         "KarthaneUI/target_ui/target_ui_spread_odd.png"},
    };
    TargetDialog* dialog = open(kGroup);
    ASSERT_EQ(dialog->list()->getItemCount(), 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unfolded);
        if (c.unfolded) tapOn(row(dialog, 0));
        TargetItem* item = row(dialog, 0);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->contentSize(), c.row);
        auto* back = item->find<engine::ImageView>("img_back");
        EXPECT_EQ(back->contentSize(), c.back);
        EXPECT_EQ(back->pictureName(), c.backPicture);
        auto* spread = item->find<engine::ImageView>("img_spread");
        EXPECT_EQ(spread->position(), (engine::Vec2{35, c.partsY}));
        EXPECT_EQ(spread->pictureName(), c.spreadPicture);
        EXPECT_EQ(item->find<engine::Widget>("img_mark")->position(), (engine::Vec2{499, c.partsY}));
        EXPECT_EQ(item->find<engine::Widget>("lbl_target")->position(), (engine::Vec2{68, c.partsY}));
        // The mark depends on the goal and not on folding: row 0 is reached at 12 of 10, row 2 is
        // not at 1 of 2.
        EXPECT_EQ(item->find<engine::ImageView>("img_mark")->pictureName(),
                  "KarthaneUI/common_ui/common_icon_valid.png");
        EXPECT_EQ(row(dialog, 2)->find<engine::ImageView>("img_mark")->pictureName(),
                  "KarthaneUI/target_ui/target_ui_unfinish_mark.png");
    }
}

}  // namespace
