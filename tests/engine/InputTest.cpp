/*
 * Checks who hears touches, typed text and the back key, and in what order. Pads are nodes that
 * log what they are told, while the ground receives several touches at once and keeps their
 * pointers; both register with the director's touch dispatcher under a lifetime that ends their
 * registration. The tests send touches and keys and compare what was heard.
 */
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using Log = std::vector<std::string>;

struct Pad : Node, TouchReceiver {
    Pad(Log& log, std::string_view name, bool claims) : log(log), claims(claims) { setName(name); }

    bool onTouchBegan(const Touch&) override {
        log.push_back(name());
        // Runs before the answer is returned, so a test can change the scene in the middle of a
        // touch's delivery.
        whenTouched();
        return claims;
    }
    void onTouchEnded(const Touch&) override { log.push_back(name() + " up"); }
    void onTouchCancelled(const Touch&) override { log.push_back(name() + " cancelled"); }

    Log& log;
    bool claims;
    std::function<void()> whenTouched = [] {};
};

// Keeps the pointers themselves, so a test can tell whether a finger stays the same object from
// event to event.
struct Ground : MultiTouchReceiver {
    void onTouchesBegan(Touches touches) override { began.insert(began.end(), touches.begin(), touches.end()); }
    void onTouchesMoved(Touches touches) override { moved.insert(moved.end(), touches.begin(), touches.end()); }

    std::vector<const Touch*> began, moved;
    Lifetime lifetime;
};

struct InputTest : EngineTest {
    InputTest() { director.touches().addMulti(&ground, ground.lifetime, -128); }

    Pad* addPad(std::string_view name, bool claims, int priority = 0, bool swallows = true) {
        auto* pad = add<Pad>(log, name, claims);
        // Tied to the stage lifetime, so the pad stops hearing touches once it leaves the scene.
        director.touches().add(pad, pad->stageLifetime(), priority, swallows);
        return pad;
    }

    Log log;
    Ground ground;
};

TEST_F(InputTest, AsksByPriorityThenFrontToBackUntilOneSwallows) {
    addPad("front", false)->setZOrder(1);
    addPad("unreached", true);
    addPad("swallower", true);
    addPad("spy", true, -1, false);
    tap({1, 1});
    // "spy" has the lowest priority number, so it is asked first, and it claims without
    // swallowing. At equal priority the higher z comes first, then the later arrival; "swallower"
    // stops the touch before "unreached" and before the ground, despite the ground's -128.
    EXPECT_THAT(log, ElementsAre("spy", "front", "swallower", "spy up", "swallower up"));
    EXPECT_TRUE(ground.began.empty());
}

TEST_F(InputTest, EachFingerIsOneObjectThroughout) {
    touchDown({10, 10}, 7);
    touchDown({50, 50}, 3);
    touchMove({60, 50}, 3);
    touchMove({65, 52}, 3);
    // Finger 99 never went down, so its move reaches nobody.
    touchMove({0, 0}, 99);
    ASSERT_EQ(ground.began.size(), 2u);
    EXPECT_THAT(ground.moved, ElementsAre(ground.began[1], ground.began[1]));
    EXPECT_EQ(ground.began[1]->delta(), Vec2(5, 2));
    EXPECT_EQ(ground.began[1]->startLocation, Vec2(50, 50));
}

TEST_F(InputTest, ReceiversThatLeaveMidTouchHearNoMore) {
    addPad("behind", true);
    // "closer" does not swallow, so "behind" would be next, but it has left the scene by then.
    // Neither hears the end of the touch.
    addPad("closer", true, 0, false)->whenTouched = [this] { scene->removeAllChildren(); };
    touchDown({1, 1});
    step();
    touchUp({1, 1});
    EXPECT_THAT(log, ElementsAre("closer"));
}

TEST_F(InputTest, ALostEndOrAPauseCancelsTheTouch) {
    addPad("pad", true);
    touchDown({1, 1});
    // The same finger goes down again without going up, so the first touch counts as lost and is
    // cancelled; the pause cancels the second, and the late end goes unheard.
    touchDown({2, 2});
    director.pause();
    touchUp({2, 2});
    EXPECT_THAT(log, ElementsAre("pad", "pad cancelled", "pad", "pad cancelled"));
}

TEST_F(InputTest, KeysReachOnlyThoseWhoStillListen) {
    struct Field : TextInputReceiver {
        void onInsertText(std::string_view typed) override { text += typed; }
        void onDeleteBackward() override { text.pop_back(); }
        void onInputDetached() override { text += '.'; }
        std::string text;
    } first, second;
    Lifetime lifetime;
    int presses = 0;
    director.backKey().listen(lifetime, [&] { ++presses; });
    TextInput& input = director.textInput();

    input.attach(&first, lifetime);
    input.insertText("ab");
    input.deleteBackward();
    input.attach(&second, lifetime);
    // Attaching the second field has already detached the first, so this must neither detach the
    // second nor add another full stop.
    input.detach(&first);
    input.insertText("c");
    director.backKey().press();
    // Ends the text input and the back key listener together; the second field gets no detach
    // call, hence no full stop.
    lifetime.end();
    input.insertText("d");
    director.backKey().press();

    EXPECT_EQ(first.text, "a.");
    EXPECT_EQ(second.text, "c");
    EXPECT_EQ(presses, 1);
}

}  // namespace
