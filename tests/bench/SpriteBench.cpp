/*
 * Measures what it costs to draw sprites: many that move in every frame, the same quads through
 * SDL's own renderer, and still ones with or without thousands more beside the screen. The two
 * engine benchmarks play whole frames on a Stage, which holds the window, the director and the
 * scene, while the SDL one keeps its own renderer and loop. Both sides take their picture, cells
 * and places from the same helpers, so that their times can be compared. Each frame ends by
 * reading a pixel back, which puts the drawing itself inside the measured time.
 */
#include <memory>

#include <GLES2/gl2.h>
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "bench/AllocationCount.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Window.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr Size kScreen = Director::kDefaultDesignSize;
constexpr int kSide = 64;
constexpr int kSheetColumns = 4;

/// Sixteen soft discs.
Image makeSheet() {
    Image sheet(kSide * kSheetColumns, kSide * kSheetColumns);
    for (int y = 0; y < sheet.height(); ++y) {
        for (int x = 0; x < sheet.width(); ++x) {
            // Measured from the middle of the texel's own cell. The edge fades over the last 8
            // texels: at a distance of 24 the product is 256, clamped to 255; at 30 it is 64; from
            // 32 outwards it is 0, so neighbouring discs do not run into each other.
            const float fromCenter = distance({x % kSide, y % kSide}, {kSide / 2, kSide / 2});
            const int alpha = std::clamp(static_cast<int>((kSide / 2 - fromCenter) * 32), 0, 255);
            sheet.setPixel(x, y, Color4(x, y, 200, alpha).premultiplied());
        }
    }
    return sheet;
}

// Wraps round after sixteen cells: sprite 21 gets column 21 % 4 = 1 and row 21 / 4 % 4 = 1, the
// cell that begins at (64, 64).
Rect cellOf(int sprite) {
    return {sprite % kSheetColumns * kSide, sprite / kSheetColumns % kSheetColumns * kSide, kSide, kSide};
}

/// The lower left corner of a sprite on a frame; always wholly on screen.
Vec2 placeOf(int sprite, int frame) {
    // A frame moves a sprite by 1.7 and 2.3, until the remainder sends it back to the near edge;
    // the divisor leaves room for the sprite's own side.
    return {std::fmod(sprite * 37.3f + frame * 1.7f, kScreen.width - kSide),
            std::fmod(sprite * 91.7f + frame * 2.3f, kScreen.height - kSide)};
}

class Stage {
public:
    Stage(int onScreen, int offScreen) {
        Texture* sheet = director_.textures().add("sheet", makeSheet());
        auto* scene = create<Scene>();
        for (int i = 0; i < onScreen + offScreen; ++i) {
            auto* sprite = create<Sprite>(create<SpriteFrame>(sheet, cellOf(i)));
            sprite->setAnchorPoint({0, 0});
            // Two screen widths to the right put a sprite wholly outside, wherever placeOf sets
            // it.
            sprite->setPosition(placeOf(i, 0) + Vec2{i < onScreen ? 0 : 2 * kScreen.width, 0});
            scene->addChild(sprite);
        }
        director_.runScene(scene);
        // The first frame is played here, so that its one-off work stays out of the benchmarks'
        // times and counts.
        runFrame();
    }

    // Places the children by their order and without the constructor's shift, so on a stage with
    // sprites off screen it would bring those into view too.
    void move(int frame) {
        int index = 0;
        for (Node* sprite : director_.runningScene()->children()) sprite->setPosition(placeOf(index++, frame));
    }

    void runFrame() {
        director_.step(1.f / 60);
        director_.draw();
        // Reading a pixel waits for the rasteriser.
        Color4 pixel;
        glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
    }

    int drawCalls() { return director_.renderer().stats().drawCalls; }

private:
    // Must stay ahead of the director: members are built in this order and destroyed in reverse,
    // so the window outlives everything that draws into it.
    Window window_{{.size = kScreen, .offscreen = true}};
    Director director_;
};

void movingSprites(benchmark::State& state) {
    Stage stage(static_cast<int>(state.range(0)), 0);
    for (int frame = 0; state.KeepRunning(); ++frame) {
        stage.move(frame);
        stage.runFrame();
    }
    state.counters["drawCalls"] = stage.drawCalls();
}

/// The yardstick for `movingSprites`: the same quads through SDL's own renderer.
void movingSpritesWithSdl(benchmark::State& state) {
    const Window window({.size = kScreen, .offscreen = true});
    // The hints must come before what reads them: the driver and batching before the renderer is
    // made, the scale quality before the texture is.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Declared after the window, so it is destroyed first; destroying it also frees the sheet's
    // texture.
    const std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer(SDL_CreateRenderer(window.handle(), -1, 0),
                                                                          SDL_DestroyRenderer);
    if (!renderer) return state.SkipWithError(SDL_GetError());

    const Image image = makeSheet();
    SDL_Texture* sheet = SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                           image.width(), image.height());
    SDL_UpdateTexture(sheet, nullptr, image.pixels().data(), image.width() * sizeof(Color4));
    SDL_SetTextureBlendMode(sheet, SDL_BLENDMODE_BLEND);

    const auto drawFrame = [&](int frame) {
        SDL_RenderClear(renderer.get());
        for (int i = 0; i < state.range(0); ++i) {
            const Vec2 cell = cellOf(i).origin();
            const Vec2 place = placeOf(i, frame);
            const SDL_Rect from{static_cast<int>(cell.x), static_cast<int>(cell.y), kSide, kSide};
            const SDL_FRect to{place.x, place.y, kSide, kSide};
            SDL_RenderCopyF(renderer.get(), sheet, &from, &to);
        }
        // Reading back makes SDL send its batched copies and wait for them, as Stage::runFrame
        // does for the engine.
        const SDL_Rect corner{0, 0, 1, 1};
        Color4 pixel;
        SDL_RenderReadPixels(renderer.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    };
    drawFrame(0);
    for (int frame = 0; state.KeepRunning(); ++frame) drawFrame(frame);
}

void stillSprites(benchmark::State& state) {
    Stage stage(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    std::size_t allocations = 0;
    while (state.KeepRunning()) {
        // Only the frame lies between the two readings. The counter is the sum over all
        // iterations, not a figure per frame.
        const std::size_t before = allocationCount();
        stage.runFrame();
        allocations += allocationCount() - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
}

BENCHMARK(movingSprites)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(movingSpritesWithSdl)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();
// Both runs show the same 300 sprites, so the gap between them is the price of the 9700 that
// nobody sees.
BENCHMARK(stillSprites)
    ->ArgNames({"onScreen", "offScreen"})
    ->Args({300, 0})
    ->Args({300, 9700})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
