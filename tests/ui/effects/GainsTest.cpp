/*
 * Queues three gains in a row and follows them frame by frame as they scroll, checking their scale
 * and their left and right ends. The gains are found by walking the running scene, so the test
 * needs no access to the manager's own list.
 */
#include <algorithm>
#include <vector>

#include "engine/scene/Director.h"
#include "support/game/UiTest.h"
#include "ui/effects/AcquireScrollEffectManager.h"
#include "ui/effects/ScrollToUp.h"

using namespace engine;

namespace {

using GainsTest = UiTest;

// Walks the tree with a stack of its own instead of recursion; the order of the result is not the
// drawing order.
std::vector<const ScrollToUp*> gainsOnScreen() {
    std::vector<const ScrollToUp*> found;
    std::vector<const Node*> open{Director::get().runningScene()};
    while (!open.empty()) {
        const Node* node = open.back();
        open.pop_back();
        if (const auto* gain = dynamic_cast<const ScrollToUp*>(node); gain && gain->isVisible()) found.push_back(gain);
        for (const Node* child : node->children()) open.push_back(child);
    }
    return found;
}

TEST_F(GainsTest, GainsInARowKeepOneSizeAndStayWholeOnTheScreen) {
    auto& gains = AcquireScrollEffectManager::getInstance();
    gains.addScrollElement("Wood", 1'500);
    gains.addScrollElement("Builder's Notes", 2'000'000);
    gains.addScrollElement("Iron", -40);
    const Rect screen{{}, Director::get().designSize()};
    int seen = 0;
    // 60 frames of 0.04 s make 2.4 s, by which time all gains must be gone.
    for (int frame = 0; frame < 60; ++frame) {
        advance(0.04f);
        for (const ScrollToUp* gain : gainsOnScreen()) {
            ++seen;
            const Rect drawn = gain->toWorld().bounds(gain->localBounds());
            EXPECT_FLOAT_EQ(gain->scale(), 1) << gain->text();
            EXPECT_GE(drawn.minX(), 0) << gain->text() << " at frame " << frame;
            EXPECT_LE(drawn.maxX(), screen.maxX()) << gain->text() << " at frame " << frame;
        }
    }
    // Without this, the checks in the loop would pass even if no gain ever appeared.
    EXPECT_GT(seen, 0);
    EXPECT_TRUE(gainsOnScreen().empty());
}

}  // namespace
