/*
 * Checks the scene tree: coordinate conversion, drawing order, lifetimes, enter and exit hooks,
 * cascading colour and cloning. Nodes are made with create or add, and a step of the director ends
 * a frame, which is when nodes that nobody owns are let go. Tests that look at lifetimes or live
 * counts therefore step first.
 */
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/render/Sprite.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using NodeTest = EngineTest;

// Calls its hooks before the base class does its own part, so a hook sees the node before Node has
// finished entering or leaving.
struct Probe : Node {
    std::function<void()> entering = [] {};
    std::function<void()> exiting = [] {};

    void onEnter() override {
        entering();
        Node::onEnter();
    }
    void onExit() override {
        exiting();
        Node::onExit();
    }
};

// Makes a child in its init, as the clone test needs: copying the children on top of that one
// would double it.
struct Badge : Node {
    Sprite* icon = nullptr;

    bool init() override {
        icon = create<Sprite>();
        addChild(icon);
        return true;
    }
};

TEST_F(NodeTest, ConvertsPointsUnderASidewaysUnevenParent) {
    auto* parent = add<Node>();
    parent->setPosition({100, 200});
    parent->setRotation(-90);
    parent->setScaleX(2);
    auto* child = create<Node>();
    child->setContentSize({40, 20});
    child->setAnchorPoint({0.5f, 0.5f});
    child->setPosition({50, 0});
    parent->addChild(child);

    // The anchor point 20, 10 sits at the child's position 50, 0. The parent doubles x to 100,
    // turns it a quarter anticlockwise to 0, 100, and moves it to 100, 300.
    EXPECT_EQ(child->convertToWorldSpace({20, 10}), Vec2(100, 300));
    EXPECT_EQ(child->convertToWorldSpace({40, 20}), Vec2(90, 340));
    EXPECT_THAT(child->convertToNodeSpace({90, 340}), IsNear({40, 20}));
    EXPECT_TRUE(child->containsWorldPoint({109, 339}));
    EXPECT_FALSE(child->containsWorldPoint({111, 300}));

    // A scale of 0 cannot be inverted: the child then contains no point, and conversion gives 0,
    // 0.
    parent->setScale(0);
    EXPECT_FALSE(child->containsWorldPoint({100, 200}));
    EXPECT_EQ(child->convertToNodeSpace({5, 5}), Vec2());
}

TEST_F(NodeTest, OrdersByZAndThenByArrival) {
    auto *a = add<Node>(), *b = add<Node>(), *c = add<Node>();
    a->setZOrder(5);
    c->setZOrder(-1);
    EXPECT_THAT(scene->children(), ElementsAre(c, b, a));
    // Changing z makes a node the latest arrival, so a goes after b at the same z of 0.
    a->setZOrder(0);
    EXPECT_THAT(scene->children(), ElementsAre(c, b, a));
    // Children with a negative z lie behind their parent, the others in front.
    EXPECT_TRUE(scene->isInFrontOf(*c));
    EXPECT_TRUE(b->isInFrontOf(*scene));
}

TEST_F(NodeTest, ChildrenAddedRemovedAndReorderedBetweenLooksStandByZThenArrival) {
    // Each step changes the layer a few times and then looks at it, as frames do; the order looked at is always the
    // one that sorting the whole layer by z, then by arrival, gives.
    auto* layer = add<Node>();
    std::vector<std::pair<Node*, int>> model;  // in arrival order, with z
    // The fixed seed makes every run take the same steps, so a failing step can be repeated.
    std::uint32_t seed = 7;
    const auto next = [&seed](std::uint32_t below) {
        seed = seed * 1664525u + 1013904223u;
        // The lowest bits of such a generator repeat after short periods, so they are dropped.
        return (seed >> 8) % below;
    };
    for (int step = 0; step < 300; ++step) {
        // Makes 0 to 3 changes, so some looks follow no change at all.
        for (int change = 0, changes = static_cast<int>(next(4)); change < changes; ++change) {
            const std::uint32_t what = next(10);
            if (what < 6 || model.empty()) {
                const int z = static_cast<int>(next(20)) - 5;
                auto* child = create<Node>();
                layer->addChild(child, z);
                model.emplace_back(child, z);
            } else if (what < 9) {
                const auto gone = model.begin() + next(static_cast<std::uint32_t>(model.size()));
                layer->removeChild(gone->first);
                model.erase(gone);
            } else {
                // A new z order counts as a new arrival.
                const auto moved = model.begin() + next(static_cast<std::uint32_t>(model.size()));
                // Copied before the erase below, which would leave `moved` pointing at another
                // entry or at none.
                const auto entry = std::pair{moved->first, static_cast<int>(next(20)) - 5};
                if (entry.second == moved->second) continue;
                moved->first->setZOrder(entry.second);
                model.erase(moved);
                model.push_back(entry);
            }
        }
        auto expected = model;
        // The sort must be stable: the model is in arrival order, which then decides between equal
        // z.
        std::ranges::stable_sort(expected, {}, &std::pair<Node*, int>::second);
        std::vector<Node*> shown;
        for (const Ref<Node>& child : layer->children()) shown.push_back(&*child);
        std::vector<Node*> wanted;
        for (const auto& [child, z] : expected) wanted.push_back(child);
        ASSERT_EQ(shown, wanted) << "at step " << step;
    }
}

