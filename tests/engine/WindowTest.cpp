#include <SDL.h>

#include "engine/render/Window.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

Size windowSize(const Window& window) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window.handle(), &width, &height);
    return {width, height};
}

/// A window of its own, giving the context back to the tests' window when it closes. The tests' window stays open
/// meanwhile, so that closing this one does not unload the graphics driver.
struct TurningWindowTest : testing::Test {
    const bool withGraphics = (needGraphics(), true);
    SDL_Window* const testsWindow = SDL_GL_GetCurrentWindow();
    SDL_GLContext const testsContext = SDL_GL_GetCurrentContext();

    ~TurningWindowTest() override {
        if (testsWindow) SDL_GL_MakeCurrent(testsWindow, testsContext);
    }
};

TEST_F(TurningWindowTest, TurnedBackTheWindowTakesTheSizeItHadUprightWhateverTheDisplayTookOffSideways) {
    // Taller than the display, as a player may have drawn it: sideways it has to shrink to fit.
    Window window({.title = "turning", .size = {720, 1280}, .offscreen = true});
    SDL_Rect display;
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &display), 0);
    ASSERT_GT(1280, display.w) << "the display must be too narrow for the window turned";

    window.setTurned(true);
    EXPECT_TRUE(window.isTurned());
    const Size sideways = windowSize(window);
    EXPECT_GT(sideways.width, sideways.height);
    EXPECT_LE(sideways.width, display.w);

    window.setTurned(true);
    EXPECT_EQ(windowSize(window), sideways) << "turning twice the same way changes nothing";

    window.setTurned(false);
    EXPECT_FALSE(window.isTurned());
    EXPECT_EQ(windowSize(window), (Size{720, 1280}));
}

}  // namespace
