/*
 * Runs the scenes that update the game's files, and the widget test scene, against the real asset
 * managers and a temporary writable folder. The managers work on threads of their own, so settle()
 * waits for them before it steps each frame, which makes the outcome independent of how fast they
 * are. The managers and resources are set up before the scene that uses them is entered.
 */
#include <filesystem>
#include <thread>
#include <typeinfo>

#include <fmt/format.h>

#include "app/assets/DownloadAssetManager.h"
#include "app/assets/ResourceManager.h"
#include "app/assets/ZipAssetManager.h"
#include "features/login/updater/SceneTest.h"
#include "features/login/updater/SceneUnpack.h"
#include "features/login/updater/ScenesDownload.h"
#include "support/game/Screen.h"
#include "support/game/UiTest.h"
#include "ui/dialog/DialogStack.h"
#include "ui/dialog/types/Login.h"

namespace fs = std::filesystem;

namespace {

constexpr std::int64_t kBytesInMiB = 1024 * 1024;

class UpdaterScenesTest : public UiTest {
protected:
    // mkdtemp writes the unique ending into the string it is given, so the pattern must be a
    // modifiable local and not a literal. The destructor deletes the folder with whatever the test
    // left in it.
    UpdaterScenesTest() {
        std::string pattern = testing::TempDir() + "valtorre-writable-XXXXXX";
        folder = mkdtemp(pattern.data());
        director.files().setWritablePath(folder.string());
    }
    ~UpdaterScenesTest() override { fs::remove_all(folder); }

    // The scene goes under the one already running, and the returned pointer is for looking at it,
    // not for deleting it.
    template <class Scene>
    Scene* enter() {
        auto* scene = engine::create<Scene>();
        view().getRunningScene()->enterSubScene(scene);
        return scene;
    }
    // The text is returned when exactly one such label is found; none or several give a value that
    // no expectation matches.
    static std::string progressText() {
        const Screen screen;
        const auto found = screen.findAll("text_progress");
        return found.size() == 1 ? found.front()->text.value_or("") : "(not one)";
    }
    /// Lets the workers end, and their messages arrive.
    void settle(float seconds) {
        for (int frame = 0; frame < seconds / kFrame; ++frame) {
            // The wait comes before the step, so that a message posted by a worker is there when
            // the frame runs. It has no time limit: a worker that does not end hangs the test.
            while (DownloadAssetManager::getInstance().isBusy() || ZipAssetManager::getInstance().isBusy()) {
                std::this_thread::yield();
            }
            step();
        }
    }

    fs::path folder;
};

/// The kinds, places and children of a tree of widgets.
std::string shapeOf(const engine::Widget& widget) {
    // typeid on a reference gives the object's real class. A parent A at (1, 2) with a child B at
    // (3, 4) reads "A@1,2(B@3,4())", with the compiler's own spelling of the names, so shapes are
    // compared within one run and not with stored text.
    std::string shape =
        fmt::format("{}@{:.0f},{:.0f}(", typeid(widget).name(), widget.position().x, widget.position().y);
    for (const engine::Widget* child : widget.widgetChildren()) shape += shapeOf(*child);
    return shape + ")";
}

std::string shapeOf(const SceneTest& scene) {
    std::string shape;
    for (const engine::Widget* tree : scene.generatedWidgets()) shape += shapeOf(*tree);
    return shape;
}

}  // namespace

TEST_F(UpdaterScenesTest, TheDownloadCountsMegabytesAndTellsOfAFailure) {
    // Nothing listens there, so the profile cannot be had.
    DownloadAssetManager::getInstance().init("http://127.0.0.1:9/", 5661);
    auto* scene = enter<ScenesDownload>();
    EXPECT_EQ(scene->phase(), ScenesDownload::Phase::Profile);
    EXPECT_EQ(progressText(), "Looking for new game files...");

    // The label counts millions of bytes: 3 x 1,048,576 is 3,145,728, shown as 3.1MB and not
    // 3.0MB.
    scene->onDownloadAssetProgress(1, 3, 1 * kBytesInMiB, 3 * kBytesInMiB);
    // One frame more than the update interval, so that the label has been rewritten by the time it
    // is read.
    settle(AssetUpdateScene::kUpdateSeconds + kFrame);
    EXPECT_EQ(progressText(), "Downloading new game files (1.0MB/3.1MB)");
    EXPECT_THAT(toasts(),
                testing::ElementsAre("Some game files could not be updated. You play on with the ones you have."));
    EXPECT_EQ(view().getCurrentSubScene(), scene) << "the bar has not caught up";
}

TEST_F(UpdaterScenesTest, AFailedUnpackEndsTheGameWhenItsDialogIsClosed) {
    ZipAssetManager& zip = ZipAssetManager::getInstance();
    zip.init();
    // The missing archive is what makes the unpacking fail.
    zip.setPath("md5sums", "no_such.zip", "predata.zip", (folder / "out").string(), (folder / "out/tag").string());
    enter<SceneUnpack>();
    settle(kFrame * 3);

    BaseDialog* dialog = view().dialogs()->top();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getDialogType(), DialogType::ZipAssetErrorDialog);
    // The game has to wait for the player: a second passes with the dialog open and nothing ends
    // until the close button is tapped.
    settle(1);
    EXPECT_FALSE(director.hasEnded());
    tapOn(dialog, "img_back/btn_close");
    EXPECT_TRUE(director.hasEnded());
}

TEST_F(UpdaterScenesTest, TheWidgetTestBuildsTheSameTreesInEitherMode) {
    ResourceManager::getInstance().loadResource(SceneTest::getResourceSetting());
    auto* scene = enter<SceneTest>();
    ASSERT_FALSE(scene->textureNames().empty());
    EXPECT_EQ(scene->generatedWidgets().size(), static_cast<size_t>(SceneTest::kWidgetCount));
    const std::string merged = shapeOf(*scene);

    // This tap switches the mode and the same point switches it back, so the shape is compared
    // after a rebuild in both directions.
    tap({650, 1228});
    EXPECT_FALSE(scene->isMerged());
    EXPECT_EQ(shapeOf(*scene), merged);
    tap({650, 1228});
    EXPECT_TRUE(scene->isMerged());
    EXPECT_EQ(shapeOf(*scene), merged);
}
