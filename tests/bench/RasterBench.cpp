// What the rasteriser pays for a pixel of each kind of batch that the renderer hands it: one layer of quads over the
// whole screen a frame, through the renderer as the game draws. "nsPerPixel" is the frame's time less that of a frame
// with nothing drawn, over the pixels covered; with `LP_NUM_THREADS=1` it tells one software-GL thread's price of a
// kind, which is what a batch of that kind costs a weak GPU.

#include <array>
#include <chrono>
#include <string_view>

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr Size kScreen = Director::kDefaultDesignSize;
/// Wide enough for a screen's row of texels at 1.75 texels a pixel.
constexpr int kSheetWidth = 1280;
constexpr int kSheetHeight = 2304;

struct Kind {
    std::string_view name;
    bool opaqueSheet = false;
    float texelsPerPixel = 1;
    float quadSide = 0;  ///< In pixels; 0 for one quad over the screen.
    Color4 tint = kWhite;
    Shader shader = Shader::Plain;
    float brightness = 1;
    bool texture = true;
};

constexpr Color4 kGrey{200, 200, 200, 255};
constexpr Color4 kFaded{255, 255, 255, 204};

const std::array kKinds{
    Kind{"written, texel for texel", true},
    Kind{"written, filtered at 0.57", true, 1.75f},
    Kind{"blended, texel for texel"},
    Kind{"blended, filtered at 0.57", false, 1.75f},
    Kind{"blended, filtered at 2.26", false, 1 / 2.26f},
    Kind{"blended, filtered, tinted", false, 1.75f, 0, kGrey},
    Kind{"blended, filtered, faded to 0.8", false, 1.75f, 0, kFaded},
    Kind{"blended, filtered, brightness 1.2", false, 1.75f, 0, kWhite, Shader::Brightness, 1.2f},
    Kind{"blended, filtered, quads of 40", false, 1.75f, 40},
    Kind{"blended, filtered, quads of 20", false, 1.75f, 20},
    Kind{"blended, texel for texel, quads of 20", false, 1, 20},
    Kind{"written, texel for texel, quads of 20", true, 1, 20},
    Kind{"plain colour, blended", false, 1, 0, {60, 60, 60, 128}, Shader::Plain, 1, false},
};

/// Soft-edged patches of colour; every texel opaque in the opaque sheet.
Image makeSheet(bool opaque) {
    Image sheet(kSheetWidth, kSheetHeight);
    for (int y = 0; y < sheet.height(); ++y) {
        for (int x = 0; x < sheet.width(); ++x) {
            const int alpha = opaque ? 255 : (x / 7 + y / 5) % 3 == 0 ? 0 : (x / 13) % 2 ? 255 : 128;
            sheet.setPixel(x, y, Color4(x * 7 + y, x + y * 3, x ^ y, alpha).premultiplied());
        }
    }
    return sheet;
}

class Surface {
public:
    Surface() {
        textures_[0] = director_.textures().add("translucent", makeSheet(false));
        textures_[1] = director_.textures().add("opaque", makeSheet(true));
    }

    /// Draws one layer of the kind and waits for the rasteriser.
    void frame(const Kind* kind) {
        Renderer& renderer = director_.renderer();
        renderer.beginFrame(kScreen);
        renderer.setView({0, 0, kScreen.width, kScreen.height}, kScreen);
        if (kind) draw(renderer, *kind);
        renderer.flush();
        // Reading a pixel waits for the rasteriser.
        Color4 pixel;
        glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
    }

    double frameSeconds(const Kind* kind, int frames) {
        frame(kind);
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < frames; ++i) frame(kind);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / frames;
    }

    const RenderStats& stats() { return director_.renderer().stats(); }

private:
    void draw(Renderer& renderer, const Kind& kind) {
        Texture* sheet = kind.texture ? textures_[kind.opaqueSheet ? 1 : 0] : nullptr;
        const Material material{sheet, kind.shader, kNormalBlend, kind.brightness};
        const float side = kind.quadSide > 0 ? kind.quadSide : std::max(kScreen.width, kScreen.height);
        quads_.clear();
        for (float y = 0; y < kScreen.height; y += side) {
            for (float x = 0; x < kScreen.width; x += side) {
                const Rect area{x, y, std::min(side, kScreen.width - x), std::min(side, kScreen.height - y)};
                const float scale = kind.texelsPerPixel;
                const Rect uv{area.x * scale / kSheetWidth, area.y * scale / kSheetHeight,
                              area.width * scale / kSheetWidth, area.height * scale / kSheetHeight};
                quads_.push_back(Quad::of(area, uv, kind.tint.premultiplied()));
            }
        }
        renderer.drawQuads(material, quads_);
    }

    Window window_{{.size = kScreen, .offscreen = true}};
    Director director_;
    std::array<Texture*, 2> textures_{};
    std::vector<Quad> quads_;
};

void rasterCost(benchmark::State& state) {
    const Kind& kind = kKinds.at(static_cast<std::size_t>(state.range(0)));
    state.SetLabel(std::string(kind.name));
    Surface surface;
    constexpr int kEmptyFrames = 60;
    const double empty = surface.frameSeconds(nullptr, kEmptyFrames);
    double spent = 0;
    for ([[maybe_unused]] auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        surface.frame(&kind);
        spent += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const RenderStats& stats = surface.stats();
    const double pixels = stats.blendedPixels + stats.writtenPixels;
    const double frames = static_cast<double>(state.iterations());
    state.counters["nsPerPixel"] = (spent / frames - empty) * 1e9 / pixels;
    state.counters["blendedKpx"] = stats.blendedPixels / 1000;
    state.counters["writtenKpx"] = stats.writtenPixels / 1000;
    state.counters["triangles"] = stats.triangles;
}

BENCHMARK(rasterCost)->DenseRange(0, kKinds.size() - 1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(120);

}  // namespace
