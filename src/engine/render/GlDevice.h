#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/Quad.h"

namespace engine {

/// Triangles of one material, and what is known of their vertex colours.
struct Batch {
    Material material;
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;
    bool tinted = false;       ///< Some vertex is not white.
    bool translucent = false;  ///< Some vertex is not opaque.
    /// Every polygon shows its texels one to a pixel, upright, so that the nearest texel is what filtering would give.
    bool pixelExact = true;
};

/// The renderer's calls into OpenGL ES 2. Each batch gets the shortest program that can paint it, because on a
/// software rasteriser every instruction of a fragment shader counts, and one shown pixel for pixel is sampled nearest,
/// which costs a fraction of filtering.
class GlDevice {
public:
    GlDevice();
    ~GlDevice();
    GlDevice(const GlDevice&) = delete;
    GlDevice& operator=(const GlDevice&) = delete;

    /// `color` is premultiplied.
    void clear(Color4 color);
    /// Leaves alone the pixels outside `shown`, in world points.
    void draw(const Batch& batch, const Rect& viewport, Size worldSize, const Rect& shown);
    /// Hands what has been drawn to GL's rasteriser at once, without waiting for it.
    void handOver();
    Image readPixels(int width, int height);
    /// Runs `paint` with a new off-screen surface in place of the current one. False when GL cannot make it.
    bool withSurface(int width, int height, const std::function<void()>& paint);

private:
    struct ProgramKey {
        Shader shader;
        bool textured;
        bool tinted;

        auto operator<=>(const ProgramKey&) const = default;
    };

    struct Program {
        unsigned name;
        int scale;
        int brightness;
    };

    const Program& program(ProgramKey key);

    std::map<ProgramKey, Program> programs_;
};

}  // namespace engine
