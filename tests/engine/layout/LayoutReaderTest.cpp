/*
 * Builds layouts as JSON text, has LayoutReader turn them into widgets, and checks the boxes,
 * classes and reports that come of it. Two helpers write the JSON: node() makes one widget entry,
 * and layout() wraps entries in a root panel that fills the 720 x 1280 stage. Layouts go in as
 * text through parse() and parseInto(), or as files through read() and readInto(), where parsed
 * files are kept for the next use. Problems are read back from the global list of missing things,
 * which tests clear before they provoke one.
 */
#include <fmt/format.h>

#include "engine/base/Missing.h"
#include "engine/layout/LayoutReader.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using LayoutReaderTest = EngineTest;

// The options come without their outer braces, and several children are joined by commas. In the
// format string a doubled brace stands for a literal one, so the options' {{{}}} is a field within
// braces.
std::string node(std::string_view className, std::string_view options, std::string_view children = {}) {
    return fmt::format(R"({{"classname": "{}", "options": {{{}}}, "children": [{}]}})", className, options, children);
}

std::string layout(std::string_view children) {
    return fmt::format(R"({{"version": "1.2.0.0", "widgetTree": {}}})", node("Panel", "", children));
}

TEST_F(LayoutReaderTest, PlacesAgainstTheParentsBoxWhateverItsAnchor) {
    addPicture("ui/p.png", 20, 10);
    // Expected boxes in a parent of 200 x 100 for a picture of 20 x 10. Without a position it is
    // centred: (200 - 20) / 2 = 90 and (100 - 10) / 2 = 45. Distances to edges count from the
    // scaled box, whatever the child's anchor. In the last case left and right together set the
    // width, 200 - 10 - 30 = 160, and cy moves the centre to 50 + 10 = 60, so the bottom is at 60
    // - 25 = 35.
    const std::pair<const char*, Rect> cases[] = {
        {R"("z": 0)", {90, 45, 20, 10}},
        {R"("x": 30, "y": "20%")", {20, 15, 20, 10}},
        {R"("right": 5, "top": 5)", {175, 85, 20, 10}},
        {R"("left": 5, "bottom": 5, "scale": 2, "anchor": [1, 0])", {5, 5, 40, 20}},
        {R"("left": 10, "right": 30, "h": "50%", "cy": 10)", {10, 35, 160, 50}},
    };
    for (const char* anchor : {"[0, 0]", "[0.5, 0.5]", "[1, 0.25]"}) {
        for (const auto& [options, expected] : cases) {
            const std::string child = node("ImageView", fmt::format(R"("name": "c", "image": "p.png", {})", options));
            const std::string box =
                fmt::format(R"("name": "p", "w": 200, "h": 100, "left": 0, "bottom": 0, "anchor": {})", anchor);
            // The picture is named p.png but lies in ui/, so names are looked up beside the
            // layout's own path.
            Widget* root = LayoutReader().parse(layout(node("ImageView", box, child)), "ui/test.json");
            ASSERT_NE(root, nullptr);
            const Widget* found = root->childByPath("p/c");
            EXPECT_EQ(found->toWorld().bounds(found->localBounds()), expected) << anchor << ' ' << options;
        }
    }
}

TEST_F(LayoutReaderTest, ALabelPlacedByAnEdgeGrowsAwayFromIt) {
    Widget* root = LayoutReader().parse(layout(node("Label", R"("name": "l", "text": "1", "right": 20)")), "test");
    // The text grows after the layout has been placed, and the right edge has to stay at 720 - 20
    // = 700.
    root->find<Label>("l")->setText("1,000,000");
    EXPECT_EQ(root->childByPath("l")->boundingBox().maxX(), 700);
}

TEST_F(LayoutReaderTest, ASubclassChoosesClassesTranslatesAndFillsAGivenRoot) {
    // An empty subclass is enough: find<LoudButton>() succeeds only if the reader built the
    // registered class instead of a plain Button.
    struct LoudButton : Button {};
    struct Reader : LayoutReader {
        Reader() { registerClass<LoudButton>("Button"); }
        std::string translate(std::string_view text) const override { return fmt::format("<{}>", text); }
        void onWidgetAttached(Widget& widget) override { attached += widget.name(); }
        std::string attached;
    } reader;
    const std::string items = node("Button", R"("name": "b", "text": "ok", "w": 100, "h": 300, "color": "#ff0000")");
    writeFile("test.json", layout(node("ListView", R"("name": "l", "w": 100, "h": 100, "enabled": false)", items)));

    auto* root = create<Layout>();
    ASSERT_TRUE(reader.readInto(*root, "test.json"));
    auto* button = root->find<LoudButton>("l/b");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->titleText(), "<ok>");
    // A button's color option paints its title and leaves the button itself white.
    EXPECT_EQ(button->titleLabel()->color(), kRed);
    EXPECT_EQ(button->color(), kWhite);
    // The option stands on the list alone, and the button inside it is disabled with it.
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(root->find<ListView>("l")->innerSize().height, 300);
    EXPECT_EQ(root->size(), Size(720, 1280));
    // Children are announced before their parent: the button b, then the list l.
    EXPECT_EQ(reader.attached, "bl");
}

