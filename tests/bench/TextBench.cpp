/*
 * Times a frame of a scene whose texts stay as they are, and counts the allocations and shapings
 * that such frames cause. One frame is played before the counting starts, which keeps the first
 * shaping and other one-off work out of the counters.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench/AllocationCount.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/Director.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextNode.h"

using namespace engine;

namespace {

/// A page of texts in which nothing changes must neither allocate nor shape.
void stillTexts(benchmark::State& state) {
    const Window window({.size = Director::kDefaultDesignSize, .offscreen = true});
    Director director;
    auto* scene = create<Scene>();
    director.runScene(scene);
    for (int i = 0; i < state.range(0); ++i) {
        auto* text = create<TextNode>(fmt::format("Stone {}", i * 37), TextFormat{.style = FontStyle(i % 4)});
        // Five texts to a row: text 7 stands in column 2 of row 1, at (350, 51).
        text->setPosition({70 + i % 5 * 140, 20 + i / 5 * 31});
        scene->addChild(text);
    }
    const auto runFrame = [&] {
        // A step of zero seconds, so that no time passes for the scene between frames.
        director.step(0);
        director.draw();
    };
    runFrame();

    const auto shapedBefore = FontLibrary::get().shapeCount();
    std::size_t allocations = 0;
    while (state.KeepRunning()) {
        const std::size_t before = allocationCount();
        runFrame();
        allocations += allocationCount() - before;
        // Comes after the allocations are summed, so that whatever the reading itself allocates is
        // not counted against the frame.
        director.renderer().readPixels(1, 1);  // Waits until the frame has been drawn.
    }
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["shaped"] = static_cast<double>(FontLibrary::get().shapeCount() - shapedBefore);
    state.counters["drawCalls"] = director.renderer().stats().drawCalls;
}

BENCHMARK(stillTexts)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
