/*
 * Runs actions on nodes in a live scene, driving time by hand and comparing where the nodes end
 * up. step() passes whole frames, advance() passes seconds, and director.step() passes one frame
 * of the given length, so a test can squeeze several steps of a sequence into a single frame.
 * Callbacks append letters to a shared string, so that one comparison checks both their order and
 * their number.
 */
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class ActionsTest : public EngineTest {
protected:
    Action* note(char letter) {
        return call([this, letter] { notes += letter; });
    }

    Node* node = add<Node>();
    std::string notes;
};

TEST_F(ActionsTest, TweensEndExactlyOnTheirTargetsUnderEveryEasing) {
    const std::function<Action*(Action*)> easings[] = {easeExponentialIn,
                                                       easeExponentialOut,
                                                       easeExponentialInOut,
                                                       easeSineIn,
                                                       easeSineOut,
                                                       easeSineInOut,
                                                       [](Action* a) { return easeOut(a, 0.3f); }};
    for (const auto& ease : easings) {
        node = add<Node>();
        node->setPosition({1234.567f, -0.1f});
        node->runAction(ease(spawn(moveTo(0.5f, {0.3f, 7.7f}), scaleTo(0.3f, 0.1f), fadeTo(0.2f, 7),
                                   rotateTo(0.5f, 33.3f), tintTo(0.4f, {1, 2, 3}))));
        // The longest tweens take 0.5 s, which is 30 frames of 1/60 s: the spawn still runs after
        // 29 and ends with the next. The values are then compared exactly, so a tween must finish
        // on its target itself and not on a rounded sum.
        step(29);
        EXPECT_TRUE(node->hasActions());
        step();
        EXPECT_FALSE(node->hasActions());
        EXPECT_EQ(node->position(), Vec2(0.3f, 7.7f));
        EXPECT_EQ(node->scale(), 0.1f);
        EXPECT_EQ(node->opacity(), 7);
        EXPECT_EQ(node->rotation(), 33.3f);
        EXPECT_EQ(node->color(), Color3(1, 2, 3));
    }
}

TEST_F(ActionsTest, EasingsBendTheWay) {
    // Halfway through, exponential out gives 1 - 2^-5 = 0.96875 of the way and exponential in 2^-5
    // = 0.03125; sine out gives sin(45°) = 0.70711, and easeIn with rate 2 gives 0.5² = 0.25.
    const std::pair<Ref<Action>, float> cases[] = {{easeExponentialOut(moveTo(1, {100, 0})), 96.875f},
                                                   {easeExponentialIn(moveTo(1, {100, 0})), 3.125f},
                                                   {easeSineOut(moveTo(1, {100, 0})), 70.711f},
                                                   {easeSineInOut(moveTo(1, {100, 0})), 50.f},
                                                   {easeIn(moveTo(1, {100, 0}), 2), 25.f}};
    for (const auto& [action, halfway] : cases) {
        node = add<Node>();
        node->runAction(action);
        director.step(0.5f);
        EXPECT_NEAR(node->position().x, halfway, 0.01f);
    }
}

TEST_F(ActionsTest, InstantsAndZeroDelaysWaitForTheNextFrame) {
    // The callback runs in the first frame, but the action it starts there has to wait for the
    // second.
    node->runAction(sequence(delay(0), note('a'), call([this] { node->runAction(note('b')); })));
    EXPECT_EQ(notes, "");
    step();
    EXPECT_EQ(notes, "a");
    step();
    EXPECT_EQ(notes, "ab");
}

TEST_F(ActionsTest, OneLongFrameSkipsNoStepAndNoRound) {
    node->runAction(sequence(repeat(sequence(moveBy(0.1f, {10, 0}), note('r')), 3), note('e'), moveBy(1, {0, 100})));
    // Three rounds of 0.1 s use up 0.3 s and move x by 30; the 0.5 s left over carry the last move
    // half of its 100 up.
    director.step(0.8f);
    EXPECT_EQ(notes, "rrre");
    EXPECT_THAT(node->position(), IsNear({30, 50}));
}

