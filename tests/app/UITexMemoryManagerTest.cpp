/*
 * Checks how the memory manager learns which interface textures dialogs use and which it drops. It
 * compares the holders of each listed texture before a dialog is built and after it has entered,
 * and a rise counts as one use. When a dialog exits, textures that nothing holds may go if the
 * total is above the threshold. Most tests call these hooks by hand in that order, and the last
 * one goes through real dialogs.
 */
#include "app/assets/UITexMemoryManager.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "support/game/UiTest.h"
#include "ui/dialog/BaseDialog.h"
#include "ui/dialog/types/Common.h"

namespace {

constexpr std::int64_t kMiB = 1024 * 1024;
/// A square picture of four bytes a pixel takes this many bytes a side.
constexpr int kSideOfOneMiB = 512;

class UITexMemoryManagerTest : public UiTest {
protected:
    // The manager is a shared instance, so it is initialised anew before each test.
    UITexMemoryManagerTest() { textures.init(); }

    bool isCached(const std::string& name) { return director.textures().find(name) != nullptr; }

    UITexMemoryManager& textures = UITexMemoryManager::getInstance();
};

/// A dialog that shows one picture, or none.
class ProbeDialog : public BaseDialog {
public:
    explicit ProbeDialog(std::string layout = "KarthaneUI/probe_dlg.json")
        : BaseDialog(DialogType::HelpDialog, std::move(layout)) {}
};

constexpr auto kProbeLayout =
    R"({"version": "1.2.0.0", "widgetTree": {"classname": "Panel", "options": {"w": 720, "h": 1280}, "children": [
    {"classname": "ImageView", "options": {"image": "ui/probe.png"}}]}})";

}  // namespace

TEST_F(UITexMemoryManagerTest, CountsTheDialogsThatRaiseATexturesUse) {
    textures.onScanUIImageComplete({"ui/held.png", "ui/loaded.png", "ui/idle.png"});
    addPicture("ui/held.png", 4, 4);
    addPicture("ui/idle.png", 4, 4);
    // This holder exists before the count starts, so it must not pass for a use by the dialog.
    const engine::Ref<engine::Texture> holder = director.textures().find("ui/held.png");

    textures.onDialogBeforeInit();
    // The dialog loads one picture and keeps another.
    const engine::Ref<engine::Texture> loaded = addPicture("ui/loaded.png", 4, 4);
    const engine::Ref<engine::Texture> kept = director.textures().find("ui/held.png");
    textures.onDialogEnter();

    EXPECT_EQ(textures.statistics("ui/held.png")->dialogUses, 1);
    EXPECT_EQ(textures.statistics("ui/loaded.png")->dialogUses, 1);
    EXPECT_EQ(textures.statistics("ui/idle.png")->dialogUses, 0);
    // A picture outside the scanned list has no record at all, unlike an idle one, whose record
    // says 0.
    EXPECT_EQ(textures.statistics("ui/elsewhere.png"), nullptr);

    bool called = false;
    textures.scanUIImages([&] { called = true; });
    EXPECT_FALSE(called) << "the list is read once";
}

TEST_F(UITexMemoryManagerTest, TrimsOnlyTexturesThatNothingHoldsAndOnlyAboveTheThreshold) {
    textures.onScanUIImageComplete({"ui/a.png", "ui/b.png", "ui/c.png", "ui/held.png"});
    for (const char* name : {"ui/a.png", "ui/b.png", "ui/c.png", "ui/held.png"}) {
        // 512 * 512 pixels of four bytes are 1 MiB, so the four pictures together take 4 MiB.
        addPicture(name, kSideOfOneMiB, kSideOfOneMiB);
    }
    const engine::Ref<engine::Texture> holder = director.textures().find("ui/held.png");
    // A dialog that is still open holds a.
    textures.onDialogBeforeInit();
    const engine::Ref<engine::Texture> user = director.textures().find("ui/a.png");
    textures.onDialogEnter();

    // The total equals the threshold here and is not above it. One byte less, further down, puts
    // the same 4 MiB above it.
    textures.setThreshold(4 * kMiB);
    textures.onDialogExit();
    EXPECT_TRUE(isCached("ui/a.png")) << "held by the dialog still";

    textures.setThreshold(4 * kMiB - 1);
    textures.onDialogExit();
    // Nothing refers to b and c, so both are gone, while the references to a and held keep those
    // two.
    EXPECT_FALSE(isCached("ui/b.png") || isCached("ui/c.png"));
    EXPECT_TRUE(isCached("ui/a.png") && isCached("ui/held.png"));
}

TEST_F(UITexMemoryManagerTest, ValuesLargeTexturesWithoutOverflow) {
    // 16 MiB used by 200 dialogs is worth more than 4 MiB used by 2, though the product passes 32 bits.
    addPicture("ui/big.png", 4 * kSideOfOneMiB, 4 * kSideOfOneMiB);
    addPicture("ui/small.png", 2 * kSideOfOneMiB, 2 * kSideOfOneMiB);
    // The worth is size times uses: 16 MiB * 200 = 3,355,443,200, which turns negative in a signed
    // 32-bit number. Big would then go first and leave 4 MiB, already below the threshold of 8,
    // and small could stay cached.
    std::vector<UITexRemoveData> candidates = {{"ui/big.png", 16 * kMiB, 200}, {"ui/small.png", 4 * kMiB, 2}};
    textures.setThreshold(8 * kMiB);
    textures.shrinkTextureMemory(20 * kMiB, candidates);
    EXPECT_FALSE(isCached("ui/small.png"));
}

TEST_F(UITexMemoryManagerTest, DialogsReportTheirUseAndTheTrimFollowsTheirExit) {
    writeFile("KarthaneUI/probe_dlg.json", kProbeLayout);
    writeFile("KarthaneUI/bare_dlg.json",
              R"({"version": "1.2.0.0", "widgetTree": {"classname": "Panel", "options": {}}})");
    textures.onScanUIImageComplete({"ui/probe.png"});
    addPicture("ui/probe.png", 8, 8);
    // With a threshold of 0 any texture memory is too much, so only a holder can keep the picture.
    textures.setThreshold(0);

    auto* first = engine::create<ProbeDialog>();
    ASSERT_NE(first, nullptr);
    view().showDialog(first, nullptr);
    EXPECT_EQ(textures.statistics("ui/probe.png")->dialogUses, 1);
    first->instantHideDialog();
    EXPECT_TRUE(isCached("ui/probe.png")) << "the dialog held it as it went";

    auto* second = engine::create<ProbeDialog>();
    view().showDialog(second, nullptr);
    EXPECT_EQ(textures.statistics("ui/probe.png")->dialogUses, 2);
    second->instantHideDialog();
    // The step lets the hidden dialog go. The picture still stays, because trimming happens when a
    // dialog exits and not when a reference is dropped.
    step();
    EXPECT_TRUE(isCached("ui/probe.png"));
    // This dialog shows no picture, so nothing holds the probe as it exits, and its exit brings
    // the trim that removes it.
    auto* other = engine::create<ProbeDialog>("KarthaneUI/bare_dlg.json");
    ASSERT_NE(other, nullptr);
    view().showDialog(other, nullptr);
    other->instantHideDialog();
    EXPECT_FALSE(isCached("ui/probe.png"));
}
