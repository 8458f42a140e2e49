/*
 * Checks how widgets draw, nest, take touches and get copied, by placing small trees on the
 * fixture's group and then reading pixels and the letters that taps collect. A touch is offered
 * from the front to the back until a widget takes it, and what is left over reaches receivers of
 * lower priority, which Ground stands in for. Several tests compute stage points from nested
 * positions, so moving a widget means recomputing the points tapped or sampled.
 */
#include "WidgetFixture.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ScrollView.h"

using namespace engine;

namespace {

using WidgetTest = WidgetFixture;

// Counts the touches that get past the widgets to a receiver registered at priority -100.
struct Ground : MultiTouchReceiver {
    Ground() { Director::get().touches().addMulti(this, lifetime, -100); }
    void onTouchesBegan(Touches) override { ++touches; }

    Lifetime lifetime;
    int touches = 0;
};

TEST_F(WidgetTest, FlagsAreIndependent) {
    struct Case {
        const char* name;
        void (*change)(Widget& parent, Widget& child);
        // `drawn` means that the child's centre is not black, and `tapped` that one tap there
        // added exactly one letter.
        bool drawn, tapped;
    };
    const Case cases[] = {
        {"untouched", [](Widget&, Widget&) {}, true, true},
        {"parent disabled", [](Widget& parent, Widget&) { parent.setEnabled(false); }, false, false},
        {"enabling writes down",
         [](Widget& parent, Widget& child) { child.setEnabled(false), parent.setEnabled(true); }, true, true},
        {"invisible", [](Widget& parent, Widget&) { parent.setVisible(false); }, false, true},
        {"transparent", [](Widget& parent, Widget&) { parent.setOpacity(0); }, false, true},
        {"untouchable", [](Widget&, Widget& child) { child.setTouchEnabled(false); }, true, false},
        {"parent untouchable", [](Widget& parent, Widget&) { parent.setTouchEnabled(false); }, true, true},
        {"dimmed", [](Widget&, Widget& child) { child.setBright(false); }, true, true},
        {"scale 0", [](Widget& parent, Widget&) { parent.setScale(0); }, false, false},
        {"outside a clip", [](Widget& parent, Widget&) { parent.setClipping(true); }, false, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        group->removeAllChildren();
        taps.clear();
        // The child lies wholly outside its parent's box, at (200, 100) to (250, 150) on the
        // stage. That is what lets the clipping case hide it and cut off its taps; (225, 125) is
        // its centre.
        Layout* parent = put({100, 100, 50, 50});
        Layout* child = noting('c', put({100, 0, 50, 50}, parent));
        child->setBackgroundColor(kWhite);
        each.change(*parent, *child);
        draw();
        tap({225, 125});
        EXPECT_EQ(pixel({225, 125}) != kBlack, each.drawn);
        EXPECT_EQ(taps == "c", each.tapped);
    }
}

TEST_F(WidgetTest, ChildrenArePlacedFromTheAnchorAndShareOneZOrderWithThePicture) {
    addPicture("red", 100, 100, kRed);
    auto* image = put<ImageView>({100, 100, 100, 100});
    image->loadTexture("red");
    // The image's children count from its anchor at (150, 150), not from its corner at (100, 100).
    // The green child therefore starts at 150 and leaves the picture's red visible at 145.
    put({0, 0, 80, 80}, image)->setBackgroundColor(kGreen);
    Layout* behind = put({-80, -80, 80, 80}, image);
    behind->setBackgroundColor(kBlue);
    // At z order -1 this child covers 70 to 150 on both axes but goes under the picture, so it
    // shows at (80, 80) and not at (145, 145).
    behind->setZOrder(-1);
    draw();
    EXPECT_THAT(pixel({155, 155}), IsColor(kGreen));
    EXPECT_THAT(pixel({145, 145}), IsColor(kRed));
    EXPECT_THAT(pixel({80, 80}), IsColor(kBlue));

    // The image's tint reaches its children too: half brightness turns the full green into 128.
    image->setColor({128, 128, 128});
    draw();
    EXPECT_THAT(pixel({155, 155}), IsColor({0, 128, 0}));
}

TEST_F(WidgetTest, LookUpsAndRemovalKeepChildrenNodesAndRenderersApart) {
    auto* button = put<Button>({0, 0, 100, 100});
    Layout* panel = put({}, button);
    panel->setName("panel");
    put<Label>({}, panel)->setName("title");
    auto* glow = create<Sprite>();
    button->addNode(glow, 1, 100);

    // An empty path means the widget itself, and an empty step between two slashes is skipped. A
    // name is matched one level at a time, so "title" alone does not find the grandchild, and a
    // match of the wrong class gives null.
    EXPECT_EQ(button->childByPath(""), button);
    EXPECT_EQ(button->childByPath("title"), nullptr);
    EXPECT_NE(button->find<Label>("panel//title"), nullptr);
    EXPECT_EQ(button->find<Button>("panel/title"), nullptr);
    EXPECT_EQ(button->childByPath("panel/none/title"), nullptr);

    // Removing the children takes the panel but leaves the sprite added as a plain node and the
    // button's own title label, neither of which counts as a widget child.
    button->removeAllChildren();
    EXPECT_THAT(button->widgetChildren(), testing::IsEmpty());
    EXPECT_EQ(button->nodeByTag(100), glow);
    EXPECT_EQ(button->titleLabel()->parent(), button);
}

// The four taps land on the child, the front group, the back layout and the touchable layout
// without a listener. The child wins over its parent in spite of z order -1, and the last one
// swallows its tap silently. The full-stage layout was not made touchable, so (500, 500) passes
// through it to the ground.
TEST_F(WidgetTest, TheFrontmostTouchableWidgetSwallowsTheTouch) {
    Ground ground;
    Layout* back = noting('b', put({0, 0, 300, 300}));
    noting('c', put({0, 0, 100, 100}, back))->setZOrder(-1);
    put({200, 200, 100, 100})->setTouchEnabled(true);
    put({0, 0, 720, 1280});
    auto* top = add<WidgetGroup>();
    noting('t', put({100, 0, 100, 100}, top));

    for (const Vec2 point : {Vec2(50, 50), Vec2(150, 50), Vec2(150, 150), Vec2(250, 250)}) tap(point);
    EXPECT_EQ(taps, "ctb");
    EXPECT_EQ(ground.touches, 0);
    tap({500, 500});
    EXPECT_EQ(ground.touches, 1);
}

TEST_F(WidgetTest, ATapNeedsTheFocusAtRelease) {
    struct Closing : Layout {
        void checkChildInfo(TouchEvent, Widget* sender, const Touch&) override {
            // Taking the focus here, while the release is being reported to the parent, cancels
            // the tap that would follow.
            if (closing) sender->setFocused(false);
        }
        bool closing = false;
    };
    auto* dialog = put<Closing>({0, 0, 300, 300});
    auto* button = noting('b', put<Button>({0, 0, 100, 100}, dialog));

    drag({50, 50}, {200, 50});
    touchDown({50, 50});
    dialog->closing = true;
    touchUp({50, 50});
    dialog->closing = false;
    touchDown({50, 50});
    button->setEnabled(false);
    touchUp({50, 50});
    button->setEnabled(true);
    EXPECT_EQ(taps, "");

    // Sliding off and back on before the release still gives a tap. The second finger that comes
    // and goes meanwhile must not add one, so the total is a single letter.
    touchDown({50, 50});
    touchMove({200, 50});
    touchDown({60, 60}, 1);
    touchUp({60, 60}, 1);
    touchMove({50, 50});
    touchUp({50, 50});
    EXPECT_EQ(taps, "b");
}

TEST_F(WidgetTest, TouchesWorkSidewaysAndUnderUnevenScale) {
    Layout* field = put({700, 0, 1280, 720});
    field->setRotation(-90);
    field->setScaleX(2);
    // Local x doubles and becomes the stage's y, and local y becomes 700 - y. The button thus
    // covers x 630 to 650 and y 200 to 400: the first tap is inside, the second 10 points too high
    // and the third 10 points too far left.
    noting('b', put<Button>({100, 50, 100, 20}, field));
    tap({640, 390});
    tap({640, 410});
    tap({620, 300});
    EXPECT_EQ(taps, "b");
}

// Nine combinations: three events, each removing the button, its scroll view or the whole group.
// The sender must outlive its own listener, yet be gone one frame after the drag.
TEST_F(WidgetTest, AListenerMayRemoveItsWidgetItsDialogOrItsGroup) {
    for (const TouchEvent when : {TouchEvent::Began, TouchEvent::Moved, TouchEvent::Ended}) {
        for (int levelsUp = 0; levelsUp < 3; ++levelsUp) {
            group = add<WidgetGroup>();
            auto* button = put<Button>({0, 0, 100, 100}, put<ScrollView>({0, 0, 300, 300}));
            // The button's direct parent is the scroll view's inner container, so the scroll view
            // itself is two steps up.
            Node* victims[] = {button, button->parent()->parent(), group};
            const auto life = button->lifetime().watch();
            button->setTouchListener([=, victim = victims[levelsUp]](Widget* sender, TouchEvent event) {
                if (event != when) return;
                victim->removeFromParent();
                // This drops the closure while it is still running, so nothing captured may be
                // used after it.
                sender->setTouchListener(nullptr);
            });
            // Two points are too few for the scroll view to take the touch over, so the button
            // gets its Ended event.
            drag({50, 50}, {52, 50}, 2);
            step();
            EXPECT_FALSE(life.alive());
        }
    }
}

TEST_F(WidgetTest, ClonesAreDeepAndKeepTheirClassAndTheirOwnBindings) {
    struct Row : Layout {
        bool init() override {
            addChild(button = create<Button>());
            button->setSize({50, 50});
            // The listener is bound to the row whose init() ran. A copy that took over the model's
            // listener would count its presses on the model.
            button->setTapListener([this] { ++presses; });
            return true;
        }
        Button* button = nullptr;
        int presses = 0;
    };
    auto* model = put<Row>({0, 0, 200, 80});
    model->button->setTitleText("Go");
    model->setBackgroundColor(kRed);
    auto* list = put<ScrollView>({100, 0, 50, 50}, model);
    list->setName("list");
    list->addNode(create<Sprite>(), 1, 100);
    put<Label>({0, 0, 50, 50}, list)->setName("label");
    list->find<Label>("label")->setEnabled(false);

    Row* copy = cloneOf(model);
    copy->setPosition({300, 300});
    group->addChild(copy);
    tap({300, 300});
    draw();
    EXPECT_EQ(copy->presses, 1);
    EXPECT_EQ(model->presses, 0);
    // The button that init() builds is filled from the model's button rather than joined by a
    // second one, so the copy has the button and the list.
    EXPECT_EQ(copy->widgetChildren().size(), 2u);
    EXPECT_EQ(copy->button->titleText(), "Go");
    EXPECT_NE(copy->childByPath("list/label"), model->childByPath("list/label"));
    EXPECT_FALSE(copy->childByPath("list/label")->isEnabled());
    EXPECT_NE(copy->childByPath("list")->nodeByTag(100), nullptr);
    EXPECT_THAT(pixel({490, 370}), IsColor(kRed));
}

}  // namespace