TEST_F(NodeTest, UnownedNodesLiveToTheEndOfTheFrame) {
    const auto orphan = create<Node>()->lifetime().watch();
    auto* node = add<Node>();
    const auto alive = node->lifetime().watch();
    const auto onStage = node->stageLifetime().watch();
    EXPECT_TRUE(orphan.alive());
    step();
    EXPECT_FALSE(orphan.alive());

    bool ranOn = false;
    node->schedule("leave", 0, [&] {
        node->removeFromParent();
        // The node has removed itself in its own callback: it has left the stage at once, but must
        // live until the callback returns.
        ranOn = alive.alive() && !onStage.alive();
    });
    step();
    EXPECT_TRUE(ranOn);
    EXPECT_FALSE(alive.alive());
}

TEST_F(NodeTest, TheCountsForFindingLeaksFollowWhatLives) {
    // Clears what earlier work left to die at the end of the frame, so that the counts start
    // steady.
    step();
    const std::size_t nodes = Node::liveCount();
    const std::size_t timers = director.scheduler().runningCount();
    auto* node = add<Node>();
    node->addChild(create<Node>());
    node->schedule("tick", 1, [] {});
    node->scheduleOnce("once", 0, [] {});
    // The parent and its child make two nodes, and the repeating timer and the one-shot make two
    // timers.
    EXPECT_EQ(Node::liveCount(), nodes + 2);
    EXPECT_EQ(director.scheduler().runningCount(), timers + 2);
    step();
    EXPECT_EQ(director.scheduler().runningCount(), timers + 1) << "the one-shot has ended";

    node->removeFromParent();
    step();
    EXPECT_EQ(Node::liveCount(), nodes);
    EXPECT_EQ(director.scheduler().runningCount(), timers);
}

TEST_F(NodeTest, HooksMayChangeTheTree) {
    auto* group = create<Node>();
    auto *first = create<Probe>(), *second = create<Probe>(), *third = create<Probe>();
    for (Node* child : {first, second, third}) group->addChild(child);
    // The group is filled before it joins the scene, so all three would enter in one pass. The
    // first removes its sibling before that one's turn, and the third removes itself while
    // entering.
    first->entering = [&] { second->removeFromParent(); };
    third->entering = [&] { third->removeFromParent(); };
    scene->addChild(group);
    EXPECT_TRUE(first->isRunning());
    EXPECT_FALSE(second->isRunning());
    EXPECT_FALSE(third->isRunning());

    int exits = 0;
    first->exiting = [&] {
        ++exits;
        // Removes the node again while it is already leaving; the exit hook must not run a second
        // time.
        first->removeFromParent();
    };
    first->removeFromParent();
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(group->children().empty());
}

TEST_F(NodeTest, OpacityAndTintCascadeOnlyWhenAsked) {
    auto *parent = add<Node>(), *child = create<Node>();
    parent->addChild(child);
    parent->setOpacity(128);
    parent->setColor(kRed);
    EXPECT_EQ(child->displayedColor(), Color4(kWhite));
    // The switch is on the parent: until it is set, the parent's own opacity and colour leave the
    // child as it was.
    parent->setCascadeOpacity(true);
    EXPECT_EQ(child->displayedColor(), Color4(kWhite, 128));
    parent->setCascadeColor(true);
    EXPECT_EQ(child->displayedColor(), Color4(kRed, 128));
}

TEST_F(NodeTest, ClonesKeepTheirClassAndDoNotDoubleWhatInitMakes) {
    addPicture("icon.png", 8, 6);
    auto* badge = add<Badge>();
    badge->icon->setPicture("icon.png");
    badge->addChild(create<Node>(), 3, 7);

    const Badge* copy = cloneOf(badge);
    // Two children, the icon and the added node; three would mean that the icon from init was kept
    // beside a copied one.
    ASSERT_EQ(copy->children().size(), 2u);
    // The copy's pointer must lead to its own icon, or a change to the copy would show on the
    // original.
    EXPECT_NE(copy->icon, badge->icon);
    EXPECT_EQ(copy->icon->contentSize(), Size(8, 6));
    EXPECT_EQ(copy->icon->texture(), badge->icon->texture());
    EXPECT_EQ(copy->childByTag(7)->zOrder(), 3);
    EXPECT_EQ(copy->parent(), nullptr);
}

}  // namespace
