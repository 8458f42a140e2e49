/*
 * Drives the root GameScene through changes of its backdrop animation and of its sub scene, and
 * reads the outcome from the scene tree. A replaced scene passes through the Loading sub scene, so
 * a test must call finishLoading before it can expect the wanted one. The last test leaves the
 * root without a sub scene and checks that the dialog calls cope with that.
 */
#include "app/settings/Settings.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/SkeletonNode.h"
#include "support/game/Screen.h"
#include "support/game/UiTest.h"
#include "ui/dialog/CommonWarningDialog.h"
#include "ui/dialog/types/Common.h"

using namespace engine;

namespace {

class SceneFrameworkTest : public UiTest {
protected:
    static GameScene& root() { return *view().getRunningScene(); }
    // Returns the first skeleton among the root's direct children, or null. Tests compare the
    // pointer to tell a backdrop that was kept from one that was replaced.
    static SkeletonNode* backdrop() {
        for (const auto& child : root().children()) {
            if (auto* animation = dynamic_cast<SkeletonNode*>(child.get())) return animation;
        }
        return nullptr;
    }
    static std::optional<SubSceneType> current() {
        const BaseSubScene* sub = view().getCurrentSubScene();
        return sub ? std::optional(sub->getType()) : std::nullopt;
    }
    static bool tipsShown() {
        const Screen screen;
        return !screen.findAll("imageview_tip_bg").empty();
    }
    void finishLoading() {
        // Each round lets the pending textures arrive and then gives the scene a frame to act on
        // them. The limit of 200 frames turns a load that never ends into a failed check instead
        // of a hang.
        for (int frame = 0; frame < 200 && current() == SubSceneType::Loading; ++frame) {
            director.textures().waitForLoads();
            step();
        }
    }
};

}  // namespace

TEST_F(SceneFrameworkTest, TheBackdropStaysUntilTheFestivalOneIsWanted) {
    root().startShowBgAnimation(true, BgAnimType::FestivalIfOn);
    SkeletonNode* const normal = backdrop();
    ASSERT_NE(normal, nullptr);
    EXPECT_TRUE(normal->isPlaying());
    root().startShowBgAnimation(false, BgAnimType::FestivalIfOn);
    EXPECT_EQ(backdrop(), normal);
    EXPECT_FALSE(normal->isPlaying()) << "a still picture";

    Settings::kSpecialUi.set(1);
    // The setting alone changes nothing: a call for Normal keeps the node, and the swap comes with
    // the next call for FestivalIfOn.
    root().startShowBgAnimation(true, BgAnimType::Normal);
    EXPECT_EQ(backdrop(), normal);
    root().startShowBgAnimation(true, BgAnimType::FestivalIfOn);
    ASSERT_NE(backdrop(), normal);
    EXPECT_EQ(backdrop()->name(), "Animation/vt_loading_summerversion");

    root().stopBgAnimation();
    EXPECT_EQ(backdrop(), nullptr);
}

TEST_F(SceneFrameworkTest, ASwitchPassesThroughTheLoadingSceneWhichShowsTipsOnlyAfterTheLogon) {
    root().replaceScene(SubSceneType::Logon);
    ASSERT_EQ(current(), SubSceneType::Loading);
    EXPECT_FALSE(tipsShown());
    EXPECT_FALSE(backdrop()->isPlaying());
    finishLoading();
    ASSERT_EQ(current(), SubSceneType::Logon);

    // Going from Logon to Logon still passes through Loading. This time a logon has been shown, so
    // the tips appear and the backdrop plays.
    root().replaceScene(SubSceneType::Logon);
    ASSERT_EQ(current(), SubSceneType::Loading);
    EXPECT_TRUE(tipsShown());
    EXPECT_TRUE(backdrop()->isPlaying());
    finishLoading();
    EXPECT_EQ(current(), SubSceneType::Logon);
}

TEST_F(SceneFrameworkTest, ASceneOfNoKindLeavesTheRootEmptyAndDialogsNowhereToGo) {
    showWarning(*view().getCurrentSubScene(), {.content = "Sure?"});
    ASSERT_EQ(view().getDialogCount(), 1);
    // No sub scene results from this value, and the open warning goes with the old one. The dialog
    // calls below then have nothing to work on and must still return normally.
    root().forceReplaceScene(SubSceneType{5});
    EXPECT_EQ(current(), std::nullopt);
    EXPECT_EQ(view().getDialogCount(), 0);
    view().hideDialog(DialogType::CommonWarningDialog);
    view().removeAllDialogs();
    EXPECT_EQ(view().getTopDialog(), nullptr);
}
