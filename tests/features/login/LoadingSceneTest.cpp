/*
 * Steps the loading scene and its preloader by hand, to check where the bar's head stands and how
 * many ticks loading takes. One fixture finds the panel in the scene and pins its bar to a chosen
 * percent before reading the head. The other empties the shared resource manager, then alternates
 * preloader ticks with waits for the textures until all is loaded. Both go through engine
 * singletons, so each test and each table row has to set its own starting state.
 */
#include <gmock/gmock.h>

#include "engine/scene/Director.h"
#include "engine/widgets/LoadingBar.h"
#include "features/login/Preloader.h"
#include "support/game/UiTest.h"
#include "ui/scene/GameScene.h"

using namespace engine;

namespace {

/// The loading scene on its way to the logon scene, with its bar held where the test puts it.
class LoadingSceneTest : public UiTest {
protected:
    LoadingSceneTest() {
        // Asking for the logon scene leaves the loading scene current for now, so the search below
        // runs through the loading scene's own layer.
        view().getRunningScene()->replaceScene(SubSceneType::Logon);
        for (const auto& child : view().getCurrentSubScene()->getUILayer()->children()) {
            if (auto* widget = dynamic_cast<Widget*>(child.get()); widget && !panel) {
                // The first widget that holds the bar's background is kept. Without a match the
                // panel stays null, which the test asserts against before using it.
                panel = widget->find<Widget>("imageview_loading_back") ? widget : nullptr;
            }
        }
    }

    /// The bar at `percent` for a frame; its head as it then stands.
    const Widget& headAt(float percent) {
        auto* bar = panel->find<LoadingBar>("imageview_loading_back/loading_resouce");
        // Stopping the actions keeps a running animation from moving the bar off the percent. It
        // is done again after the first frame, because that frame may have started another one;
        // the head is read after the second.
        bar->stopAllActions();
        bar->setPercent(percent);
        step();
        bar->stopAllActions();
        bar->setPercent(percent);
        step();
        return *panel->find<Widget>("imageview_loading_back/img_head");
    }

    Widget* panel = nullptr;
};

/// A preloader stepped as the loading scene steps it, a tick every half second: each sheet that a tick starts is in
/// before the next.
class PreloaderTest : public UiTest {
protected:
    PreloaderTest() {
        // The resource manager outlives a test, and anything still loaded would cost the preloader
        // an extra tick for unloading.
        ResourceManager::getInstance().unloadResource(ResourceManager::getInstance().getLoadedResourceSetting());
    }

    int ticksUntilLoaded(Preloader& preloader) {
        int ticks = 0;
        // The limit of 20 ends the loop for a preloader that does not finish, so the test fails on
        // the count instead of hanging.
        for (; !preloader.isLoaded() && ticks < 20; ++ticks) {
            preloader.step();
            Director::get().textures().waitForLoads();
            step();
        }
        return ticks;
    }
};

}  // namespace

TEST_F(PreloaderTest, EachSheetAndSoundTakesATickAndUnloadingOneMoreWhenThereIsSomethingToUnload) {
    const ResourceSetting sheets{PlistImageRes("Images/common_misc.plist"), PlistImageRes("Images/chat_emotion.plist")};
    const ResourceSetting sounds{SoundRes("Sounds/click.mp3"), MusicRes("Sounds/city.mp3")};
    // The ticks add up: unloading 1, two sheets 2 and one sound 1 make 4 in the last row. With
    // nothing to do, one tick is still needed before the preloader reports that it is loaded.
    const struct {
        bool somethingLoaded;
        std::size_t sheets, sounds;
        int ticks;
    } cases[] = {{false, 0, 0, 1}, {false, 1, 0, 1}, {false, 2, 0, 2}, {false, 1, 2, 3},
                 {true, 0, 0, 1},  {true, 2, 0, 3},  {true, 2, 1, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.somethingLoaded << " " << c.sheets << " " << c.sounds);
        ResourceManager& resources = ResourceManager::getInstance();
        // This drops what the previous row loaded. The decor sheet is in no row's wanted list, so
        // it gives the preloader something to unload.
        resources.unloadResource(resources.getLoadedResourceSetting());
        if (c.somethingLoaded) resources.load(PlistImageRes("Images/ground_decor.plist"));
        ResourceSetting wanted(sheets.begin(), sheets.begin() + static_cast<std::ptrdiff_t>(c.sheets));
        wanted.insert(wanted.end(), sounds.begin(), sounds.begin() + static_cast<std::ptrdiff_t>(c.sounds));
        Preloader preloader(wanted);
        EXPECT_EQ(ticksUntilLoaded(preloader), c.ticks);
        preloader.finish();
        // An exact match in any order also proves that the decor sheet is gone.
        EXPECT_THAT(resources.getLoadedResourceSetting(), testing::UnorderedElementsAreArray(wanted));
        for (const BaseResource& sheet : sheets)
            EXPECT_EQ(Director::get().spriteFrames().isSheetLoaded(sheet.path), std::ranges::count(wanted, sheet) == 1);
    }
}

TEST_F(LoadingSceneTest, TheBarsHeadFollowsTheWholePercentAndKeepsClearOfItsEnds) {
    ASSERT_EQ(view().getCurrentSubScene()->getType(), SubSceneType::Loading);
    ASSERT_NE(panel, nullptr);
    const float width = panel->find<Widget>("imageview_loading_back/loading_resouce")->size().width;
    // The head is hidden below a whole percent of 4 and from 95 on; 3.9 counts as 3.
    for (const float hidden : {3.0f, 3.9f, 95.0f, 99.5f}) EXPECT_FALSE(headAt(hidden).isVisible()) << hidden;
    // Positions are measured from the middle of the bar, so 50 percent is x = 0 and 4 percent is
    // -0.46 of the width. Near the start the head is narrowed: 4 / 20 = 0.2 and 10 / 20 = 0.5.
    // Fractions are dropped, so 10.7 stands where 10 does.
    const struct {
        float percent;
        float x, scaleX;
    } shown[] = {{4, width * (0.04f - 0.5f), 0.2f},    {10, width * (0.1f - 0.5f), 0.5f},
                 {10.7f, width * (0.1f - 0.5f), 0.5f}, {50, 0, 1},
                 {94, width * (0.94f - 0.5f), 1},      {94.5f, width * (0.94f - 0.5f), 1}};
    for (const auto& c : shown) {
        SCOPED_TRACE(c.percent);
        const Widget& head = headAt(c.percent);
        EXPECT_TRUE(head.isVisible());
        EXPECT_NEAR(head.position().x, c.x, 0.01f);
        EXPECT_FLOAT_EQ(head.scaleX(), c.scaleX);
    }
}
