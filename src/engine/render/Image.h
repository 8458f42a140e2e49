#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

/// Pixels in memory: premultiplied RGBA, rows from the top. Usable from any thread.
class Image {
public:
    Image() = default;
    Image(int width, int height, Color4 fill = kTransparent);

    /// From the bytes of a PNG or JPEG file. Nothing when they are damaged.
    static std::optional<Image> decode(std::string_view bytes);
    bool savePng(const std::string& fullPath) const;

    int width() const { return width_; }
    int height() const { return height_; }
    Size size() const { return {width_, height_}; }
    std::span<Color4> pixels() { return pixels_; }
    std::span<const Color4> pixels() const { return pixels_; }
    std::span<Color4> row(int y) { return pixels().subspan(static_cast<std::size_t>(y) * width_, width_); }
    std::span<const Color4> row(int y) const { return pixels().subspan(static_cast<std::size_t>(y) * width_, width_); }

    /// Transparent outside the image.
    Color4 pixel(int x, int y) const { return contains(x, y) ? row(y)[x] : kTransparent; }
    /// Ignored outside the image.
    void setPixel(int x, int y, Color4 color) {
        if (contains(x, y)) row(y)[x] = color;
    }
    bool isOpaque() const;

private:
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    int width_ = 0;
    int height_ = 0;
    std::vector<Color4> pixels_;
};

}  // namespace engine