TEST_F(ActionsTest, RepeatsForEverAtTheEndOfASequence) {
    node->runAction(sequence(delay(1), repeatForever(sequence(delay(0.5f), note('t')))));
    // After the delay of 1 s the rounds end at 1.5, 2.0 and 2.5 s, so 2.6 s hold three.
    advance(2.6f);
    EXPECT_EQ(notes, "ttt");
    node->stopAllActions();
    // A round that takes no time runs once a frame; otherwise the first frame would never end.
    node->runAction(repeatForever(note('i')));
    step(2);
    EXPECT_EQ(notes, "tttii");
}

TEST_F(ActionsTest, WaitOffStageRunWhileHiddenAndEndOnRemoval) {
    const Ref<Node> waiting = create<Node>();
    waiting->runAction(moveBy(1, {60, 0}));
    advance(1);
    EXPECT_EQ(waiting->position().x, 0);

    waiting->setVisible(false);
    scene->addChild(waiting);
    advance(0.5f);
    EXPECT_NEAR(waiting->position().x, 30, 0.01f);

    // Leaving the scene drops the unfinished move: back in it, the node stays at 30. The Ref keeps
    // the node alive in between.
    waiting->removeFromParent();
    scene->addChild(waiting);
    advance(0.5f);
    EXPECT_NEAR(waiting->position().x, 30, 0.01f);
}

TEST_F(ActionsTest, ANodeMayRemoveItselfInsideItsAction) {
    const auto life = node->lifetime().watch();
    // The instant right after the removal still runs in the same frame. What comes after the delay
    // does not, nor does the second action, and the node is gone afterwards.
    node->runAction(sequence(removeSelf(), note('a'), delay(0.01f), note('b')));
    node->runAction(note('c'));
    step(3);
    EXPECT_EQ(notes, "a");
    EXPECT_FALSE(life.alive());
}

TEST_F(ActionsTest, AKeptActionRunsAgainEvenFromItsOwnCallback) {
    Ref<Action> kept;
    // The callback refers to the variable itself, as a copy would be taken before the sequence is
    // assigned to it. Three runs of 10 each make 30.
    kept = sequence(moveBy(0.1f, {10, 0}), call([&] {
                        notes += 'k';
                        if (notes.size() < 3) node->runAction(kept);
                    }));
    node->runAction(kept);
    advance(1);
    EXPECT_EQ(notes, "kkk");
    EXPECT_THAT(node->position(), IsNear({30, 0}));

    Node* other = add<Node>();
    // An action serves one node at a time: the second runAction takes it from the first node,
    // which therefore stays at 30.
    node->runAction(kept);
    other->runAction(kept);
    advance(1);
    EXPECT_THAT(node->position(), IsNear({30, 0}));
    EXPECT_THAT(other->position(), IsNear({10, 0}));
}

TEST_F(ActionsTest, MovesAddUpAndATagStopsOne) {
    node->runAction(moveBy(1, {60, 0}), 7);
    node->runAction(moveBy(1, {60, 60}));
    advance(0.5f);
    // By now both moves have added 30 to x. Only the untagged one goes on, so x ends at 60 + 30 =
    // 90.
    node->stopActionByTag(7);
    advance(0.5f);
    EXPECT_THAT(node->position(), IsNear({90, 60}));
}

TEST_F(ActionsTest, AnimatesFramesForwardsAndBackwards) {
    Animation animation;
    animation.frameDelay = 0.1f;
    for (int width : {1, 2, 3}) animation.frames.push_back(makeRef<SpriteFrame>(addPicture("p", width, 1)));
    auto* sprite = add<Sprite>();
    sprite->runAction(sequence(animate(animation), animate(animation.reversed())));
    // Half a frame's delay puts each reading in the middle of a picture, away from the moments of
    // change. The seventh reading, at 0.65 s, comes after the end and finds the last picture still
    // shown.
    director.step(0.05f);
    std::vector<float> widths;
    for (int i = 0; i < 7; ++i, director.step(0.1f)) widths.push_back(sprite->contentSize().width);
    EXPECT_THAT(widths, testing::ElementsAre(1, 2, 3, 3, 2, 1, 1));
}

}  // namespace
