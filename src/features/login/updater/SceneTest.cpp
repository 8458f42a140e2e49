/*
 * Covers the screen with random trees of widgets and lets a button switch their pictures between
 * packed sheets and single images. Binding collects the frame names of the sheets, which must
 * happen before rebuild draws from them. Each rebuild removes the old trees and grows new ones
 * from the stored seed, so the order and number of random draws must not depend on the mode.
 */
#include "features/login/updater/SceneTest.h"

#include <limits>

#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/files/Files.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Slider.h"
#include "util/json/Convert.h"

using namespace engine;

namespace {

constexpr const char* kSheets[] = {"test_pack/battlecontrol_trypack", "test_pack/common_trypack",
                                   "test_pack/union_trypack"};
constexpr const char* kModeButtonFrame = "common_ui_button_back_to_main.png";
// In the top right corner, whole on the screen.
constexpr Vec2 kModeButtonPosition{650, 1228};
constexpr Size kModeButtonSize{126, 94};
constexpr float kModeButtonFontSize = 22;
constexpr Size kListSize{200, 160};
// The greatest z order keeps the mode button above the trees, which are added without one.
constexpr int kFront = std::numeric_limits<int>::max();

// Count is no kind but the number of them, here 5, so the draw runs from 0 to 4. A new kind goes
// before it.
enum class WidgetKind { Button, ImageView, ListView, LoadingBar, Slider, Count };

}  // namespace

SceneTest::SceneTest() : BaseSubScene(SubSceneType::Logon) {}

ResourceSetting SceneTest::getResourceSetting() {
    ResourceSetting setting;
    // The sheet is made a std::string because + cannot join two C strings.
    for (const std::string sheet : kSheets) setting.push_back(PlistImageRes(sheet + ".plist", sheet + ".png"));
    return setting;
}

void SceneTest::bind() {
    // Taken once here and not in rebuild, so the trees differ between runs but survive a change of
    // mode.
    seed_ = static_cast<std::uint32_t>(wallClockMillis());
    textures_.clear();
    for (const std::string sheet : kSheets) getTextureKeyOfPlist(sheet + ".plist");

    modeButton_ = create<Button>();
    modeButton_->loadTextureNormal(kModeButtonFrame);
    modeButton_->setPosition(kModeButtonPosition);
    modeButton_->setTitleFontSize(kModeButtonFontSize);
    modeButton_->setTitleColor(kWhite);
    modeButton_->setSize(kModeButtonSize);
    modeButton_->setTitleText("asdasdasdasd");
    modeButton_->setTapListener([this] { onButtonClick(); });
    getUILayer()->addChild(modeButton_, kFront);
}

void SceneTest::onCreated(const BundleData&) {
    rebuild();
}

void SceneTest::getTextureKeyOfPlist(const std::string& file) {
    const auto plist = Director::get().files().readPlist(file);
    // A sheet that cannot be read adds no names, and the others still count.
    if (!plist) return;
    for (const auto& name : json::member(*plist, "frames").getMemberNames()) textures_.push_back(name);
}

std::string SceneTest::randTexture() const {
    // Without frames there is nothing to choose from, and the widgets stay bare.
    if (textures_.empty()) return {};
    // The upper bound is included, so 40 names give an index from 0 to 39. The draw comes before
    // the mode is looked at, and both modes use up the same random numbers.
    const std::string& name = textures_[randomInt(0, static_cast<int>(textures_.size()) - 1)];
    return merged_ ? name : std::string(kUnpackedFolder) + name;
}

void SceneTest::onButtonClick() {
    merged_ = !merged_;
    modeButton_->setTitleText(merged_ ? "Merged" : "UnMerged");
    rebuild();
}

void SceneTest::rebuild() {
    // The list holds just the roots; their children leave with them, and the mode button, which is
    // not in it, stays.
    for (Widget* widget : widgets_) widget->removeFromParent();
    widgets_.clear();
    // The same seed makes the same trees, so that the two modes draw alike.
    seedRandom(seed_);
    for (int i = 0; i < kWidgetCount; ++i) {
        Widget* tree = generateWidgetAtDepth(0, kDepthLimit);
        const Size design = Director::get().designSize();
        // Values in braces are evaluated from left to right, so x is drawn before y with every
        // compiler.
        tree->setPosition({randomFloat(0, design.width), randomFloat(0, design.height)});
        getUILayer()->addChild(tree);
        widgets_.push_back(tree);
    }
}

// Draws a kind, builds the widget and, above the depth limit, hangs further trees on it by calling
// itself. The depth grows by one with each call while the limit stays within kDepthLimit, so the
// recursion ends.
Widget* SceneTest::generateWidgetAtDepth(int depth, int limit) {
    Widget* widget = nullptr;
    switch (static_cast<WidgetKind>(randomInt(0, static_cast<int>(WidgetKind::Count) - 1))) {
        case WidgetKind::Button: {
            // Drawn into a variable first, because C++ leaves the order of a call's arguments open
            // and two draws among them could change places.
            const std::string normal = randTexture();
            widget = createButton(normal, randTexture());
            break;
        }
        case WidgetKind::ImageView: widget = createImageView(randTexture()); break;
        case WidgetKind::ListView: widget = createListView(); break;
        case WidgetKind::LoadingBar: widget = createLoadingBar(randTexture()); break;
        // Stands for Slider, and as the default it makes sure that widget is not null below.
        default: {
            const std::string progress = randTexture();
            const std::string ball = randTexture();
            widget = createSlider(progress, ball, randTexture());
            break;
        }
    }
    if (depth >= limit) return widget;
    // The number of widgets grows steeply with depth: up to 10 children on each of 3 levels would
    // make 1 + 10 + 100 + 1000 = 1111 in one tree.
    const int children = randomInt(0, kWidgetCount);
    for (int i = 0; i < children; ++i) {
        // The limit can only stay or rise towards kDepthLimit. As rebuild starts at kDepthLimit,
        // it stays the same all the way down.
        Widget* child = generateWidgetAtDepth(depth + 1, randomInt(limit, kDepthLimit));
        const Size around = widget->size();
        // Children spread by half the parent's size to either side: in a list of 200 by 160, x
        // runs from -100 to 100 and y from -80 to 80.
        child->setPosition(
            {randomFloat(-around.width / 2, around.width / 2), randomFloat(-around.height / 2, around.height / 2)});
        widget->addChild(child);
    }
    return widget;
}

Widget* SceneTest::createButton(const std::string& normal, const std::string& pressed) const {
    auto* button = create<Button>();
    button->loadTextures(normal, pressed);
    return button;
}

Widget* SceneTest::createImageView(const std::string& texture) const {
    auto* image = create<ImageView>();
    image->loadTexture(texture);
    return image;
}

Widget* SceneTest::createListView() const {
    auto* list = create<ListView>();
    list->setSize(kListSize);
    return list;
}

Widget* SceneTest::createLoadingBar(const std::string& texture) const {
    auto* bar = create<LoadingBar>();
    bar->loadTexture(texture);
    return bar;
}

Widget* SceneTest::createSlider(const std::string& progress, const std::string& ball, const std::string& bar) const {
    auto* slider = create<Slider>();
    slider->loadTexture(progress);
    slider->loadThumbTexture(ball);
    slider->loadTrackTexture(bar);
    return slider;
}