TEST_F(LayoutReaderTest, AFileIsReadOnceWhileItStaysAsItIsAndAgainOnceItChanges) {
    LayoutReader reader;
    writeFile("screen.json", layout(node("Panel", R"("name": "a")")));
    Widget* first = reader.read("screen.json");
    Widget* second = reader.read("screen.json");
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->childByPath("a"), second->childByPath("a")) << "each screen has widgets of its own";
    auto* filled = create<Layout>();
    ASSERT_TRUE(reader.readInto(*filled, "screen.json"));
    EXPECT_NE(filled->childByPath("a"), nullptr);
    // Two calls of read() and one of readInto() share a single parse, though each builds new
    // widgets.
    EXPECT_EQ(reader.filesParsed(), 1);

    // The new name is a letter longer, so the file's size changes even where both writes get the
    // same timestamp.
    writeFile("screen.json", layout(node("Panel", R"("name": "bb")")));
    Widget* changed = reader.read("screen.json");
    ASSERT_NE(changed, nullptr);
    EXPECT_NE(changed->childByPath("bb"), nullptr);
    EXPECT_EQ(changed->childByPath("a"), nullptr);
    EXPECT_EQ(reader.filesParsed(), 2);

    // A broken file is told of each time that a screen asks for it.
    writeFile("broken.json", "{");
    for (int time = 0; time < 2; ++time) {
        // Clearing in each round makes the second report a new one and not the first seen again.
        clearMissingThings();
        EXPECT_EQ(reader.read("broken.json"), nullptr);
        EXPECT_THAT(missingThings(), testing::ElementsAre(testing::HasSubstr("broken.json")));
    }
    clearMissingThings();
}

TEST_F(LayoutReaderTest, ABrokenLayoutGivesOneReportAndNoWidgets) {
    // Puts a good panel before the broken node, so that a widget has already been read when the
    // fault turns up. The root must still end up without children.
    const auto after = [](const std::string& broken) { return layout(node("Panel", "") + "," + broken); };
    std::string deep;
    // Each round wraps what came before in one more panel, giving a hundred levels.
    for (int i = 0; i < 100; ++i) deep = node("Panel", "", deep);
    const std::pair<std::string, const char*> cases[] = {
        {"", "byte 0"},
        {layout("").substr(0, 40), "byte"},
        {"[]", "version"},
        {R"({"version": "1.2.0.0"})", "widgetTree"},
        {after("7"), "classname"},
        {after(node("Label", R"("name": "lbl", "colour": "#ffffff")")), "[Panel/lbl]: option \"colour\""},
        {after(node("Label", R"("color": "#fffffg")")), "color"},
        {after(node("Label", R"("align": "middle")")), "left, center, right"},
        {after(node("Panel", R"("w": "wide")")), "\"w\""},
        {after(node("Panel", R"("slice": [1, 2, 3])")), "slice"},
        {after(deep), "too deep"},
    };
    // Each complaint is a part of the one report expected, which also names the file. In
    // [Panel/lbl] the root has no name, so its class stands there instead.
    for (const auto& [json, complaint] : cases) {
        clearMissingThings();
        auto* root = create<Layout>();
        EXPECT_FALSE(LayoutReader().parseInto(*root, json, "bad.json"));
        EXPECT_THAT(root->widgetChildren(), testing::IsEmpty());
        EXPECT_THAT(missingThings(),
                    testing::ElementsAre(AllOf(testing::HasSubstr("bad.json"), testing::HasSubstr(complaint))));
    }
}

TEST_F(LayoutReaderTest, ANodeOfAKindThatIsNotKnownIsLeftOutWithItsChildren) {
    auto* root = create<Layout>();
    const std::string json = layout(node("Panel", R"("name": "known")") + "," +
                                    node("Dial", R"("name": "dial")", node("Label", R"("name": "inside")")));
    // An unknown class is passed over in silence and the rest is built, unlike an unknown option,
    // which fails the whole layout.
    EXPECT_TRUE(LayoutReader().parseInto(*root, json, "odd.json"));
    ASSERT_EQ(root->widgetChildren().size(), 1u);
    EXPECT_EQ(root->widgetChildren()[0]->name(), "known");
    EXPECT_THAT(missingThings(), testing::IsEmpty());
    EXPECT_EQ(LayoutReader().parse(R"({"version": "1.2.0.0", "widgetTree": {"classname": "Dial"}})", "odd.json"),
              nullptr)
        << "nor is a root of that kind built";
}

}  // namespace
