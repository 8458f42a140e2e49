#include <algorithm>
#include <chrono>
#include <string>

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench/GameFrames.h"
#include "data/records/Battle.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Window.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "features/battle/field/BattleStrategyField.h"
#include "features/battle/replay/BattleReplayInfo.h"

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRounds = 60;
/// Timed frames of each side: about twenty seconds of the fight, within its rounds.
constexpr int kFrames = 1200;

/// Every attack group walks a little and trades blows with the defender of its row, which strikes back; nobody falls.
std::string fightingRound(int groups) {
    std::string text;
    for (int i = 1; i <= groups; ++i) {
        text += fmt::format("1,1,{0},1,40,1,500,1,{0},1000,1,999,1,400,1000,1,999;", i);
        text += fmt::format("2,1,{0},1,40,1,500,1,{0},999,1,998,1,400,999,1,998;", i);
    }
    return text;
}

/// A frame of the battle field with `groups` groups on each side fighting in turn, their formations idling. The
/// counter mainThread is the director's step and drawing, without the wait for the rasteriser; update, submit and
/// driver are its parts (the step, the drawing outside the GL calls, inside them), mainThreadCpu the main thread's own
/// processor time over the same, frame the whole frame with the wait for the rasteriser, drawCalls the most in a
/// frame and triangles those handed to GL in a frame; the pixels and residentMB are those of `bench/GameFrames.h`. Each
/// side runs a fixed, long count of frames, so that the two compare frame for frame of the same fight and a busy moment
/// of the machine weighs little.
void fightingField(benchmark::State& state) {
    const int groups = static_cast<int>(state.range(0));
    const Window window({.size = {1280, 720}, .offscreen = true});
    Director director;
    for (const char* sheet : {"Images/battlereplay_ground.plist", "Images/battlereplay_soldier_animation.plist"})
        director.spriteFrames().loadSheet(sheet);
    auto* scene = create<Scene>();
    auto* field = BattleStrategyField::createWithConfig({1280, 536}, 0, 1280, 416, 20);
    scene->addChild(field);
    director.runScene(scene);

    MemBattleMainInfo header;
    header.fieldrange = 1500;
    header.walllevel = 3;
    header.wallhp = 4000;
    header.resistdefence = {{1, 20}, {3, 5}};
    for (int sid = 1; sid <= groups; ++sid) {
        header.attacksoldiers[sid] = 1000;
        header.attackpos[sid] = 1100;
        header.resistsoldiers[sid] = 1000;
        header.resistpos[sid] = 300;
    }
    field->prepareShow(header);
    field->addRoundEndListener([field](int) { field->startNextRound(); });
    BattleReplayInfo replay;
    for (int round = 1; round <= kRounds; ++round) replay.addRound(round, fightingRound(groups));
    field->playFullReplay(replay);

    Clock::duration update{}, drawing{}, driver{}, whole{};
    std::chrono::nanoseconds cpu{};
    bench::FrameTimes pixels;
    double triangles = 0;
    int frames = 0;
    const auto runFrame = [&] {
        const auto cpuStart = bench::threadCpuTime();
        const auto start = Clock::now();
        director.step(1.f / 60);
        const auto stepped = Clock::now();
        director.draw();
        cpu += bench::threadCpuTime() - cpuStart;
        update += stepped - start;
        drawing += Clock::now() - stepped;
        driver += director.renderer().stats().driverTime;
        bench::countFrame(pixels, director.renderer());
        triangles += director.renderer().stats().triangles;
        ++frames;
        Color4 pixel;
        glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
        whole += Clock::now() - start;
    };
    for (int i = 0; i < 60; ++i) runFrame();
    update = drawing = driver = whole = {};
    cpu = {};
    pixels = {};
    triangles = 0;
    frames = 0;
    {
        const bench::LayerCount layers(state);
        while (state.KeepRunning()) runFrame();
    }
    const auto perFrame = [&](Clock::duration total) {
        return std::chrono::duration<double, std::milli>(total).count() / std::max(frames, 1);
    };
    state.counters["mainThread"] = perFrame(update + drawing);
    state.counters["mainThreadCpu"] = perFrame(cpu);
    state.counters["update"] = perFrame(update);
    state.counters["submit"] = perFrame(drawing - driver);
    state.counters["driver"] = perFrame(driver);
    state.counters["frame"] = perFrame(whole);
    state.counters["drawCalls"] = pixels.mostDrawCalls;
    state.counters["triangles"] = triangles / std::max(frames, 1);
    state.counters["blendedKpx"] = pixels.blendedPixels / 1000 / std::max(frames, 1);
    state.counters["writtenKpx"] = pixels.writtenPixels / 1000 / std::max(frames, 1);
    state.counters["overdraw"] = (pixels.blendedPixels + pixels.writtenPixels) / std::max(pixels.surfacePixels, 1.);
    state.counters["cleared"] = pixels.clears / std::max(frames, 1);
    state.counters["residentMB"] = bench::residentMegabytes();
    state.counters["round"] = field->getCurrentRound();
}

BENCHMARK(fightingField)
    ->ArgName("groups")
    ->Arg(1)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(kFrames);

/// Reading a stored battle's rounds: items are steps, so the time per step of a short and a long battle compare.
void parseBattle(benchmark::State& state) {
    const int steps = static_cast<int>(state.range(0));
    constexpr int kStepsPerRound = 50;
    std::vector<MemBattleReport> reports;
    for (int round = 0; round * kStepsPerRound < steps; ++round) {
        std::string text;
        for (int i = 0; i < kStepsPerRound && round * kStepsPerRound + i < steps; ++i)
            text += fmt::format("1,1,{},1,300,1,2500,1,6,{},200,{},1,900,500,50,450;", i % 12 + 1, 1000 + i, 800 + i);
        reports.push_back({.id = round, .battleid = 1, .round = round + 1, .report = text});
    }
    // The battle read before stays until the next is read, as a battle screen keeps its replay: what a long battle
    // frees then goes to the next one, where a heap left empty after each would hand its pages back to the system and
    // fault them in again, a cost of the allocator that grows with the battle and is not the reading.
    BattleReplayInfo previous;
    for (auto _ : state) {
        BattleReplayInfo info;
        BattleReplayParser().parse(reports, info);
        benchmark::DoNotOptimize(info);
        previous = std::move(info);
    }
    state.SetItemsProcessed(state.iterations() * steps);
}

BENCHMARK(parseBattle)->ArgName("steps")->Arg(100)->Arg(10'000)->Unit(benchmark::kMicrosecond);

}  // namespace
