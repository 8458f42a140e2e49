#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/Director.h"

/// A fresh director with an empty running scene. Frames are stepped by hand, and GL starts only if the test draws.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60;

    EngineTest();
    ~EngineTest() override;

    /// Creates a node and puts it on stage.
    template <class T, class... Args>
    T* add(Args&&... args) {
        T* node = engine::create<T>(std::forward<Args>(args)...);
        scene->addChild(node);
        return node;
    }

    void step(int frames = 1);
    /// Steps the nearest whole number of frames.
    void advance(float seconds);

    void touchDown(engine::Vec2 point, int finger = 0);
    void touchMove(engine::Vec2 point, int finger = 0);
    void touchUp(engine::Vec2 point, int finger = 0);
    void tap(engine::Vec2 point);
    /// Moves in even steps of one frame each, and lifts the finger.
    void drag(engine::Vec2 from, engine::Vec2 to, int frames = 10);

    /// Draws a frame, which `pixel` then reads, and returns the number of draw calls.
    int draw();
    /// The pixel of the last `draw` whose lower left corner is at a design point.
    engine::Color3 pixel(engine::Vec2 point) const;
    /// Draws a frame into a PNG file.
    void screenshot(const std::string& fullPath);

    /// Caches a picture of one colour under a path.
    engine::Texture* addPicture(std::string_view path, int width, int height, engine::Color4 color = engine::kWhite);
    /// Writes a file into a folder of this test's own, which is searched before the content. Returns its full path.
    std::string writeFile(std::string_view path, std::string_view bytes);

    engine::Director director;
    engine::Scene* scene;

private:
    engine::Image frame_;
    std::filesystem::path folder_;
};

/// Makes sure that this process has its off-screen GL context, of 1280 by 1280 pixels.
void needGraphics();

/// Matches a `Color3` give or take rounding.
testing::Matcher<engine::Color3> IsColor(engine::Color3 expected, int tolerance = 2);
/// Matches a `Vec2` give or take rounding.
testing::Matcher<engine::Vec2> IsNear(engine::Vec2 expected, float tolerance = 0.01f);

namespace engine {

void PrintTo(Vec2 point, std::ostream* out);
void PrintTo(Size size, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);
void PrintTo(Color3 color, std::ostream* out);
void PrintTo(Color4 color, std::ostream* out);

}  // namespace engine
