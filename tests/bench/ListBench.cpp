/*
 * Measures whole frames of a scrolling DynamicVListView on an off-screen window, with few rows and
 * with many. Each iteration moves the list one stride, steps and draws the director, then reads a
 * pixel so that the rasteriser's work is included.
 */
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/render/Window.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Label.h"
#include "ui/widgets/lists/DynamicVListView.h"

using namespace engine;

namespace {

constexpr Size kRowSize{720, 112};
constexpr float kPointsPerFrame = 30;

struct Row : Layout {
    Row() {
        setSize(kRowSize);
        setBackgroundColor({40, 50, 70});
        name->setPosition(kRowSize.center());
        addChild(name);
    }

    // Created by its initialiser before the constructor's body runs, which places and adds it.
    Label* const name = create<Label>();
};

/// A frame of a list that scrolls up and down at a steady speed, starting from its middle.
void scrollingList(benchmark::State& state) {
    // Declared before the director, so it is also destroyed after it.
    const Window window({.size = Director::kDefaultDesignSize, .offscreen = true});
    Director director;
    auto* scene = create<Scene>();
    auto* list = create<DynamicVListView>();
    list->setSize({720, 1000});
    list->setRows<Row>(state.range(0),
                       [](Row& row, int index) { row.name->setText(fmt::format("Lord {:05}", index)); });
    list->jumpToPercentVertical(50);
    scene->addChild(list);
    director.runScene(scene);

    Vec2 stride{0, kPointsPerFrame};
    const auto runFrame = [&] {
        // Reverses before a stride that would leave the range, so the list keeps moving in every
        // frame.
        if (!list->scrollRange().contains(list->innerOffset() + stride)) stride = -stride;
        list->scrollTo(list->innerOffset() + stride, 0);
        director.step(1.f / 60);
        director.draw();
        // Reading a pixel waits for the rasteriser.
        Color4 pixel;
        glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
    };
    // One untimed frame takes the cost of the first drawing out of the measurement.
    runFrame();
    while (state.KeepRunning()) runFrame();
    state.counters["rowWidgets"] = static_cast<double>(list->widgetChildren().size());
}

BENCHMARK(scrollingList)->ArgName("rows")->Arg(20)->Arg(10'000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
