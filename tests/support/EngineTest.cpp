/*
 * Gives tests a running scene with a fixed random seed, and ways to move time, touch the screen,
 * draw and supply files. Time moves only when a test steps the director, so runs repeat exactly.
 * Drawing needs a window, which needGraphics makes on first use; draw keeps the captured frame,
 * and pixel reads from it. The matchers and PrintTo functions at the end make comparisons tolerant
 * and failures readable.
 */
#include "support/EngineTest.h"

#include <cstdlib>
#include <fstream>

#include <fmt/format.h>

#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

using namespace engine;

namespace {

MATCHER_P2(ColorWithin, expected, tolerance, "is about " + testing::PrintToString(expected)) {
    // The channel that is furthest off decides. With 100 expected and a tolerance of 3, 103 passes
    // and 104 fails.
    return std::max({std::abs(arg.r - expected.r), std::abs(arg.g - expected.g), std::abs(arg.b - expected.b)}) <=
           tolerance;
}

MATCHER_P2(PointWithin, expected, tolerance, "is about " + testing::PrintToString(expected)) {
    return distance(arg, expected) <= tolerance;
}

}  // namespace

EngineTest::EngineTest() : scene(create<Scene>()) {
    seedRandom(1);
    director.runScene(scene);
    // A step of no length lets the director run once with the new scene before the test starts,
    // without moving time.
    director.step(0);
}

EngineTest::~EngineTest() {
    // The clock and the random source are global, so whatever a test put in their place must not
    // reach the next test.
    setWallClock({});
    setRandomSource({});
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
}

void EngineTest::step(int frames) {
    for (int i = 0; i < frames; ++i) director.step(kFrame);
}

void EngineTest::advance(float seconds) {
    // Rounds instead of truncating, as the division may come out just under a whole number: 5.9999
    // frames must give 6, not 5.
    step(static_cast<int>(std::lround(seconds / kFrame)));
}

void EngineTest::touchDown(Vec2 point, int finger) {
    director.touches().dispatch(TouchPhase::Began, {finger, point});
}

void EngineTest::touchMove(Vec2 point, int finger) {
    director.touches().dispatch(TouchPhase::Moved, {finger, point});
}

void EngineTest::touchUp(Vec2 point, int finger) {
    director.touches().dispatch(TouchPhase::Ended, {finger, point});
}

void EngineTest::tap(Vec2 point) {
    touchDown(point);
    touchUp(point);
}

// Each move follows a step, so the game sees the finger travel over several frames. From 0 to 100
// in 4 frames it is at 25, 50, 75 and 100, and it lifts without a further step. The number of
// frames must be above zero for any move to happen.
void EngineTest::drag(Vec2 from, Vec2 to, int frames) {
    touchDown(from);
    for (int i = 1; i <= frames; ++i) {
        step();
        touchMove(from + (to - from) * i / frames);
    }
    touchUp(to);
}

int EngineTest::draw() {
    needGraphics();
    frame_ = director.capture();
    return director.renderer().stats().drawCalls;
}

// Reads the frame of the last draw, so draw must come first. The added half aims at the middle of
// the design unit, away from edges where scaling and truncation could pick a neighbour.
Color3 EngineTest::pixel(Vec2 point) const {
    const Vec2 at = director.designToFrame(point + Vec2{0.5f, 0.5f});
    return frame_.pixel(static_cast<int>(at.x), static_cast<int>(at.y)).rgb();
}

void EngineTest::screenshot(const std::string& fullPath) {
    draw();
    EXPECT_TRUE(frame_.savePng(fullPath)) << fullPath;
}

Texture* EngineTest::addPicture(std::string_view path, int width, int height, Color4 color) {
    return director.textures().add(path, Image(width, height, color.premultiplied()));
}

// The first call creates a folder for this test, and later calls share it until the destructor
// removes it.
std::string EngineTest::writeFile(std::string_view path, std::string_view bytes) {
    if (folder_.empty()) {
        // mkdtemp replaces the six X's in place, so it needs a buffer it may write to.
        std::string pattern = testing::TempDir() + "valtorre-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot create " + pattern);
        folder_ = pattern;
    }
    const auto file = folder_ / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    // Searched first, so a file written here hides any other of the same path.
    director.files().addSearchPathInFront(folder_.string());
    return file;
}

// The static makes one window on the first call, and all later calls in the process share it.
void needGraphics() {
    // Never closed: that would unload the GL driver, and the leak checker would then report the driver's own tables.
    [[maybe_unused]] static const Window* const window =
        std::make_unique<Window>(Window::Options{.size = {1280, 1280}, .offscreen = true}).release();
}

testing::Matcher<Color3> IsColor(Color3 expected, int tolerance) {
    return ColorWithin(expected, tolerance);
}

testing::Matcher<Vec2> IsNear(Vec2 expected, float tolerance) {
    return PointWithin(expected, tolerance);
}

namespace engine {

// These overloads must be in the namespace of their types, since GoogleTest finds them by
// argument-dependent lookup.
void PrintTo(Vec2 point, std::ostream* out) {
    *out << fmt::format("({}, {})", point.x, point.y);
}

void PrintTo(Size size, std::ostream* out) {
    *out << fmt::format("{} x {}", size.width, size.height);
}

void PrintTo(const Rect& rect, std::ostream* out) {
    *out << fmt::format("{} x {} at ({}, {})", rect.width, rect.height, rect.x, rect.y);
}

void PrintTo(Color3 color, std::ostream* out) {
    *out << fmt::format("rgb({}, {}, {})", color.r, color.g, color.b);
}

void PrintTo(Color4 color, std::ostream* out) {
    *out << fmt::format("rgba({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}

}  // namespace engine
